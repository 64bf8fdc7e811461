#include "readers/text/impUkooaReader.h"

#include "readers/CancelHook.h"
#include "readers/tests/ReaderTestSupport.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using readertest::HookRecorder;
using readertest::ReaderTestBuilder;
using readertest::TempFiles;

namespace {

std::string fixture(const char* name)
{
    return quarex_test::dataPath(QString::fromLatin1(name)).toStdString();
}

// A P1/90 record: `name` in columns 1-13, x in 47-55, y in 56-64, zField in
// 65-70, then day 123 and a time.
std::string p190(const std::string& name, double x, double y, const std::string& zField = "  12.5")
{
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%9.1f%9.1f", x, y);
    std::string record = name;
    record.resize(46, ' ');
    return record + numbers + zField + "123101530";
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The calls other than addVertex (whose numbers the call list prints
// shortened); vertices are checked through the builder's objects.
std::vector<std::string> callsWithoutVertices(const ReaderTestBuilder& builder)
{
    std::vector<std::string> result;
    for (const std::string& call : builder.calls)
        if (call.rfind("addVertex", 0) != 0)
            result.push_back(call);
    return result;
}

std::vector<std::string> lineNames(const ReaderTestBuilder& builder)
{
    std::vector<std::string> names;
    for (const auto& line : builder.ofKind("line"))
        names.push_back(line.name);
    return names;
}

std::vector<std::size_t> vertexCounts(const ReaderTestBuilder& builder)
{
    std::vector<std::size_t> counts;
    for (const auto& line : builder.ofKind("line"))
        counts.push_back(line.vertices.size());
    return counts;
}

bool hasCall(const ReaderTestBuilder& builder, const std::string& call)
{
    for (const std::string& made : builder.calls)
        if (made == call)
            return true;
    return false;
}

struct Run
{
    bool result = false;
    ReaderTestBuilder builder;
};

std::unique_ptr<Run> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    auto run = std::make_unique<Run>();
    impUkooaReader reader;
    EXPECT_TRUE(reader.attachFile(path));
    run->result = reader.readWithCancel(&run->builder, hook);
    return run;
}

} // namespace

TEST(ImpUkooaReader, ReadsP190RecordsIntoOneLinePerSeismicLine)
{
    auto run = readFile(fixture("ukooa-p190-two-lines.p190"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    EXPECT_EQ(callsWithoutVertices(run->builder),
        (std::vector<std::string> {"finishObj", "newGroup -> 1", "setName ukooa-p190-two-lines true",
            "setCurrentObject 1", "finishObj", "newLine -> 2", "setName VNS90-101 true", "finishObj",
            "setCurrentObject 1", "finishObj", "newLine -> 3", "setName VNS90-102 true", "finishObj",
            "setCurrentObject 0", "finishObj"}));

    const auto lines = run->builder.ofKind("line");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].vertices.size(), 3u);
    ASSERT_EQ(lines[1].vertices.size(), 2u);
    // The text "456789.1" and the literal give the same double: compared exactly.
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].x, 456789.1);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].y, 6321234.5);
    EXPECT_DOUBLE_EQ(lines[0].vertices[2].x, 456814.2);
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].y, 6320925.4);
    // The water depth ends at column 70; the day of the year behind it is
    // not part of it, also when the depth is blank.
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].z, 95.4);
    EXPECT_DOUBLE_EQ(lines[0].vertices[2].z, 96.1);
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].z, 0.0);
}

TEST(ImpUkooaReader, ReadsP176TimesWithNameSuffixes)
{
    auto run = readFile(fixture("ukooa-p176-times.p176"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    EXPECT_EQ(lineNames(run->builder), (std::vector<std::string> {"NS76-07", "NS76-07-A", "NS76-08"}));
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {2, 2, 1}));
    const auto lines = run->builder.ofKind("line");
    EXPECT_DOUBLE_EQ(lines[1].vertices[0].x, 456814.2);
    EXPECT_DOUBLE_EQ(lines[1].vertices[0].y, 6321285.0);
    EXPECT_DOUBLE_EQ(lines[1].vertices[0].z, 1531.0);

    // Milliseconds and depth are set on the builder before the first line.
    const std::vector<std::string> calls = callsWithoutVertices(run->builder);
    const std::vector<std::string> start(calls.begin(), calls.begin() + 5);
    EXPECT_EQ(start,
        (std::vector<std::string> {
            "finishObj", "newGroup -> 1", "setName ukooa-p176-times true", "setZUnits 7", "setZPolicy 128"}));
    EXPECT_EQ(run->builder.getZUnits(), 7);
    EXPECT_EQ(run->builder.getZPolicy(), 128);
}

