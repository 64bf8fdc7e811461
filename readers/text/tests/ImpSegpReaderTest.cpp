#include "readers/text/impSegpReader.h"

#include "readers/CancelHook.h"
#include "readers/interpretation/LMFormat.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using readertest::fixture;
using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::joined;
using readertest::place;
using readertest::placeNumber;
using readertest::TempFiles;

namespace {

using Builder = FullRecordingBuilder;

// A record in the default columns: name 2-17, shot point 18-25, x 46-53,
// y 54-61 and, unless empty, the elevation text in 62-66.
std::string record(const std::string& name, double shot, double x, double y, const std::string& z = "   10")
{
    std::string line = "S" + name;
    placeNumber(line, 18, 25, shot, 0);
    placeNumber(line, 46, 53, x, 1);
    placeNumber(line, 54, 61, y, 1);
    if (!z.empty())
        place(line, 62, z);
    return line;
}

struct Run
{
    bool result = false;
    Builder builder;
};

std::unique_ptr<Run> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    auto run = std::make_unique<Run>();
    impSegpReader reader;
    EXPECT_TRUE(reader.attachFile(path));
    run->result = reader.readWithCancel(&run->builder, hook);
    return run;
}

std::vector<std::size_t> vertexCounts(const Builder& builder)
{
    std::vector<std::size_t> counts;
    for (const auto& line : builder.ofKind("positionline"))
        counts.push_back(line.vertices.size());
    return counts;
}

} // namespace

TEST(ImpSegpReader, MakesOnePositionLinePerSeismicLine)
{
    auto run = readFile(fixture("segp1/two-lines.sp1"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    const Builder& b = run->builder;
    EXPECT_EQ(b.names("group"), std::vector<std::string> {"two-lines"});
    EXPECT_TRUE(b.hasCall("setAttribute shot_num double -> 0"));
    EXPECT_EQ(b.names("positionline"), (std::vector<std::string> {"L1", "L2"}));
    EXPECT_EQ(vertexCounts(b), (std::vector<std::size_t> {2, 1}));
    const auto lines = b.ofKind("positionline");
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].x, 456025.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].y, 678010.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].z, 13.0);
    EXPECT_EQ(lines[0].vertexAttributes[1], (std::map<std::string, std::string> {{"shot_num", "102"}}));
    // The last record ends before the elevation columns.
    EXPECT_DOUBLE_EQ(lines[1].vertices[0].z, 0.0);
    EXPECT_EQ(lines[1].colour, 255);
    EXPECT_EQ(b.setsOf(impGeoBuilder::SectionSet, lines[1].handle), std::vector<std::string> {"L2"});
    const std::vector<std::string> calls = b.structureCalls();
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
        (std::vector<std::string> {"finishObj", "setCurrentObject 0", "finishObj"}));
}

TEST(ImpSegpReader, RecordsWithNullOrEmptyFieldsAreSkipped)
{
    TempFiles files;
    std::string nullShot = record("L1", 0, 1, 1);
    place(nullShot, 18, "  1.0E37");
    std::string textX = record("L1", 5, 1, 1);
    place(textX, 46, "   abcde");
    std::string blankZ = record("L1", 6, 1, 1, "     ");
    blankZ += "x";
    auto run = readFile(files.write("nulls.sp1",
        joined({record("L1", 1, 10, 20), nullShot, textX, record("L1", 2, 30, 40, "  -99"), blankZ})));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(vertexCounts(run->builder), std::vector<std::size_t> {2});
    EXPECT_DOUBLE_EQ(run->builder.ofKind("positionline")[0].vertices[1].z, -99.0);
    EXPECT_EQ(run->builder.getErrorString(),
        "\"nulls.sp1\", line 2: 3 record(s) have an empty shot point, x, y or elevation field, one that is "
        "not a "
        "number, or the null value; they were skipped (this is the first).\n");
}

TEST(ImpSegpReader, RecordsOfALineThatComesBackStartANewLine)
{
    TempFiles files;
    auto run = readFile(files.write("back.sp1",
        joined(
            {record("A", 1, 1, 1), record("B", 2, 2, 2), record("A", 3, 3, 3), record(" \"A\"", 4, 4, 4)})));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.names("positionline"), (std::vector<std::string> {"A", "B", "A"}));
    EXPECT_EQ(vertexCounts(run->builder), (std::vector<std::size_t> {1, 1, 2}));
}

