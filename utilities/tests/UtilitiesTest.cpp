#include "utilities/Utilities.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using namespace nquarex::utilities;

TEST(Utilities, ComparesWithoutRegardToCase)
{
    EXPECT_TRUE(nocase_string_compare(std::string("Abc"), std::string("aBC")));
    EXPECT_FALSE(nocase_string_compare(std::string("abc"), std::string("abcd")));
    EXPECT_TRUE(nocase_string_compare(std::string(), std::string()));
    EXPECT_TRUE(nocase_string_compare(std::string("Z9_x"), "z9_X"));
    EXPECT_FALSE(nocase_string_compare("[", std::string("{")));
    // Bytes outside ASCII compare as they are.
    EXPECT_TRUE(nocase_string_compare(std::string("\xC3\xA9t\xC3\xA9"), "\xC3\xA9T\xC3\xA9"));
    EXPECT_FALSE(nocase_string_compare(std::string("\xC3\xA9"), "\xC3\x89"));
}

TEST(Utilities, CutsTextsAtLineEndsAndQuotes)
{
    std::string line = "value 12\r\n";
    remove_end_of_line(line);
    EXPECT_EQ(line, "value 12");
    std::string plain = "no end";
    remove_end_of_line(plain);
    EXPECT_EQ(plain, "no end");
    std::string twoLines = "a\rb\nc";
    remove_end_of_line(twoLines);
    EXPECT_EQ(twoLines, "a");

    std::string quoted = "abc'def";
    remove_single_quote(quoted);
    EXPECT_EQ(quoted, "abc");
    std::string unquoted = "abc";
    remove_single_quote(unquoted);
    EXPECT_EQ(unquoted, "abc");
}

TEST(Utilities, ComparesBooleans)
{
    EXPECT_TRUE(exclusive_or(true, false));
    EXPECT_FALSE(exclusive_or(true, true));
    EXPECT_TRUE(exclusive_nor(false, false));
    EXPECT_FALSE(exclusive_nor(false, true));
}

TEST(Utilities, NiceNumbersAreOneTwoOrFiveTimesAPowerOfTen)
{
    struct Case
    {
        double x;
        bool rounding;
        double expected;
    };
    const Case cases[] = {{1.4, true, 1}, {1.6, true, 2}, {2.5, true, 2}, {6.9, true, 5}, {7, true, 10},
        {94, true, 100}, {250, true, 200}, {1.4, false, 2}, {2.5, false, 5}, {94, false, 100},
        {250, false, 500}, {0.0123, true, 0.01}, {0.0123, false, 0.02}, {1e-11, true, 1e-10},
        {1e-11, false, 1e-10}, {-1e-11, true, -1e-10}, {0, true, 0}, {-5, true, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(nice_number(c.x, c.rounding), c.expected) << c.x << (c.rounding ? " rounding" : "");
}

TEST(Utilities, SensibleRangesWidenToTheStep)
{
    double low = 3, high = 97;
    EXPECT_DOUBLE_EQ(create_sensible_min_max(low, high, 5), 20);
    EXPECT_DOUBLE_EQ(low, 0);
    EXPECT_DOUBLE_EQ(high, 100);

    low = 0;
    high = 100;
    EXPECT_DOUBLE_EQ(create_sensible_min_max(low, high, 5), 20);
    EXPECT_DOUBLE_EQ(low, -20);
    EXPECT_DOUBLE_EQ(high, 120);

    low = high = 4;
    EXPECT_DOUBLE_EQ(create_sensible_min_max(low, high, 5), 1);
    EXPECT_DOUBLE_EQ(low, 4);
    EXPECT_DOUBLE_EQ(high, 4);

    // One tick has no step; the bounds stay.
    low = 3;
    high = 97;
    create_sensible_min_max(low, high, 1);
    EXPECT_DOUBLE_EQ(low, 3);
    EXPECT_DOUBLE_EQ(high, 97);
}

TEST(Utilities, RoundsAwayFromZeroToAMultiple)
{
    EXPECT_DOUBLE_EQ(nearest_rounded_number(7, 5), 10);
    EXPECT_DOUBLE_EQ(nearest_rounded_number(-7, 5), -10);
    EXPECT_DOUBLE_EQ(nearest_rounded_number(10, 5), 10);
    EXPECT_DOUBLE_EQ(nearest_rounded_number(0.3, 0.25), 0.5);
    EXPECT_DOUBLE_EQ(nearest_rounded_number(7, 0), 7);
    EXPECT_DOUBLE_EQ(nearest_rounded_number(0, 5), 0);
    EXPECT_DOUBLE_EQ(nearest_rounded_number(1e7 + 0.0004, 0.001), 1e7 + 0.001);
}

TEST(Utilities, AutocadIndicesGiveTheirColours)
{
    struct Case
    {
        unsigned int index;
        float red, green, blue;
    };
    const Case cases[] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {255, 1, 0, 0}, {256, 1, 0, 0}, {2, 1, 1, 0},
        {5, 0, 0, 1}, {7, 1, 1, 1}, {10, 1, 0, 0}, {11, 1, 0.5f, 0.5f}, {12, 0.65f, 0, 0}, {16, 0.6f, 0, 0},
        {20, 1, 0.25f, 0}, {50, 1, 1, 0}, {130, 0, 1, 1}, {170, 0, 0, 1}, {249, 0.3f, 0.15f, 0.1875f},
        {250, 0.66f, 0.66f, 0.66f}, {251, 0.928f, 0.928f, 0.928f}, {254, 0.866f, 0.866f, 0.866f}};
    for (const Case& c : cases) {
        float red = -1, green = -1, blue = -1;
        autocad_to_rgb(c.index, red, green, blue);
        // Single-precision arithmetic: a few units of the last place.
        EXPECT_NEAR(red, c.red, 1e-6f) << c.index;
        EXPECT_NEAR(green, c.green, 1e-6f) << c.index;
        EXPECT_NEAR(blue, c.blue, 1e-6f) << c.index;
    }
}

TEST(Utilities, UserNameIsTheLoginOfTheProcess)
{
    const struct passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(user_name(), entry->pw_name);
}
