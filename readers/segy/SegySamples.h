#pragma once

#include <cstdint>

// Decoding of SEG-Y sample and header words, independent of the byte order of
// this machine. Used by the trace reader and the scans of SegyFileInfo.
//
// Internal sample format codes: 0, 1, 2 signed 8, 16, 32-bit integers; 3 IBM
// hexadecimal float (always big-endian); 4 IEEE single; 10, 11, 12 unsigned 8,
// 16, 32-bit integers. Other codes decode nothing.
namespace SegySamples {

std::uint16_t read16(const unsigned char* bytes, bool littleEndian);
std::uint32_t read32(const unsigned char* bytes, bool littleEndian);
void write16(unsigned char* bytes, std::uint16_t value, bool littleEndian);
void write32(unsigned char* bytes, std::uint32_t value, bool littleEndian);
float toFloat(std::uint32_t bits);
std::uint32_t toBits(float value);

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
int colourIndex(float offset, float scale, int colours);
// The 8-bit cube value of an offset: offset × scale truncated into 0..255.
unsigned char cubeByte(float offset, float scale);

} // namespace SegySamples
