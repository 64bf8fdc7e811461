#include "readers/segy/SegySamples.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace SegySamples {

std::uint16_t read16(const unsigned char* bytes, bool littleEndian)
{
    if (littleEndian)
        return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

std::uint32_t read32(const unsigned char* bytes, bool littleEndian)
{
    const std::uint32_t b0 = bytes[0], b1 = bytes[1], b2 = bytes[2], b3 = bytes[3];
    if (littleEndian)
        return b0 | (b1 << 8) | (b2 << 16) | (b3 << 24);
    return (b0 << 24) | (b1 << 16) | (b2 << 8) | b3;
}

void write16(unsigned char* bytes, std::uint16_t value, bool littleEndian)
{
    if (littleEndian) {
        bytes[0] = static_cast<unsigned char>(value & 0xFF);
        bytes[1] = static_cast<unsigned char>(value >> 8);
    } else {
        bytes[0] = static_cast<unsigned char>(value >> 8);
        bytes[1] = static_cast<unsigned char>(value & 0xFF);
    }
}

void write32(unsigned char* bytes, std::uint32_t value, bool littleEndian)
{
    for (int i = 0; i < 4; ++i) {
        const int shift = littleEndian ? 8 * i : 8 * (3 - i);
        bytes[i] = static_cast<unsigned char>((value >> shift) & 0xFF);
    }
}

float ibmToIeee(std::uint32_t word)
{
    if (word == 0)
        return 0.0f;
    const std::uint32_t sign = word & 0x80000000u;
    std::uint32_t fraction = word & 0x00FFFFFFu;
    int exponent = 4 * static_cast<int>((word >> 24) & 0x7F) - 130;
    // Normalise: the IEEE fraction has its leading bit at bit 23.
    while ((fraction & 0x00800000u) == 0 && exponent > -1) {
        fraction <<= 1;
        --exponent;
    }
    std::uint32_t bits;
    if (exponent > 254)
        bits = sign | 0x7F7FFFFFu;
    else if (exponent <= 0)
        bits = 0;
    else
        bits = sign | (static_cast<std::uint32_t>(exponent) << 23) | (fraction & 0x007FFFFFu);
    return toFloat(bits);
}

std::uint32_t ieeeToIbm(float value)
{
    if (!std::isfinite(value) || value == 0.0f)
        return 0;
    const std::uint32_t sign = value < 0.0f ? 0x80000000u : 0u;
    double magnitude = std::fabs(static_cast<double>(value));
    int exponent = 64;
    while (magnitude >= 1.0 && exponent < 127) {
        magnitude /= 16.0;
        ++exponent;
    }
    while (magnitude < 1.0 / 16.0 && exponent > 0) {
        magnitude *= 16.0;
        --exponent;
    }
    if (exponent <= 0)
        return 0;
    auto fraction = static_cast<std::uint32_t>(std::llround(magnitude * 16777216.0));
    if (fraction > 0x00FFFFFFu) {
        fraction >>= 4;
        ++exponent;
    }
    return sign | (static_cast<std::uint32_t>(exponent) << 24) | fraction;
}

Kind kindOf(int format)
{
    switch (format) {
    case 0:
    case 1:
    case 2:
        return Kind::Signed;
    case 10:
    case 11:
    case 12:
        return Kind::Unsigned;
    case 3:
    case 4:
        return Kind::Float;
    default:
        return Kind::None;
    }
}

int sizeOf(int format)
{
    switch (format) {
    case 0:
    case 10:
        return 1;
    case 1:
    case 11:
        return 2;
    case 2:
    case 3:
    case 4:
    case 12:
        return 4;
    default:
        return 0;
    }
}

bool decode(
    const unsigned char* data, long dataBytes, int format, long byteOffset, bool littleEndian, Sample& out)
{
    out = Sample();
    const int size = sizeOf(format);
    if (data == nullptr || size == 0 || byteOffset < 0 || byteOffset > dataBytes - size)
        return false;
    const unsigned char* p = data + byteOffset;
    switch (format) {
    case 0:
        out.s = static_cast<signed char>(p[0]);
        break;
    case 1:
        out.s = static_cast<std::int16_t>(read16(p, littleEndian));
        break;
    case 2:
        out.s = static_cast<std::int32_t>(read32(p, littleEndian));
        break;
    case 3:
        out.f = ibmToIeee(read32(p, littleEndian));
        break;
    case 4:
        out.f = toFloat(read32(p, littleEndian));
        break;
    case 10:
        out.u = p[0];
        break;
    case 11:
        out.u = read16(p, littleEndian);
        break;
    case 12:
        out.u = read32(p, littleEndian);
        break;
    default:
        return false;
    }
    out.kind = kindOf(format);
    return true;
}

namespace {

template<class T>
T clampTo(T value, T low, T high)
{
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}

} // namespace

float offsetFromMinimum(const Sample& sample, const Limits& limits)
{
    switch (sample.kind) {
    case Kind::Signed: {
        const long v = clampTo(sample.s, limits.min, limits.max);
        const double d = static_cast<double>(v) - static_cast<double>(limits.min);
        return d > 0.0 ? static_cast<float>(d) : 0.0f;
    }
    case Kind::Unsigned: {
        const unsigned long v = clampTo(sample.u, limits.umin, limits.umax);
        return v > limits.umin ? static_cast<float>(v - limits.umin) : 0.0f;
    }
    case Kind::Float: {
        if (std::isnan(sample.f))
            return 0.0f;
        const float v = clampTo(sample.f, limits.fmin, limits.fmax);
        const float d = v - limits.fmin;
        return d > 0.0f ? d : 0.0f;
    }
    default:
        return 0.0f;
    }
}

float clampedValue(const Sample& sample, const Limits& limits)
{
    switch (sample.kind) {
    case Kind::Signed:
        return static_cast<float>(clampTo(sample.s, limits.min, limits.max));
    case Kind::Unsigned:
        return static_cast<float>(clampTo(sample.u, limits.umin, limits.umax));
    case Kind::Float:
        if (std::isnan(sample.f))
            return limits.fmin;
        return clampTo(sample.f, limits.fmin, limits.fmax);
    default:
        return 0.0f;
    }
}

} // namespace SegySamples
