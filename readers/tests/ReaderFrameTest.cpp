#include "readers/CancelHook.h"
#include "readers/text/impLineReader.h"
#include "readers/impOptions.h"
#include "readers/impReaderFrame.h"
#include "readers/tests/ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using readertest::HookRecorder;
using readertest::ReaderTestBuilder;
using readertest::TempFiles;

namespace {

std::string numberedLines(int count, const std::string& ending = "\n")
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + ending;
    return text;
}

// Reads every line through next() and returns them; stops at anything but Line.
std::vector<std::string> readAll(impLineReader& lines, impLineReader::Step& last)
{
    std::vector<std::string> result;
    while ((last = lines.next()) == impLineReader::Line)
        result.push_back(lines.line());
    return result;
}

} // namespace

// ---- Cancel hook -----------------------------------------------------------

TEST(CancelHook, WithoutCallbacksItNeverCancelsAndIgnoresProgress)
{
    const CancelHook hook;
    EXPECT_FALSE(hook.isCancelled());
    hook.progress(50.0);
}

TEST(CancelHook, CancelHoldsWhateverTheCallbackSays)
{
    HookRecorder recorder;
    CancelHook hook = recorder.hook();
    EXPECT_FALSE(hook.isCancelled());
    hook.cancel();
    EXPECT_TRUE(hook.isCancelled());
    EXPECT_TRUE(hook.isCancelled());
}

TEST(CancelHook, TheCallbacksAnswerIsAskedAnewEachTime)
{
    // True at the first question only.
    const auto onceTrue = [](void* data) {
        int& asked = *static_cast<int*>(data);
        return ++asked == 1;
    };
    int asked = 0;
    CancelHook hook(onceTrue, &asked);
    EXPECT_TRUE(hook.isCancelled());
    EXPECT_FALSE(hook.isCancelled());
    EXPECT_EQ(asked, 2);

    HookRecorder recorder;
    CancelHook reporting;
    reporting.setProgressCallback(&HookRecorder::report);
    reporting.setData(&recorder);
    reporting.progress(12.5);
    EXPECT_EQ(recorder.progress, std::vector<double> {12.5});
}

// ---- Line source -------------------------------------------------------------

