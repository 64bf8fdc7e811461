// Cubes large enough that loading them and drawing their time slices share
// the work out to several threads: every value must land at its place, holes
// and all, whichever thread read it. Run these many times at once and under
// ThreadSanitizer after touching the threaded paths.

#include "readers/CancelHook.h"
#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SimpleDataCube.h"
#include "readers/tests/SegyTestFile.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

class SegyLargeCubeTest : public ::testing::Test
{
protected:
    void indexed(SegyFileInfo& info, const segytest::CubeSpec& spec)
    {
        const QString path = dir.filePath(QStringLiteral("large.sgy"));
        ASSERT_TRUE(segytest::makeCube(spec).write(path));
        ASSERT_TRUE(segytest::describeCube(info, path, spec));
        ASSERT_TRUE(info.IndexCube()) << info.summaryText().toStdString();
    }

    static bool isMissing(const segytest::CubeSpec& spec, int i, int j)
    {
        return std::find(spec.missing.begin(), spec.missing.end(), std::make_pair(i, j)) != spec.missing.end();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SegyLargeCubeTest, EveryValueOfAThreadedLoadLandsAtItsPlace)
{
    // 2.2 million values: more than one thread's share.
    segytest::CubeSpec spec;
    spec.inlines = 41;
    spec.crosslines = 40;
    spec.samples = 1350;
    spec.missing = {{0, 0}, {20, 7}, {40, 39}};
    SegyFileInfo info;
    indexed(info, spec);

    SimpleDataCube floats;
    floats.setUseFloatData(true);
    ASSERT_TRUE(info.ReadCubeIntoMemory(floats));
    ASSERT_EQ(floats.m_floatData.size(), std::size_t(41 * 40 * 1350));
    std::size_t wrong = 0;
    for (int i = 0; i < spec.inlines; ++i) {
        for (int j = 0; j < spec.crosslines; ++j) {
            for (int k = 0; k < spec.samples; ++k) {
                const float expected = isMissing(spec, i, j) ? floats.m_fNullValue : float(segytest::cubeValue(i, j, k));
                wrong += floats.m_floatData[std::size_t((i * spec.crosslines + j) * spec.samples + k)] != expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_FLOAT_EQ(floats.m_fMin, float(segytest::cubeValue(0, 1, 0)));
    EXPECT_FLOAT_EQ(floats.m_fMax, float(segytest::cubeValue(40, 38, 1349)));

    // The byte store of the same cube: each value through the one mapping.
    SimpleDataCube bytes;
    ASSERT_TRUE(info.ReadCubeIntoMemory(bytes));
    const float scale = float(info.CalculateScale(info.m_dMaxRange - info.m_dMinRange, 4, info.m_nSegyColours));
    const float low = float(info.m_dMinRange), high = float(info.m_dMaxRange);
    wrong = 0;
    for (int i = 0; i < spec.inlines; ++i) {
        for (int j = 0; j < spec.crosslines; ++j) {
            for (int k = 0; k < spec.samples; k += 7) {
                const float v = std::min(std::max(float(segytest::cubeValue(i, j, k)), low), high);
                const float scaled = (v - low) * scale;
                const std::uint8_t expected = isMissing(spec, i, j)
                    ? bytes.m_nNullByte
                    : (scaled >= 255.0f ? 255 : static_cast<std::uint8_t>(scaled));
                wrong += bytes.m_byteData[std::size_t((i * spec.crosslines + j) * spec.samples + k)] != expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(SegyLargeCubeTest, EveryPixelOfAThreadedTimeSliceIsItsTrace)
{
    // 9,100 traces: a slice drawn by several threads.
    segytest::CubeSpec spec;
    spec.inlines = 91;
    spec.crosslines = 100;
    spec.samples = 3;
    spec.missing = {{0, 3}, {45, 50}, {90, 99}};
    SegyFileInfo info;
    indexed(info, spec);
    info.m_dMin = info.m_dMinRange = 0.0;
    info.m_dMax = info.m_dMaxRange = 20000.0;
    const float scale = float(info.CalculateScale(20000.0, 4, 256));

    for (int sample : {0, 2}) {
        const QImage* image = info.CreateImageFromTimeSlice(sample);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->width(), spec.crosslines);
        ASSERT_EQ(image->height(), spec.inlines);
        int wrong = 0;
        for (int i = 0; i < spec.inlines; ++i) {
            for (int j = 0; j < spec.crosslines; ++j) {
                int expected = 127;
                if (!isMissing(spec, i, j)) {
                    expected = std::min(255, int(float(segytest::cubeValue(i, j, sample)) * scale));
                    expected = std::max(expected, 1);
                }
                wrong += image->pixelIndex(j, i) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "sample " << sample;
    }
}

TEST_F(SegyLargeCubeTest, ThreadedIndexScanStopsWhenCancelled)
{
    // 9,100 traces: the index scan reads its headers on several threads and
    // the calling thread asks the hook.
    segytest::CubeSpec spec;
    spec.inlines = 91;
    spec.crosslines = 100;
    spec.samples = 3;
    const QString path = dir.filePath(QStringLiteral("large.sgy"));
    ASSERT_TRUE(segytest::makeCube(spec).write(path));
    SegyFileInfo info;
    ASSERT_TRUE(segytest::describeCube(info, path, spec));
    CancelHook hook;
    hook.cancel();
    info.setCancelHook(&hook);
    EXPECT_FALSE(info.IndexCube());
    EXPECT_FALSE(info.CubeIndexed());
    EXPECT_TRUE(info.m_tracePositions.empty());

    info.setCancelHook(nullptr);
    ASSERT_TRUE(info.IndexCube());
    EXPECT_EQ(info.m_inlines.size(), 91u);
    EXPECT_EQ(info.m_xlines.size(), 100u);
    // Trace (i, j) is the (i × 100 + j)-th of the file.
    const std::int64_t traceSize = 240 + 3 * 4;
    EXPECT_EQ(info.m_tracePositions[90][99], 3600 + (90 * 100 + 99) * traceSize);
    EXPECT_EQ(info.m_tracePositions[45][0], 3600 + (45 * 100) * traceSize);
}
