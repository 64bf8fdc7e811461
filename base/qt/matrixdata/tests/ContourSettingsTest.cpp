#include "base/qt/matrixdata/ContourSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkBase::ContourSettings;

ContourSettings levels(double base, double top, double increment)
{
    ContourSettings s;
    s.base(base);
    s.top(top);
    s.increment(increment);
    return s;
}

TEST(ContourSettings, DefaultsDescribeInvalidElevationContours)
{
    const ContourSettings s;
    EXPECT_FALSE(s.model_default());
    EXPECT_EQ(s.increment(), 0.0);
    EXPECT_EQ(s.color(), QColor(Qt::black));
    EXPECT_EQ(ContourSettings::defaultColour(), QColor(Qt::black));
    EXPECT_FALSE(s.useColourMap());
    EXPECT_EQ(s.boldInterval(), 5);
    EXPECT_EQ(s.boldness(), 1);
    EXPECT_EQ(s.lineStyle(), Qt::SolidLine);
    EXPECT_EQ(s.lineWidth(), 1);
    EXPECT_EQ(s.labelsOption(), ContourSettings::NoLabels);
    EXPECT_EQ(s.attribute(), QStringLiteral("Elevation"));
    EXPECT_EQ(ContourSettings::elevationString(), QStringLiteral("Elevation"));
    EXPECT_TRUE(s.is_elevation());
    EXPECT_FALSE(s.valid());
    EXPECT_EQ(s.numContours(), -1);
}

TEST(ContourSettings, InvalidRangesGiveNoLevels)
{
    struct Case
    {
        double base;
        double top;
        double increment;
    };
    for (const Case c :
        {Case {5, 5, 1}, Case {5, 4, 1}, Case {0, 10, 0}, Case {0, 10, -1}, Case {0, 10, 1e-17}}) {
        ContourSettings s = levels(c.base, c.top, c.increment);
        EXPECT_FALSE(s.valid()) << c.base << " " << c.top << " " << c.increment;
        EXPECT_EQ(s.numContours(), -1);
        EXPECT_TRUE(s.contourVals().empty());
    }
    // Without an increment the colour map has no stops to place.
    EXPECT_TRUE(levels(0, 10, 0).colourMap().empty());
    EXPECT_TRUE(ContourSettings().colourMap().empty());
    ContourSettings s = levels(0, 10, 2);
    ASSERT_TRUE(s.valid());
    s.clear();
    EXPECT_FALSE(s.valid());
    EXPECT_EQ(s.top(), 10.0);
}

TEST(ContourSettings, LevelsAccumulateBelowTop)
{
    ContourSettings s = levels(0, 10, 2.5);
    EXPECT_EQ(s.contourVals(), (std::vector<double> {0, 2.5, 5, 7.5}));
    EXPECT_EQ(s.numContours(), 4);

    // The list may hold one value more than the count.
    s = levels(0, 10, 3);
    EXPECT_EQ(s.contourVals(), (std::vector<double> {0, 3, 6, 9}));
    EXPECT_EQ(s.numContours(), 3);

    // Repeated addition, not base plus multiples.
    s = levels(0, 1, 0.1);
    const std::vector<double> values = s.contourVals();
    double v = 0.0;
    for (double level : values) {
        EXPECT_EQ(level, v);
        v += 0.1;
    }
}

TEST(ContourSettings, AnIncrementLostInTheLevelsDoesNotHang)
{
    const ContourSettings s = levels(1e20, 2e20, 1.0);
    EXPECT_TRUE(s.valid());
    EXPECT_EQ(ContourSettings(s).contourVals(), std::vector<double> {1e20});
}

TEST(ContourSettings, BoldnessStaysWithinOneToTen)
{
    ContourSettings s;
    s.setBoldness(0);
    EXPECT_EQ(s.boldness(), 1);
    s.setBoldness(10);
    EXPECT_EQ(s.boldness(), 10);
    s.setBoldness(11);
    EXPECT_EQ(s.boldness(), 10);
}

