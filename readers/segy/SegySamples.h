#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// Decoding of SEG-Y sample and header words, independent of the byte order of
// this machine. Used by the trace reader and the scans of SegyFileInfo.
//
// Internal sample format codes: 0, 1, 2 signed 8, 16, 32-bit integers; 3 IBM
// hexadecimal float; 4 IEEE single; 10, 11, 12 unsigned 8,
// 16, 32-bit integers. Other codes decode nothing.
namespace SegySamples {

std::uint16_t read16(const unsigned char* bytes, bool littleEndian);
std::uint32_t read32(const unsigned char* bytes, bool littleEndian);
void write16(unsigned char* bytes, std::uint16_t value, bool littleEndian);
void write32(unsigned char* bytes, std::uint32_t value, bool littleEndian);
inline float toFloat(std::uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
inline std::uint32_t toBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// An IBM hexadecimal single (sign, 7-bit base-16 exponent biased by 64,
// 24-bit fraction) as an IEEE single. Values beyond the IEEE range give the
// largest finite single of their sign; values too small for a normal single
// give 0.
float ibmToIeee(std::uint32_t word);
// The nearest IBM single of an IEEE single (used to write test data and
// copies); zero, denormals and values below the IBM range give 0.
std::uint32_t ieeeToIbm(float value);

enum class Kind
{
    None,
    Signed,
    Unsigned,
    Float
};

Kind kindOf(int format);
// Bytes per stored sample; 0 for an unknown format.
int sizeOf(int format);

// One decoded sample in the value type of its format.
struct Sample
{
    Kind kind = Kind::None;
    long s = 0;
    unsigned long u = 0;
    float f = 0.0f;
};

// The clamping limits of a mapping: one pair per value type; a decoder uses
// the pair of its format.
struct Limits
{
    long max = 0;
    long min = 0;
    unsigned long umax = 0;
    unsigned long umin = 0;
    float fmin = 0.0f;
    float fmax = 0.0f;
};

// Decodes the sample that starts at byteOffset of a sample buffer of
// dataBytes bytes. False, with out.kind None, for an unknown format or a
// sample that does not lie wholly inside the buffer.
bool decode(
    const unsigned char* data, long dataBytes, int format, long byteOffset, bool littleEndian, Sample& out);

// The sample clamped to the limits of its type, less the lower limit, in
// single precision; never negative. A NaN float counts as the lower limit.
float offsetFromMinimum(const Sample& sample, const Limits& limits);
// The sample clamped to the limits of its type, as a float (integers
// converted). A NaN float counts as the lower limit.
float clampedValue(const Sample& sample, const Limits& limits);

// The colour-table index of an offset from the minimum: offset × scale
// truncated, 0 taken as 1 (index 0 is kept for positions without data), at
// most colours − 1 (0 when colours is 1 or less).
inline int colourIndex(float offset, float scale, int colours)
{
    const int top = colours > 1 ? colours - 1 : 0;
    const float scaled = offset * scale;
    // Compare before converting, so huge or undefined products never reach
    // an integer conversion.
    int index;
    if (!(scaled < static_cast<float>(top) + 1.0f))
        index = top;
    else if (!(scaled >= 0.0f))
        index = 0;
    else
        index = static_cast<int>(scaled);
    if (index == 0)
        index = 1;
    return index < top ? index : top;
}

// The 8-bit cube value of an offset: offset × scale truncated into 0..255.
inline unsigned char cubeByte(float offset, float scale)
{
    const float scaled = offset * scale;
    if (!(scaled >= 0.0f))
        return 0;
    if (!(scaled < 255.0f))
        return 255;
    return static_cast<unsigned char>(scaled);
}

// Whole-trace decoding. `withReader` calls f once with a reader for the
// format and byte order: reader(p) decodes the sample that starts at p as a
// long (signed formats), unsigned long (unsigned formats) or float (float
// formats). The caller's loop over the samples is then compiled once per
// format with the decoding inlined and no choice left inside it. False,
// without calling f, for an unknown format.
namespace detail {

inline std::uint16_t load16(const unsigned char* p, bool little)
{
    return little ? std::uint16_t(p[0] | (p[1] << 8)) : std::uint16_t((p[0] << 8) | p[1]);
}

inline std::uint32_t load32(const unsigned char* p, bool little)
{
    const std::uint32_t b0 = p[0], b1 = p[1], b2 = p[2], b3 = p[3];
    return little ? (b0 | (b1 << 8) | (b2 << 16) | (b3 << 24)) : ((b0 << 24) | (b1 << 16) | (b2 << 8) | b3);
}

template<bool Little>
struct Readers
{
    static long s8(const unsigned char* p) { return static_cast<signed char>(p[0]); }
    static long s16(const unsigned char* p) { return static_cast<std::int16_t>(load16(p, Little)); }
    static long s32(const unsigned char* p) { return static_cast<std::int32_t>(load32(p, Little)); }
    static unsigned long u8(const unsigned char* p) { return p[0]; }
    static unsigned long u16(const unsigned char* p) { return load16(p, Little); }
    static unsigned long u32(const unsigned char* p) { return load32(p, Little); }
    static float ieee(const unsigned char* p) { return toFloat(load32(p, Little)); }
    static float ibm(const unsigned char* p) { return ibmToIeee(load32(p, Little)); }
};

template<bool Little, class F>
bool withReaderOf(int format, F&& f)
{
    using R = Readers<Little>;
    switch (format) {
    case 0:
        f(&R::s8);
        return true;
    case 1:
        f(&R::s16);
        return true;
    case 2:
        f(&R::s32);
        return true;
    case 3:
        f(&R::ibm);
        return true;
    case 4:
        f(&R::ieee);
        return true;
    case 10:
        f(&R::u8);
        return true;
    case 11:
        f(&R::u16);
        return true;
    case 12:
        f(&R::u32);
        return true;
    default:
        return false;
    }
}

} // namespace detail

template<class F>
bool withReader(int format, bool littleEndian, F&& f)
{
    return littleEndian ? detail::withReaderOf<true>(format, f) : detail::withReaderOf<false>(format, f);
}

// The offset from the lower limit of a decoded value clamped to the limits
// of its type, exactly as offsetFromMinimum computes it.
inline float offsetOf(long value, const Limits& limits)
{
    const long v = value > limits.max ? limits.max : (value < limits.min ? limits.min : value);
    const double d = static_cast<double>(v) - static_cast<double>(limits.min);
    return d > 0.0 ? static_cast<float>(d) : 0.0f;
}

inline float offsetOf(unsigned long value, const Limits& limits)
{
    const unsigned long v = value > limits.umax ? limits.umax : (value < limits.umin ? limits.umin : value);
    return v > limits.umin ? static_cast<float>(v - limits.umin) : 0.0f;
}

inline float offsetOf(float value, const Limits& limits)
{
    if (std::isnan(value))
        return 0.0f;
    const float v = value > limits.fmax ? limits.fmax : (value < limits.fmin ? limits.fmin : value);
    const float d = v - limits.fmin;
    return d > 0.0f ? d : 0.0f;
}

// True when a decoded value lies outside the limits of its type (NaN does not).
inline bool outside(long value, const Limits& limits)
{
    return value > limits.max || value < limits.min;
}

inline bool outside(unsigned long value, const Limits& limits)
{
    return value > limits.umax || value < limits.umin;
}

inline bool outside(float value, const Limits& limits)
{
    return value > limits.fmax || value < limits.fmin;
}

} // namespace SegySamples
