#include "model/attribute/Boolean.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Text.h"

#include <gtest/gtest.h>

#include <any>

using namespace nquarex::model::attribute;

// Text that holds no value of the kind leaves the value as it was.
TEST(ScalarValueReadingTest, UnreadableTextKeepsThePreviousValue)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    for (const Case& c : {Case {" 42abc", 42}, Case {"abc", 7}, Case {"12345678901", 7}, Case {"-2147483648", -2147483647 - 1},
             Case {"", 7}}) {
        Integer value(7);
        value.scalar(c.text);
        EXPECT_EQ(value.base(), c.expected) << '"' << c.text << '"';
    }
    Integer fromAny(7);
    fromAny.value(std::any(std::string("12")));
    EXPECT_EQ(fromAny.base(), 12);
    fromAny.value(std::any(std::string("twelve")));
    EXPECT_EQ(fromAny.base(), 12);

    struct Flag
    {
        const char* text;
        bool expected;
    };
    for (const Flag& c : {Flag {"1", true}, Flag {"0", false}, Flag {"2", true}, Flag {"true", true}}) {
        Boolean value(true);
        value.scalar(c.text);
        EXPECT_EQ(value.base(), c.expected) << c.text;
    }
    Boolean cleared(false);
    cleared.scalar("2");
    EXPECT_FALSE(cleared.base());
    EXPECT_EQ(Boolean(true).scalar(), "1");

    Text text("kept");
    text.scalar("   ");
    EXPECT_EQ(text.base(), "kept");
    text.scalar("  first second ");
    EXPECT_EQ(text.base(), "first");
    text.value(std::any(std::string("two words")));
    EXPECT_EQ(text.base(), "two words");
}