TEST(ImpUkooaReader, ConsecutiveRecordsOfOneNameMakeOneLine)
{
    TempFiles files;
    ASSERT_TRUE(files.valid());
    const struct
    {
        const char* title;
        std::vector<std::string> records;
        std::vector<std::string> names;
        std::vector<std::size_t> counts;
    } cases[] = {
        {"one then two", {p190("V1", 1, 2), p190("V2", 3, 4), p190("V2", 5, 6)}, {"V1", "V2"}, {1, 2}},
        {"a name coming back", {p190("VA", 1, 1), p190("VB", 2, 2), p190("VA", 3, 3)}, {"VA", "VB", "VA"},
            {1, 1, 1}},
        {"header records passed over", {p190("H0100 HEADER", 1, 1), p190("V1", 2, 2)}, {"V1"}, {1}},
        {"names trimmed of blanks and quotes", {p190("V7 \"", 1, 1), p190("V7", 2, 2)}, {"V7"}, {2}},
        // A first record without a name still gets a line for its vertex.
        {"a first record without a name", {p190("", 1, 1), p190("", 2, 2), p190("V3", 3, 3)}, {"", "V3"},
            {2, 1}},
        {"EOF ends the file", {p190("V1", 1, 1), "EOF", p190("V2", 2, 2)}, {"V1"}, {1}},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write("case.p190", joined(c.records)));
        EXPECT_TRUE(run->result) << c.title;
        EXPECT_EQ(lineNames(run->builder), c.names) << c.title;
        EXPECT_EQ(vertexCounts(run->builder), c.counts) << c.title;
    }
}

TEST(ImpUkooaReader, P190RecordsNeedFiftySixCharactersAndReadMissingColumnsAsZero)
{
    TempFiles files;
    const std::string full = p190("V1", 456789.1, 6321234.5);
    const std::string record55 = full.substr(0, 55);
    const std::string record56 = full.substr(0, 56);
    ASSERT_EQ(record56.back(), '6');
    auto run = readFile(files.write("short.p190", joined({record55, record56})));
    ASSERT_TRUE(run->result);
    const auto lines = run->builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].vertices.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].x, 456789.1);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].y, 6.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].z, 0.0);
    EXPECT_EQ(run->builder.getErrorString(),
        "\"short.p190\", line 1: 1 line(s) shorter than 56 characters were not read as records (this is the "
        "first).\n");
}

TEST(ImpUkooaReader, RecordsWithoutCoordinatesAreSkippedAndReported)
{
    TempFiles files;
    std::string noEasting = p190("V1", 1, 1);
    noEasting.replace(46, 9, "  ABCDEFG");
    std::string blankNorthing = p190("V1", 1, 1);
    blankNorthing.replace(55, 9, "         ");
    auto run = readFile(files.write("columns.p190",
        joined({p190("V1", 10, 20), noEasting, blankNorthing, p190("V1", 30, 40, "  -5.0")})));
    ASSERT_TRUE(run->result);
    const auto lines = run->builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].x, 30.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].z, -5.0);
    EXPECT_EQ(run->builder.getErrorString(),
        "\"columns.p190\", line 2: 2 record(s) hold no number in the easting or northing columns and were "
        "skipped (this is the first).\n");
}

