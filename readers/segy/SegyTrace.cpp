#include "readers/segy/SegyTrace.h"

#include "readers/segy/SegySamples.h"

#include <algorithm>
#include <cstring>
#include <new>

SegyTrace::SegyTrace(unsigned short headerBytes)
    : m_nHeaderBytes(headerBytes)
    , m_pHeader(new (std::nothrow) unsigned char[headerBytes > 0 ? headerBytes : 1]())
{
    if (!m_pHeader)
        m_nHeaderBytes = 0;
}

SegyTrace::SegyTrace(unsigned short headerBytes, long dataBytes)
    : SegyTrace(headerBytes)
{
    SetSize(dataBytes);
}

SegyTrace::~SegyTrace() = default;

void SegyTrace::SetSize(long dataBytes)
{
    m_pData.reset();
    m_nDataBytes = 0;
    if (dataBytes < 0 || dataBytes > INT32_MAX)
        return;
    m_pData.reset(new (std::nothrow) unsigned char[dataBytes > 0 ? dataBytes : 1]());
    if (m_pData)
        m_nDataBytes = static_cast<std::int32_t>(dataBytes);
}

void SegyTrace::Copy(SegyTrace& other)
{
    if (m_pHeader && other.m_pHeader)
        std::memcpy(m_pHeader.get(), other.m_pHeader.get(), std::min(m_nHeaderBytes, other.m_nHeaderBytes));
    if (m_pData && other.m_pData)
        std::memcpy(m_pData.get(), other.m_pData.get(), std::min(m_nDataBytes, other.m_nDataBytes));
}

float SegyTrace::GetHeaderFloat(int offset, bool littleEndian) const
{
    if (offset < 0 || offset + 4 > m_nHeaderBytes)
        return 0.0f;
    return SegySamples::toFloat(SegySamples::read32(m_pHeader.get() + offset, littleEndian));
}

std::int32_t SegyTrace::GetHeaderInt(int offset, bool littleEndian) const
{
    if (offset < 0 || offset + 4 > m_nHeaderBytes)
        return 0;
    return static_cast<std::int32_t>(SegySamples::read32(m_pHeader.get() + offset, littleEndian));
}

std::int16_t SegyTrace::GetHeaderShort(int offset, bool littleEndian) const
{
    if (offset < 0 || offset + 2 > m_nHeaderBytes)
        return 0;
    return static_cast<std::int16_t>(SegySamples::read16(m_pHeader.get() + offset, littleEndian));
}

unsigned char convert(unsigned char value)
{
    return value;
}

long convert(signed char value)
{
    return value;
}

short convert(short value)
{
    return static_cast<short>(convert(static_cast<unsigned short>(value)));
}

unsigned short convert(unsigned short value)
{
    return static_cast<unsigned short>((value >> 8) | (value << 8));
}

int convert(int value)
{
    return static_cast<int>(convert(static_cast<unsigned int>(value)));
}

unsigned int convert(unsigned int value)
{
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

short rconvert(short value)
{
    return value;
}

unsigned short rconvert(unsigned short value)
{
    return value;
}

int rconvert(int value)
{
    return value;
}

unsigned int rconvert(unsigned int value)
{
    return value;
}
