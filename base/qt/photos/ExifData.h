#pragma once

#include <QByteArray>
#include <QString>

namespace rkBase {

// The bytes of one EXIF value as the TIFF walker delivers them (each unit most
// significant byte first, a rational as numerator then denominator), with
// conversions to text and numbers. An absent value has no bytes.
class ExifData
{
public:
    explicit ExifData(const QByteArray& bytes);
    ExifData(const ExifData& other);
    ExifData& operator=(const ExifData& other);
    ~ExifData();

    // The bytes up to the first NUL, decoded as UTF-8.
    QString ToString() const;
    // All the bytes as one signed 32-bit number (a 4-byte value in two's
    // complement); a value that does not fit reads as 0.
    int ToInt() const;
    // All the bytes as one unsigned 32-bit number; a value that does not fit reads as 0.
    unsigned int ToUInt() const;
    // An unsigned rational: bytes 1-4 over the bytes from the fifth on.
    double ToDouble() const;
    // A signed rational: bytes 1-4 over the bytes from the fifth on, each in two's complement.
    float ToFloat() const;

    // The raw bytes, for splitting a value of several units (such as the three
    // rationals of a GPS position) before converting each.
    const QByteArray& bytes() const;

private:
    QByteArray m_bytes;
};

} // namespace rkBase