TEST(ImpUkooaReader, TheFirstLineWithAWordTellsTheVariant)
{
    TempFiles files;
    const std::string timesLine = "Z VALUES ARE TIMES (1=YES) :  1";
    const std::string depthsLine = "Z VALUES ARE TIMES (1=YES) :  0";
    const struct
    {
        const char* title;
        std::string text;
        bool p176;
        bool times;
    } cases[] = {
        {"P1/76", "SATTLEGGER FORMAT P1/76 OPTION 2\nsurvey\n" + timesLine + "\n", true, true},
        {"any third word", "SATTLEGGER FORMAT X OPTION 2\nsurvey\n" + timesLine + "\n", true, true},
        {"after empty lines", "\n   \nSATTLEGGER FORMAT X OPTION 2\nsurvey\n" + timesLine + "\n", true,
            false},
        {"P1/76 in depth", "SATTLEGGER FORMAT P1/76 OPTION 2\nsurvey\n" + depthsLine + "\n", true, false},
        {"option 3", "SATTLEGGER FORMAT P1/76 OPTION 3\nsurvey\n" + timesLine + "\n", false, false},
        {"another fourth word", "SATTLEGGER FORMAT P1/76 CHOICE 2\nsurvey\n" + timesLine + "\n", false,
            false},
        {"no number", "SATTLEGGER FORMAT P1/76 OPTION\nsurvey\n" + timesLine + "\n", false, false},
    };
    // One record that each layout reads differently: P1/76 takes x from
    // columns 46-53, P1/90 from 47-55.
    std::string record = "L1";
    record.resize(45, ' ');
    record += "12345678    2000   30";
    for (const auto& c : cases) {
        auto run = readFile(files.write("variant.nav", c.text + record + "\n"));
        EXPECT_EQ(hasCall(run->builder, "setZUnits 7"), c.times) << c.title;
        EXPECT_EQ(hasCall(run->builder, "setZPolicy 128"), c.times) << c.title;
        EXPECT_TRUE(run->result) << c.title;
        ASSERT_EQ(run->builder.ofKind("line").size(), 1u) << c.title;
        EXPECT_DOUBLE_EQ(run->builder.ofKind("line")[0].vertices[0].x, c.p176 ? 12345678.0 : 2345678.0)
            << c.title;
    }
}

TEST(ImpUkooaReader, FileEndingWithoutALineEndIsReadToItsEnd)
{
    TempFiles files;
    const std::string text = p190("V1", 1, 1) + "\r\n" + p190("V1", 2, 2);
    auto run = readFile(files.write("open-end.p190", text));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(vertexCounts(run->builder), std::vector<std::size_t> {2});
}

TEST(ImpUkooaReader, AFileWithoutRecordsFailsWithAMessage)
{
    TempFiles files;
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty.p190", ""},
        {"headers.p190", "H0100SURVEY AREA                 NORTH SEA\n"},
        {"blank.p190", "   \n\n"},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write(c.name, c.text));
        EXPECT_FALSE(run->result) << c.name;
        EXPECT_EQ(run->builder.getErrorString(),
            "\"" + std::string(c.name) + "\": the file holds no UKOOA data records.\n");
        // The top group is still started and then finished by the entry.
        EXPECT_EQ(run->builder.calls,
            (std::vector<std::string> {"finishObj", "newGroup -> 1",
                "setName " + std::string(c.name).substr(0, std::string(c.name).find('.')) + " true",
                "setCurrentObject 0", "finishObj"}))
            << c.name;
    }
}

TEST(ImpUkooaReader, WithoutAReadableFileNothingIsStarted)
{
    TempFiles files;
    ReaderTestBuilder builder;
    impUkooaReader unattached;
    EXPECT_FALSE(unattached.readWithCancel(&builder, nullptr));
    impUkooaReader missing;
    ASSERT_TRUE(missing.attachFile(files.path("missing.p190")));
    EXPECT_FALSE(missing.read(&builder));
    EXPECT_FALSE(missing.read90File(&builder, nullptr));
    EXPECT_FALSE(missing.read76File(&builder, nullptr));
    impUkooaReader folder;
    ASSERT_TRUE(folder.attachFile(files.path("")));
    EXPECT_FALSE(folder.read(&builder));
    EXPECT_TRUE(builder.calls.empty());
    EXPECT_EQ(builder.getErrorString(), "");

    impUkooaReader noBuilder;
    noBuilder.attachFile(fixture("ukooa-p190-two-lines.p190"));
    EXPECT_FALSE(noBuilder.read(nullptr));
}

