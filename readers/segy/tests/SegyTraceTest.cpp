// Decoding of samples of every format, byte order, the IBM conversion and the
// mapping of values onto colour indices.

#include "readers/segy/SegyTrace.h"
#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SegySamples.h"
#include "readers/segy/SimpleDataCube.h"
#include "readers/tests/SegyTestFile.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

// Opens the protected cube decoders to the tests.
class DecoderAccess : public SegyFileInfo
{
public:
    using SegyFileInfo::m_readTraceFuncs;
};

// A trace whose sample buffer holds the given bytes.
void fill(SegyTrace& trace, const std::vector<unsigned char>& bytes)
{
    trace.SetSize(long(bytes.size()));
    std::memcpy(trace.m_pData.get(), bytes.data(), bytes.size());
}

// The samples of a test file's first trace, as the writer stored them.
std::vector<unsigned char> storedSamples(const segytest::SegyTestFile& file)
{
    const QByteArray all = file.bytes();
    const int start = int(file.headerSize + file.traceHeaderSize);
    const int size = file.samplesPerTrace * segytest::SegyTestFile::sampleSize(file.format);
    return std::vector<unsigned char>(all.begin() + start, all.begin() + start + size);
}

struct FormatCase
{
    int format;
    bool littleEndian;
    std::vector<double> values;
};

class DecodeEveryFormat : public ::testing::TestWithParam<FormatCase>
{
};

} // namespace

TEST(SegyIbmFloat, ConvertsKnownWords)
{
    EXPECT_EQ(SegySamples::ibmToIeee((65u << 24) | 0x100000u), 1.0f);
    EXPECT_EQ(SegySamples::ibmToIeee(0x80000000u | (66u << 24) | 0x640000u), -100.0f);
    EXPECT_EQ(SegySamples::ibmToIeee(0u), 0.0f);
    // Exponent 0: far below the IEEE range, 0 whatever the fraction and sign.
    EXPECT_EQ(SegySamples::ibmToIeee(0x00FFFFFFu), 0.0f);
    EXPECT_EQ(SegySamples::toBits(SegySamples::ibmToIeee(0x80ABCDEFu)), 0u);
    // The largest IBM exponent overflows the IEEE range: the largest finite single keeps its sign.
    EXPECT_EQ(SegySamples::ibmToIeee(0xFFFFFFFFu), -3.4028234663852886e38f);
    EXPECT_EQ(SegySamples::ibmToIeee(0x7FFFFFFFu), 3.4028234663852886e38f);
}

TEST(SegyIbmFloat, RoundTripsThroughTheWriterEncoding)
{
    for (double v : {0.5, -0.001, 3.0, 1234.5, -98765.25, 1.0e-10})
        EXPECT_FLOAT_EQ(SegySamples::ibmToIeee(segytest::SegyTestFile::ibmWord(v)), float(v)) << v;
}

TEST_P(DecodeEveryFormat, DecodesTheStoredValues)
{
    const FormatCase& c = GetParam();
    segytest::SegyTestFile file;
    file.format = c.format;
    file.littleEndian = c.littleEndian;
    file.samplesPerTrace = int(c.values.size());
    file.addTrace().samples = c.values;

    SegyTrace trace(240);
    fill(trace, storedSamples(file));
    SimpleDataCube cube;
    cube.setUseFloatData(true);
    cube.m_floatData.assign(c.values.size() + 2, -7.0f);
    std::uint64_t position = 1;
    auto decoder = DecoderAccess::m_readTraceFuncs[c.format];
    ASSERT_NE(decoder, nullptr);
    decoder(int(c.values.size()), trace, 0, 1.0f, LONG_MAX, LONG_MIN, ULONG_MAX, 0, -3.0e38f, 3.0e38f, cube,
        position, segytest::SegyTestFile::sampleSize(c.format), 1, c.littleEndian);

    EXPECT_EQ(position, c.values.size() + 1);
    EXPECT_EQ(cube.m_floatData.front(), -7.0f);
    EXPECT_EQ(cube.m_floatData.back(), -7.0f);
    for (std::size_t k = 0; k < c.values.size(); ++k)
        EXPECT_FLOAT_EQ(cube.m_floatData[k + 1], float(c.values[k])) << "sample " << k;
}

