#include "base/qt/photos/ExifData.h"

#include "base/qt/photos/PhotoBytes.h"

namespace rkBase {

ExifData::ExifData(const QByteArray& bytes)
    : m_bytes(bytes)
{
}

ExifData::ExifData(const ExifData& other) = default;

ExifData& ExifData::operator=(const ExifData& other) = default;

ExifData::~ExifData() = default;

QString ExifData::ToString() const
{
    return PhotoBytes::text(m_bytes);
}

int ExifData::ToInt() const
{
    return PhotoBytes::toInt32(m_bytes);
}

unsigned int ExifData::ToUInt() const
{
    return PhotoBytes::toUInt32(m_bytes);
}

double ExifData::ToDouble() const
{
    const double numerator = PhotoBytes::toUInt32(m_bytes.left(4));
    const double denominator = PhotoBytes::toUInt32(m_bytes.mid(4));
    return numerator / denominator;
}

float ExifData::ToFloat() const
{
    const float numerator = static_cast<float>(PhotoBytes::toInt32(m_bytes.left(4)));
    const float denominator = static_cast<float>(PhotoBytes::toInt32(m_bytes.mid(4)));
    return numerator / denominator;
}

const QByteArray& ExifData::bytes() const
{
    return m_bytes;
}

} // namespace rkBase
