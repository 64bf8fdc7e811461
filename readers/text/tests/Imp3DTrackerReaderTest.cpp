#include "readers/text/imp3DTrackerReader.h"

#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::TempFiles;

namespace {

struct TrackerRun
{
    TempFiles files;
    FullRecordingBuilder builder;
    imp3DTrackerReader reader;

    bool read(const std::string& text, CancelHook* hook = nullptr, const std::string& name = "tracks.v1.txt")
    {
        reader.attachFile(files.write(name, text));
        return reader.readWithCancel(&builder, hook);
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

std::string block(const std::string& tracked, const std::string& colour, int count, const std::string& points)
{
    return tracked + "\n" + "Line colour " + colour + "\n" + "Number of points " + std::to_string(count)
        + "\n" + "1 2 3\n" + points;
}

TEST(Imp3DTrackerReader, BlocksBecomeNamedColouredLinesInTheFileGroup)
{
    TrackerRun run;
    ASSERT_TRUE(run.read("Model name Survey\n"
        + block("Tracked line no", "00FF00", 3, "1 1\n\n9 9 9\n") // missing z, then an early end
        + block("Tracked line no Fault1", "0xFF0000", 2, "10 20 -30\n11.5 21 -31\n")
        + "unknown words are passed over\n\t \t\n"
        + block("Tracked line no Top", "FF-00", 0, "")));
    ASSERT_FALSE(run.builder.objects.empty());
    EXPECT_EQ(run.builder.objects[0].kind, "group");
    // The "Model" line renames the file's group ("tracks" before).
    EXPECT_EQ(run.builder.objects[0].name, "Survey");
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), 3u);
    // Three words: the name of the "Model" line; the line after the count
    // line is passed over even though it holds three numbers.
    EXPECT_EQ(lines[0].name, "Survey");
    EXPECT_EQ(lines[0].colour, 0x00FF00);
    ASSERT_EQ(lines[0].vertices.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].z, 0.0);
    EXPECT_EQ(lines[1].name, "Fault1");
    EXPECT_EQ(lines[1].colour, 0xFF0000);
    ASSERT_EQ(lines[1].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].x, 11.5);
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].z, -31.0);
    // A colour word with another character gives 0; no points, still a line.
    EXPECT_EQ(lines[2].name, "Top");
    EXPECT_EQ(lines[2].colour, 0);
    EXPECT_TRUE(lines[2].vertices.empty());
    EXPECT_EQ(run.builder.getErrorString(), "");
}

TEST(Imp3DTrackerReader, UnitLines)
{
    struct Case
    {
        const char* line;
        int xy, z, policy;
    } cases[] = {
        {"Units: FEET", 2, 2, 64},
        {"Units: INCHES FEET Depth", 0, 2, 128},
        {"Units: INCHES FEET depth", 0, 2, 64},
        {"Units: FURLONGS", 1, 1, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TrackerRun run;
        ASSERT_TRUE(run.read(std::string(c.line) + "\n" + block("Tracked a b", "0", 0, "")));
        EXPECT_EQ(run.builder.getXUnits(), c.xy);
        EXPECT_EQ(run.builder.getYUnits(), c.xy);
        EXPECT_EQ(run.builder.getZUnits(), c.z);
        EXPECT_EQ(run.builder.getZPolicy(), c.policy);
    }
}

TEST(Imp3DTrackerReader, FilesThatDoNotReadWhole)
{
    {
        TrackerRun run;
        EXPECT_FALSE(run.read("Model a b\nUnits: FEET\n"));
        EXPECT_TRUE(run.lines().empty());
        EXPECT_NE(run.builder.getErrorString().find("no \"Tracked\" block"), std::string::npos);
    }
    {
        // Nine empty lines between blocks pass; ten end the read.
        TrackerRun run;
        EXPECT_TRUE(run.read(block("Tracked a b c", "0", 0, "") + std::string(9, '\n') + block("Tracked a b d", "0", 0, "")));
        EXPECT_EQ(run.lines().size(), 2u);
        TrackerRun ten;
        EXPECT_FALSE(ten.read(block("Tracked a b c", "0", 0, "") + std::string(10, '\n') + block("Tracked a b d", "0", 0, "")));
        EXPECT_EQ(ten.lines().size(), 1u);
        EXPECT_NE(ten.builder.getErrorString().find("ten empty lines"), std::string::npos);
    }
    {
        // An over-long line stops the read with a message instead of
        // reading every later line as empty.
        TrackerRun run;
        EXPECT_FALSE(run.read(block("Tracked a b c", "0", 1, "1 2 3\n") + std::string(1500, 'x') + "\n"
            + block("Tracked a b d", "0", 0, "")));
        EXPECT_EQ(run.lines().size(), 1u);
        EXPECT_NE(run.builder.getErrorString().find("line 6"), std::string::npos) << run.builder.getErrorString();
    }
    {
        // A point line holding a word that is no number adds nothing, and is
        // reported; the lines after it are read.
        TrackerRun run;
        EXPECT_TRUE(run.read(block("Tracked a b c", "0", 3, "1 2 3\n4 five 6\n7 8 9\n")));
        ASSERT_EQ(run.lines().size(), 1u);
        EXPECT_EQ(run.lines()[0].vertices.size(), 2u);
        EXPECT_EQ(run.builder.getErrorString(),
            "\"tracks.v1.txt\", line 6: 1 point line(s) hold a word that is no number and were skipped "
            "(this is the first).\n");
    }
    {
        TrackerRun run;
        run.reader.attachFile(run.files.path("missing.txt"));
        EXPECT_FALSE(run.reader.readWithCancel(&run.builder, nullptr));
        EXPECT_TRUE(run.builder.objects.empty());
    }
}

TEST(Imp3DTrackerReader, CancelAndProgressCountTheOuterLines)
{
    std::string text;
    for (int i = 0; i < 250; ++i)
        text += "filler\n";
    text += block("Tracked a b c", "0", 0, "");
    TrackerRun run;
    HookRecorder recorder;
    CancelHook hook = recorder.hook();
    EXPECT_TRUE(run.read(text, &hook));
    EXPECT_EQ(recorder.progress.size(), 2u);

    TrackerRun cancelled;
    HookRecorder stopper;
    stopper.cancelAt = 1;
    CancelHook stop = stopper.hook();
    EXPECT_FALSE(cancelled.read(text, &stop));
    EXPECT_TRUE(cancelled.lines().empty());
}

TEST(Imp3DTrackerReader, CloneIsAFreshReader)
{
    imp3DTrackerReader reader;
    reader.attachFile("/some/file.txt");
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "imp3DTrackerReader");
    EXPECT_EQ(copy->getDataReaderPtr()->fileName(), "");
}

} // namespace