TEST(ImpLineReader, HandsOutEveryLineWhateverTheFileEndsWith)
{
    TempFiles files;
    ASSERT_TRUE(files.valid());
    const struct
    {
        const char* name;
        std::string bytes;
        std::vector<std::string> expected;
    } cases[] = {
        {"final line end", "a\nb\n", {"a", "b"}},
        {"no final line end", "a\nb", {"a", "b"}},
        {"carriage returns", "a  \r\nb\r\n", {"a", "b"}},
        {"empty lines kept", "\n\na\n", {"", "", "a"}},
        {"leading blanks kept", "  a\n", {"  a"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        const std::string path = files.write("lines.txt", c.bytes);
        impLineReader lines;
        ASSERT_TRUE(lines.open(path, static_cast<std::int64_t>(c.bytes.size())));
        impLineReader::Step last = impLineReader::Line;
        EXPECT_EQ(readAll(lines, last), c.expected) << c.name;
        EXPECT_EQ(last, impLineReader::End) << c.name;
        EXPECT_EQ(lines.lineNumber(), static_cast<int>(c.expected.size())) << c.name;
    }
}

TEST(ImpLineReader, TheTwoLineFormsTrimAsTheirBuffersDo)
{
    TempFiles files;
    const std::string path = files.write("forms.txt", "x \"y\"\t\r\n");
    impLineReader fixed(nullptr, impLineReader::FixedBuffer);
    ASSERT_TRUE(fixed.open(path, 0));
    ASSERT_EQ(fixed.next(), impLineReader::Line);
    // Only spaces are trimmed from a buffer line: the tab stays.
    EXPECT_EQ(fixed.line(), "x \"y\"\t");

    impLineReader anyLength(nullptr, impLineReader::AnyLength);
    ASSERT_TRUE(anyLength.open(path, 0));
    ASSERT_EQ(anyLength.next(), impLineReader::Line);
    EXPECT_EQ(anyLength.line(), "x \"y");
}

TEST(ImpLineReader, AnOverlongLineIsCutAndThenStopsTheReading)
{
    TempFiles files;
    const std::string longLine(1500, 'x');
    const struct
    {
        std::string bytes;
        int longLineNumber;
    } cases[] = {
        {"first\n" + longLine + "\nthird\n", 2},
        {longLine, 1},
    };
    for (const auto& c : cases) {
        const std::string path = files.write("long.txt", c.bytes);
        impLineReader lines;
        ASSERT_TRUE(lines.open(path, static_cast<std::int64_t>(c.bytes.size())));
        for (int i = 1; i < c.longLineNumber; ++i)
            ASSERT_EQ(lines.next(), impLineReader::Line);
        ASSERT_EQ(lines.next(), impLineReader::Line);
        EXPECT_TRUE(lines.truncated());
        EXPECT_EQ(lines.line(), std::string(1023, 'x'));
        EXPECT_EQ(lines.next(), impLineReader::Failed);
        EXPECT_EQ(lines.next(), impLineReader::Failed);
        EXPECT_EQ(lines.failureText(),
            "\"long.txt\", line " + std::to_string(c.longLineNumber)
                + ": the line is longer than 1023 characters; reading stopped there.");
    }

    // A line of exactly 1023 characters still fits; any length fits the other form.
    const std::string path = files.write("fits.txt", std::string(1023, 'y') + "\n" + longLine + "\n");
    impLineReader fixed;
    ASSERT_TRUE(fixed.open(path, 0));
    ASSERT_EQ(fixed.next(), impLineReader::Line);
    EXPECT_FALSE(fixed.truncated());
    impLineReader anyLength(nullptr, impLineReader::AnyLength);
    ASSERT_TRUE(anyLength.open(path, 0));
    impLineReader::Step last = impLineReader::Line;
    const std::vector<std::string> all = readAll(anyLength, last);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], longLine);
    EXPECT_EQ(last, impLineReader::End);
}

