#include "readers/segy/SegyBinaryHeader.h"

#include "readers/segy/SegySamples.h"

#include <QFileInfo>

namespace SegyBinaryHeader {

namespace {

bool isSegyCode(int code)
{
    return (code >= 1 && code <= 12) || code == 15 || code == 16;
}

} // namespace

bool isLittleEndian(const unsigned char* header)
{
    const std::uint32_t mark = SegySamples::read32(header + kByteOrderMark, false);
    if (mark == 0x01020304u)
        return false;
    if (mark == 0x04030201u)
        return true;
    if (isSegyCode(formatCode(header, false)))
        return false;
    return isSegyCode(formatCode(header, true));
}

int formatCode(const unsigned char* header, bool littleEndian)
{
    return static_cast<std::int16_t>(SegySamples::read16(header + kFormatCode, littleEndian));
}

int internalFormat(int segyCode)
{
    switch (segyCode) {
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 1;
    case 5:
        return 4;
    case 8:
        return 0;
    case 10:
        return 12;
    case 11:
        return 11;
    case 16:
        return 10;
    default:
        return -1;
    }
}

QString formatDescription(int segyCode)
{
    switch (segyCode) {
    case 1:
        return QStringLiteral("4-byte IBM float");
    case 2:
        return QStringLiteral("4-byte signed integer");
    case 3:
        return QStringLiteral("2-byte signed integer");
    case 4:
        return QStringLiteral("4-byte fixed point with gain");
    case 5:
        return QStringLiteral("4-byte IEEE float");
    case 6:
        return QStringLiteral("8-byte IEEE float");
    case 7:
        return QStringLiteral("3-byte signed integer");
    case 8:
        return QStringLiteral("1-byte signed integer");
    case 9:
        return QStringLiteral("8-byte signed integer");
    case 10:
        return QStringLiteral("4-byte unsigned integer");
    case 11:
        return QStringLiteral("2-byte unsigned integer");
    case 12:
        return QStringLiteral("8-byte unsigned integer");
    case 15:
        return QStringLiteral("3-byte unsigned integer");
    case 16:
        return QStringLiteral("1-byte unsigned integer");
    default:
        return QStringLiteral("not a SEG-Y format code");
    }
}

QString unsupportedFormatMessage(const QString& fileName, int segyCode)
{
    return QStringLiteral("The SEG-Y file %1 stores its samples with format code %2 (%3), which Quarex "
                          "cannot read. Readable codes are 1, 2, 3, 5, 8, 10, 11 and 16.")
        .arg(QFileInfo(fileName).fileName())
        .arg(segyCode)
        .arg(formatDescription(segyCode));
}

int declaredExtendedRecords(const unsigned char* header, bool littleEndian)
{
    return static_cast<std::int16_t>(SegySamples::read16(header + kExtendedTextRecords, littleEndian));
}

} // namespace SegyBinaryHeader
