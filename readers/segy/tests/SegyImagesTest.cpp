// Section and slice images read straight from a SEG-Y file.

#include "readers/CancelHook.h"
#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SegyTrace.h"
#include "readers/tests/SegyTestFile.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecordingInfo : public SegyFileInfo
{
public:
    void ClearFileMsgWnd() override { ++cleared; }
    int cleared = 0;
};

class SegyImagesTest : public ::testing::Test
{
protected:
    // A 2D line whose trace t holds the value t in every sample.
    void line(SegyFileInfo& info, int traces, int samples)
    {
        segytest::SegyTestFile file;
        file.samplesPerTrace = samples;
        for (int t = 0; t < traces; ++t) {
            auto& trace = file.addTrace();
            trace.setInt(1, t + 1).setShort(71, 1).setInt(73, 1000 + t).setInt(77, 2000);
            std::fill(trace.samples.begin(), trace.samples.end(), double(t));
        }
        const QString path = dir.filePath(QStringLiteral("line.sgy"));
        ASSERT_TRUE(file.write(path));
        info.SetFileName(path);
        info.SetCurrentFormat(4);
        info.m_nSamplesPerTrace = samples;
        info.m_bVerbose = false;
        ASSERT_TRUE(info.ReadTraceInfo(0));
    }

    void cube(
        SegyFileInfo& info, const segytest::CubeSpec& spec, const QString& name = QStringLiteral("cube.sgy"))
    {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(segytest::makeCube(spec).write(path));
        ASSERT_TRUE(segytest::describeCube(info, path, spec));
        ASSERT_TRUE(info.IndexCube());
    }

    // With the range 0 to 254 of an IEEE file the scale is 1: a value v
    // (at least 1) shows as index v.
    static void identityRange(SegyFileInfo& info)
    {
        info.m_dMin = info.m_dMinRange = 0.0;
        info.m_dMax = info.m_dMaxRange = 254.0;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SegyImagesTest, FullSectionTakesEveryNthSelectedTrace)
{
    SegyFileInfo info;
    line(info, 110, 6);
    identityRange(info);
    info.m_nFirstTrace = 5;
    info.m_nTracesInRange = 100;
    info.m_nTraceInterval = 3;
    QImage* image = info.CreateImageFromSegy();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->format(), QImage::Format_Indexed8);
    EXPECT_EQ(image->width(), 34);
    EXPECT_EQ(image->height(), 6);
    EXPECT_EQ(image->pixelIndex(0, 0), 5);
    EXPECT_EQ(image->pixelIndex(1, 5), 8);
    EXPECT_EQ(image->pixelIndex(33, 2), 104);
    ASSERT_EQ(image->colorCount(), 256);
    EXPECT_EQ(qAlpha(image->color(255)), 0);
    EXPECT_EQ(image->color(0), QColor(Qt::blue).rgb());
    EXPECT_EQ(image, info.GetImage());

    // Every second sample.
    info.m_nSampleInterval = 2;
    image = info.CreateImageFromSegy();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->height(), 3);
}

TEST_F(SegyImagesTest, FullSectionScansItsRangeAndPositionsWhenNoneIsChosen)
{
    SegyFileInfo info;
    line(info, 8, 4);
    info.m_nFirstTrace = 0;
    info.m_nTracesInRange = 8;
    QImage* image = info.CreateImageFromSegy();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 8);
    EXPECT_DOUBLE_EQ(info.m_dMinRange, 0.0);
    EXPECT_DOUBLE_EQ(info.m_dMaxRange, 7.0);
    ASSERT_EQ(info.m_positionPoints.size(), 8u);
    EXPECT_DOUBLE_EQ(info.m_positionPoints[7].x(), 1007.0);
    // Trace 0 (short traces behind a long file header) is column 0.
    EXPECT_EQ(image->pixelIndex(0, 0), 1);
    EXPECT_EQ(image->pixelIndex(7, 0), 254);
}

TEST_F(SegyImagesTest, FullSectionStopsWhenCancelledAndRefusesBadSteps)
{
    RecordingInfo info;
    line(info, 30, 4);
    info.m_nTracesInRange = 30;
    CancelHook hook;
    hook.cancel();
    info.setCancelHook(&hook);
    EXPECT_EQ(info.CreateImageFromSegy(), nullptr);
    EXPECT_EQ(info.cleared, 1);
    info.setCancelHook(nullptr);

    info.m_nTraceInterval = 0;
    EXPECT_EQ(info.CreateImageFromSegy(), nullptr);
    info.m_nTraceInterval = 1;
    info.m_nSampleInterval = 0;
    EXPECT_EQ(info.CreateImageFromSegy(), nullptr);
}

