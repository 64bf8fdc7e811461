// What every grid reader owes a file it cannot fully read: an empty file,
// bytes that are no text of its format, a file cut at any byte and a file
// with another kind of line end each give a correct result or a message in
// the builder's error string, never silent success with wrong or missing
// data.

#include "readers/grids/impCps3Reader.h"
#include "readers/grids/impEarthVisionReader.h"
#include "readers/grids/impPetrelReader.h"
#include "readers/grids/impSurferReader.h"
#include "readers/grids/impZmapReader.h"

#include "readers/tests/GridReaderTestSupport.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using readertest::GridTestBuilder;
using readertest::TempFiles;

namespace {

std::string fixtureText(const char* name)
{
    std::ifstream in(quarex_test::dataPath(QString::fromLatin1(name)).toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Read
{
    GridTestBuilder builder;
    bool result = false;
};

// A reader of the family, made fresh for every read, with the options that
// make grids (mode 0).
struct Format
{
    const char* name;
    // Extension of the files written for it.
    const char* extension;
    std::function<std::unique_ptr<impDataReader>()> make;
};

template<typename R>
std::unique_ptr<impDataReader> makeReader()
{
    auto reader = std::make_unique<R>();
    impOptions options;
    options.mode = 0;
    reader->setOptions(options);
    return reader;
}

const Format formats[] = {
    {"ZMap", "zmap", makeReader<impZmapReader>},
    {"CPS-3", "cps", makeReader<impCps3Reader>},
    {"Surfer", "grd", makeReader<impSurferReader>},
    {"EarthVision", "dat", makeReader<impEarthVisionReader>},
    {"Petrel", "dat", makeReader<impPetrelReader>},
};

std::unique_ptr<Read> readText(const Format& format, TempFiles& files, const std::string& text)
{
    auto read = std::make_unique<Read>();
    const std::unique_ptr<impDataReader> reader = format.make();
    reader->attachFile(files.write(std::string("file.") + format.extension, text));
    read->result = reader->readWithCancel(&read->builder, nullptr);
    return read;
}

// A CPS-3 grid of 3 columns and 2 rows, written as the format's writers do.
const char* const cps3Grid = "FSASCI 0 1 COMPUTED 0 1.0E30\n"
                             "FSATTR 0 0\n"
                             "FSLIMI 0 20 0 10 1 6\n"
                             "FSNROW 2 3\n"
                             "FSXINC 10 10\n"
                             "->Top\n"
                             "1.5 2.5 3.5\n"
                             "4.5 5.5 6.5\n";

struct Sample
{
    const Format& format;
    std::string text;
};

std::vector<Sample> samples()
{
    return {
        {formats[0], fixtureText("zmap/gdal-grid-5x7.zmap")},
        {formats[1], cps3Grid},
        {formats[2], fixtureText("surfer/gdal-grid-5x7.grd")},
        {formats[3], fixtureText("earthvision/grid-3x2.dat")},
        {formats[3], fixtureText("earthvision/points.dat")},
        {formats[3], fixtureText("earthvision/zones.dat")},
        {formats[4], fixtureText("petrel/fault-model.dat")},
    };
}

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

TEST(GridReadersRobustness, AnEmptyFileIsAnErrorWithAMessage)
{
    TempFiles files;
    for (const Format& format : formats) {
        const auto read = readText(format, files, "");
        EXPECT_FALSE(read->result) << format.name;
        EXPECT_NE(read->builder.getErrorString().find("the file is empty"), std::string::npos)
            << format.name << ": " << read->builder.getErrorString();
    }
}

TEST(GridReadersRobustness, RandomBytesGiveAMessage)
{
    TempFiles files;
    std::mt19937 random(20261218);
    for (int round = 0; round < 8; ++round) {
        std::string bytes(2048, '\0');
        for (char& c : bytes)
            c = char(random() & 0xff);
        // Half the rounds without NUL bytes, which a text reader may take
        // for lines of words.
        if (round % 2 == 1)
            for (char& c : bytes)
                if (c == '\0')
                    c = 'x';
        for (const Format& format : formats) {
            const auto read = readText(format, files, bytes);
            EXPECT_FALSE(read->builder.getErrorString().empty()) << format.name << " round " << round;
            EXPECT_TRUE(read->builder.callsStartingWith("newGrid").empty()) << format.name;
        }
    }
}

TEST(GridReadersRobustness, CarriageReturnAndCrLfLineEndsReadAsLineFeeds)
{
    TempFiles files;
    for (const Sample& sample : samples()) {
        const auto plain = readText(sample.format, files, sample.text);
        ASSERT_TRUE(plain->result) << sample.format.name;
        ASSERT_FALSE(plain->builder.objects.empty()) << sample.format.name;
        for (const char* lineEnd : {"\r", "\r\n"}) {
            std::string text;
            for (const char c : sample.text)
                if (c == '\n')
                    text += lineEnd;
                else
                    text += c;
            const auto read = readText(sample.format, files, text);
            EXPECT_EQ(read->result, plain->result) << sample.format.name;
            EXPECT_EQ(read->builder.calls, plain->builder.calls) << sample.format.name;
            EXPECT_EQ(read->builder.getErrorString(), plain->builder.getErrorString()) << sample.format.name;
        }
    }
}

// A file cut at any byte reads either with a message, or as if the cut
// line were not there (the line carried nothing, as a comment), or the cut
// fell inside the line's last word: a number that ends where the file ends
// may be complete, and nothing in the file can tell.
TEST(GridReadersRobustness, AFileCutAtAnyByteIsReadCorrectlyOrReported)
{
    TempFiles files;
    for (const Sample& sample : samples()) {
        const std::string& text = sample.text;
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            const std::string head = text.substr(0, cut);
            std::size_t lineStart = head.size();
            while (lineStart > 0 && !isLineEnd(head[lineStart - 1]))
                --lineStart;
            if (lineStart == head.size())
                continue;
            const auto read = readText(sample.format, files, head);
            if (!read->builder.getErrorString().empty())
                continue;
            std::size_t lineEnd = lineStart;
            while (lineEnd < text.size() && !isLineEnd(text[lineEnd]))
                ++lineEnd;
            const std::string partial = head.substr(lineStart);
            const std::string whole = text.substr(lineStart, lineEnd - lineStart);
            // A line of blanks is an empty line, cut or not.
            const std::size_t words = wordsOf(partial).size();
            if (words == 0 || words == wordsOf(whole).size())
                continue;
            const auto without = readText(sample.format, files, head.substr(0, lineStart));
            EXPECT_EQ(read->builder.calls, without->builder.calls)
                << sample.format.name << " cut at byte " << cut << " inside \"" << whole
                << "\" read silently as something else";
        }
    }
}

TEST(GridReadersRobustness, HeadersDeclaringMoreNodesThanTheFileHoldsAreRefused)
{
    TempFiles files;
    const struct
    {
        const Format& format;
        std::string text;
        const char* message;
    } cases[] = {
        {formats[0], "@G, GRID, 5\n15, 1E30, , 7, 1\n100000, 100000, 0, 10, 0, 20\n0, 0, 0\n@\n1 2\n",
            "more than the file can hold"},
        {formats[0], "@G, GRID, 5\n15, 1E30, , 7, 1\n3, 2, nan, 10, 0, 20\n0, 0, 0\n@\n1 2 3\n4 5 6\n",
            "finite"},
        {formats[0], "@G, GRID, 5\n15, 1E30, , 7, 1\n3, 2, 0, inf, 0, 20\n0, 0, 0\n@\n1 2 3\n4 5 6\n",
            "finite"},
        {formats[1], "FSASCI 0 1 C 0 1E30\nFSLIMI 0 1 0 1 0 1\nFSNROW 100000 100000\nFSXINC 1 1\n1 2\n",
            "more than the file can hold"},
        {formats[1], "FSASCI 0 1 C 0 1E30\nFSLIMI 0 1 0 1 0 1\nFSNROW 2 3\nFSXINC 1e308 1e999\n1 2\n",
            "finite"},
        {formats[2], "DSAA\n100000 100000\n0 1\n0 1\n0 1\n1 2\n", "more than the file can hold"},
        {formats[2], "DSAA\n3 2\n-1e308 1e308\n0 1\n0 1\n1 2 3\n4 5 6\n", "finite"},
        {formats[3],
            "# Type: scattered data\n# Grid_size: 3 x 2147483647\n# Grid_X_range: 0 to 1\n"
            "# Grid_Y_range: 0 to 1\n0 0 1 1 1\n",
            "more than the file can hold"},
    };
    for (const auto& c : cases) {
        const auto read = readText(c.format, files, c.text);
        EXPECT_FALSE(read->result) << c.format.name << ": " << c.text;
        EXPECT_TRUE(read->builder.callsStartingWith("newGrid").empty()) << c.format.name;
        EXPECT_NE(read->builder.getErrorString().find(c.message), std::string::npos)
            << c.format.name << ": " << read->builder.getErrorString();
    }
}

TEST(GridReadersRobustness, ASampleRatioLeavingFewerThanTwoNodesIsRefusedWithItsOwnMessage)
{
    TempFiles files;
    const std::string zmap = "@G, GRID, 5\n15, 1E30, , 7, 1\n3, 2, 0, 10, 0, 20\n0, 0, 0\n@\n1 2\n3 4\n5 6\n";
    const std::string surfer = "DSAA\n3 2\n0 20\n0 10\n1 6\n1 2 3\n4 5 6\n";
    for (const double ratio : {0.25, 0.0, -1.0}) {
        impOptions options;
        options.mode = 0;
        options.sampling = true;
        options.sampleRatio = ratio;
        const struct
        {
            const char* name;
            std::unique_ptr<impDataReader> reader;
            std::string text;
        } cases[] = {
            {"ZMap", std::make_unique<impZmapReader>(), zmap},
            {"CPS-3", std::make_unique<impCps3Reader>(), cps3Grid},
            {"Surfer", std::make_unique<impSurferReader>(), surfer},
        };
        for (const auto& c : cases) {
            c.reader->setOptions(options);
            c.reader->attachFile(files.write("sampled.dat", c.text));
            GridTestBuilder builder;
            EXPECT_FALSE(c.reader->readWithCancel(&builder, nullptr)) << c.name << " " << ratio;
            EXPECT_TRUE(builder.callsStartingWith("newSampledGrid").empty()) << c.name;
            const std::string& errors = builder.getErrorString();
            EXPECT_NE(errors.find("leaves fewer than two nodes"), std::string::npos) << c.name << ": " << errors;
            EXPECT_EQ(errors.find("Unable to allocate"), std::string::npos) << c.name;
        }
    }
}
