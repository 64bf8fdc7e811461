// Line and crossline numbers, the cube index and the time slices.

#include "readers/CancelHook.h"
#include "readers/segy/SegyFileInfo.h"
#include "readers/tests/SegyTestFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class RecordingInfo : public SegyFileInfo
{
public:
    void ClearFileMsgWnd() override { ++cleared; }
    int cleared = 0;
};

class SegyIndexTest : public ::testing::Test
{
protected:
    // Writes the cube and scans it as the import does.
    void prepare(
        SegyFileInfo& info, const segytest::CubeSpec& spec, const QString& name = QStringLiteral("cube.sgy"))
    {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(segytest::makeCube(spec).write(path));
        ASSERT_TRUE(segytest::describeCube(info, path, spec));
    }

    static std::int64_t traceOffset(int index, int samples)
    {
        return 3600 + std::int64_t(index) * (240 + 4 * samples);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SegyIndexTest, CompleteCubeIsIndexedWithItsOffsetsSurveyAndRange)
{
    segytest::CubeSpec spec;
    spec.inlines = 10;
    spec.crosslines = 20;
    spec.firstCrossline = 1;
    spec.samples = 6;
    SegyFileInfo info;
    prepare(info, spec);
    EXPECT_EQ(info.m_nLineByte, 189);
    EXPECT_EQ(info.m_nTraceByte, 193);

    ASSERT_TRUE(info.IndexCube());
    EXPECT_TRUE(info.CubeIndexed());
    ASSERT_EQ(info.m_inlines.size(), 10u);
    ASSERT_EQ(info.m_xlines.size(), 20u);
    EXPECT_EQ(info.m_inlines.front(), 100);
    EXPECT_EQ(info.m_inlines.back(), 109);
    EXPECT_EQ(info.m_xlines.back(), 20);
    EXPECT_FALSE(info.m_bNullTracesExist);
    EXPECT_EQ(info.m_nMinLineNum, 100);
    EXPECT_EQ(info.m_nMinTraceNum, 1);
    EXPECT_EQ(info.m_nLineNumStep, 1);
    EXPECT_EQ(info.m_nTraceNumStep, 1);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 20; ++j)
            ASSERT_EQ(info.m_tracePositions[std::size_t(i)][std::size_t(j)], traceOffset(i * 20 + j, 6));
    EXPECT_TRUE(info.configurationFileNeedsUpdated());

    // The range comes from every (s + 1)-th trace from s = floor(sqrt(200)) = 14.
    double low = 1e30, high = -1e30;
    for (int t = 14; t < 200; t += 15)
        for (int k = 0; k < 6; ++k) {
            low = std::min(low, segytest::cubeValue(t / 20, t % 20, k));
            high = std::max(high, segytest::cubeValue(t / 20, t % 20, k));
        }
    EXPECT_DOUBLE_EQ(info.m_dMin, low);
    EXPECT_DOUBLE_EQ(info.m_dMax, high);
    EXPECT_DOUBLE_EQ(info.m_dMinRange, low);
    EXPECT_DOUBLE_EQ(info.m_dMaxRange, high);

    // The survey from the trace positions: x along crosslines, y along inlines.
    EXPECT_TRUE(info.m_surveyOne.IsSet());
    ASSERT_TRUE(info.validActiveSurvey());
    gdfVertex p(105, 11, 0);
    info.activeSurvey().Survey2World(p);
    EXPECT_NEAR(p.x(), 1000.0 + 25.0 * 10, 1e-6);
    EXPECT_NEAR(p.y(), 2000.0 + 25.0 * 5, 1e-6);

    ASSERT_EQ(info.m_timeSlices.size(), 6u);
    EXPECT_DOUBLE_EQ(info.m_timeSlices[5], 20.0);
}

TEST_F(SegyIndexTest, StepsComeFromTheSmallestDifference)
{
    segytest::CubeSpec spec;
    spec.firstInline = 0;
    spec.inlineStep = 5;
    spec.inlines = 10;
    spec.firstCrossline = 1000;
    spec.crosslineStep = 2;
    spec.crosslines = 6;
    SegyFileInfo info;
    prepare(info, spec);
    ASSERT_TRUE(info.IndexCube());
    EXPECT_EQ(info.m_nLineNumStep, 5);
    EXPECT_EQ(info.m_nTraceNumStep, 2);
    EXPECT_EQ(info.m_inlines, (std::vector<int> {0, 5, 10, 15, 20, 25, 30, 35, 40, 45}));
    EXPECT_EQ(info.m_xlines, (std::vector<int> {1000, 1002, 1004, 1006, 1008, 1010}));
    EXPECT_EQ(info.GetInlineIndex(25.0), 5);
    EXPECT_EQ(info.GetInlineIndex(101.5), -1);
    EXPECT_EQ(info.GetXlineIndex(1004.0), 2);
    EXPECT_EQ(info.GetTimeSliceIndex(8.0), 2);
    EXPECT_EQ(info.GetTimeSliceIndex(8.5), -1);
}

