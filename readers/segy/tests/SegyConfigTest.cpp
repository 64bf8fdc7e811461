// The per-file configuration of a SEG-Y cube, the defaults and the settings
// taken from the binary header or from an image record.

#include "readers/segy/SegyFileInfo.h"
#include "readers/tests/SegyTestFile.h"

#include "base/qt/images/SegyInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SegyConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        segy = dir.filePath(QStringLiteral("survey.sgy"));
        config = dir.filePath(QStringLiteral("survey.rkxSegyCfg"));
    }

    // An indexed 3 × 4 cube described by `info`.
    void indexedCube(SegyFileInfo& info)
    {
        segytest::CubeSpec spec;
        ASSERT_TRUE(segytest::makeCube(spec).write(segy));
        ASSERT_TRUE(segytest::describeCube(info, segy, spec));
        ASSERT_TRUE(info.IndexCube());
    }

    void writeText(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toLocal8Bit());
    }

    QString readText(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLocal8Bit(file.readAll());
    }

    // Reads a configuration text through the object's own locating rule.
    bool readConfig(SegyFileInfo& info, const QString& text)
    {
        writeText(config, text);
        info.SetFileName(segy);
        std::ifstream in(config.toLocal8Bit().constData());
        return info.readConfiguration(in);
    }

    QTemporaryDir dir;
    QString segy;
    QString config;
};

} // namespace

TEST_F(SegyConfigTest, WrittenConfigurationRestoresTheCube)
{
    SegyFileInfo original;
    indexedCube(original);
    original.m_dP10 = -1.5;
    original.m_topColour = QColor(10, 20, 30);
    ASSERT_TRUE(original.writeConfigurationFile());
    EXPECT_EQ(original.configFileName(), config);
    EXPECT_FALSE(original.configurationFileNeedsUpdated());
    EXPECT_TRUE(original.filesExist());

    SegyFileInfo restored;
    restored.SetFileName(segy);
    ASSERT_TRUE(restored.readConfigurationFile(true));
    EXPECT_EQ(restored.configFileName(), config);
    EXPECT_TRUE(restored.CubeIndexed());
    EXPECT_EQ(restored.m_nType, 2);
    EXPECT_EQ(restored.m_nLineByte, 189);
    EXPECT_EQ(restored.m_nTraceByte, 193);
    EXPECT_EQ(restored.m_nSamplesPerTrace, 10);
    EXPECT_EQ(restored.CurrentFormat(), 4);
    EXPECT_EQ(restored.m_inlines, original.m_inlines);
    EXPECT_EQ(restored.m_xlines, original.m_xlines);
    EXPECT_EQ(restored.m_tracePositions, original.m_tracePositions);
    EXPECT_EQ(restored.m_timeSlices, original.m_timeSlices);
    EXPECT_FALSE(restored.m_bNullTracesExist);
    EXPECT_DOUBLE_EQ(restored.m_dMinRange, original.m_dMinRange);
    EXPECT_DOUBLE_EQ(restored.m_dMax, original.m_dMax);
    EXPECT_DOUBLE_EQ(restored.m_dP10, -1.5);
    EXPECT_EQ(restored.m_topColour, QColor(10, 20, 30));
    EXPECT_EQ(restored.m_start, original.m_start);
    EXPECT_NEAR(restored.m_surveyTwo.x, original.m_surveyTwo.x, 1e-9);
    EXPECT_TRUE(restored.validActiveSurvey());
    EXPECT_TRUE(restored.m_activeSurvey == original.m_activeSurvey);
}

