#include "base/core/rkShotpointCollection.h"
#include "base/core/rkShotpointLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ShotpointLine, OrderedByShotpointNumber)
{
    rkShotpointLine line("L1");
    line.addPoint(3, 30, 300);
    line.addPoint(1, 10, 100);
    line.addPoint(2.5, 25, 250);
    std::vector<gdfVertex> positions;
    std::vector<double> numbers;
    EXPECT_TRUE(line.getLine(positions, numbers));
    EXPECT_EQ(numbers, (std::vector<double> {1, 2.5, 3}));
    EXPECT_EQ(positions, (std::vector<gdfVertex> {{10, 100, 0}, {25, 250, 0}, {30, 300, 0}}));
    EXPECT_TRUE(line.valid());
}

TEST(ShotpointLine, RepeatedNumberKeepsTheFirstPosition)
{
    rkShotpointLine line("L1");
    line.addPoint(5, 1, 2);
    line.addPoint(5, 7, 8);
    EXPECT_FALSE(line.valid());
    std::vector<gdfVertex> positions;
    std::vector<double> numbers;
    EXPECT_FALSE(line.getLine(positions, numbers));
    ASSERT_EQ(positions.size(), 1u); // still appended
    EXPECT_EQ(positions[0], gdfVertex(1, 2, 0));

    // Appending to a list that already holds a vertex makes two.
    std::vector<gdfVertex> more {gdfVertex(0, 0, 0)};
    EXPECT_TRUE(line.getLine(more, numbers));
    EXPECT_EQ(more.size(), 2u);
    EXPECT_EQ(numbers.size(), 2u);
}

TEST(ShotpointLine, CopyKeepsTheTargetsType)
{
    rkShotpointLine source("A");
    source.setLineType(rkShotpointLine::type(1));
    source.addPoint(1, 1, 1);
    source.addPoint(2, 2, 2);

    rkShotpointLine target("B");
    target.copy(source);
    EXPECT_EQ(target.getName(), "A");
    EXPECT_EQ(target.LineType(), 0);
    EXPECT_TRUE(target.valid());

    rkShotpointLine assigned("C");
    assigned = source;
    EXPECT_EQ(assigned.LineType(), 1);
    const rkShotpointLine constructed(source);
    EXPECT_EQ(constructed.LineType(), 1);
    EXPECT_EQ(constructed.getName(), "A");
}

TEST(ShotpointCollection, SortsPointsIntoNamedLines)
{
    rkShotpointCollection c;
    c.addPoint(1, "A", 0, 0);
    c.addPoint(1, "B", 5, 5);
    c.addPoint(2, "A", 1, 0);
    c.addPoint(3, "a", 1, 0); // names are case-sensitive
    ASSERT_EQ(c.getLines().size(), 3u);
    EXPECT_EQ(c.getLines()[0].getName(), "A");
    EXPECT_TRUE(c.getLines()[0].valid());
    EXPECT_EQ(c.getLines()[1].getName(), "B");
    EXPECT_FALSE(c.getLines()[1].valid());
    EXPECT_EQ(c.getLines()[2].getName(), "a");

    // The line type applies to lines created afterwards only.
    c.setLineType(rkShotpointLine::type(2));
    c.addPoint(9, "C", 0, 0);
    c.addPoint(9, "A", 0, 0);
    EXPECT_EQ(c.getLines()[3].LineType(), 2);
    EXPECT_EQ(c.getLines()[0].LineType(), 0);
    EXPECT_EQ(c.LineType(), 2);

    const rkShotpointCollection copy(c);
    EXPECT_EQ(copy.getLines().size(), 4u);
    EXPECT_FALSE(c.calculateShotpoints());
}

} // namespace
