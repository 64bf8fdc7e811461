// The text importer's readings in the fixed columns of a Landmark format
// file: one point a line, and one deviated well of stations.
#include "readers/text/impXyzReader.h"

#include "base/core/rkUtils.h"
#include "readers/tests/XyzTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using readertest::ErrorCapture;
using readertest::sameVertex;
using readertest::show;
using readertest::XyzRun;

namespace {

// A data line: each value right-aligned in ten columns.
std::string row(std::initializer_list<std::string> values)
{
    std::string line;
    for (const std::string& value : values) {
        char cell[64];
        std::snprintf(cell, sizeof cell, "%10s", value.c_str());
        line += cell;
    }
    return line + "\n";
}

// Name 1-10, x 11-20, y 21-30, z 31-40, colour 41-50.
const char* const nameXyzColour = "NAME 1 10\nX 11 20 2\nY 21 30 2\nZ 31 40 2\nCOLOR 41 50\n";

struct FormatRun : XyzRun
{
    bool readWith(const std::string& layout, const std::string& data, int mode)
    {
        options.formatFileName = files.write("layout.fmt", layout);
        options.mode = mode;
        options.useNullValue = true;
        return read(data);
    }
};

int colourOf(int index)
{
    return int(rkUtils::AcadToColorRef(index));
}

TEST(ImpXyzFormatFile, LinesAreSplitByNameColourCommentsEmptyLinesAndNullValues)
{
    FormatRun run;
    ASSERT_TRUE(run.readWith(nameXyzColour,
        row({"A", "1.5", "2", "-10", "1"}) + row({"A", "2.5", "3", "-11", "1"}) + row({"B", "7", "8", "-9", "1"})
            + row({"B", "7", "9", "-999", "1"}) // a null z breaks the line
            + row({"B", "7", "10", "-8", "1"}) + row({"B", "7", "11", "-7", "3"}) // another colour
            + "# comment\n" + row({"B", "7", "12", "-6", "3"}) + "\n" + row({"B", "7", "13", "-5", "3"}),
        2));
    const auto lines = run.builder.made();
    ASSERT_EQ(lines.size(), 6u) << show(run.builder.vertices());
    EXPECT_EQ(lines[0].name, "A-1");
    EXPECT_EQ(lines[1].name, "B-2");
    // The objects after a break keep their key's name.
    EXPECT_EQ(lines[2].name, "B-2");
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_TRUE(sameVertex(lines[0].vertices[0], 1.5, 2, -10));
    EXPECT_TRUE(sameVertex(lines[0].vertices[1], 2.5, 3, -11));
    EXPECT_EQ(lines[0].colour, colourOf(1));
    EXPECT_EQ(lines[1].vertices.size(), 1u);
    EXPECT_EQ(lines[2].vertices.size(), 1u);
    EXPECT_TRUE(sameVertex(lines[3].vertices[0], 7, 11, -7));
    EXPECT_EQ(lines[3].colour, colourOf(3));
    EXPECT_TRUE(sameVertex(lines[4].vertices[0], 7, 12, -6));
    EXPECT_TRUE(sameVertex(lines[5].vertices[0], 7, 13, -5));
    for (const auto& line : lines)
        EXPECT_EQ(line.kind, "line");
    EXPECT_EQ(run.builder.getErrorString(), "");
}

TEST(ImpXyzFormatFile, ObjectNamesJoinNameLineIdentifierAndNumber)
{
    // Name and line identifier make the name, numbered by key; a horizon
    // change alone begins the next object.
    FormatRun run;
    ASSERT_TRUE(run.readWith("NAME 1 10\nLINEID 11 20\nHORIZON 21 30\nX 31 40\nY 41 50\nZ 51 60\n",
        row({"F", "L1", "H1", "1", "1", "1"}) + row({"F", "L1", "H2", "2", "2", "2"}), 2));
    const auto lines = run.builder.made();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, "F-L1-1");
    EXPECT_EQ(lines[1].name, "F-L1-2");
}

