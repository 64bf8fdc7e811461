// Splitting delimited records and reading their fields.

#include "readers/text/rkParseRecord.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

std::vector<std::string> items(const rkParseRecord& record)
{
    std::vector<std::string> out;
    for (int i = 0; i < record.itemCount(); ++i) {
        const rkParseRecord::Item& item = record.item(i);
        std::string text;
        record.getString(item.line, item.first, item.last, text);
        out.push_back(text);
    }
    return out;
}

} // namespace

TEST(rkParseRecord, EmptyFieldsAreSkipped)
{
    rkParseRecord record;
    EXPECT_EQ(record.setLine("a,,b"), 'a');
    record.split(',');
    ASSERT_EQ(record.itemCount(), 2);
    EXPECT_EQ(record.item(0).first, 0);
    EXPECT_EQ(record.item(0).last, 0);
    EXPECT_EQ(record.item(1).first, 3);
    EXPECT_EQ(record.item(1).last, 3);
    EXPECT_EQ(items(record), (std::vector<std::string> {"a", "b"}));

    record.setLine(",,x,");
    record.split(',');
    EXPECT_EQ(items(record), (std::vector<std::string> {"x"}));
}

TEST(rkParseRecord, QuotesProtectDelimiters)
{
    rkParseRecord record;
    record.setLine("\"x\",\"p,q\"");
    record.split(',');
    ASSERT_EQ(record.itemCount(), 2);
    EXPECT_EQ(record.item(1).first, 4);
    EXPECT_EQ(record.item(1).last, 8);
    EXPECT_EQ(items(record), (std::vector<std::string> {"\"x\"", "\"p,q\""}));

    record.setLine("\"open, to the end");
    record.split(',');
    EXPECT_EQ(items(record), (std::vector<std::string> {"\"open, to the end"}));
}

TEST(rkParseRecord, KeepsEveryItemOfALongRecord)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += std::to_string(i) + ",";
    rkParseRecord record;
    record.setLine(text.c_str());
    testing::internal::CaptureStderr();
    record.split(',');
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(record.itemCount(), 200);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(items(record)[50], "50");
    EXPECT_EQ(items(record).back(), "199");
}

TEST(rkParseRecord, EmptyAndOverlongLines)
{
    rkParseRecord record;
    EXPECT_EQ(record.setLine(""), 0);
    EXPECT_EQ(record.lineCount(), 0);
    record.split(',');
    EXPECT_EQ(record.itemCount(), 0);

    const std::string longText(5000, '7');
    record.setLine(longText.c_str());
    EXPECT_EQ(record.lineCount(), 1);
    EXPECT_EQ(std::string(record.line(0)).size(), 2399u);
    record.split(',');
    ASSERT_EQ(record.itemCount(), 1);
    EXPECT_EQ(record.item(0).last, 2398);
    // A field that runs past the end of its line is cut there.
    record.setLine("12.5");
    double v = 0.0;
    EXPECT_TRUE(record.getDouble(0, 0, 4000, &v));
    EXPECT_DOUBLE_EQ(v, 12.5);

    record.clear();
    EXPECT_EQ(record.lineCount(), 0);
    EXPECT_EQ(record.itemCount(), 1);
}

TEST(rkParseRecord, IntegersReadLikeScanf)
{
    rkParseRecord record;
    record.setLine("010 0x1F 12abc abc -42 +7 99999999999");
    const struct
    {
        int first, last;
        bool ok;
        int value;
    } cases[] = {{0, 2, true, 8}, {4, 7, true, 31}, {9, 13, true, 12}, {15, 17, false, -1},
        {18, 21, true, -42}, {23, 24, true, 7}, {26, 36, false, -1}, {5, 4, false, -1}, {60, 70, false, -1}};
    for (const auto& c : cases) {
        int value = -1;
        EXPECT_EQ(record.getInt(0, c.first, c.last, &value), c.ok) << c.first;
        EXPECT_EQ(value, c.value) << c.first;
    }
}

TEST(rkParseRecord, RealsReadLikeScanf)
{
    rkParseRecord record;
    record.setLine(" -1.5E3,2.25,x");
    double v = 0.0;
    ASSERT_TRUE(record.getDouble(0, 0, 6, &v));
    EXPECT_DOUBLE_EQ(v, -1500.0);
    ASSERT_TRUE(record.getDouble(0, 8, 11, &v));
    EXPECT_DOUBLE_EQ(v, 2.25);
    v = 5.0;
    EXPECT_FALSE(record.getDouble(0, 13, 13, &v));
    EXPECT_DOUBLE_EQ(v, 5.0);
}

TEST(rkParseRecord, RealsIgnoreACommaDecimalLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    rkParseRecord record;
    record.setLine("2.25");
    double v = 0.0;
    const bool read = record.getDouble(0, 0, 3, &v);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(read);
    EXPECT_DOUBLE_EQ(v, 2.25);
}

TEST(rkParseRecord, StringsNeedAField)
{
    rkParseRecord record;
    record.setLine("abc");
    std::string text = "kept";
    EXPECT_FALSE(record.getString(0, 1, 0, text));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(record.getString(0, 1, 2, text));
    EXPECT_EQ(text, "bc");
    EXPECT_FALSE(record.getString(rkParseRecord::kMaxLines, 0, 1, text));
    EXPECT_FALSE(record.getString(-1, 0, 1, text));
}