TEST(ImpLineReader, CountsEmptyLinesInARow)
{
    TempFiles files;
    const std::string path = files.write("empty.txt", "a\n\n\nb\n" + std::string(10, '\n') + "c\n");
    impLineReader lines;
    ASSERT_TRUE(lines.open(path, 0));
    std::vector<int> counts;
    int limitAt = 0;
    while (lines.next() == impLineReader::Line) {
        counts.push_back(lines.emptyLines());
        if (lines.emptyLineLimitReached() && limitAt == 0)
            limitAt = lines.lineNumber();
    }
    EXPECT_EQ(counts, (std::vector<int> {0, 1, 2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    EXPECT_EQ(limitAt, 14);
}

TEST(ImpLineReader, OpensNeitherMissingFilesNorFolders)
{
    TempFiles files;
    impLineReader lines;
    EXPECT_FALSE(lines.open(files.path("missing.txt"), 0));
    EXPECT_FALSE(lines.open(files.path(""), 0));
    EXPECT_FALSE(lines.open("", 0));
    EXPECT_EQ(lines.next(), impLineReader::End);
}

TEST(ImpLineReader, ConsultsTheHookBeforeEveryHundredthLine)
{
    TempFiles files;
    const struct
    {
        int lineCount;
        std::size_t checks;
    } cases[] = {{99, 0}, {100, 1}, {250, 2}};
    for (const auto& c : cases) {
        const std::string text = numberedLines(c.lineCount);
        const std::string path = files.write("counted.txt", text);
        HookRecorder recorder;
        CancelHook hook = recorder.hook();
        impLineReader lines(&hook);
        ASSERT_TRUE(lines.open(path, static_cast<std::int64_t>(text.size())));
        impLineReader::Step last = impLineReader::Line;
        EXPECT_EQ(readAll(lines, last).size(), static_cast<std::size_t>(c.lineCount));
        EXPECT_EQ(recorder.progress.size(), c.checks) << c.lineCount;
        EXPECT_EQ(recorder.cancelQuestions, static_cast<int>(c.checks)) << c.lineCount;
    }

    // The percentage is the read position before the hundredth line.
    const std::string text = numberedLines(250);
    const std::string path = files.write("counted.txt", text);
    const std::string before100 = numberedLines(99);
    const std::string before200 = numberedLines(199);
    HookRecorder recorder;
    CancelHook hook = recorder.hook();
    impLineReader lines(&hook);
    ASSERT_TRUE(lines.open(path, static_cast<std::int64_t>(text.size())));
    impLineReader::Step last = impLineReader::Line;
    readAll(lines, last);
    ASSERT_EQ(recorder.progress.size(), 2u);
    // Exact ratios of byte counts; 1e-9 allows for the division only.
    EXPECT_NEAR(recorder.progress[0], 100.0 * before100.size() / text.size(), 1e-9);
    EXPECT_NEAR(recorder.progress[1], 100.0 * before200.size() / text.size(), 1e-9);
}

TEST(ImpLineReader, ACancelStopsAtTheNextCheckAndReadsNoFurtherLine)
{
    TempFiles files;
    const std::string text = numberedLines(350);
    const std::string path = files.write("cancel.txt", text);
    HookRecorder recorder;
    recorder.cancelAt = 2;
    CancelHook hook = recorder.hook();
    impLineReader lines(&hook);
    ASSERT_TRUE(lines.open(path, static_cast<std::int64_t>(text.size())));
    impLineReader::Step last = impLineReader::Line;
    EXPECT_EQ(readAll(lines, last).size(), 199u);
    EXPECT_EQ(last, impLineReader::Cancelled);
    EXPECT_EQ(recorder.progress.size(), 1u);
}

TEST(ImpLineReader, TwoPassesShareTheProgressRange)
{
    TempFiles files;
    const std::string text = numberedLines(100, "\n");
    const std::string path = files.write("passes.txt", text);
    const double firstCheck = 100.0 * numberedLines(99).size() / text.size();
    HookRecorder recorder;
    CancelHook hook = recorder.hook();
    for (int pass = 0; pass < 2; ++pass) {
        impLineReader lines(&hook);
        ASSERT_TRUE(lines.open(path, static_cast<std::int64_t>(text.size())));
        lines.setPass(pass, 2);
        impLineReader::Step last = impLineReader::Line;
        readAll(lines, last);
    }
    ASSERT_EQ(recorder.progress.size(), 2u);
    EXPECT_NEAR(recorder.progress[0], firstCheck / 2.0, 1e-9);
    EXPECT_NEAR(recorder.progress[1], 50.0 + firstCheck / 2.0, 1e-9);
}

TEST(ImpLineReader, ReportsCharactersAndShareRead)
{
    TempFiles files;
    const std::string text = "abc\r\nde\n";
    const std::string path = files.write("share.txt", text);
    impLineReader lines;
    ASSERT_TRUE(lines.open(path, static_cast<std::int64_t>(text.size())));
    EXPECT_EQ(lines.percentRead(), 0);
    ASSERT_EQ(lines.next(), impLineReader::Line);
    EXPECT_EQ(lines.charactersRead(), 3);
    EXPECT_EQ(lines.percentRead(), 5 * 100 / 8);
    ASSERT_EQ(lines.next(), impLineReader::Line);
    EXPECT_EQ(lines.charactersRead(), 5);
    EXPECT_EQ(lines.next(), impLineReader::End);
    EXPECT_EQ(lines.percentRead(), 100);

    // Without a length there is no share to report.
    impLineReader unknown;
    ASSERT_TRUE(unknown.open(path, 0));
    unknown.next();
    EXPECT_EQ(unknown.percentRead(), 0);
}

// ---- Shared steps on the builder ----------------------------------------------

TEST(ImpReaderFrame, NewGroupStartsTheObjectThatTheModeAsksFor)
{
    const struct
    {
        int mode;
        const char* kind;
    } cases[] = {{1, "cloud"}, {2, "group"}, {3, "surface"}, {4, nullptr}, {0, nullptr}};
    for (const auto& c : cases) {
        ReaderTestBuilder builder;
        impOptions options;
        options.mode = c.mode;
        const int handle = impReaderFrame::newGroup(options, builder);
        if (c.kind == nullptr) {
            EXPECT_EQ(handle, -1) << c.mode;
            EXPECT_TRUE(builder.calls.empty()) << c.mode;
        } else {
            ASSERT_EQ(builder.objects.size(), 1u) << c.mode;
            EXPECT_EQ(builder.objects[0].kind, c.kind);
            EXPECT_EQ(handle, builder.objects[0].handle);
        }
    }
}

TEST(ImpReaderFrame, EntryRestoresAndFinishesTheCurrentObjectWhateverTheRoutineAnswers)
{
    for (bool answer : {true, false}) {
        ReaderTestBuilder builder;
        const int outer = builder.newGroup();
        builder.calls.clear();
        const bool result = impReaderFrame::runEntry(builder, [&] {
            builder.newLine();
            return answer;
        });
        EXPECT_EQ(result, answer);
        EXPECT_EQ(builder.calls,
            (std::vector<std::string> {
                "finishObj", "newLine -> 2", "setCurrentObject " + std::to_string(outer), "finishObj"}));
    }
}

TEST(ImpReaderFrame, NamedGroupsAreMadeOnceAndFinishedInNameOrderBeforeTheTopGroup)
{
    ReaderTestBuilder builder;
    const int top = impReaderFrame::startTopGroup(builder, "faults");
    std::map<std::string, int> groups;
    const int f2 = impReaderFrame::enterNamedGroup(builder, groups, top, "F2");
    builder.newLine();
    impReaderFrame::finishUnlessCurrent(builder, f2);
    const int f1 = impReaderFrame::enterNamedGroup(builder, groups, top, "F1");
    EXPECT_EQ(impReaderFrame::enterNamedGroup(builder, groups, top, "F2"), f2);
    EXPECT_EQ(groups.size(), 2u);
    builder.calls.clear();
    impReaderFrame::finishGroups(builder, groups, top);
    EXPECT_EQ(builder.calls,
        (std::vector<std::string> {"setCurrentObject " + std::to_string(f1), "finishObj",
            "setCurrentObject " + std::to_string(f2), "finishObj", "setCurrentObject " + std::to_string(top),
            "finishObj"}));
    ASSERT_EQ(builder.ofKind("group").size(), 3u);
    EXPECT_EQ(builder.ofKind("group")[1].name, "F2");
}

TEST(ImpReaderFrame, FinishUnlessCurrentLeavesTheStartingGroupOpen)
{
    ReaderTestBuilder builder;
    const int top = impReaderFrame::startTopGroup(builder, "top");
    builder.calls.clear();
    impReaderFrame::finishUnlessCurrent(builder, top);
    EXPECT_TRUE(builder.calls.empty());
    builder.newLine();
    builder.calls.clear();
    impReaderFrame::finishUnlessCurrent(builder, top);
    EXPECT_EQ(builder.calls, std::vector<std::string> {"finishObj"});
}

TEST(ImpReaderFrame, MessagesNameTheFileWithoutItsFolders)
{
    EXPECT_EQ(
        impReaderFrame::fileMessage("/data/nav/line 7.p190", "no records."), "\"line 7.p190\": no records.");
    EXPECT_EQ(
        impReaderFrame::lineMessage("C:\\nav\\a.p190", 12, "too long."), "\"a.p190\", line 12: too long.");
}
