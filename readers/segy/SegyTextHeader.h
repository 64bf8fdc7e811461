#pragma once

#include <QString>

// The textual records of a SEG-Y file: 3200 bytes each, 40 lines of 80
// characters, in EBCDIC (code page 037) as the standard says or, in many
// files, in ASCII. Every byte decodes to one character, so no column shifts;
// control characters show as spaces.
namespace SegyTextHeader {

constexpr int kRecordBytes = 3200;
constexpr int kLineBytes = 80;

// The character of an EBCDIC byte in code page 037.
char16_t ebcdicCharacter(unsigned char byte);

// True when a record reads as ASCII text rather than EBCDIC.
bool isAscii(const unsigned char* record, int length);

// Appends the 40 lines of a record, separated by "\r\n" (none after the last).
void appendRecord(const unsigned char* record, QString& text);

// True when the record holds the stanza that ends the extended records.
bool isEndRecord(const unsigned char* record);

// True when the record looks like text in either encoding (used to tell
// extended textual records from a count that is not one).
bool looksLikeText(const unsigned char* record);

} // namespace SegyTextHeader
