// The geometry scan: trace counts, the selected traces, header layout
// detection, world positions and the position line.

#include "readers/CancelHook.h"
#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SegyTrace.h"
#include "readers/tests/SegyTestFile.h"

#include "base/core/rkUnits.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

// Records what the scan tells its hooks.
class RecordingInfo : public SegyFileInfo
{
public:
    void Warning(const QString& text) override { warnings << text; }
    void ClearFileMsgWnd() override { ++cleared; }
    QStringList warnings;
    int cleared = 0;
};

class SegyScanTest : public ::testing::Test
{
protected:
    QString write(const segytest::SegyTestFile& file, const QString& name = QStringLiteral("scan.sgy"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(file.write(path));
        return path;
    }

    // A described file: IEEE samples, counts completed.
    void open(SegyFileInfo& info, const segytest::SegyTestFile& file, int type)
    {
        info.SetFileName(write(file));
        info.SetCurrentFormat(file.format);
        info.m_nType = type;
        info.m_nSamplesPerTrace = file.samplesPerTrace;
        ASSERT_TRUE(info.CalculateNumberOfTraces());
    }

    // A 2D line: trace numbers at 1, CDP at 21, coordinates at 73/77.
    static segytest::SegyTestFile line(int traces)
    {
        segytest::SegyTestFile file;
        file.samplesPerTrace = 4;
        for (int t = 0; t < traces; ++t) {
            auto& trace = file.addTrace();
            trace.setInt(1, t + 1).setInt(9, 7).setInt(21, 2000 + t).setShort(71, 1);
            trace.setInt(73, 400000 + 100 * t).setInt(77, 6000000 + 50 * t);
        }
        return file;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SegyScanTest, CountsTracesFromTheFileSize)
{
    SegyFileInfo info;
    info.SetFileName(write(line(6)));
    info.SetCurrentFormat(4);
    info.m_nSamplesPerTrace = 4;
    ASSERT_TRUE(info.CalculateNumberOfTraces());
    EXPECT_EQ(info.m_nNumTraces, 6);
    EXPECT_EQ(info.m_nTotalTraces, 6);

    // A sample count from a given trace count.
    SegyFileInfo fromTraces;
    fromTraces.SetFileName(info.FileName());
    fromTraces.SetCurrentFormat(4);
    fromTraces.m_nNumTraces = 6;
    ASSERT_TRUE(fromTraces.CalculateNumberOfTraces());
    EXPECT_EQ(fromTraces.m_nSamplesPerTrace, 4);

    // A given count beyond the file is cut to what it holds.
    SegyFileInfo tooMany;
    tooMany.SetFileName(info.FileName());
    tooMany.SetCurrentFormat(4);
    tooMany.m_nSamplesPerTrace = 4;
    tooMany.m_nNumTraces = 50;
    ASSERT_TRUE(tooMany.CalculateNumberOfTraces());
    EXPECT_EQ(tooMany.m_nNumTraces, 6);

    // A 3D file always counts anew.
    SegyFileInfo cube;
    cube.SetFileName(info.FileName());
    cube.SetCurrentFormat(4);
    cube.m_nType = 2;
    cube.m_nSamplesPerTrace = 4;
    cube.m_nNumTraces = 2;
    ASSERT_TRUE(cube.CalculateNumberOfTraces());
    EXPECT_EQ(cube.m_nNumTraces, 6);
}

TEST_F(SegyScanTest, FileShorterThanItsCountKeepsItsSampleSize)
{
    // Five traces of 20 one-byte samples described as 4-byte samples: the
    // sizes would fit one-byte samples, but no sample size is guessed; the
    // count becomes the whole 4-byte traces the file holds.
    segytest::SegyTestFile file = line(5);
    file.format = 0;
    file.samplesPerTrace = 20;
    SegyFileInfo info;
    info.SetFileName(write(file));
    info.SetCurrentFormat(4);
    info.m_nSamplesPerTrace = 20;
    info.m_nNumTraces = 5;
    ASSERT_TRUE(info.CalculateNumberOfTraces());
    EXPECT_EQ(info.CurrentFormat(), 4);
    EXPECT_EQ(info.m_nNumTraces, 5 * (240 + 20) / (240 + 80));
}

TEST_F(SegyScanTest, CountingRefusesImpossibleFiles)
{
    SegyFileInfo noCounts;
    noCounts.SetFileName(write(line(3)));
    noCounts.SetCurrentFormat(4);
    EXPECT_FALSE(noCounts.CalculateNumberOfTraces());

    // More samples than the file holds: no trace fits, nothing is allocated.
    SegyFileInfo absurd;
    absurd.SetFileName(noCounts.FileName());
    absurd.SetCurrentFormat(4);
    absurd.m_nSamplesPerTrace = 2000000000;
    EXPECT_FALSE(absurd.CalculateNumberOfTraces());
    EXPECT_EQ(absurd.m_nTotalTraces, 0);
    EXPECT_FALSE(absurd.ReadStartEndPositions(true));
    absurd.ReadPositionLine(-1);
    EXPECT_TRUE(absurd.m_positionPoints.empty());

    // A trace count larger than the file: the sample count would be negative.
    SegyFileInfo negative;
    negative.SetFileName(noCounts.FileName());
    negative.SetCurrentFormat(4);
    negative.m_nNumTraces = 100000;
    EXPECT_FALSE(negative.CalculateNumberOfTraces());

    QFile shortFile(dir.filePath(QStringLiteral("short.sgy")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(1000, '\0'));
    shortFile.close();
    SegyFileInfo truncated;
    truncated.SetFileName(shortFile.fileName());
    truncated.SetCurrentFormat(4);
    truncated.m_nSamplesPerTrace = 4;
    EXPECT_FALSE(truncated.CalculateNumberOfTraces());
}

TEST_F(SegyScanTest, WholeLineOfAThreeTraceFile)
{
    SegyFileInfo info;
    open(info, line(3), 0);
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    EXPECT_EQ(info.m_nFirstTrace, 0);
    EXPECT_EQ(info.m_nTracesInRange, 2);
    EXPECT_EQ(info.m_nReadFrom, 1);
    EXPECT_EQ(info.m_nReadTo, 2);
}

TEST_F(SegyScanTest, WholeLineFindsCoordinatesNumbersAndShotPoints)
{
    SegyFileInfo info;
    open(info, line(8), 0);
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    EXPECT_EQ(info.m_nTracesInRange, 8);
    EXPECT_TRUE(info.m_bValidXYs);
    EXPECT_EQ(info.m_nXYType, 0);
    EXPECT_TRUE(info.m_bValidCdps);
    EXPECT_TRUE(info.m_bValidTraceNumbers);
    EXPECT_DOUBLE_EQ(info.GetStart().x(), 400000.0);
    EXPECT_DOUBLE_EQ(info.GetStart().y(), 6000000.0);
    EXPECT_DOUBLE_EQ(info.GetEnd().x(), 400700.0);
    EXPECT_DOUBLE_EQ(info.GetEnd().y(), 6000350.0);
    EXPECT_DOUBLE_EQ(info.m_startShotPoint, 2000.0);
    EXPECT_DOUBLE_EQ(info.m_endShotPoint, 2007.0);
}

TEST_F(SegyScanTest, RangeOfTraceNumbersOnA2DLine)
{
    RecordingInfo info;
    open(info, line(10), 0);
    info.m_nReadFrom = 3;
    info.m_nReadTo = 6;
    ASSERT_TRUE(info.ReadStartEndPositions(false));
    EXPECT_EQ(info.m_nFirstTrace, 2);
    EXPECT_EQ(info.m_nTracesInRange, 4);
    EXPECT_EQ(info.m_nNumTraces, 4);

    RecordingInfo missing;
    open(missing, line(10), 0);
    missing.m_nReadFrom = 30;
    missing.m_nReadTo = 40;
    EXPECT_FALSE(missing.ReadStartEndPositions(false));
    EXPECT_EQ(missing.warnings, QStringList {QStringLiteral("Unable to find specified start trace number")});

    RecordingInfo noEnd;
    open(noEnd, line(10), 0);
    noEnd.m_nReadFrom = 5;
    noEnd.m_nReadTo = 2;
    EXPECT_FALSE(noEnd.ReadStartEndPositions(false));
    EXPECT_EQ(noEnd.warnings, QStringList {QStringLiteral("Unable to find specified end trace number")});
}

TEST_F(SegyScanTest, ThreeDimensionalFileWithoutSelectionRunsToTheLastTrace)
{
    segytest::CubeSpec spec;
    spec.inlines = 3;
    spec.crosslines = 4;
    RecordingInfo info;
    open(info, segytest::makeCube(spec), 2);
    ASSERT_TRUE(info.ReadStartEndPositions(false));
    EXPECT_EQ(info.m_nFirstTrace, 0);
    EXPECT_EQ(info.m_nTracesInRange, 12);
    EXPECT_EQ(info.m_nLineNum, 100);
    EXPECT_EQ(info.m_nReadFrom, 10);
    EXPECT_EQ(info.m_nReadTo, 13);
}

TEST_F(SegyScanTest, ThreeDimensionalLineSelection)
{
    segytest::CubeSpec spec;
    spec.inlines = 3;
    spec.crosslines = 4;
    RecordingInfo info;
    open(info, segytest::makeCube(spec), 2);
    info.m_nLineNum = 101;
    ASSERT_TRUE(info.ReadStartEndPositions(false));
    EXPECT_EQ(info.m_nFirstTrace, 4);
    EXPECT_EQ(info.m_nTracesInRange, 4);

    RecordingInfo last;
    open(last, segytest::makeCube(spec), 2);
    last.m_nLineNum = 102;
    ASSERT_TRUE(last.ReadStartEndPositions(false));
    EXPECT_EQ(last.m_nFirstTrace, 8);
    EXPECT_EQ(last.m_nTracesInRange, 4);

    RecordingInfo unknown;
    open(unknown, segytest::makeCube(spec), 2);
    unknown.m_nLineNum = 555;
    EXPECT_FALSE(unknown.ReadStartEndPositions(false));
    EXPECT_EQ(unknown.warnings, QStringList {QStringLiteral("Unable to find specified line number")});
}

TEST_F(SegyScanTest, LineOfOneTraceIsRefused)
{
    segytest::CubeSpec spec;
    spec.inlines = 3;
    spec.crosslines = 1;
    RecordingInfo info;
    open(info, segytest::makeCube(spec), 1);
    info.m_nLineNum = 101;
    EXPECT_FALSE(info.ReadStartEndPositions(false));
    EXPECT_EQ(info.warnings,
        QStringList {QStringLiteral("Specified line number contains only a single trace\n unable to read")});
}

TEST_F(SegyScanTest, CountLargerThanTheFileIsReportedNotRead)
{
    segytest::CubeSpec spec;
    RecordingInfo info;
    open(info, segytest::makeCube(spec), 2);
    info.m_nTotalTraces = 40;
    EXPECT_FALSE(info.ReadStartEndPositions(false));
    EXPECT_EQ(info.warnings,
        QStringList {QStringLiteral("Unable to find calculated end trace number, possible invalid file?")});
}

TEST_F(SegyScanTest, DetectsInlineAndCrosslinePositions)
{
    // A regular 100 × 50 cube with inlines at 189, crosslines at 193 and
    // zeros everywhere else.
    segytest::SegyTestFile file;
    file.samplesPerTrace = 1;
    for (int il = 1; il <= 100; ++il)
        for (int xl = 1; xl <= 50; ++xl)
            file.addTrace().setInt(189, il).setInt(193, xl);
    SegyFileInfo info;
    open(info, file, 2);
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    EXPECT_EQ(info.m_nLineByte, 189);
    EXPECT_EQ(info.m_nTraceByte, 193);
    EXPECT_EQ(info.m_nLineNum, 1);
    EXPECT_FALSE(info.m_bValidXYs);
    EXPECT_EQ(info.m_nXYType, 0);
}

TEST_F(SegyScanTest, FloatCoordinatesWinWhenBothReadingsFit)
{
    segytest::SegyTestFile file;
    file.samplesPerTrace = 2;
    for (int t = 0; t < 5; ++t)
        file.addTrace()
            .setInt(1, t + 1)
            .setFloat(73, 512345.5f + 20.0f * t)
            .setFloat(77, 6712345.25f + 10.0f * t);
    SegyFileInfo info;
    open(info, file, 0);
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    EXPECT_TRUE(info.m_bValidXYs);
    EXPECT_EQ(info.m_nXYType, 1);
    EXPECT_DOUBLE_EQ(info.GetStart().x(), double(512345.5f));
    EXPECT_DOUBLE_EQ(info.GetEnd().y(), double(6712345.25f + 40.0f));
}

TEST_F(SegyScanTest, FallsBackToTheAlternativeCoordinatePositions)
{
    segytest::SegyTestFile file;
    file.samplesPerTrace = 2;
    for (int t = 0; t < 5; ++t)
        file.addTrace().setInt(1, t + 1).setInt(181, 1000 + 10 * t).setInt(185, 2000 + 10 * t);
    SegyFileInfo info;
    open(info, file, 0);
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    EXPECT_TRUE(info.m_bValidXYs);
    EXPECT_EQ(info.m_nXByte, 181);
    EXPECT_EQ(info.m_nYByte, 185);
    EXPECT_EQ(info.m_nXYType, 0);
    EXPECT_DOUBLE_EQ(info.GetEnd().x(), 1040.0);
}

TEST_F(SegyScanTest, ScalersUnitsAndFeet)
{
    segytest::SegyTestFile file = line(5);
    for (auto& t : file.traces)
        t.setShort(71, -100);
    SegyFileInfo info;
    open(info, file, 0);
    info.m_bReverseScalarUnits = false;
    info.m_nXYUnits = 1;
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    EXPECT_NEAR(info.GetStart().x(), 4000.0 * GDF_FEET_TO_METRES, 1e-6);
    EXPECT_NEAR(info.GetEnd().y(), 60002.0 * GDF_FEET_TO_METRES, 1e-6);

    // Any scaler applies, in the scan and to single traces alike: 2
    // multiplies, -8 divides.
    for (const auto& [scaler, factor] : {std::pair<int, double> {2, 2.0}, {-8, 0.125}}) {
        for (auto& t : file.traces)
            t.setShort(71, std::int16_t(scaler));
        SegyFileInfo other;
        open(other, file, 0);
        other.m_bReverseScalarUnits = false;
        ASSERT_TRUE(other.ReadStartEndPositions(true));
        EXPECT_DOUBLE_EQ(other.GetStart().x(), 400000.0 * factor) << scaler;
        SegyTrace trace(240, 16);
        const QByteArray bytes = file.bytes();
        std::memcpy(trace.m_pHeader.get(), bytes.constData() + 3600, 240);
        gdfVertex p;
        ASSERT_TRUE(other.GetTraceXY(trace, p));
        EXPECT_DOUBLE_EQ(p.x(), 400000.0 * factor) << scaler;
    }
}

TEST_F(SegyScanTest, TracesWithAngularUnitsHaveNoScanCoordinates)
{
    segytest::SegyTestFile file = line(5);
    file.traces.front().setShort(89, 2);
    SegyFileInfo info;
    open(info, file, 0);
    ASSERT_TRUE(info.ReadStartEndPositions(false));
    info.m_nXYType = 0;
    info.m_bValidXYs = true;
    ASSERT_TRUE(info.ReadStartEndPositions(false));
    EXPECT_DOUBLE_EQ(info.GetStart().x(), 0.0);
    EXPECT_DOUBLE_EQ(info.GetEnd().x(), 400400.0);
    // Forced header units read them all the same.
    info.m_bForceHeaderUnits = true;
    ASSERT_TRUE(info.ReadStartEndPositions(false));
    EXPECT_DOUBLE_EQ(info.GetStart().x(), 400000.0);
}

TEST_F(SegyScanTest, PositionLineOfAFileWithoutCoordinatesIsInterpolated)
{
    segytest::SegyTestFile file;
    file.samplesPerTrace = 2;
    for (int t = 0; t < 4; ++t)
        file.addTrace().setInt(9, 1);
    SegyFileInfo info;
    open(info, file, 0);
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    ASSERT_FALSE(info.m_bValidXYs);
    info.m_start = gdfVertex(0, 0, 0);
    info.m_end = gdfVertex(100, 200, 0);
    info.ReadPositionLine(-1);
    ASSERT_EQ(info.m_positionPoints.size(), 4u);
    EXPECT_DOUBLE_EQ(info.m_positionPoints[1].x(), 25.0);
    EXPECT_DOUBLE_EQ(info.m_positionPoints[3].y(), 150.0);
    EXPECT_EQ(info.m_positionTraceNumbers, (std::vector<double> {0, 1, 2, 3}));
    EXPECT_EQ(info.m_positionLineNumbers, (std::vector<double> {1, 1, 1, 1}));
}

TEST_F(SegyScanTest, PositionLineStopsWhenCancelled)
{
    RecordingInfo info;
    open(info, line(6), 0);
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    CancelHook hook;
    hook.cancel();
    info.setCancelHook(&hook);
    info.ReadPositionLine(-1);
    EXPECT_TRUE(info.m_positionPoints.empty());
    EXPECT_EQ(info.cleared, 1);

    struct Progress
    {
        std::vector<double> values;
    } progress;
    CancelHook reporting(
        nullptr, [](void* data, double p) { static_cast<Progress*>(data)->values.push_back(p); }, &progress);
    info.setCancelHook(&reporting);
    info.ReadPositionLine(-1);
    EXPECT_EQ(info.m_positionPoints.size(), 6u);
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.front(), 0.0);
}

TEST_F(SegyScanTest, TruncatedFileCountsOnlyWholeTraces)
{
    // The last trace is cut in half: the binary header and the size disagree.
    segytest::SegyTestFile file = line(6);
    QByteArray bytes = file.bytes();
    bytes.chop((240 + 4 * 4) / 2);
    const QString path = dir.filePath(QStringLiteral("cut.sgy"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    SegyFileInfo info;
    info.SetFileName(path);
    info.SetCurrentFormat(4);
    ASSERT_TRUE(info.Read());
    EXPECT_EQ(info.m_nNumTraces, 5);
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    EXPECT_EQ(info.m_nTracesInRange, 5);
    EXPECT_DOUBLE_EQ(info.GetEnd().x(), 400400.0);
    info.ReadPositionLine(-1);
    EXPECT_EQ(info.m_positionPoints.size(), 5u);
    // Asking for more traces than there are reads what is there.
    info.ReadPositionLine(50);
    EXPECT_EQ(info.m_positionPoints.size(), 5u);
    QString text;
    info.GetTraceHeader(text, 5);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(SegyScanTest, BinaryHeaderWithoutSamplesGivesNoTraces)
{
    segytest::SegyTestFile file = line(3);
    QByteArray bytes = file.bytes();
    bytes[3200 + 20] = 0;
    bytes[3200 + 21] = 0;
    const QString path = dir.filePath(QStringLiteral("nosamples.sgy"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    SegyFileInfo info;
    info.SetFileName(path);
    info.SetCurrentFormat(4);
    EXPECT_FALSE(info.Read());
    EXPECT_EQ(info.m_nNumTraces, 0);

    // 65535 samples per trace: more than the file holds.
    bytes[3200 + 20] = char(0xFF);
    bytes[3200 + 21] = char(0xFF);
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
    big.write(bytes);
    big.close();
    SegyFileInfo absurd;
    absurd.SetFileName(path);
    absurd.SetCurrentFormat(4);
    EXPECT_FALSE(absurd.Read());
    EXPECT_EQ(absurd.m_nSamplesPerTrace, 65535);
    EXPECT_FALSE(absurd.ReadStartEndPositions(true));
    EXPECT_EQ(absurd.CreateImageFromSegy(), nullptr);
    EXPECT_FALSE(absurd.IndexCube());
}