TEST(ImpSegpReader, AColumnHeaderLineRedefinesTheColumns)
{
    TempFiles files;
    // Pieces: name 1-14, shot point 15-22, x 23-33, y 34-44, z 45-51.
    const std::string header = "<LINE        ><SP    ><EASTING  ><NORTHING ><ELEV >";
    std::string moved = " L9";
    placeNumber(moved, 15, 22, 77, 0);
    placeNumber(moved, 23, 33, 1234.5, 1);
    placeNumber(moved, 34, 44, 6789.5, 1);
    placeNumber(moved, 45, 51, 55, 0);

    auto run = readFile(files.write("header.sp1", joined({header, moved})));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.names("positionline"), std::vector<std::string> {"L9"});
    const auto vertex = run->builder.ofKind("positionline")[0].vertices[0];
    EXPECT_DOUBLE_EQ(vertex.x, 1234.5);
    EXPECT_DOUBLE_EQ(vertex.y, 6789.5);
    EXPECT_DOUBLE_EQ(vertex.z, 55.0);
    EXPECT_EQ(run->builder.ofKind("positionline")[0].vertexAttributes[0].at("shot_num"), "77");

    // "H<": a header record before the first record, a column header after it.
    const std::string hHeader = "H<LINE       ><SP    ><EASTING  ><NORTHING ><ELEV >";
    auto before = readFile(files.write("hbefore.sp1", joined({hHeader, moved})));
    EXPECT_TRUE(before->builder.ofKind("positionline").empty());
    auto after = readFile(files.write("hafter.sp1", joined({record("L1", 1, 1, 1), hHeader, moved})));
    EXPECT_EQ(after->builder.names("positionline"), (std::vector<std::string> {"L1", "L9"}));

    impSegpReader reader;
    LMFormat format;
    std::string line = header;
    EXPECT_TRUE(reader.ReadHeaderLine(line, format));
    EXPECT_EQ(format.name.start, 1);
    EXPECT_EQ(format.name.end, 14);
    EXPECT_EQ(format.shotpoint.start, 15);
    EXPECT_EQ(format.shotpoint.end, 22);
    EXPECT_EQ(format.z1.start, 45);
    EXPECT_EQ(format.z1.end, 51);
    LMFormat partial;
    partial.clear();
    std::string two = "<LINE ><SP >";
    EXPECT_FALSE(reader.ReadHeaderLine(two, partial));
}

TEST(ImpSegpReader, EmptyFilesAndEmptyLines)
{
    TempFiles files;
    for (const std::string& text : {std::string(), std::string("H0100 header only\n# comment\n")}) {
        auto run = readFile(files.write("empty.sp1", text));
        EXPECT_FALSE(run->result);
        EXPECT_EQ(run->builder.names("group"), std::vector<std::string> {"empty"});
        EXPECT_EQ(run->builder.getErrorString(), "\"empty.sp1\": the file holds no SEG-P1 records.\n");
    }

    auto tenBefore = readFile(files.write("ten.sp1", std::string(10, '\n') + record("L1", 1, 1, 1) + "\n"));
    EXPECT_FALSE(tenBefore->result);
    EXPECT_TRUE(tenBefore->builder.ofKind("positionline").empty());
    EXPECT_EQ(tenBefore->builder.getErrorString(),
        "\"ten.sp1\", line 10: ten empty lines in a row before the first record; reading stopped there.\n");

    // After ten empty lines inside the records one more line is read, unseen.
    auto tenInside = readFile(files.write("inside.sp1",
        joined({record("L1", 1, 1, 1)}) + std::string(10, '\n')
            + joined({record("L1", 2, 2, 2), record("L1", 3, 3, 3)})));
    ASSERT_TRUE(tenInside->result);
    EXPECT_EQ(vertexCounts(tenInside->builder), std::vector<std::size_t> {1});
}

TEST(ImpSegpReader, StopsWhenCancelled)
{
    TempFiles files;
    std::vector<std::string> records;
    for (int i = 0; i < 250; ++i)
        records.push_back(record("L1", i, i, i));
    const std::string path = files.write("many.sp1", joined(records));
    HookRecorder watching;
    CancelHook hook = watching.hook();
    auto run = readFile(path, &hook);
    ASSERT_TRUE(run->result);
    EXPECT_EQ(watching.progress.size(), 2u);
    EXPECT_EQ(vertexCounts(run->builder), std::vector<std::size_t> {250});

    HookRecorder cancelling;
    cancelling.cancelAt = 1;
    CancelHook cancelHook = cancelling.hook();
    auto cancelled = readFile(path, &cancelHook);
    EXPECT_FALSE(cancelled->result);
    EXPECT_EQ(vertexCounts(cancelled->builder), std::vector<std::size_t> {99});
    EXPECT_EQ(cancelled->builder.calls.back(), "finishObj");

    impSegpReader reader;
    impOptions options;
    options.nullValue = "-1";
    reader.setOptions(options);
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impSegpReader");
    EXPECT_EQ(dynamic_cast<impSegpReader*>(copy.get())->options().nullValue, "1.0E37");
}
