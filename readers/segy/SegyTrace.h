#pragma once

#include <cstdint>
#include <memory>

// One trace of a SEG-Y file as stored: the trace header and the samples, each
// in an owned byte buffer of its own. The buffers keep the file's byte order;
// the header readers below swap as the caller says. A trace is reused for
// every trace of a scan and is not copied as a whole (Copy copies contents).
class SegyTrace
{
public:
    // A trace with a header buffer and no sample buffer until SetSize.
    explicit SegyTrace(unsigned short headerBytes);
    SegyTrace(unsigned short headerBytes, long dataBytes);
    virtual ~SegyTrace();

    SegyTrace(const SegyTrace&) = delete;
    SegyTrace& operator=(const SegyTrace&) = delete;

    // Gives the trace a new sample buffer of dataBytes bytes (none for a
    // negative size or when the memory cannot be had: m_nDataBytes is then 0).
    void SetSize(long dataBytes);
    // Copies this trace's header size of header bytes and data size of sample
    // bytes from other, as far as other holds them.
    void Copy(SegyTrace& other);

    // Header values at a 0-based byte offset, big-endian unless littleEndian.
    // A value that does not lie wholly inside the header reads as 0, so a
    // header position set beyond the header never reads past the buffer.
    float GetHeaderFloat(int offset, bool littleEndian) const;
    std::int32_t GetHeaderInt(int offset, bool littleEndian) const;
    std::int16_t GetHeaderShort(int offset, bool littleEndian) const;

    std::int32_t m_nDataBytes = 0;
    std::uint16_t m_nHeaderBytes = 0;
    std::unique_ptr<unsigned char[]> m_pHeader;
    std::unique_ptr<unsigned char[]> m_pData;
};

// Byte order of header values. convert reverses the bytes of a 16-bit or 32-bit
// value (a big-endian value read on this machine, or the other way round);
// rconvert returns the value as it is. An 8-bit value has no byte order: the
// unsigned one is returned as it is, the signed one sign-extended.
unsigned char convert(unsigned char value);
long convert(signed char value);
short convert(short value);
unsigned short convert(unsigned short value);
int convert(int value);
unsigned int convert(unsigned int value);
short rconvert(short value);
unsigned short rconvert(unsigned short value);
int rconvert(int value);
unsigned int rconvert(unsigned int value);
