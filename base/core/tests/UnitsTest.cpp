#include "base/core/gdfVertex.h"
#include "base/core/rkUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(Units, DefaultIsMetresElevation)
{
    const rkUnits u;
    EXPECT_EQ(u.getXUnits(), 1);
    EXPECT_EQ(u.getYUnits(), 1);
    EXPECT_EQ(u.getZUnits(), 1);
    EXPECT_EQ(u.getZDirection(), 64);
    EXPECT_EQ(u.getXRatio(), 1.0);
    EXPECT_EQ(u.getZRatio(), 1.0);
    EXPECT_TRUE(u.inElevation());
    EXPECT_FALSE(u.inDepth());
    EXPECT_FALSE(u.inTime());
}

TEST(Units, RatiosFollowTheCodesAndTheDepthSign)
{
    struct Case
    {
        int code;
        double metresPerUnit;
    };
    const Case cases[] = {{0, 0.025399999961392}, {1, 1.0}, {2, 0.304799999536704}, {3, 1609.2693916961698},
        {4, 1.0}, {5, 1000.0}, {6, 1000.0}, {7, 1.0}, {8, 1.0}, {9, 0.1}, {42, 1.0}};
    for (const Case& c : cases) {
        const rkUnits depth(c.code, c.code, c.code, 128);
        EXPECT_EQ(depth.getXRatio(), c.metresPerUnit) << c.code;
        EXPECT_EQ(depth.getYRatio(), c.metresPerUnit) << c.code;
        EXPECT_EQ(depth.getZRatio(), -c.metresPerUnit) << c.code;
        EXPECT_EQ(depth.setRatio(c.code), c.metresPerUnit) << c.code;
    }
    EXPECT_TRUE(rkUnits(1, 1, 6, 64).inTime());
    EXPECT_TRUE(rkUnits(1, 1, 7, 64).inTime());
}

TEST(Units, DepthInFeetConvertsToNegativeMetresButMeasuredDepthKeepsItsSign)
{
    rkUnits u;
    u.setUnits(2, 2, 2, 128);
    EXPECT_DOUBLE_EQ(u.convertZ(10), -3.04799999536704);
    EXPECT_DOUBLE_EQ(u.m2uMd(3.04799999536704), 10.0);
    EXPECT_DOUBLE_EQ(u.u2mMd(10), 3.04799999536704);
    EXPECT_DOUBLE_EQ(u.rconvertZ(-3.04799999536704), 10.0);
    // A zero measured depth is +0, never -0.
    EXPECT_FALSE(std::signbit(u.u2mMd(-0.0)));
    EXPECT_FALSE(std::signbit(u.m2uMd(-0.0)));

    gdfVertex v(10, 20, 30);
    u.convert(v);
    EXPECT_DOUBLE_EQ(v.x(), 3.04799999536704);
    EXPECT_DOUBLE_EQ(v.y(), 6.09599999073408);
    EXPECT_DOUBLE_EQ(v.z(), -9.14399998610112);
    u.m2u(v);
    EXPECT_DOUBLE_EQ(v.x(), 10);
    EXPECT_DOUBLE_EQ(v.y(), 20);
    EXPECT_DOUBLE_EQ(v.z(), 30);

    double x = 1, y = 1, z = 1;
    u.u2m(x, y, z);
    EXPECT_DOUBLE_EQ(z, -0.304799999536704);
    u.rconvert(x, y, z);
    EXPECT_DOUBLE_EQ(z, 1.0);
}

TEST(Units, UserDefinedRatios)
{
    rkUnits u(1, 1, 1, 128);
    u.setZUnits(8, 2.5);
    EXPECT_EQ(u.getZRatio(), 2.5); // taken as given, not negated for depth
    u.setZDirection(128);
    EXPECT_EQ(u.getZRatio(), -1.0); // the table has no factor for code 8

    u.setXYUnits(8, 0.7);
    EXPECT_EQ(u.getXRatio(), 0.7);
    EXPECT_EQ(u.getYRatio(), 0.7);
    EXPECT_EQ(u.getZRatio(), -1.0); // left alone
    u.setXYUnits(2, 0.7);
    EXPECT_EQ(u.getXRatio(), 0.304799999536704);

    // The one-argument form recomputes the z ratio, dropping a user ratio.
    u.setZUnits(8, 3.0);
    u.setXYUnits(5);
    EXPECT_EQ(u.getXRatio(), 1000.0);
    EXPECT_EQ(u.getZRatio(), -1.0);

    // equal() compares codes and direction only.
    rkUnits a(1, 1, 8, 64);
    rkUnits b(1, 1, 1, 64);
    b.setZUnits(8, 4.0);
    EXPECT_TRUE(a.equal(b));
    EXPECT_FALSE(a.equal(rkUnits(1, 1, 8, 128)));
}