INSTANTIATE_TEST_SUITE_P(SegyTrace, DecodeEveryFormat,
    ::testing::Values(FormatCase {0, false, {-128, -1, 0, 5, 127}},
        FormatCase {1, false, {-32768, -300, 0, 258, 32767}},
        FormatCase {1, true, {-32768, -300, 0, 258, 32767}},
        FormatCase {2, false, {-2147483648.0, -70000, 0, 65536, 2147483647.0}},
        FormatCase {2, true, {-2147483648.0, -70000, 0, 65536, 2147483647.0}},
        FormatCase {3, false, {-100.0, -0.5, 0.0, 1.0, 12345.5}},
        // IBM floats of a little-endian file are little-endian too.
        FormatCase {3, true, {-100.0, -0.5, 0.0, 1.0, 12345.5}},
        FormatCase {4, false, {-1.5e10, -2.25, 0.0, 0.125, 3.0e20}},
        FormatCase {4, true, {-1.5e10, -2.25, 0.0, 0.125, 3.0e20}},
        FormatCase {10, false, {0, 1, 128, 200, 255}}, FormatCase {11, false, {0, 1, 256, 40000, 65535}},
        FormatCase {11, true, {0, 1, 256, 40000, 65535}},
        FormatCase {12, false, {0, 1, 65536, 3000000000.0, 4294967295.0}},
        FormatCase {12, true, {0, 1, 65536, 3000000000.0, 4294967295.0}}));

TEST(SegyTrace, UnsignedShortFollowsTheByteOrderFlag)
{
    SegyFileInfo info;
    info.m_nDataFormat = 11;
    info.m_nSegyColours = 1000; // so that indices are not cut at 255 by the colours
    SegyTrace trace(240);
    fill(trace, {0x01, 0x00});
    long max = LONG_MIN, min = LONG_MAX;
    unsigned long umax = 0, umin = 2147483647UL;
    float fmin = 3.4e38f, fmax = -3.4e38f;
    info.SetMinMaxFromTrace(1, trace, max, min, umax, umin, fmin, fmax);
    EXPECT_EQ(umax, 256u);
    EXPECT_EQ(umin, 256u);
    // The other pairs are not touched.
    EXPECT_EQ(max, LONG_MIN);
    EXPECT_EQ(fmin, 3.4e38f);

    info.m_bReverseData = true;
    umax = 0;
    umin = 2147483647UL;
    info.SetMinMaxFromTrace(1, trace, max, min, umax, umin, fmin, fmax);
    EXPECT_EQ(umax, 1u);
}

TEST(SegyTrace, HeaderValuesBeyondTheHeaderReadAsZero)
{
    SegyTrace trace(240);
    trace.m_pHeader[236] = 0x12;
    trace.m_pHeader[239] = 0x34;
    EXPECT_EQ(trace.GetHeaderInt(236, false), 0x12000034);
    EXPECT_EQ(trace.GetHeaderInt(237, false), 0);
    EXPECT_EQ(trace.GetHeaderShort(239, false), 0);
    EXPECT_EQ(trace.GetHeaderInt(-1, false), 0);
    EXPECT_EQ(trace.GetHeaderFloat(1000, true), 0.0f);
}

TEST(SegyTrace, CopyTakesContentsOfEqualSizes)
{
    SegyTrace a(4, 3), b(4, 3);
    std::memcpy(b.m_pHeader.get(), "abcd", 4);
    std::memcpy(b.m_pData.get(), "xyz", 3);
    a.Copy(b);
    EXPECT_EQ(std::memcmp(a.m_pHeader.get(), "abcd", 4), 0);
    EXPECT_EQ(std::memcmp(a.m_pData.get(), "xyz", 3), 0);
    SegyTrace none(4);
    EXPECT_EQ(none.m_nDataBytes, 0);
    none.SetSize(-5);
    EXPECT_EQ(none.m_nDataBytes, 0);
    EXPECT_EQ(none.m_pData, nullptr);
}

TEST(SegyByteOrder, ConvertSwapsAndRconvertKeeps)
{
    EXPECT_EQ(convert(static_cast<unsigned char>(200)), 200);
    EXPECT_EQ(convert(static_cast<signed char>(-3)), -3L);
    EXPECT_EQ(convert(static_cast<unsigned short>(0x0102)), 0x0201);
    EXPECT_EQ(convert(static_cast<short>(0x00FF)), short(0xFF00));
    EXPECT_EQ(convert(0x01020304u), 0x04030201u);
    EXPECT_EQ(convert(int(0x000000FF)), int(0xFF000000));
    EXPECT_EQ(rconvert(static_cast<short>(0x0102)), 0x0102);
    EXPECT_EQ(rconvert(0x01020304u), 0x01020304u);
}

TEST(SegyColourMapping, ScaleFactors)
{
    SegyFileInfo info;
    EXPECT_DOUBLE_EQ(info.CalculateScale(10, 1, 256), 16.0);
    EXPECT_DOUBLE_EQ(info.CalculateScale(100, 1, 256), 2.0);
    EXPECT_DOUBLE_EQ(info.CalculateScale(200, 1, 256), 1.0);
    EXPECT_DOUBLE_EQ(info.CalculateScale(1000, 1, 256), 254.0 / 1000.0);
    EXPECT_DOUBLE_EQ(info.CalculateScale(10, 4, 256), 25.4);
    EXPECT_DOUBLE_EQ(info.CalculateScale(10, 11, 64), 4.0);
    // An empty float range has nothing to spread: no infinite factor.
    EXPECT_DOUBLE_EQ(info.CalculateScale(0, 4, 256), 1.0);
}