TEST_F(SegyIndexTest, MissingTraceLeavesAHole)
{
    segytest::CubeSpec spec;
    spec.inlines = 3;
    spec.crosslines = 4;
    spec.missing = {{1, 2}};
    SegyFileInfo info;
    prepare(info, spec);
    ASSERT_TRUE(info.IndexCube()) << info.summaryText().toStdString();
    EXPECT_TRUE(info.m_bNullTracesExist);
    EXPECT_EQ(info.m_tracePositions[1][2], -1);
    EXPECT_EQ(info.m_tracePositions[1][3], traceOffset(6, 10));
    EXPECT_EQ(info.m_tracePositions[2][0], traceOffset(7, 10));
}

TEST_F(SegyIndexTest, TracesOutOfOrderAreIndexedByTheirNumbers)
{
    // Crossline-major order: the file runs down the crosslines.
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
    // Trace (inline 2, crossline 1) is the 1 × 3 + 2 = 5th trace of the file.
    EXPECT_EQ(info.m_tracePositions[2][1], traceOffset(5, 10));
}

TEST_F(SegyIndexTest, SingleInlineIsNotACube)
{
    segytest::CubeSpec spec;
    spec.inlines = 1;
    spec.crosslines = 8;
    SegyFileInfo info;
    const QString path = dir.filePath(QStringLiteral("line.sgy"));
    ASSERT_TRUE(segytest::makeCube(spec).write(path));
    segytest::describeCube(info, path, spec);
    info.m_nLineByte = 189;
    info.m_nTraceByte = 193;
    EXPECT_FALSE(info.IndexCube());
    EXPECT_FALSE(info.CubeIndexed());
    EXPECT_TRUE(info.m_inlines.empty());
    // The message says what the file holds and why that is no cube.
    EXPECT_EQ(info.summaryText(),
        QStringLiteral("The SEG-Y file line.sgy holds one inline (100) with 8 traces on crosslines 10 to 17 "
                       "(inline numbers read at byte 189, crossline numbers at byte 193). A cube needs at "
                       "least two inlines and two crosslines; load the file as a 2D line instead."));
}

TEST_F(SegyIndexTest, SparseNumbersThatWouldMakeAHugeGridAreRefused)
{
    // 100 traces whose numbers scatter over 99 × 99 grid positions: the
    // positions chosen are not inline and crossline numbers.
    segytest::SegyTestFile file;
    file.samplesPerTrace = 2;
    for (int t = 0; t < 100; ++t)
        file.addTrace().setInt(189, 1 + t % 99).setInt(193, 1 + (t * t) % 99);
    const QString path = dir.filePath(QStringLiteral("sparse.sgy"));
    ASSERT_TRUE(file.write(path));
    SegyFileInfo info;
    info.SetFileName(path);
    info.SetCurrentFormat(4);
    info.m_nType = 2;
    info.m_nSamplesPerTrace = 2;
    info.m_nLineByte = 189;
    info.m_nTraceByte = 193;
    ASSERT_TRUE(info.CalculateNumberOfTraces());
    EXPECT_FALSE(info.IndexCube());
    EXPECT_TRUE(info.m_tracePositions.empty());
    EXPECT_TRUE(info.summaryText().startsWith(QStringLiteral("Selected Inline and Xline byte values")));
}

TEST_F(SegyIndexTest, IndexIsBuiltOnce)
{
    segytest::CubeSpec spec;
    SegyFileInfo info;
    prepare(info, spec);
    EXPECT_TRUE(info.IndexCube());
    info.m_timeSlices.clear();
    EXPECT_FALSE(info.IndexCube());
    EXPECT_TRUE(info.CubeIndexed());
    EXPECT_EQ(info.m_timeSlices.size(), 10u);
    EXPECT_EQ(info.m_inlines.size(), 3u);

    SegyFileInfo zgy;
    zgy.setIsZGY(true);
    EXPECT_TRUE(zgy.IndexCube());
    EXPECT_FALSE(zgy.CubeIndexed());
}