TEST(ImpXyzFormatFile, WellsTakePlainNamesAndVertexAttributes)
{
    FormatRun run;
    ASSERT_TRUE(run.readWith(std::string(nameXyzColour) + "DIP 51 60\nAZIMUTH 61 70\nTYPE 71 80\n",
        row({"A", "0", "0", "0", "300", "45", "120", "top"}) + row({"A", "0", "0", "-100", "256", "-999", "400", ""})
            + row({"B", "5", "5", "0", "1", "10", "20", "x"}) + row({"A", "9", "9", "0", "1", "10", "20", "x"}),
        4));
    const auto wells = run.builder.made();
    ASSERT_EQ(wells.size(), 3u);
    EXPECT_EQ(wells[0].kind, "well");
    EXPECT_EQ(wells[0].name, "A");
    EXPECT_EQ(wells[1].name, "B");
    EXPECT_EQ(wells[2].name, "A");
    // A colour change does not split a well; 300 is taken as 44.
    ASSERT_EQ(wells[0].vertices.size(), 2u);
    EXPECT_EQ(wells[0].colour, colourOf(44));
    using B = readertest::XyzBuilder;
    EXPECT_EQ(B::value(wells[0], 0, "Dip"), "45");
    EXPECT_EQ(B::value(wells[0], 0, "Dip_Azimuth"), "120");
    EXPECT_EQ(B::value(wells[0], 0, "Type"), "top");
    EXPECT_EQ(B::value(wells[0], 0, "Name"), "A");
    EXPECT_EQ(B::value(wells[0], 0, "Colour"), "int " + std::to_string(colourOf(44)));
    // A null dip and an azimuth outside 0 to 360 add nothing; 256 stays 256.
    EXPECT_EQ(B::value(wells[0], 1, "Dip"), "-");
    EXPECT_EQ(B::value(wells[0], 1, "Dip_Azimuth"), "-");
    EXPECT_EQ(B::value(wells[0], 1, "Type"), "-");
    EXPECT_EQ(B::value(wells[0], 1, "Colour"), "int " + std::to_string(colourOf(256)));
}

TEST(ImpXyzFormatFile, LayoutsWithoutXyOrWithSeveralZ)
{
    {
        FormatRun run;
        ErrorCapture errors;
        ASSERT_TRUE(run.readWith("Z1 1 10\nZ2 11 20\n", row({"5", "6"}) + row({"7", "8"}), 1));
        EXPECT_EQ(errors.text(), "Ascii import only handles one z column, other z columns will not be loaded\n");
        const auto made = run.builder.made();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].kind, "cloud");
        ASSERT_EQ(made[0].vertices.size(), 2u);
        EXPECT_TRUE(sameVertex(made[0].vertices[0], 0, 0, 5));
        EXPECT_TRUE(sameVertex(made[0].vertices[1], 0, 0, 7));
    }
    {
        FormatRun run;
        ErrorCapture errors;
        EXPECT_FALSE(run.readWith("NAME 1 10\n", row({"A"}), 1));
        EXPECT_EQ(errors.text(), "Only files with x, y and/or z value can be loaded\n");
        EXPECT_TRUE(run.builder.made().empty());
        EXPECT_NE(run.builder.getErrorString().find("no x, y or z columns"), std::string::npos);
    }
}

TEST(ImpXyzFormatFile, NumberColumnsHoldingTextAreSkippedAndReported)
{
    FormatRun run;
    ASSERT_TRUE(run.readWith("X 1 10\nY 11 20\nZ 21 30\nATTRIBUTE Amp double 31 40 2\nATTRIBUTE Code string 41 50 0\n",
        row({"1", "2", "3", "0.5", "a b"}) + row({"east", "2", "3", "1", "c"}) + row({"4", "5", "six", "1", "c"})
            + "         7\n", // a short line: y and z read as 0
        1));
    const auto made = run.builder.made();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0].vertices.size(), 2u) << show(made[0].vertices);
    EXPECT_TRUE(sameVertex(made[0].vertices[0], 1, 2, 3));
    EXPECT_TRUE(sameVertex(made[0].vertices[1], 7, 0, 0));
    using B = readertest::XyzBuilder;
    EXPECT_EQ(B::value(made[0], 0, "Amp"), "0.5");
    EXPECT_EQ(B::value(made[0], 0, "Code"), "a b");
    EXPECT_EQ(run.builder.getErrorString(),
        "\"points.xyz\", line 2: 2 line(s) hold text that is no number in a number column of the format "
        "file and were skipped (this is the first).\n");
}

