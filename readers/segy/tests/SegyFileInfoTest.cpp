// The SEG-Y file description: defaults, copies, formats, the binary header
// and the header inspection texts.

#include "readers/segy/SegyFileInfo.h"
#include "readers/tests/SegyTestFile.h"

#include "base/core/rkUtils.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SegyFileInfoTest : public ::testing::Test
{
protected:
    QString write(const segytest::SegyTestFile& file, const QString& name = QStringLiteral("line.sgy"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(file.write(path));
        return path;
    }

    // A 2D line of `traces` traces with line number 7 and trace numbers from 1.
    static segytest::SegyTestFile line(int traces, int samples = 10)
    {
        segytest::SegyTestFile file;
        file.samplesPerTrace = samples;
        for (int t = 0; t < traces; ++t) {
            auto& trace = file.addTrace();
            trace.setInt(1, t + 1).setInt(9, 7).setInt(21, 1000 + t).setShort(71, 1);
            trace.setInt(73, 500000 + 10 * t).setInt(77, 6000000 + 5 * t);
            for (int k = 0; k < samples; ++k)
                trace.samples[std::size_t(k)] = t + 0.5 * k;
        }
        return file;
    }

    static int occurrences(const QString& text, const QString& what) { return text.count(what); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SegyFileInfoTest, DefaultsDescribeAStandardFile)
{
    SegyFileInfo info;
    EXPECT_EQ(info.m_nHeaderSize, 3600u);
    EXPECT_EQ(info.m_nTraceHeaderSize, 240u);
    EXPECT_EQ(info.m_nOriginalFormat, 10);
    EXPECT_EQ(info.CurrentFormat(), 10);
    EXPECT_EQ(info.m_nLineByte, 9);
    EXPECT_EQ(info.m_nTraceByte, 21);
    EXPECT_EQ(info.m_nXByte, 73);
    EXPECT_EQ(info.m_nYByte, 77);
    EXPECT_EQ(info.m_nScalarByte, 71);
    EXPECT_EQ(info.m_nUnitsByte, 89);
    EXPECT_EQ(info.m_nXYType, -1);
    EXPECT_TRUE(info.m_bReverseScalarUnits);
    EXPECT_EQ(info.m_dMin, 3.4028234663852886e38);
    EXPECT_EQ(info.m_nTimePerSample, 4.0);
    EXPECT_EQ(info.m_baseColour, QColor(Qt::blue));
    EXPECT_EQ(info.m_midColour, QColor(Qt::white));
    EXPECT_EQ(info.m_topColour, QColor(Qt::red));
    EXPECT_EQ(info.getDataAttributeType(), QStringLiteral("Amplitude"));
    EXPECT_FALSE(info.m_surveyOne.IsSet());
    EXPECT_EQ(info.GetImage(), nullptr);
    EXPECT_FALSE(info.isCube());
}

TEST_F(SegyFileInfoTest, CopiesKeepTheirOwnColoursAndTakeFilesOnlyWhenAsked)
{
    SegyFileInfo original;
    original.SetFileName(QStringLiteral("/data/a.sgy"));
    original.m_nLineByte = 189;
    original.m_inlines = {1, 2, 3};
    original.m_positionPoints = {gdfVertex(1, 2, 3)};
    original.m_topColour = QColor(Qt::green);
    original.m_pImage = new QImage(2, 2, QImage::Format_Indexed8);

    const SegyFileInfo copy(original);
    EXPECT_EQ(copy.FileName(), QStringLiteral("/data/a.sgy"));
    EXPECT_EQ(copy.m_nLineByte, 189);
    EXPECT_EQ(copy.m_inlines, original.m_inlines);
    EXPECT_EQ(copy.m_positionPoints.size(), 1u);
    EXPECT_EQ(copy.m_topColour, QColor(Qt::red));
    EXPECT_EQ(copy.GetImage(), nullptr);

    SegyFileInfo settingsOnly;
    settingsOnly.CopySettings(&original, false);
    EXPECT_TRUE(settingsOnly.FileName().isEmpty());
    EXPECT_TRUE(settingsOnly.m_positionPoints.empty());
    EXPECT_EQ(settingsOnly.m_nLineByte, 189);
}

TEST_F(SegyFileInfoTest, ReadAllAndReadSelectedExcludeEachOther)
{
    SegyFileInfo info;
    info.setReadSelected(true);
    info.setReadAll(true);
    EXPECT_TRUE(info.readAll());
    EXPECT_FALSE(info.readSelected());
    info.setReadSelected(true);
    info.setReadAll(false);
    EXPECT_TRUE(info.readSelected());
    EXPECT_FALSE(info.readAll());
}

TEST_F(SegyFileInfoTest, FormatNamesAndSampleSizes)
{
    const std::pair<int, const char*> names[] = {{0, "8 Bit signed"}, {1, "16 Bit signed"},
        {2, "32 Bit signed"}, {3, "Floating point"}, {4, "Floating point"}, {10, "8 Bit unsigned"},
        {11, "16 Bit unsigned"}, {12, "32 Bit unsigned"}, {20, "Image file"}};
    for (const auto& [code, name] : names) {
        QString text;
        SegyFileInfo::GetSegyType(code, text);
        EXPECT_EQ(text, QLatin1String(name)) << code;
    }
    QString unchanged = QStringLiteral("kept");
    SegyFileInfo::GetSegyType(5, unchanged);
    EXPECT_EQ(unchanged, QStringLiteral("kept"));

    SegyFileInfo info;
    const std::pair<int, int> sizes[]
        = {{0, 1}, {1, 2}, {2, 4}, {3, 4}, {4, 4}, {10, 1}, {11, 2}, {12, 4}, {20, 1}, {7, 1}};
    for (const auto& [code, size] : sizes) {
        info.SetCurrentFormat(code);
        EXPECT_EQ(info.GetDataSize(), size) << code;
    }
}

TEST_F(SegyFileInfoTest, SampleIntervalFromTheBinaryHeader)
{
    SegyFileInfo info;
    const std::pair<int, double> inTime[] = {{4000, 4.0}, {0, 4.0}, {2500, 2.5}, {-1000, 4.0}};
    for (const auto& [value, expected] : inTime) {
        info.SetSampleInterval(value);
        EXPECT_DOUBLE_EQ(info.m_nTimePerSample, expected) << value;
    }
    info.m_bInDepth = true;
    const std::pair<int, double> inMetres[] = {{5, 5.0}, {5000, 5.0}, {50000, 4.0}, {-5, 5.0}};
    for (const auto& [value, expected] : inMetres) {
        info.SetSampleInterval(value);
        EXPECT_DOUBLE_EQ(info.m_nTimePerSample, expected) << value;
    }
}

TEST_F(SegyFileInfoTest, ReadTakesSamplesAndCountsTracesOfABigEndianFile)
{
    SegyFileInfo info;
    info.SetFileName(write(line(5, 12)));
    info.SetCurrentFormat(4);
    ASSERT_TRUE(info.Read());
    EXPECT_EQ(info.m_nSamplesPerTrace, 12);
    EXPECT_EQ(info.m_nNumTraces, 5);
    EXPECT_EQ(info.m_nTotalTraces, 5);
    EXPECT_FALSE(info.m_bReverseHeader);
    EXPECT_FALSE(info.m_bReverseData);
    ASSERT_NE(info.GetImage(), nullptr);
}

TEST_F(SegyFileInfoTest, ReadDetectsALittleEndianFile)
{
    auto file = line(3, 8);
    file.littleEndian = true; // format code 5 reads 0x0500 big-endian
    SegyFileInfo info;
    info.SetFileName(write(file));
    info.SetCurrentFormat(4);
    ASSERT_TRUE(info.Read());
    EXPECT_TRUE(info.m_bReverseHeader);
    EXPECT_TRUE(info.m_bReverseData);
    EXPECT_EQ(info.m_nSamplesPerTrace, 8);
    EXPECT_EQ(info.m_nNumTraces, 3);
}

TEST_F(SegyFileInfoTest, ReadChangesNothingWhenSamplesAndTracesAreSet)
{
    SegyFileInfo info;
    info.SetFileName(write(line(5, 12)));
    info.SetCurrentFormat(4);
    info.m_nSamplesPerTrace = 3;
    info.m_nNumTraces = 2;
    EXPECT_TRUE(info.Read());
    EXPECT_EQ(info.m_nSamplesPerTrace, 3);
    EXPECT_EQ(info.m_nNumTraces, 2);
}

TEST_F(SegyFileInfoTest, ReadRefusesMissingShortAndHeaderlessFiles)
{
    SegyFileInfo missing;
    missing.SetFileName(dir.filePath(QStringLiteral("none.sgy")));
    EXPECT_FALSE(missing.Read());

    QFile shortFile(dir.filePath(QStringLiteral("short.sgy")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(3000, 'x'));
    shortFile.close();
    SegyFileInfo truncated;
    truncated.SetFileName(shortFile.fileName());
    EXPECT_FALSE(truncated.Read());

    // A file header too small to hold the binary header.
    SegyFileInfo small;
    small.SetFileName(write(line(2)));
    small.m_nHeaderSize = 100;
    EXPECT_FALSE(small.Read());

    // Headers only, no trace: no count results.
    SegyFileInfo empty;
    empty.SetFileName(write(line(0), QStringLiteral("empty.sgy")));
    empty.SetCurrentFormat(4);
    EXPECT_FALSE(empty.Read());
    EXPECT_EQ(empty.m_nNumTraces, 0);
}

TEST_F(SegyFileInfoTest, TextualHeaderDecodesFromEbcdic)
{
    auto file = line(1);
    file.textHeader = "C 1 CLIENT NORTH FIELD 3D, LINE 7";
    const QByteArray bytes = file.bytes();
    QString text;
    rkUtils::convertEbcdicToAscii(bytes.constData(), text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("C 1 CLIENT NORTH FIELD 3D, LINE 7")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 39);
}

TEST_F(SegyFileInfoTest, BinaryHeaderText)
{
    SegyFileInfo info;
    info.SetFileName(write(line(3, 10)));
    QString text;
    info.GetBinaryHeader(text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Binary Header\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 17-18             4.00\t\tSample interval in millisecs\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 21-22               10\t\tSamples per trace\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 25-26                5\t\tData samples format code\r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral(" 25-26             1280\t\tData samples alternative format code\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 61-62                3\t\tNumber of traces\r\n")));

    SegyFileInfo missing;
    missing.SetFileName(dir.filePath(QStringLiteral("none.sgy")));
    QString unchanged = QStringLiteral("x");
    missing.GetBinaryHeader(unchanged);
    EXPECT_EQ(unchanged, QStringLiteral("x"));
}

TEST_F(SegyFileInfoTest, TraceHeaderTexts)
{
    SegyFileInfo info;
    info.SetFileName(write(line(4, 10)));
    info.SetCurrentFormat(4);
    ASSERT_TRUE(info.Read());
    info.m_nLineByte = 189; // shown as a user position as well

    QString text;
    info.GetTraceHeader(text, 2);
    EXPECT_TRUE(text.startsWith(QString(83, QLatin1Char('-')) + QStringLiteral("\r\nTrace 2\r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral(" 1- 4                 3\t\tTrace sequence number within line\r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral(" 9-12                 7\t\tOriginal field record (line) number\r\n")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("189-192                 0\t\tUser selected field record (line) number")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("73-76            500020\t\tDefault source co-ordinate - X\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Co-ordinate values read as floating point numbers")));

    QString beyond;
    info.GetTraceHeader(beyond, info.m_nTotalTraces);
    EXPECT_TRUE(beyond.isEmpty());

    QString first;
    info.GetFirstTraceHeader(first);
    EXPECT_EQ(occurrences(first, QStringLiteral("\r\nTrace ")), 3);
    QString last;
    info.GetLastTraceHeader(last);
    EXPECT_TRUE(last.contains(QStringLiteral("Trace 3\r\n")));

    SegyFileInfo single;
    single.SetFileName(write(line(1, 10), QStringLiteral("one.sgy")));
    single.SetCurrentFormat(4);
    ASSERT_TRUE(single.Read());
    QString one;
    single.GetFirstTraceHeader(one);
    EXPECT_EQ(occurrences(one, QStringLiteral("\r\nTrace ")), 1);
}

TEST_F(SegyFileInfoTest, PositionLineTable)
{
    SegyFileInfo info;
    info.SetFileName(write(line(3, 10)));
    info.SetCurrentFormat(4);
    ASSERT_TRUE(info.Read());
    ASSERT_TRUE(info.ReadStartEndPositions(true));
    QString text = QStringLiteral("replaced");
    info.GetPositionLine(text, -1);
    const QStringList rows = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0], QStringLiteral("Index\tLine\tTrace\tCDP\tX\tY"));
    EXPECT_EQ(rows[1], QString());
    EXPECT_EQ(rows[2], QStringLiteral("0\t7.00\t1.00\t1000.00\t500000.00\t6000000.00"));
    EXPECT_EQ(rows[4], QStringLiteral("2\t7.00\t3.00\t1002.00\t500020.00\t6000010.00"));
}