TEST(Units, TextWords)
{
    EXPECT_EQ(rkUnits::textToUnit("FEET"), 2);
    EXPECT_EQ(rkUnits::textToUnit("feet"), 1); // case-sensitive
    EXPECT_EQ(rkUnits::textToUnit("DEPTH_FEET"), 130);
    EXPECT_EQ(rkUnits::textToUnit("ELEVATION_METRES"), 65);
    EXPECT_EQ(rkUnits::textToUnit("KILO"), 5);
    EXPECT_EQ(rkUnits::textToUnit("MSEC"), 7);
    EXPECT_EQ(rkUnits::textToUnit("DEPTH_INCHES"), 128);
    EXPECT_EQ(rkUnits::textToUnit("FEE"), 1); // whole text only

    int code = 99;
    EXPECT_FALSE(rkUnits::isTextUnit("yards", code));
    EXPECT_EQ(code, 99);
    EXPECT_TRUE(rkUnits::isTextUnit("DM", code));
    EXPECT_EQ(code, 9);

    rkUnits u;
    u.setUnits("FT", "nonsense", "SEC", 128);
    EXPECT_EQ(u.getXUnits(), 2);
    EXPECT_EQ(u.getYUnits(), 1);
    EXPECT_EQ(u.getZUnits(), 6);
    EXPECT_EQ(u.getZRatio(), -1000.0);

    std::string text = "unchanged";
    u.getTextUnits(8, text);
    EXPECT_EQ(text, "unchanged");
    u.getTextUnits(7, text);
    EXPECT_EQ(text, "Millisecs");
    u.getShortTextUnits(6, text);
    EXPECT_EQ(text, "secs");
    u.getXmlXTextUnits(text);
    EXPECT_EQ(text, "feet");
    u.getZShortTextUnits(text);
    EXPECT_EQ(text, "secs");
    u.getZDirectionXmlText(text);
    EXPECT_EQ(text, "negative");
    u.getZTypeXmlText(text);
    EXPECT_EQ(text, "time");
    u.setZUnits(1);
    u.getZTypeXmlText(text); // depth is still an "elevation" type
    EXPECT_EQ(text, "elevation");
    u.setZDirection(64);
    u.getZDirectionXmlText(text);
    EXPECT_EQ(text, "positive");
}

TEST(Units, UnitSwapAndScale)
{
    const rkUnits u;
    EXPECT_DOUBLE_EQ(u.unitSwap(5, 1, 2), 2000);
    EXPECT_DOUBLE_EQ(u.unitSwap(1, 9, 2), 20);
    EXPECT_DOUBLE_EQ(u.unitSwap(2, 1, 10), 3.04799999536704);
    EXPECT_DOUBLE_EQ(u.unitSwap(1, 2, 1), 3.2808399);
    EXPECT_EQ(u.unitSwap(8, 8, 1.25), 1.25);

    struct Case
    {
        double value;
        int from, to;
        double result;
    };
    const Case cases[] = {
        {1234, 1, 2, 6100}, // 6170 truncated to a multiple of 100
        {1.7, 1, 1, 1.7}, {7.3, 2, 2, 7}, {30, 1, 2, 150}, // 150 to a multiple of 25
        {13, 1, 2, 60}, // 65 to a multiple of 10
        {-13, 1, 2, -60}, // toward zero
        {23.7, 1, 1, 23}, {1000, 1, 5, 1}, // n = 1 stays as it is
        {3, 7, 6, 0.003}, // milliseconds behave as metres, seconds as kilometres
        {3000, 7, 6, 3}, // 3000/1000 = 3, a multiple of 0.5
        {20, 4, 2, 20}, // no factor for an unknown code
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(rkUnits::convertScale(c.value, c.from, c.to), c.result)
            << c.value << " from " << c.from << " to " << c.to;
}

TEST(Units, ConversionConstants)
{
    EXPECT_EQ(GDF_METRES_TO_FEET, 3.2808399);
    EXPECT_EQ(GDF_FEET_TO_METRES, 0.304799999536704);
    EXPECT_EQ(GDF_FEET_TO_INCHES, 12.0);
    EXPECT_EQ(GDF_MILES_TO_FEET, 5280.0);
    EXPECT_EQ(GDF_MILES_TO_INCHES, 63360.0);
    EXPECT_EQ(GDF_INCHES_TO_MILES, 1.0 / 63360.0);
    EXPECT_DOUBLE_EQ(GDF_KILOMETRES_TO_INCHS, 39370.0788);
    EXPECT_DOUBLE_EQ(GDF_METRES_TO_SECONDS, 0.001);
    EXPECT_DOUBLE_EQ(GDF_SECONDS_TO_METRES, 1000.0);
    EXPECT_DOUBLE_EQ(GDF_MILLISECONDS_TO_METRES, 1.0);
    EXPECT_DOUBLE_EQ(GDF_DECIMETRES_TO_FEET, 0.32808399);
    EXPECT_DOUBLE_EQ(GDF_MILES_TO_KILOMETRES, 1.6092693916961698);
    EXPECT_DOUBLE_EQ(GDF_FEET_TO_MILLISECONDS, 0.304799999536704);
}

} // namespace