// Depth 1-10, deviation 11-20, azimuth 21-30.
const char* const stations = "WELL_DEPTH 1 10\nWELL_DEVIATION 11 20\nWELL_DIRECTION 21 30\nHORIZON 31 40\n";

TEST(ImpXyzFormatFile, DeviatedWellStartsAtItsTopLineOrAtTheOrigin)
{
    {
        FormatRun run;
        // Deviation and azimuth above 360 on the first line: the top.
        ASSERT_TRUE(run.readWith(stations,
            row({"1000", "2000", "500"}) + row({"0", "0", "0", "Top"}) + row({"100", "0", "0"})
                + row({"50", "0", "0"}) // shallower than the last station: skipped
                + "\n" // an empty line does not begin another well
                + row({"250", "0", "0"}),
            4));
        const auto wells = run.builder.made();
        ASSERT_EQ(wells.size(), 1u);
        EXPECT_EQ(wells[0].kind, "well");
        EXPECT_EQ(wells[0].name, "points");
        const auto& v = wells[0].vertices;
        ASSERT_EQ(v.size(), 4u) << show(v);
        EXPECT_TRUE(sameVertex(v[0], 1000, 2000, 500));
        EXPECT_TRUE(sameVertex(v[1], 1000, 2000, 500));
        EXPECT_TRUE(sameVertex(v[2], 1000, 2000, 600));
        // Measured from the last accepted station, at 100.
        EXPECT_TRUE(sameVertex(v[3], 1000, 2000, 750));
        EXPECT_EQ(readertest::XyzBuilder::value(wells[0], 1, "Horizon"), "Top");
        const auto& calls = run.builder.calls;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "setZPolicy 128"), calls.end());
    }
    {
        FormatRun run;
        // The same values on a later line are a station like any other.
        ASSERT_TRUE(run.readWith(stations, row({"10", "0", "0"}) + row({"1000", "400", "500"}), 4));
        const auto v = run.builder.made().at(0).vertices;
        ASSERT_EQ(v.size(), 3u) << show(v);
        EXPECT_TRUE(sameVertex(v[0], 0, 0, 0));
        EXPECT_TRUE(sameVertex(v[1], 0, 0, 10));
    }
}

TEST(ImpXyzFormatFile, TenEmptyLinesEndTheWell)
{
    FormatRun run;
    ASSERT_TRUE(run.readWith(stations, row({"10", "0", "0"}) + std::string(10, '\n') + row({"20", "0", "0"}), 4));
    const auto wells = run.builder.made();
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_EQ(wells[0].vertices.size(), 2u) << show(wells[0].vertices);
}

TEST(ImpXyzFormatFile, CancelStopsBothReadingsAndKeepsTheirObjects)
{
    std::string points, stationsText;
    for (int i = 0; i < 250; ++i) {
        points += row({"A", std::to_string(i), "0", "0", "1"});
        stationsText += row({std::to_string(i), "0", "0"});
    }
    for (const bool deviated : {false, true}) {
        SCOPED_TRACE(deviated ? "deviated well" : "columns");
        FormatRun run;
        readertest::HookRecorder recorder;
        recorder.cancelAt = 2;
        CancelHook hook = recorder.hook();
        run.options.formatFileName = run.files.write("layout.fmt", deviated ? stations : nameXyzColour);
        run.options.mode = deviated ? 4 : 2;
        EXPECT_FALSE(run.read(deviated ? stationsText : points, &hook));
        EXPECT_EQ(recorder.cancelQuestions, 2);
        EXPECT_EQ(recorder.progress.size(), 1u);
        ASSERT_EQ(run.builder.made().size(), 1u);
        EXPECT_FALSE(run.builder.made()[0].vertices.empty());
        EXPECT_EQ(run.builder.calls.back(), "finishObj");
    }
}

} // namespace