TEST_F(SegyImagesTest, ImageFilesReturnTheirImage)
{
    SegyFileInfo info;
    info.SetCurrentFormat(20);
    info.m_pImage = new QImage(3, 3, QImage::Format_Indexed8);
    QImage* kept = info.m_pImage;
    EXPECT_EQ(info.CreateImageFromSegy(), kept);
    EXPECT_EQ(info.CreateImageFromLineNumber2013(0, false), kept);
    EXPECT_EQ(info.CreateImageFromTimeSlice(0), kept);
    EXPECT_EQ(info.createImageFromLine({{1.0, 2.0}}), kept);
}

TEST_F(SegyImagesTest, InlineSectionOfTheCube)
{
    segytest::CubeSpec spec;
    spec.inlines = 3;
    spec.crosslines = 4;
    SegyFileInfo info;
    cube(info, spec);
    identityRange(info);
    QImage* image = info.CreateImageFromLineNumber2013(1, false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 4);
    EXPECT_EQ(image->height(), 10);
    EXPECT_EQ(image->pixelIndex(2, 3), int(segytest::cubeValue(1, 2, 3)));
    EXPECT_EQ(info.GetInlineIndex(), 1);
    EXPECT_EQ(info.GetXlineIndex(), -1);
    EXPECT_EQ(info.xmlType(), 1);
    ASSERT_EQ(info.m_positionPoints.size(), 4u);
    EXPECT_DOUBLE_EQ(info.m_positionPoints[3].x(), 1075.0);
    EXPECT_DOUBLE_EQ(info.m_positionPoints[3].y(), 2025.0);
    EXPECT_EQ(info.m_positionTraceNumbers, (std::vector<double> {10, 11, 12, 13}));

    EXPECT_EQ(info.CreateImageFromLineNumber(7, false), nullptr);
    EXPECT_EQ(info.CreateImageFromLineNumber(-1, true), nullptr);
}

TEST_F(SegyImagesTest, CrosslineSectionAcrossAHole)
{
    segytest::CubeSpec spec;
    spec.inlines = 3;
    spec.crosslines = 4;
    spec.missing = {{1, 2}};
    SegyFileInfo info;
    cube(info, spec);
    identityRange(info);
    QImage* image = info.CreateImageFromLineNumber(2, true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->pixelIndex(0, 4), int(segytest::cubeValue(0, 2, 4)));
    for (int y = 0; y < 10; ++y)
        ASSERT_EQ(image->pixelIndex(1, y), 255);
    EXPECT_EQ(info.xmlType(), 2);
    EXPECT_EQ(info.xmlIndex(), 2);
    // The hole still has its place on the line, from the survey.
    ASSERT_EQ(info.m_positionPoints.size(), 3u);
    EXPECT_NEAR(info.m_positionPoints[1].x(), 1050.0, 1e-6);
    EXPECT_NEAR(info.m_positionPoints[1].y(), 2025.0, 1e-6);
    EXPECT_DOUBLE_EQ(info.m_positionTraceNumbers[1], 101.0);
}

TEST_F(SegyImagesTest, MissingTraceWatermark)
{
    SegyFileInfo info;
    info.m_pImage = new QImage(2, 3, QImage::Format_Indexed8);
    info.setCreateWatermark(true);
    info.m_positionTraceNumbers = {300.0, 0.0};
    SegyTrace trace(240);
    info.m_nCurrentTrace = 0;
    info.addNullTrace(3, trace, 0);
    info.m_nCurrentTrace = 1;
    info.addNullTrace(3, trace, 1);
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 2), 1);
    EXPECT_EQ(info.m_pImage->pixelIndex(1, 2), 255);
}

TEST_F(SegyImagesTest, TimeSliceNeedsAChosenRange)
{
    segytest::CubeSpec spec;
    SegyFileInfo info;
    cube(info, spec);
    info.m_dMaxRange = info.m_dMinRange;
    info.m_bConfigurationFileNeedsUpdated = false;
    EXPECT_EQ(info.CreateImageFromTimeSlice(2), nullptr);
    EXPECT_TRUE(info.configurationFileNeedsUpdated());
}