TEST(SegyColourMapping, SamplesMapOntoIndicesOneToTop)
{
    SegyFileInfo info;
    info.m_nDataFormat = 4;
    info.m_pImage = new QImage(1, 4, QImage::Format_Indexed8);
    info.m_pImage->fill(0);
    SegyTrace trace(240);
    segytest::SegyTestFile file;
    file.samplesPerTrace = 4;
    file.addTrace().samples = {0.0, 1e9, 50.0, std::nan("")};
    fill(trace, storedSamples(file));

    const float scale = float(info.CalculateScale(100.0, 4, 256));
    info.ReadTrace(4, trace, 0, scale, 0, 0, 0, 0, 0.0f, 100.0f);
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 0), 1); // the minimum is never index 0
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 1), 254); // clamped to the maximum
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 2), 127);
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 3), 1); // not a number counts as the minimum
    // A larger factor never passes the last colour.
    info.ReadTrace(4, trace, 0, 3.0f, 0, 0, 0, 0, 0.0f, 100.0f);
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 1), 255);
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 2), 150);

    info.m_nSegyColours = 1;
    info.ReadTrace(4, trace, 0, 2.54f, 0, 0, 0, 0, 0.0f, 100.0f);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(info.m_pImage->pixelIndex(0, y), 0);
}

TEST(SegyColourMapping, WatermarkMarksEveryHundredthTrace)
{
    SegyFileInfo info;
    info.m_nDataFormat = 0;
    info.m_pImage = new QImage(2, 2, QImage::Format_Indexed8);
    info.m_pImage->fill(0);
    SegyTrace trace(240);
    fill(trace, {100, 100});
    info.m_positionTraceNumbers = {300.0, 301.0};
    info.setCreateWatermark(true);

    info.m_nCurrentTrace = 0;
    info.ReadTrace(2, trace, 0, 1.0f, 127, -128, 0, 0, 0, 0);
    info.m_nCurrentTrace = 1;
    info.ReadTrace(2, trace, 1, 1.0f, 127, -128, 0, 0, 0, 0);
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 0), 1);
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 1), 1);
    EXPECT_EQ(info.m_pImage->pixelIndex(1, 0), 228);
}

TEST(SegyColourMapping, DecodersStoreCubeBytesAndHonourCountZero)
{
    SegyTrace trace(240);
    segytest::SegyTestFile file;
    file.samplesPerTrace = 4;
    file.addTrace().samples = {254.0, 300.0, -5.0, 12.7};
    fill(trace, storedSamples(file));
    SimpleDataCube cube;
    cube.assignBinnedData(8, 255);
    std::uint64_t position = 2;
    auto decoder = DecoderAccess::m_readTraceFuncs[4];
    decoder(0, trace, 0, 1.0f, 0, 0, 0, 0, 0.0f, 254.0f, cube, position, 4, 1, false);
    EXPECT_EQ(position, 2u);
    EXPECT_EQ(cube.m_byteData[2], 255);

    decoder(4, trace, 0, 1.0f, 0, 0, 0, 0, 0.0f, 254.0f, cube, position, 4, 1, false);
    EXPECT_EQ(position, 6u);
    EXPECT_EQ(cube.m_byteData[2], 254);
    EXPECT_EQ(cube.m_byteData[3], 254);
    EXPECT_EQ(cube.m_byteData[4], 0);
    EXPECT_EQ(cube.m_byteData[5], 12);
    EXPECT_EQ(cube.m_byteData[6], 255);

    // A count beyond the store stops at its end.
    position = 6;
    decoder(4, trace, 0, 1.0f, 0, 0, 0, 0, 0.0f, 254.0f, cube, position, 4, 1, false);
    EXPECT_EQ(cube.m_byteData[6], 254);
    EXPECT_EQ(cube.m_byteData[7], 254);
    EXPECT_EQ(position, 10u);
    // A count beyond the trace decodes nothing past its samples.
    position = 0;
    decoder(8, trace, 0, 1.0f, 0, 0, 0, 0, 0.0f, 254.0f, cube, position, 4, 2, false);
    EXPECT_EQ(cube.m_byteData[0], 254);
    EXPECT_EQ(cube.m_byteData[1], 0);
}

TEST(SegyColourMapping, RangeScanOfAnImageFileChangesNothing)
{
    SegyFileInfo info;
    info.m_nDataFormat = 20;
    SegyTrace trace(240);
    fill(trace, {1, 2, 3, 4});
    long max = 1, min = 2;
    unsigned long umax = 3, umin = 4;
    float fmin = 5, fmax = 6;
    info.SetMinMaxFromTrace(4, trace, max, min, umax, umin, fmin, fmax);
    EXPECT_EQ(max, 1);
    EXPECT_EQ(min, 2);
    EXPECT_EQ(umax, 3u);
    EXPECT_EQ(umin, 4u);
    EXPECT_EQ(fmin, 5.0f);
    EXPECT_EQ(fmax, 6.0f);
}