TEST_F(SegyConfigTest, TextLayout)
{
    SegyFileInfo info;
    info.SetFileName(segy);
    info.m_nType = 2;
    for (int i = 0; i < 22; ++i)
        info.m_inlines.push_back(100 + i);
    info.m_xlines = {1, 2, 3};
    info.m_tracePositions.assign(22, std::vector<std::int64_t>(3, -1));
    info.m_tracePositions[0][1] = 123456789012LL;
    ASSERT_TRUE(info.writeConfigurationFile());
    const QStringList lines = readText(config).split(QLatin1Char('\n'));

    EXPECT_EQ(lines[0], QStringLiteral("Quarex seismic configuration file"));
    EXPECT_EQ(lines[1], QStringLiteral("Version 2014"));
    EXPECT_EQ(lines[2], QStringLiteral("type 2"));
    EXPECT_EQ(lines[3], QStringLiteral("Filename ") + segy);
    EXPECT_TRUE(lines.contains(QStringLiteral("time_per_sample 4.000000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("min_range 0.000000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("min 340282346638528859811704183484516925440.0000000000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("base_colour 4294901760")));
    EXPECT_TRUE(lines.contains(QStringLiteral("mid_colour 4294967295")));
    EXPECT_TRUE(lines.contains(QStringLiteral("top_colour 4278190335")));
    EXPECT_TRUE(lines.contains(QStringLiteral("start 0.0000000000 0.0000000000 0.0000000000")));
    EXPECT_FALSE(lines.contains(QStringLiteral("surveyOne"), Qt::CaseSensitive));
    EXPECT_EQ(lines.filter(QStringLiteral("existing_survey_name")).size(), 0);

    const int at = lines.indexOf(QStringLiteral("inlines 22"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(lines[at + 1], QStringLiteral("100 101 102 103 104 105 106 107 108 109 110"));
    EXPECT_EQ(lines[at + 2], QStringLiteral("111 112 113 114 115 116 117 118 119 120 121"));
    EXPECT_EQ(lines[at + 3], QString());
    EXPECT_EQ(lines[at + 4], QStringLiteral("xlines 3"));
    EXPECT_EQ(lines[at + 5], QStringLiteral("1 2 3 "));

    const int positions = lines.indexOf(QStringLiteral("tracePositions 66"));
    ASSERT_GT(positions, 0);
    EXPECT_EQ(lines[positions - 2], QStringLiteral("iWidth 22"));
    EXPECT_EQ(lines[positions - 1], QStringLiteral("jWidth 3"));
    EXPECT_EQ(lines[positions + 1], QStringLiteral("-1 123456789012 -1 -1 -1 -1 -1 -1 -1 -1 -1"));
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("End"));

    // The key order of the writer.
    const char* order[] = {"xy_Type", "cdp_type", "trace_type", "line_byte", "trace_byte", "trace_num_byte",
        "line_num", "x_byte", "y_byte", "cdp_byte", "scaler_byte", "units_byte", "force_header_units",
        "ignore_scaler_units", "reverse_scaler_units", "xy_units", "in_depth", "depth_units",
        "depth_direction", "ignore_trace_numbers", "reverse_header", "reverse_data", "samples_per_trace",
        "header_size", "trace_header_size", "time_per_sample", "start_trace_num", "read_from", "read_to",
        "colours_used", "base_colour", "mid_colour", "top_colour", "min_range", "max_range", "valid_cdps",
        "valid_xys", "coordinate_type", "Format", "top", "base", "start", "end", "trace_interval",
        "sample_interval", "min", "max", "p10", "p50", "p90", "constantXlineLengths",
        "contiguousXlineNumbers", "nullTracesExist", "inlines", "xlines", "minLineNum", "minTraceNum",
        "lineInterval", "traceInterval", "iWidth", "jWidth", "tracePositions", "End"};
    int previous = 3;
    for (const char* key : order) {
        const QString k = QLatin1String(key);
        int found = -1;
        for (int i = previous + 1; i < lines.size() && found < 0; ++i)
            if (lines[i] == k || lines[i].startsWith(k + QLatin1Char(' ')))
                found = i;
        ASSERT_GT(found, previous) << key;
        previous = found;
    }
}

TEST_F(SegyConfigTest, TwoDimensionalFilesHaveNoConfiguration)
{
    SegyFileInfo info;
    info.SetFileName(segy);
    info.m_nType = 0;
    EXPECT_FALSE(info.writeConfigurationFile());
    EXPECT_FALSE(QFile::exists(config));
    EXPECT_FALSE(info.setupConfigurationFileName());
}

TEST_F(SegyConfigTest, OldVersionIsAppliedButLeavesTheCubeUnindexed)
{
    SegyFileInfo info;
    const QString text = QStringLiteral(
        "Quarex seismic configuration file\nVersion 2012\ntype 2\nline_byte 189\nsamples_per_trace 10\n"
        "inlines 2\n100 101 \n\nxlines 3\n5 6 7 \n\niWidth 2\njWidth 3\ntracePositions 6\n"
        "3600 3880 4160 4440 4720 5000 \n\nEnd\n");
    EXPECT_FALSE(readConfig(info, text));
    EXPECT_FALSE(info.CubeIndexed());
    EXPECT_EQ(info.m_inlines, (std::vector<int> {100, 101}));
    EXPECT_EQ(info.m_nLineByte, 189);
    EXPECT_EQ(info.m_tracePositions[1][2], 5000);

    SegyFileInfo located;
    located.SetFileName(segy);
    EXPECT_TRUE(located.readConfigurationFile(true));
    EXPECT_FALSE(located.CubeIndexed());

    SegyFileInfo current;
    QString newer = text;
    newer.replace(QStringLiteral("Version 2012"), QStringLiteral("Version 2013"));
    EXPECT_TRUE(readConfig(current, newer));
    EXPECT_TRUE(current.CubeIndexed());
    ASSERT_EQ(current.m_tracePositions.size(), 2u);
    EXPECT_EQ(current.m_tracePositions[0], (std::vector<std::int64_t> {3600, 3880, 4160}));

    SegyFileInfo unversioned;
    QString none = text;
    none.remove(QStringLiteral("Version 2012\n"));
    EXPECT_FALSE(readConfig(unversioned, none));
}

TEST_F(SegyConfigTest, ConfigurationOfAnotherKindIsRefused)
{
    SegyFileInfo info;
    info.m_nLineByte = 17;
    info.m_nType = 2;
    EXPECT_FALSE(readConfig(info,
        QStringLiteral("Quarex seismic configuration file\nsamples_per_trace 77\nline_byte 5\ntype 0\n"
                       "trace_byte 181\nheader_size 1000\nEnd\n")));
    EXPECT_EQ(info.m_nSamplesPerTrace, 77); // read before the type line
    EXPECT_EQ(info.m_nLineByte, 17);
    EXPECT_EQ(info.m_nType, 2);
    EXPECT_EQ(info.m_nTraceByte, 21);
    EXPECT_EQ(info.m_nHeaderSize, 3600u); // no later line is read
    EXPECT_FALSE(info.CubeIndexed());
}

TEST_F(SegyConfigTest, EarlierDepthDirectionCodes)
{
    SegyFileInfo followed;
    readConfig(followed, QStringLiteral("Version 2014\ndepth_direction 1\nreverse_data 0\nEnd\n"));
    EXPECT_EQ(followed.m_nDepthDirection, 128);
    SegyFileInfo zero;
    readConfig(zero, QStringLiteral("Version 2014\ndepth_direction 0\nunknown_key 5\nEnd\n"));
    EXPECT_EQ(zero.m_nDepthDirection, 64);
    SegyFileInfo last;
    readConfig(last, QStringLiteral("Version 2014\ndepth_direction 1\nEnd\n"));
    EXPECT_EQ(last.m_nDepthDirection, 1);
    SegyFileInfo earlierKey;
    readConfig(earlierKey, QStringLiteral("Version 2014\ndepth_direction 1\nline_byte 9\nEnd\n"));
    EXPECT_EQ(earlierKey.m_nDepthDirection, 1);
}

TEST_F(SegyConfigTest, ColoursAreLimitedAndOpaque)
{
    SegyFileInfo few;
    readConfig(few, QStringLiteral("Version 2014\ncolours_used 8\ntop_colour 16777215\nEnd\n"));
    EXPECT_EQ(few.m_nSegyColours, 16);
    EXPECT_EQ(few.m_topColour, QColor(255, 255, 255));
    EXPECT_EQ(few.m_topColour.alpha(), 255);
    SegyFileInfo many;
    readConfig(many, QStringLiteral("Version 2014\ncolours_used 1000\nbase_colour 33685759\nEnd\n"));
    EXPECT_EQ(many.m_nSegyColours, 256);
    EXPECT_EQ(many.m_baseColour, QColor(255, 0, 2));
}

TEST_F(SegyConfigTest, ExistingSurveyByName)
{
    const QString points = QStringLiteral(
        "surveyOne 100.0 10.0 0.0 0.0\nsurveyTwo 100.0 13.0 75.0 0.0\nsurveyThree 102.0 10.0 0.0 50.0\n");
    SegyFileInfo named;
    readConfig(named,
        QStringLiteral("Version 2014\n") + points + QStringLiteral("existing_survey_name Block A\"\nEnd\n"));
    EXPECT_TRUE(named.usingExistingSurvey());
    EXPECT_EQ(named.activeSurvey().name(), std::string("Block A"));
    EXPECT_TRUE(named.activeSurvey().Valid());
    gdfVertex p(101, 12, 0);
    named.activeSurvey().Survey2World(p);
    EXPECT_NEAR(p.x(), 50.0, 1e-9);
    EXPECT_NEAR(p.y(), 25.0, 1e-9);

    SegyFileInfo degenerate;
    readConfig(degenerate,
        QStringLiteral("Version 2014\nsurveyOne 1 1 0 0\nsurveyTwo 1 1 0 0\nsurveyThree 1 1 0 0\n"
                       "existing_survey_name Block A\nEnd\n"));
    EXPECT_FALSE(degenerate.usingExistingSurvey());
    EXPECT_TRUE(degenerate.activeSurvey().DefaultsSet());
    EXPECT_TRUE(degenerate.activeSurvey().name().empty());

    // Written back, the survey and its name come out the same.
    named.m_nType = 2;
    ASSERT_TRUE(named.writeConfigurationFile());
    SegyFileInfo again;
    again.SetFileName(segy);
    ASSERT_TRUE(again.readConfigurationFile(true));
    EXPECT_EQ(again.activeSurvey().name(), std::string("Block A"));
    EXPECT_TRUE(again.usingExistingSurvey());
}

TEST_F(SegyConfigTest, TracePositionsNeedTheirWidths)
{
    SegyFileInfo widths;
    readConfig(widths,
        QStringLiteral("Version 2014\ninlines 2\n1 2\nxlines 3\n4 5 6\niWidth 2\njWidth 3\n"
                       "tracePositions 6\n10 20 30\n40 50 -1\nEnd\n"));
    ASSERT_EQ(widths.m_tracePositions.size(), 2u);
    EXPECT_EQ(widths.m_tracePositions[1], (std::vector<std::int64_t> {40, 50, -1}));
    EXPECT_TRUE(widths.CubeIndexed());

    SegyFileInfo noWidths;
    readConfig(
        noWidths, QStringLiteral("Version 2014\ntracePositions 6\n10 20 30\n40 50 -1\nline_byte 189\nEnd\n"));
    EXPECT_TRUE(noWidths.m_tracePositions.empty());
    EXPECT_EQ(noWidths.m_nLineByte, 189);
}

TEST_F(SegyConfigTest, DamagedIndexIsDroppedWithoutHugeAllocations)
{
    // The widths promise a billion positions; the file holds three values.
    SegyFileInfo truncated;
    EXPECT_FALSE(readConfig(truncated,
        QStringLiteral("Version 2014\ninlines 2\n1 2\nxlines 3\n4 5 6\n"
                       "iWidth 1000000\njWidth 1000\ntracePositions 6\n1 2 3\n")));
    EXPECT_FALSE(truncated.CubeIndexed());
    EXPECT_TRUE(truncated.m_tracePositions.empty());
    EXPECT_TRUE(truncated.m_inlines.empty());

    // A count of numbers that the file does not hold.
    SegyFileInfo shortList;
    EXPECT_FALSE(readConfig(shortList, QStringLiteral("Version 2014\ninlines 2000000000\n1 2 3\nEnd\n")));
    EXPECT_FALSE(shortList.CubeIndexed());

    // An index whose rows do not match the inline list.
    SegyFileInfo mismatch;
    EXPECT_FALSE(readConfig(mismatch,
        QStringLiteral("Version 2014\ninlines 3\n1 2 3\nxlines 3\n4 5 6\niWidth 2\n"
                       "jWidth 3\ntracePositions 6\n10 20 30\n40 50 -1\nEnd\n")));
    EXPECT_FALSE(mismatch.CubeIndexed());
    EXPECT_TRUE(mismatch.m_tracePositions.empty());
}

TEST_F(SegyConfigTest, ReadingEndsAtTheEndOrAfterTenEmptyLines)
{
    SegyFileInfo noEnd;
    EXPECT_TRUE(readConfig(
        noEnd, QStringLiteral("Version 2014\r\n# a comment\r\nline_byte 189\r\nsamples_per_trace 12")));
    EXPECT_EQ(noEnd.m_nLineByte, 189);
    EXPECT_EQ(noEnd.m_nSamplesPerTrace, 12);

    SegyFileInfo gap;
    readConfig(gap,
        QStringLiteral("Version 2014\nline_byte 189\n") + QString(10, QLatin1Char('\n'))
            + QStringLiteral("trace_byte 193\nEnd\n"));
    EXPECT_EQ(gap.m_nLineByte, 189);
    EXPECT_EQ(gap.m_nTraceByte, 21);

    SegyFileInfo bad;
    readConfig(bad, QStringLiteral("Version 2014\nline_byte x\ntrace_byte 193\nEnd\n"));
    EXPECT_EQ(bad.m_nLineByte, 9);
    EXPECT_EQ(bad.m_nTraceByte, 193);
}

TEST_F(SegyConfigTest, PlacesOfTheConfigurationFile)
{
    // A SEG-Y file in a folder that cannot take a file: the home folder.
    SegyFileInfo info;
    info.SetFileName(dir.filePath(QStringLiteral("missing/a.b.sgy")));
    info.m_nType = 2;
    ASSERT_TRUE(info.writeConfigurationFile());
    EXPECT_EQ(info.configFileName(), QDir::homePath() + QStringLiteral("/a.rkxSegyCfg"));
    EXPECT_TRUE(QFile::exists(info.configFileName()));

    SegyFileInfo reader;
    reader.SetFileName(info.FileName());
    EXPECT_TRUE(reader.configurationFileExists());
    EXPECT_EQ(reader.configFileName(), info.configFileName());
    EXPECT_FALSE(reader.segyFileExists());
    EXPECT_FALSE(reader.filesExist());
    reader.clearConfigFileName();
    EXPECT_TRUE(reader.configFileName().isEmpty());
    QFile::remove(info.configFileName());

    // Beside the file, the extension replaced.
    SegyFileInfo beside;
    beside.SetFileName(segy);
    beside.m_nType = 2;
    EXPECT_FALSE(beside.configurationFileExists());
    ASSERT_TRUE(beside.setupConfigurationFileName());
    EXPECT_EQ(beside.configFileName(), config);
    EXPECT_EQ(QFileInfo(config).size(), 0);

    SegyFileInfo unnamed;
    EXPECT_FALSE(unnamed.readConfigurationFile(true));
}

TEST_F(SegyConfigTest, SettingsFromTheBinaryHeader)
{
    segytest::SegyTestFile file;
    file.littleEndian = true;
    file.segyFormatCode = 1;
    file.format = 3;
    file.samplesPerTrace = 25;
    file.sampleIntervalMicroseconds = 2000;
    file.measurementSystem = 2;
    for (int t = 0; t < 4; ++t)
        file.addTrace().setInt(1, t + 1).setInt(73, 1000 + t).setInt(77, 5000);
    ASSERT_TRUE(file.write(segy));

    SegyFileInfo info;
    info.SetFileName(segy);
    info.m_nLineByte = 189;
    info.setupSegyValues();
    EXPECT_TRUE(info.m_bReverseHeader);
    EXPECT_TRUE(info.m_bReverseData);
    EXPECT_EQ(info.CurrentFormat(), 3);
    EXPECT_EQ(info.OriginalFormat(), 10);
    EXPECT_EQ(info.m_nSamplesPerTrace, 25);
    EXPECT_DOUBLE_EQ(info.m_nTimePerSample, 2.0);
    EXPECT_EQ(info.m_nXYUnits, 1);
    EXPECT_EQ(info.m_nLineByte, 9);
    EXPECT_EQ(info.m_nNumTraces, 4);
    EXPECT_TRUE(info.m_bForceHeaderUnits);
    EXPECT_DOUBLE_EQ(info.m_nTop, 0.0);
    EXPECT_DOUBLE_EQ(info.m_dBase, 50.0);

    SegyFileInfo none;
    none.setupSegyValues();
    EXPECT_EQ(none.m_nSamplesPerTrace, 0);
}

TEST_F(SegyConfigTest, VerticalExtentInModelUnits)
{
    SegyFileInfo time;
    time.m_nTop = 100.0;
    time.m_dBase = 400.0;
    time.resetConfigurationUnits();
    EXPECT_DOUBLE_EQ(time.m_nTop, -100.0);
    EXPECT_DOUBLE_EQ(time.m_dBase, -500.0);

    SegyFileInfo feet;
    feet.m_bInDepth = true;
    feet.m_nDepthUnits = 2;
    feet.m_nDepthDirection = 128;
    feet.m_nSamplesPerTrace = 100;
    feet.m_nTimePerSample = 10.0;
    feet.m_nTop = 0.0;
    feet.resetConfigurationUnits();
    EXPECT_DOUBLE_EQ(feet.m_nTop, 0.0);
    EXPECT_NEAR(feet.m_dBase, -1000.0 * 0.3048, 1e-3);

    SegyFileInfo up;
    up.m_bInDepth = true;
    up.m_nDepthDirection = 64;
    up.m_nSamplesPerTrace = 10;
    up.m_nTimePerSample = 5.0;
    up.m_nTop = 20.0;
    up.resetConfigurationUnits();
    EXPECT_DOUBLE_EQ(up.m_nTop, 20.0);
    EXPECT_DOUBLE_EQ(up.m_dBase, -30.0);
}

TEST_F(SegyConfigTest, SettingsFromAnImageRecord)
{
    rkBase::SegyInfo record;
    record.m_original_format = 3;
    record.m_top_colour = QColor(Qt::yellow);
    record.m_mid_colour = QColor(Qt::gray);
    record.m_base_colour = QColor(Qt::black);
    record.m_num_colours = 64;
    record.m_attribute_type = QStringLiteral("Velocity");
    record.m_min_clipped_value = -10.0;
    record.m_max_clipped_value = 10.0;
    record.m_min_range = -5.0;
    record.m_max_range = 6.0;
    record.m_sample_time = 2.0;
    record.m_samples_per_trace = 300;
    record.m_in_time = true;
    record.m_max_z = 0.0;
    record.m_min_z = -600.0;
    SegyFileInfo info;
    info.setFromBaseInfo(record);
    EXPECT_EQ(info.OriginalFormat(), 3);
    EXPECT_EQ(info.CurrentFormat(), 10);
    EXPECT_EQ(info.m_topColour, QColor(Qt::yellow));
    EXPECT_EQ(info.m_nSegyColours, 64);
    EXPECT_EQ(info.getDataAttributeType(), QStringLiteral("Velocity"));
    EXPECT_DOUBLE_EQ(info.m_dMin, -10.0);
    EXPECT_DOUBLE_EQ(info.m_dMaxRange, 6.0);
    EXPECT_DOUBLE_EQ(info.m_nTimePerSample, 2.0);
    EXPECT_EQ(info.m_nSamplesPerTrace, 300);
    EXPECT_FALSE(info.m_bInDepth);
    EXPECT_DOUBLE_EQ(info.m_dBase, -600.0);
}

TEST_F(SegyConfigTest, DefaultsLeaveTheIndexSurveyAndConfigurationName)
{
    SegyFileInfo info;
    indexedCube(info);
    ASSERT_TRUE(info.writeConfigurationFile());
    const auto index = info.m_tracePositions;
    info.SetInternalDefaults();
    EXPECT_EQ(info.FileName(), segy);
    EXPECT_TRUE(info.m_inlines.empty());
    EXPECT_FALSE(info.CubeIndexed());
    info.SetDefaults();
    EXPECT_TRUE(info.FileName().isEmpty());
    EXPECT_EQ(info.m_nLineByte, 9);
    EXPECT_EQ(info.m_tracePositions, index);
    EXPECT_EQ(info.configFileName(), config);
    EXPECT_TRUE(info.m_activeSurvey.Valid());
}
