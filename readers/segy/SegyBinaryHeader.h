#pragma once

#include <QString>

#include <cstdint>

// Reading the 400-byte binary file header of a SEG-Y file: its byte order, its
// sample format code and the count of extended textual records that follow it.
// Offsets are 0-based inside the binary header (file bytes 3201 onwards).
namespace SegyBinaryHeader {

constexpr int kBytes = 400;
constexpr int kTextRecordBytes = 3200;
constexpr int kFormatCode = 24;
constexpr int kByteOrderMark = 96; // 0x01020304 as written (SEG-Y revision 2)
constexpr int kRevision = 300;
constexpr int kExtendedTextRecords = 304;

// True when the header is stored little-endian. The revision-2 byte-order
// mark decides when present; otherwise the byte order in which the format
// code is a SEG-Y code; otherwise big-endian, the standard's order.
bool isLittleEndian(const unsigned char* header);

// The sample format code in the given byte order.
int formatCode(const unsigned char* header, bool littleEndian);

// The internal sample format of a SEG-Y format code (1 IBM float, 2 and 3
// signed 32 and 16-bit, 5 IEEE single, 8 signed 8-bit, 10, 11 and 16 unsigned
// 32, 16 and 8-bit); -1 for a code whose samples cannot be read.
int internalFormat(int segyCode);

// What a SEG-Y format code stores, for messages ("8-byte IEEE float").
QString formatDescription(int segyCode);

// The message for a file whose format code cannot be read.
QString unsupportedFormatMessage(const QString& fileName, int segyCode);

// The declared count of extended textual records (-1: a variable count that
// ends with an "((SEG: EndText))" record).
int declaredExtendedRecords(const unsigned char* header, bool littleEndian);

} // namespace SegyBinaryHeader
