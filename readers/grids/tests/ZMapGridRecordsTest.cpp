#include "readers/grids/impZMapGridHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZMapGridRecords, DefaultsAndTheCommonFirstLine)
{
    impZMapGridHeader header;
    EXPECT_EQ(header.line1.fieldWidth, 15);
    EXPECT_EQ(header.line1.nullValue, 1.0E30);
    EXPECT_EQ(header.line1.nullText, "");
    EXPECT_EQ(header.line1.decimals, 7);
    EXPECT_EQ(header.line1.startColumn, 1);
    EXPECT_EQ(header.line2.rows, 0);
    EXPECT_EQ(header.line2.yMin, 0.0);
    EXPECT_EQ(header.line3.extra1, 0.0);

    // A single blank between two commas is an item of its own: the null text.
    EXPECT_TRUE(header.line1.setLine("     15,  1E+30, ,      7,      1"));
    EXPECT_EQ(header.line1.fieldWidth, 15);
    EXPECT_EQ(header.line1.nullValue, 1.0E30);
    EXPECT_EQ(header.line1.nullText, " ");
    EXPECT_EQ(header.line1.decimals, 7);
    EXPECT_EQ(header.line1.startColumn, 1);

    // setDefaults puts back what the constructor gave.
    header.line1.setLine("20, -99999, x, 3, 5");
    header.line1.setDefaults();
    EXPECT_EQ(header.line1.fieldWidth, 15);
    EXPECT_EQ(header.line1.nullValue, 1.0E30);
    EXPECT_EQ(header.line1.nullText, "");
}

TEST(ZMapGridRecords, UnconvertibleAndMissingItemsKeepTheirFields)
{
    impZMapGridLine2 line2;
    EXPECT_FALSE(line2.setLine(""));
    EXPECT_TRUE(line2.setLine("4, 5, 0, 40, 0, 30"));
    // Nothing to parse: the earlier fields stand and still make a grid.
    EXPECT_TRUE(line2.setLine(""));
    EXPECT_FALSE(line2.setLine("x, 1"));
    EXPECT_EQ(line2.rows, 4) << "an item that is not a number keeps the field";
    EXPECT_EQ(line2.columns, 1);
    EXPECT_EQ(line2.xMax, 40.0);

    impZMapGridLine1 line1;
    EXPECT_TRUE(line1.setLine(""));
    EXPECT_EQ(line1.fieldWidth, 15);
    impZMapGridLine3 line3;
    EXPECT_TRUE(line3.setLine(""));
    EXPECT_TRUE(line3.setLine("1.5, 2.5"));
    EXPECT_EQ(line3.extra2, 2.5);
    EXPECT_EQ(line3.extra3, 0.0);
    // Items beyond the parse record's line length are not read past it.
    EXPECT_TRUE(line3.setLine((std::string(3000, ' ') + "7").c_str()));
}

TEST(ZMapGridRecords, CopiesCarryEveryField)
{
    impZMapGridHeader header;
    header.line1.setLine("20, -99999.0, NULL , 3, 2");
    header.line2.setLine("200, 300, 0.0, 1000.0, 0.0, 2000.0");
    header.line3.setLine("1, 2, 3");
    const impZMapGridHeader copy(header);
    impZMapGridHeader assignedHeader;
    assignedHeader = header;
    const impZMapGridHeader& assigned = assignedHeader;
    for (const impZMapGridHeader* other : {&copy, &assigned}) {
        EXPECT_EQ(other->line1.fieldWidth, 20);
        EXPECT_EQ(other->line1.nullValue, -99999.0);
        EXPECT_EQ(other->line1.nullText, " NULL ");
        EXPECT_EQ(other->line1.decimals, 3);
        EXPECT_EQ(other->line1.startColumn, 2);
        EXPECT_EQ(other->line2.rows, 200);
        EXPECT_EQ(other->line2.columns, 300);
        EXPECT_EQ(other->line2.xMin, 0.0);
        EXPECT_EQ(other->line2.xMax, 1000.0);
        EXPECT_EQ(other->line2.yMin, 0.0);
        EXPECT_EQ(other->line2.yMax, 2000.0);
        EXPECT_EQ(other->line3.extra1, 1.0);
        EXPECT_EQ(other->line3.extra3, 3.0);
    }
}

} // namespace