TEST(ContourSettings, BoldLinesAndWidths)
{
    ContourSettings s;
    for (int index : {0, 5, -5, 10})
        EXPECT_TRUE(s.isBold(index)) << index;
    for (int index : {1, 4, -3, 11})
        EXPECT_FALSE(s.isBold(index)) << index;
    EXPECT_EQ(s.displayLineWidth(5), 2); // (0 x 0.4 + 1.5) x 1 + 1
    EXPECT_EQ(s.displayLineWidth(3), 1);

    s.setBoldness(10);
    s.lineWidth(2);
    EXPECT_EQ(s.displayLineWidth(true), 11); // (9 x 0.4 + 1.5) x 2 + 1 = 11.2
    EXPECT_EQ(s.displayLineWidth(false), 2);

    s.boldInterval(0);
    EXPECT_FALSE(s.isBold(0));
    EXPECT_EQ(s.displayLineWidth(0), 2);
}

TEST(ContourSettings, ColourMapIsAContinuousRainbowOneStopPerLevel)
{
    ContourSettings s = levels(0, 100, 25);
    const RKColormap map = s.colourMap();
    EXPECT_EQ(map.interpolation(), RKColormap::Continuous);
    ASSERT_EQ(map.size(), 5u);
    EXPECT_EQ(map.begin()->second.first.rgba(), qRgb(0, 0, 255));
    EXPECT_EQ(map.rbegin()->second.first.rgba(), qRgb(255, 0, 255));
    EXPECT_EQ(map.max_value(), 100.0);
}

TEST(ContourSettings, CopiesCarryEveryMember)
{
    ContourSettings s = levels(-3, 9, 0.5);
    s.model_default(true);
    s.color(Qt::red);
    s.useColourMap(true);
    s.boldInterval(3);
    s.setBoldness(4);
    s.lineStyle(Qt::DashLine);
    s.lineWidth(3);
    s.labelsOption(ContourSettings::AllLineLabels);
    s.attribute(QStringLiteral("Thickness"));

    ContourSettings assigned;
    assigned = s;
    for (const ContourSettings& c : {ContourSettings(s), assigned}) {
        EXPECT_TRUE(c.model_default());
        EXPECT_EQ(c.base(), -3.0);
        EXPECT_EQ(c.top(), 9.0);
        EXPECT_EQ(c.increment(), 0.5);
        EXPECT_EQ(c.color(), QColor(Qt::red));
        EXPECT_TRUE(c.useColourMap());
        EXPECT_EQ(c.boldInterval(), 3);
        EXPECT_EQ(c.boldness(), 4);
        EXPECT_EQ(c.lineStyle(), Qt::DashLine);
        EXPECT_EQ(c.lineWidth(), 3);
        EXPECT_EQ(c.labelsOption(), ContourSettings::AllLineLabels);
        EXPECT_FALSE(c.is_elevation());
    }
    const ContourSettings& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.attribute(), QStringLiteral("Thickness"));
}

TEST(ContourSettings, MergingOneAttributeSpansAllRanges)
{
    ContourSettings a = levels(0, 10, 1);
    a.lineWidth(3);
    const ContourSettings b = levels(-5, 8, 2);
    const ContourSettings c = levels(2, 20, 3);

    const ContourSettings merged = ContourSettings::mergedSettings({a, b, c});
    EXPECT_EQ(merged.base(), -5.0);
    EXPECT_EQ(merged.top(), 20.0);
    EXPECT_EQ(merged.increment(), 2.0);
    EXPECT_EQ(merged.lineWidth(), 3); // the rest comes from the first

    const ContourSettings single = ContourSettings::mergedSettings({a});
    EXPECT_EQ(single.base(), 0.0);
    EXPECT_EQ(single.top(), 10.0);
    EXPECT_EQ(single.increment(), 1.0);
    EXPECT_EQ(single.lineWidth(), 3);
}

TEST(ContourSettings, MergingDifferentAttributesOrNothingGivesDefaults)
{
    ContourSettings a = levels(0, 10, 1);
    a.lineWidth(4);
    ContourSettings b = a;
    b.attribute(QStringLiteral("Porosity"));

    for (const ContourSettings& merged :
        {ContourSettings::mergedSettings({a, b}), ContourSettings::mergedSettings({})}) {
        EXPECT_EQ(merged.increment(), 0.0);
        EXPECT_EQ(merged.lineWidth(), 1);
        EXPECT_TRUE(merged.is_elevation());
        EXPECT_FALSE(merged.valid());
    }
}

} // namespace