TEST_F(SegyIndexTest, FileWithoutCoordinatesNeedsAGivenSurvey)
{
    segytest::CubeSpec spec;
    segytest::SegyTestFile file = segytest::makeCube(spec);
    for (auto& t : file.traces)
        t.setInt(73, 0).setInt(77, 0);
    const QString path = dir.filePath(QStringLiteral("nocoords.sgy"));
    ASSERT_TRUE(file.write(path));
    SegyFileInfo info;
    ASSERT_TRUE(segytest::describeCube(info, path, spec));
    EXPECT_FALSE(info.IndexCube());
    EXPECT_TRUE(info.summaryText().contains(QStringLiteral("unable to calculate a valid survey system")));

    SegyFileInfo given;
    ASSERT_TRUE(segytest::describeCube(given, path, spec));
    rkSurveyCoordinates survey;
    survey.SetOne(100, 10, 0.0, 0.0);
    survey.SetTwo(100, 13, 75.0, 0.0);
    survey.SetThree(102, 10, 0.0, 50.0);
    ASSERT_TRUE(survey.CalculateTransMatrices());
    given.setActiveSurvey(survey);
    EXPECT_TRUE(given.IndexCube());
    EXPECT_TRUE(given.usingExistingSurvey());
    EXPECT_FALSE(given.usingCorrectedSurvey());
}

TEST_F(SegyIndexTest, CancelledIndexingStops)
{
    segytest::CubeSpec spec;
    RecordingInfo info;
    prepare(info, spec);
    CancelHook hook;
    hook.cancel();
    info.setCancelHook(&hook);
    EXPECT_FALSE(info.IndexCube());
    EXPECT_FALSE(info.CubeIndexed());
    EXPECT_EQ(info.cleared, 1);
}

TEST_F(SegyIndexTest, SequentialLineList)
{
    segytest::CubeSpec spec;
    spec.inlines = 8;
    spec.crosslines = 5;
    SegyFileInfo info;
    prepare(info, spec);
    ASSERT_TRUE(info.ReadLineNumbers(false));
    EXPECT_EQ(info.m_inlines, (std::vector<int> {100, 101, 102, 103, 104, 105, 106, 107}));
    EXPECT_EQ(info.m_lineTraceCounts, std::vector<int>(8, 5));
    EXPECT_EQ(info.m_lineFirstTraces.front(), 10);
    EXPECT_EQ(info.m_lineLastTraces.front(), 14);
    EXPECT_EQ(info.m_lineOffsets[2], traceOffset(10, 10));
    EXPECT_TRUE(info.m_bContiguousXlineNumbers);

    SegyFileInfo quick;
    prepare(quick, spec, QStringLiteral("quick.sgy"));
    ASSERT_TRUE(quick.ReadLineNumbers(true));
    EXPECT_EQ(quick.m_inlines, (std::vector<int> {100, 101, 102, 103, 104, 105, 106, 107}));

    ASSERT_TRUE(info.ReadTraceNumbers(2));
    EXPECT_EQ(info.m_nLineNum, 102);
    EXPECT_EQ(info.m_xlines, (std::vector<int> {10, 11, 12, 13, 14}));
    ASSERT_TRUE(info.ReadTraceNumbers(0));
    EXPECT_EQ(info.m_nLineNum, 100);
    EXPECT_EQ(info.m_xlines.size(), 5u);
    EXPECT_FALSE(info.ReadTraceNumbers(99));
}

TEST_F(SegyIndexTest, QuickLineListRefusesUnequalLines)
{
    segytest::CubeSpec spec;
    spec.inlines = 4;
    spec.crosslines = 5;
    spec.missing = {{1, 4}};
    SegyFileInfo info;
    prepare(info, spec);
    info.m_nLineByte = 189;
    info.m_nTraceByte = 193;
    EXPECT_FALSE(info.ReadLineNumbers(true));
    SegyFileInfo full;
    prepare(full, spec, QStringLiteral("full.sgy"));
    full.m_nLineByte = 189;
    full.m_nTraceByte = 193;
    EXPECT_TRUE(full.ReadLineNumbers(false));
    EXPECT_EQ(full.m_lineTraceCounts, (std::vector<int> {5, 4, 5, 5}));
}

TEST_F(SegyIndexTest, NumbersSpreadOverTheWholeRangeAreRefusedWithTheirGrid)
{
    // Numbers one apart and four thousand million apart: the grid they
    // would make is far beyond any integer product.
    segytest::SegyTestFile file;
    file.samplesPerTrace = 2;
    for (std::int32_t v : {-2000000000, -1999999999, 2000000000, 0})
        file.addTrace().setInt(189, v).setInt(193, v);
    const QString path = dir.filePath(QStringLiteral("spread.sgy"));
    ASSERT_TRUE(file.write(path));
    SegyFileInfo info;
    info.SetFileName(path);
    info.SetCurrentFormat(4);
    info.m_nType = 2;
    info.m_nSamplesPerTrace = 2;
    info.m_nLineByte = 189;
    info.m_nTraceByte = 193;
    ASSERT_TRUE(info.CalculateNumberOfTraces());
    EXPECT_FALSE(info.IndexCube());
    EXPECT_TRUE(info.summaryText().contains(QStringLiteral("inlines -2000000000 to 2000000000")))
        << info.summaryText().toStdString();
    EXPECT_TRUE(info.summaryText().contains(QStringLiteral("a grid of 16000000008")));
}
