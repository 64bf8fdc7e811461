#include "readers/grids/impGridNumbers.h"
#include "readers/grids/impGridTextSource.h"

#include "readers/tests/ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using readertest::TempFiles;

namespace {

struct Line
{
    std::string text;
    bool ended;
    bool operator==(const Line& other) const { return text == other.text && ended == other.ended; }
};

std::vector<Line> linesOf(const std::string& path)
{
    impGridTextSource source;
    std::vector<Line> lines;
    if (!source.open(path, 0))
        return lines;
    while (source.next() == impGridTextSource::Line)
        lines.push_back({std::string(source.line()), source.lineEnded()});
    return lines;
}

} // namespace

TEST(GridTextSource, LinesEndAtAnyLineEndAndTellWhetherTheFileCutTheLast)
{
    TempFiles files;
    const std::vector<Line> expected
        = {{"a 1", true}, {"", true}, {"  b", true}, {"c", true}, {"d", false}};
    // Trailing blanks and tabs are cut, leading ones stay.
    for (const std::string& text : {std::string("a 1 \n\n  b\t\nc\r\nd"), std::string("a 1\r\r  b\rc\rd"),
             std::string("a 1\r\n\r\n  b\r\nc\nd")})
        EXPECT_EQ(linesOf(files.write("lines.txt", text)), expected) << text;
    // A final line end gives no extra empty line; an empty file no line.
    EXPECT_EQ(linesOf(files.write("end.txt", "x\n")), (std::vector<Line> {{"x", true}}));
    EXPECT_TRUE(linesOf(files.write("empty.txt", "")).empty());
    EXPECT_TRUE(impGridTextSource::isEmptyFile(files.path("empty.txt")));
    EXPECT_FALSE(impGridTextSource::isEmptyFile(files.path("end.txt")));
}

TEST(GridTextSource, LinesAcrossBlockBoundariesAndLongerThanABlockStayWhole)
{
    TempFiles files;
    // The source reads blocks of 256 KiB: put a CR LF across the first
    // boundary, then a line of a megabyte.
    const std::size_t block = std::size_t(1) << 18;
    std::string first(block - 1, 'x');
    const std::string longLine(std::size_t(1) << 20, 'y');
    const std::string text = first + "\r\n" + longLine + "\nz\n";
    const std::vector<Line> lines = linesOf(files.write("blocks.txt", text));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text.size(), first.size());
    EXPECT_EQ(lines[1].text, longLine);
    EXPECT_EQ(lines[2].text, "z");
}

TEST(GridTextSource, NulBytesAndLinesOverTheLimitStopWithAMessage)
{
    TempFiles files;
    impGridTextSource source;
    ASSERT_TRUE(source.open(files.write("nul.txt", std::string("1 2\n3\0 4\n", 9)), 9));
    EXPECT_EQ(source.next(), impGridTextSource::Line);
    EXPECT_EQ(source.next(), impGridTextSource::Failed);
    EXPECT_NE(source.failureText().find("line 2"), std::string::npos) << source.failureText();
    EXPECT_EQ(source.next(), impGridTextSource::Failed);

    source.setLineLimit(10);
    ASSERT_TRUE(source.open(files.write("long.txt", "short\n" + std::string(11, 'a') + "\n"), 0));
    EXPECT_EQ(source.next(), impGridTextSource::Line);
    EXPECT_EQ(source.next(), impGridTextSource::Failed);
    EXPECT_NE(source.failureText().find("longer than 10"), std::string::npos) << source.failureText();

    EXPECT_FALSE(source.open(files.path("missing.txt"), 0));
    EXPECT_FALSE(source.open(files.path(""), 0));
}

TEST(GridNumbers, WholeFiniteWordsInTheCLocale)
{
    const struct
    {
        const char* word;
        bool number;
        double value;
    } cases[] = {{"12.5", true, 12.5}, {"-0.25", true, -0.25}, {"+3", true, 3.0}, {"1E+30", true, 1e30},
        {"1.70141e+38", true, 1.70141e38}, {".5", true, 0.5}, {"7.", true, 7.0}, {"12.5x", false, 0},
        {"1,5", false, 0}, {"nan", false, 0}, {"-inf", false, 0}, {"1e999", false, 0}, {"+-1", false, 0},
        {"", false, 0}, {"x", false, 0}};
    for (const auto& c : cases) {
        double value = -1.0;
        EXPECT_EQ(impGridNumbers::toDouble(c.word, value), c.number) << c.word;
        if (c.number)
            EXPECT_DOUBLE_EQ(value, c.value) << c.word;
        else
            EXPECT_EQ(value, -1.0) << c.word << " must leave the value alone";
    }
    int count = 0;
    EXPECT_TRUE(impGridNumbers::toInt("3.0", count));
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(impGridNumbers::toInt("2.5", count));
    EXPECT_FALSE(impGridNumbers::toInt("3000000000", count));

    std::string_view rest = " \t a  bb\tc ";
    std::string_view word;
    std::vector<std::string> words;
    while (impGridNumbers::nextWord(rest, word))
        words.emplace_back(word);
    EXPECT_EQ(words, (std::vector<std::string> {"a", "bb", "c"}));
}
