#include "readers/text/impLasReader.h"

#include "base/core/rkUtils.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::TempFiles;

namespace {

struct LasRun
{
    TempFiles files;
    FullRecordingBuilder builder;
    impLasReader reader;

    bool read(const std::string& text, CancelHook* hook = nullptr)
    {
        reader.attachFile(files.write("contours.v2.txt", text));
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

TEST(ImpLasReader, PolylinesAreSeparatedByEnd)
{
    LasRun run;
    ASSERT_TRUE(run.read("Contours of the top\n"
                         "1 2\n"
                         "  3.5   4 ignored words\n"
                         "5 6\n"
                         "END\n"
                         "second\n" // a name line, not a point
                         "7 8\n"
                         "END\n"
                         "\n" // an empty line after END: the points continue the line before
                         "9 10\n"
                         "END\n"
                         "END\n"
                         "11 12\n")); // never read
    ASSERT_FALSE(run.builder.objects.empty());
    EXPECT_EQ(run.builder.objects[0].kind, "group");
    EXPECT_EQ(run.builder.objects[0].name, "contours");
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, "l-1");
    EXPECT_EQ(lines[0].colour, RGB_WHITE);
    ASSERT_EQ(lines[0].vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].x, 3.5);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].z, 0.0);
    EXPECT_EQ(lines[1].name, "l-2");
    ASSERT_EQ(lines[1].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[1].vertices[1].y, 10.0);
    EXPECT_EQ(run.builder.getErrorString(), "");
}

// Lines whose numbers cannot be read add no point at (0, 0): they are
// passed over and reported once.
TEST(ImpLasReader, LinesWithoutTwoNumbersAddNoPoint)
{
    LasRun run;
    ASSERT_TRUE(run.read("title\n1 2\nx y\n3\n4,5 6\n7 8\n"));
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].vertices[1].x, 7.0);
    EXPECT_EQ(run.builder.getErrorString(),
        "\"contours.v2.txt\", line 3: 3 line(s) do not begin with two numbers and added no point (this is the "
        "first).\n");
}

TEST(ImpLasReader, FilesThatDoNotReadWhole)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool result;
        std::size_t lines;
        const char* message;
    } cases[] = {
        {"title only", "title\n", false, 0, "no point line"},
        {"empty file", "", false, 0, "the first line"},
        {"END as title", "END\n1 2\n", false, 0, "the first line"},
        {"a point as title is lost", "1 2\n3 4\n", true, 1, ""},
        {"nine empty lines", "t\n1 2\n" + std::string(9, '\n') + "3 4\n", true, 1, ""},
        {"ten empty lines", "t\n1 2\n" + std::string(10, '\n') + "3 4\n", false, 1, "ten empty lines"},
        {"over-long line", "t\n1 2\n" + std::string(1100, '1') + "\n3 4\n", false, 1, "line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LasRun run;
        EXPECT_EQ(run.read(c.text), c.result);
        EXPECT_EQ(run.lines().size(), c.lines);
        EXPECT_NE(run.builder.getErrorString().find(c.message), std::string::npos) << run.builder.getErrorString();
    }
    LasRun missing;
    missing.reader.attachFile(missing.files.path("missing.txt"));
    EXPECT_FALSE(missing.reader.readWithCancel(&missing.builder, nullptr));
    EXPECT_TRUE(missing.builder.objects.empty());
}

TEST(ImpLasReader, CancelKeepsThePolylinesBuilt)
{
    std::string text = "title\n";
    for (int i = 0; i < 250; ++i)
        text += std::to_string(i) + " 0\n";
    LasRun run;
    HookRecorder recorder;
    recorder.cancelAt = 2;
    CancelHook hook = recorder.hook();
    EXPECT_FALSE(run.read(text, &hook));
    ASSERT_EQ(run.lines().size(), 1u);
    // The second check comes before the 200th point line.
    EXPECT_EQ(run.lines()[0].vertices.size(), 199u);
    // The frame finishes what was under construction.
    EXPECT_EQ(run.builder.calls.back(), "finishObj");

    std::unique_ptr<impReader> copy(run.reader.clone());
    EXPECT_STREQ(copy->className(), "impLasReader");
    EXPECT_EQ(copy->getDataReaderPtr()->fileName(), "");
}

} // namespace