TEST(ImpUkooaReader, AnOverlongLineStopsTheReadingWithAMessage)
{
    TempFiles files;
    const std::string text
        = joined({p190("V1", 1, 1), p190("V1", 2, 2) + std::string(1000, ' ') + "x", p190("V2", 3, 3)});
    auto run = readFile(files.write("long.p190", text));
    EXPECT_FALSE(run->result);
    // The cut line is still a record; nothing after it is read.
    EXPECT_EQ(lineNames(run->builder), std::vector<std::string> {"V1"});
    EXPECT_EQ(vertexCounts(run->builder), std::vector<std::size_t> {2});
    EXPECT_EQ(run->builder.getErrorString(),
        "\"long.p190\", line 2: the line is longer than 1023 characters; reading stopped there.\n");
    EXPECT_EQ(run->builder.calls.back(), "finishObj");
}

TEST(ImpUkooaReader, TenEmptyLinesInARowStopTheReading)
{
    TempFiles files;
    const std::string nine = p190("V1", 1, 1) + "\n" + std::string(9, '\n') + p190("V1", 2, 2) + "\n";
    auto run = readFile(files.write("nine.p190", nine));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(vertexCounts(run->builder), std::vector<std::size_t> {2});

    const std::string ten = p190("V1", 1, 1) + "\n" + std::string(10, '\n') + p190("V1", 2, 2) + "\n";
    run = readFile(files.write("ten.p190", ten));
    EXPECT_FALSE(run->result);
    EXPECT_EQ(vertexCounts(run->builder), std::vector<std::size_t> {1});
    EXPECT_EQ(run->builder.getErrorString(),
        "\"ten.p190\", line 11: ten empty lines in a row; reading stopped there.\n");
}

TEST(ImpUkooaReader, ReportsProgressAndStopsWhenCancelled)
{
    TempFiles files;
    std::vector<std::string> records;
    for (int i = 0; i < 250; ++i)
        records.push_back(p190(i < 150 ? "V1" : "V2", i, i));
    const std::string path = files.write("many.p190", joined(records));

    HookRecorder watching;
    CancelHook hook = watching.hook();
    auto run = readFile(path, &hook);
    ASSERT_TRUE(run->result);
    EXPECT_EQ(watching.progress.size(), 2u);
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {150, 100}));

    HookRecorder cancelling;
    cancelling.cancelAt = 2;
    CancelHook cancelHook = cancelling.hook();
    run = readFile(path, &cancelHook);
    EXPECT_FALSE(run->result);
    // The lines made before the cancel stay; the entry still finishes.
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {150, 49}));
    EXPECT_EQ(run->builder.calls.back(), "finishObj");
    EXPECT_EQ(run->builder.getErrorString(), "");
}

TEST(ImpUkooaReader, CloneIsAFreshReader)
{
    impUkooaReader reader;
    ASSERT_TRUE(reader.attachFile(fixture("ukooa-p190-two-lines.p190")));
    impOptions options;
    options.mode = 1;
    options.nullValue = "-999";
    reader.setOptions(options);
    EXPECT_EQ(reader.options().mode, 1);

    std::unique_ptr<impReader> copy(reader.clone());
    ASSERT_NE(copy->getDataReaderPtr(), nullptr);
    EXPECT_STREQ(copy->className(), "impUkooaReader");
    EXPECT_EQ(copy->getDataReaderPtr()->fileName(), "");
    const auto* ukooa = dynamic_cast<impUkooaReader*>(copy.get());
    ASSERT_NE(ukooa, nullptr);
    EXPECT_EQ(ukooa->options().mode, 3);
    EXPECT_EQ(ukooa->options().nullValue, "1.0E37");
    ReaderTestBuilder builder;
    EXPECT_FALSE(copy->read(&builder));
}

TEST(ImpUkooaReader, TakesOptionsThroughEitherForm)
{
    impUkooaReader reader;
    impOptions options;
    options.mode = 2;
    options.description = "navigation";
    reader.setOptions(static_cast<const impBaseOptions&>(options));
    EXPECT_EQ(reader.options().mode, 2);
    EXPECT_EQ(reader.options().description, "navigation");

    impBaseOptions base;
    base.description = "base only";
    reader.setOptions(base);
    EXPECT_EQ(reader.options().mode, 2);
    EXPECT_EQ(reader.options().description, "base only");
}
