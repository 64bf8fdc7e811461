#include "utilities/OptArgvIter.h"
#include "utilities/OptIstreamIter.h"
#include "utilities/OptStrTokIter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace nquarex::utilities;

namespace {

// Every argument the source still gives, through operator().
std::vector<std::string> drain(OptIter& source)
{
    std::vector<std::string> arguments;
    while (const char* argument = source())
        arguments.push_back(argument);
    return arguments;
}

} // namespace

TEST(OptionSources, ArgumentVectorEndsAtNullOrAtTheCount)
{
    const char* argv[] = {"a", "b", nullptr, "c"};
    OptArgvIter all(argv);
    EXPECT_EQ(drain(all), (std::vector<std::string> {"a", "b"}));
    EXPECT_EQ(all.curr(), nullptr);
    const int end = all.index();
    all.next();
    EXPECT_EQ(all.index(), end);

    all.rewind();
    EXPECT_EQ(all.index(), 0);
    EXPECT_STREQ(all.curr(), "a");

    OptArgvIter counted(1, argv);
    EXPECT_EQ(drain(counted), std::vector<std::string> {"a"});
    OptArgvIter beyondNull(4, argv);
    EXPECT_EQ(drain(beyondNull), (std::vector<std::string> {"a", "b"}));
}

TEST(OptionSources, TokensOfATextSplitAtTheDelimiters)
{
    OptStrTokIter blanks(" \t\n ");
    EXPECT_EQ(blanks.curr(), nullptr);
    blanks.next();
    EXPECT_EQ(blanks(), nullptr);

    const char* text = "  -H  --no-rr\tfile ";
    OptStrTokIter tokens(text);
    EXPECT_EQ(drain(tokens), (std::vector<std::string> {"-H", "--no-rr", "file"}));
    tokens.rewind();
    EXPECT_STREQ(tokens.curr(), "-H");

    // Two sources over one text keep their own places.
    OptStrTokIter first(text);
    OptStrTokIter second(text);
    first.next();
    EXPECT_STREQ(first.curr(), "--no-rr");
    EXPECT_STREQ(second.curr(), "-H");
}

TEST(OptionSources, NewDelimitersSplitTheRestOfTheText)
{
    OptStrTokIter tokens("a b,c d", nullptr);
    EXPECT_STREQ(tokens.curr(), "a");
    tokens.delimiters(",");
    EXPECT_STREQ(tokens.delimiters(), ",");
    EXPECT_STREQ(tokens.curr(), "a");
    tokens.next();
    EXPECT_EQ(drain(tokens), (std::vector<std::string> {"b", "c d"}));
    tokens.delimiters(nullptr);
    EXPECT_STREQ(tokens.delimiters(), OptStrTokIter::default_delims);
}

TEST(OptionSources, StreamSkipsCommentsAndEmptyLines)
{
    std::istringstream in("# options of the run\n\n   \n   -H   --no-rr  \nvalue#1 # kept\n");
    OptIstreamIter lines(in);
    EXPECT_STREQ(lines.curr(), "-H");
    EXPECT_STREQ(lines.curr(), "-H");
    lines.next();
    EXPECT_STREQ(lines(), "--no-rr");
    EXPECT_EQ(drain(lines), (std::vector<std::string> {"value#1", "#", "kept"}));
    EXPECT_EQ(lines.curr(), nullptr);

    std::istringstream empty("");
    OptIstreamIter none(empty);
    EXPECT_EQ(none.curr(), nullptr);
    none.next();
    EXPECT_EQ(none(), nullptr);
}

TEST(OptionSources, OverlongLineEndsTheStream)
{
    std::istringstream in("-a\n" + std::string(OptIstreamIter::MAX_LINE_LEN, 'x') + "\n-b\n");
    OptIstreamIter lines(in);
    EXPECT_EQ(drain(lines), std::vector<std::string> {"-a"});
    EXPECT_TRUE(in.fail());

    std::istringstream lastLine("-a\n-b");
    OptIstreamIter unterminated(lastLine);
    EXPECT_EQ(drain(unterminated), (std::vector<std::string> {"-a", "-b"}));
}
