#include "readers/text/imp3DIReader.h"

#include "base/core/rkUtils.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using readertest::FullRecordingBuilder;
using readertest::TempFiles;

namespace {

struct ThreeDIRun
{
    TempFiles files;
    FullRecordingBuilder builder;
    imp3DIReader reader;

    ThreeDIRun() { builder.newGroup(); }

    bool read(const std::string& text, const std::string& name = "section.3di")
    {
        reader.attachFile(files.write(name, text));
        return reader.readWithCancel(&builder, nullptr);
    }
    std::vector<FullRecordingBuilder::Object> lines() const
    {
        std::vector<FullRecordingBuilder::Object> result;
        for (const auto& object : builder.objects)
            if (object.kind == "line")
                result.push_back(object);
        return result;
    }
};

TEST(Imp3DIReader, HeaderGivesKindNameDepthAndColour)
{
    struct Case
    {
        const char* line;
        bool header;
        int horizon;
        const char* name;
        int depth;
        int colour;
    } cases[] = {
        {"Horizon Top Chalk depth 100 50 0 1", true, 1, "Top Chalk", 1, rkUtils::rgb(255, 127, 0)},
        {"horizon  time\t0 0 100 x", true, 1, "", 0, rkUtils::rgb(0, 0, 255)},
        {"FAULT F1 Depth 10 20 30 0", true, 0, "F1", 1, rkUtils::rgb(25, 51, 76)},
        // Fewer than six words: not a header, but depth and colour change.
        {"Fault 1 50 100 0", false, 7, "kept", 0, rkUtils::rgb(2, 127, 255)},
    };
    imp3DIReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        int horizon = 7, depth = 9, colour = 5;
        std::string name = "kept";
        EXPECT_EQ(reader.parseHeader(c.line, horizon, name, depth, colour), c.header);
        EXPECT_EQ(horizon, c.horizon);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(depth, c.depth);
        EXPECT_EQ(colour, c.colour);
    }
}

TEST(Imp3DIReader, PointsFollowTheLastHeader)
{
    ThreeDIRun run;
    ASSERT_TRUE(run.read("Horizon Top Chalk depth 100 50 0 1\n"
                         "1250.5 2000 1\n"
                         "1300 2010 0\n"
                         "\n"
                         "H ignored header 0 0 0 0 0\n"
                         "fault F1 time 0 100 0 1\n"
                         "10 -5 0.5 1 0 0 0\n"
                         "20 -6 0.5 0 0 0 0\n"
                         "30 -7 0.5 1 0 0 0\n"));
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "Top Chalk");
    EXPECT_EQ(lines[0].colour, rkUtils::rgb(255, 127, 0));
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    // Depths are negated; the section lies in y = 0.
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].x, 1250.5);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].y, 0.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].z, -2000.0);
    // Only the second of two headers in a row names the next line; a fault
    // uses the seven-number layout and keeps its times.
    EXPECT_EQ(lines[1].name, "F1");
    EXPECT_EQ(lines[1].colour, rkUtils::rgb(0, 255, 0));
    ASSERT_EQ(lines[1].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].z, -6.0);
    EXPECT_EQ(lines[2].vertices.size(), 1u);
    // The last line is finished at the end of the read.
    EXPECT_EQ(run.builder.calls.back(), "finishObj");
    EXPECT_EQ(run.builder.getErrorString(), "");
}

// A point line whose numbers cannot all be read adds no vertex (a header
// letter line that is no header included), and is reported once.
TEST(Imp3DIReader, UnreadablePointLinesAddNothing)
{
    ThreeDIRun run;
    ASSERT_TRUE(run.read("Horizon A depth 0 0 0 0\n"
                         "1 2 1\n"
                         "3 four 0\n"
                         "Fault line\n"
                         "5 6\n"
                         "7 8 0\n"));
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_EQ(run.builder.getErrorString(),
        "\"section.3di\", line 3: 3 line(s) are neither a header nor a point line whose numbers can be read, "
        "and added nothing (this is the first).\n");
}

TEST(Imp3DIReader, FileTypeAndCopies)
{
    TempFiles files;
    imp3DIReader reader;
    EXPECT_TRUE(reader.queryFileType(files.path("missing.3di")));
    EXPECT_FALSE(reader.queryFileType(files.path("missing.txt")));
    EXPECT_TRUE(reader.queryFileType(files.write("present.txt", "x")));

    // Header values persist and are copied.
    FullRecordingBuilder builder;
    reader.attachFile(files.write("a.3di", "Horizon Base depth 0 100 0 1\n"));
    ASSERT_TRUE(reader.readWithCancel(&builder, nullptr));
    std::unique_ptr<impReader> copy(reader.clone());
    auto* copied = dynamic_cast<imp3DIReader*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->name(), "Base");
    EXPECT_EQ(copied->depth(), 1);
    EXPECT_STREQ(copied->className(), "imp3DIReader");

    EXPECT_FALSE(reader.attachFile(files.path("gone.txt")));
}

TEST(Imp3DIReader, OverlongLineStopsTheRead)
{
    ThreeDIRun run;
    EXPECT_FALSE(run.read("Horizon A depth 0 0 0 0\n1 2 1\n" + std::string(2000, '7') + "\n3 4 0\n"));
    EXPECT_NE(run.builder.getErrorString().find("line 3"), std::string::npos) << run.builder.getErrorString();
    ASSERT_EQ(run.lines().size(), 1u);
}

} // namespace