TEST_F(SegyImagesTest, TimeSliceMapsEveryTraceAtItsPlace)
{
    segytest::CubeSpec spec;
    spec.inlines = 3;
    spec.crosslines = 4;
    spec.missing = {{2, 0}};
    SegyFileInfo info;
    cube(info, spec);
    identityRange(info);
    info.m_nTop = 0.0;
    QImage* image = info.CreateImageFromTimeSlice(3);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 4);
    EXPECT_EQ(image->height(), 3);
    EXPECT_EQ(image->pixelIndex(3, 1), int(segytest::cubeValue(1, 3, 3)));
    EXPECT_EQ(image->pixelIndex(0, 2), 127);
    EXPECT_EQ(info.xmlType(), 3);
    ASSERT_EQ(info.m_sliceCorners.size(), 4u);
    EXPECT_NEAR(info.m_sliceCorners[2].x(), 1075.0, 1e-6);
    EXPECT_NEAR(info.m_sliceCorners[2].y(), 2050.0, 1e-6);
    EXPECT_DOUBLE_EQ(info.m_sliceCorners[2].z(), -12.0);

    info.m_nSegyColours = 64;
    image = info.CreateImageFromTimeSlice(3);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelIndex(0, 2), 63);
    EXPECT_EQ(info.CreateImageFromTimeSlice(10), nullptr);
    EXPECT_EQ(info.CreateImageFromTimeSlice(-1), nullptr);
}

TEST_F(SegyImagesTest, TimeSliceOfAFileSortedByCrossline)
{
    segytest::CubeSpec spec;
    spec.inlines = 3;
    spec.crosslines = 4;
    segytest::SegyTestFile file = segytest::makeCube(spec);
    std::vector<segytest::SegyTestFile::Trace> reordered;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 3; ++i)
            reordered.push_back(file.traces[std::size_t(i * 4 + j)]);
    file.traces = reordered;
    const QString path = dir.filePath(QStringLiteral("reordered.sgy"));
    ASSERT_TRUE(file.write(path));
    SegyFileInfo info;
    ASSERT_TRUE(segytest::describeCube(info, path, spec));
    info.m_nLineByte = 189;
    info.m_nTraceByte = 193;
    ASSERT_TRUE(info.IndexCube());
    ASSERT_FALSE(info.m_bNullTracesExist);
    identityRange(info);
    QImage* image = info.CreateImageFromTimeSlice(1);
    ASSERT_NE(image, nullptr);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            ASSERT_EQ(image->pixelIndex(j, i), int(segytest::cubeValue(i, j, 1))) << i << " " << j;
}

TEST_F(SegyImagesTest, ClippedImagesStayInsideTheDataRange)
{
    segytest::CubeSpec spec;
    SegyFileInfo info;
    cube(info, spec);
    info.m_dMin = 0.0;
    info.m_dMax = 200.0;
    ASSERT_NE(info.CreateImageFromLineNumber2013(0, false), nullptr);

    ASSERT_TRUE(info.CreateClippedSegyImage(5.0, 2.0));
    EXPECT_DOUBLE_EQ(info.m_dMinRange, 0.0);
    EXPECT_DOUBLE_EQ(info.m_dMaxRange, 200.0);
    EXPECT_EQ(info.GetInlineIndex(), 0);

    ASSERT_TRUE(info.CreateClippedSegyImage(-1e9, 1e9));
    EXPECT_DOUBLE_EQ(info.m_dMinRange, 0.0);
    EXPECT_DOUBLE_EQ(info.m_dMaxRange, 200.0);

    ASSERT_TRUE(info.CreateClippedSegyImage(10.0, 20.0));
    EXPECT_DOUBLE_EQ(info.m_dMinRange, 10.0);
    EXPECT_EQ(info.GetImage()->pixelIndex(0, 0), 1); // value 0 clipped to the bottom
    EXPECT_EQ(info.GetImage()->pixelIndex(3, 0), 254); // value 30 clipped to the top
}

TEST_F(SegyImagesTest, PixelsAndImageChecks)
{
    SegyFileInfo info;
    info.m_pImage = new QImage(2, 2, QImage::Format_Indexed8);
    info.SetSegyPixel(0, 0, 0);
    info.SetSegyPixel(1, 0, 1000);
    info.SetSegyPixel(5, 5, 3); // outside: ignored
    EXPECT_EQ(info.m_pImage->pixelIndex(0, 0), 1);
    EXPECT_EQ(info.m_pImage->pixelIndex(1, 0), 255);

    EXPECT_FALSE(SegyFileInfo::ValidImage(nullptr));
    const QImage empty(0, 5, QImage::Format_Indexed8);
    EXPECT_FALSE(SegyFileInfo::ValidImage(&empty));
    EXPECT_TRUE(SegyFileInfo::ValidImage(info.m_pImage));
}
