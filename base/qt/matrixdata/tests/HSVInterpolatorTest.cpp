#include "base/qt/matrixdata/HSVInterpolator.h"
#include "base/qt/matrixdata/QColorHSVInterpolator.h"

#include <gtest/gtest.h>

namespace {

struct Hsv
{
    float h;
    float s;
    float v;
};

Hsv at(HSVInterpolator& blend, float x)
{
    Hsv r {};
    blend.interpolate(x, r.h, r.s, r.v);
    return r;
}

// Hues are sums of single-precision products; a thousandth of a degree covers
// their rounding.
constexpr float hueTolerance = 1e-3f;

TEST(HSVInterpolator, DefaultRunsFromBlackToWhiteWithoutHue)
{
    HSVInterpolator blend;
    const Hsv mid = at(blend, 0.5f);
    EXPECT_FLOAT_EQ(mid.h, 0.0f);
    EXPECT_FLOAT_EQ(mid.s, 0.0f);
    EXPECT_FLOAT_EQ(mid.v, 0.5f);
}

TEST(HSVInterpolator, TakesTheShorterArcUnlessExpanded)
{
    // Red to blue: 240 degrees forward is the long way, so the blend runs back
    // through magenta; expanded it runs forward through green.
    HSVInterpolator blend(0.0f, 1.0f, 1.0f, 240.0f, 1.0f, 1.0f);
    EXPECT_NEAR(at(blend, 0.25f).h, 330.0f, hueTolerance);
    EXPECT_NEAR(at(blend, 0.5f).h, 300.0f, hueTolerance);
    EXPECT_NEAR(at(blend, 1.0f).h, 240.0f, hueTolerance);

    blend.expand(true);
    EXPECT_NEAR(at(blend, 0.5f).h, 120.0f, hueTolerance);
    EXPECT_NEAR(at(blend, 1.0f).h, 240.0f, hueTolerance);
}

TEST(HSVInterpolator, HalfCircleRunsForwardAndEqualHuesExpandToAFullTurn)
{
    HSVInterpolator half(0.0f, 1.0f, 1.0f, 180.0f, 1.0f, 1.0f);
    EXPECT_NEAR(at(half, 0.5f).h, 90.0f, hueTolerance);

    HSVInterpolator same(60.0f, 1.0f, 1.0f, 60.0f, 1.0f, 1.0f);
    EXPECT_NEAR(at(same, 0.5f).h, 60.0f, hueTolerance);
    same.expand(true);
    EXPECT_NEAR(at(same, 0.5f).h, 240.0f, hueTolerance); // 60 - 180, backwards
    EXPECT_NEAR(at(same, 0.25f).h, 330.0f, hueTolerance);
}

TEST(HSVInterpolator, AnAchromaticEndBorrowsTheOtherHueAndIgnoresExpand)
{
    // Grey (saturation 0) to green: the hue stays green all the way.
    HSVInterpolator grey(200.0f, 0.0f, 0.5f, 120.0f, 1.0f, 1.0f);
    grey.expand(true);
    EXPECT_NEAR(at(grey, 0.5f).h, 120.0f, hueTolerance);
    EXPECT_NEAR(at(grey, 0.5f).s, 0.5f, 1e-6f);

    // Black also lends no saturation: it takes the other end's.
    HSVInterpolator black(0.0f, 0.0f, 0.0f, 240.0f, 0.8f, 1.0f);
    const Hsv mid = at(black, 0.5f);
    EXPECT_NEAR(mid.h, 240.0f, hueTolerance);
    EXPECT_NEAR(mid.s, 0.8f, 1e-6f);
    EXPECT_NEAR(mid.v, 0.5f, 1e-6f);

    // An end's hue outside [0, 360) does not count either.
    HSVInterpolator outside(30.0f, 1.0f, 1.0f, 400.0f, 1.0f, 1.0f);
    EXPECT_NEAR(at(outside, 0.7f).h, 30.0f, hueTolerance);

    // Two achromatic ends: hue 0 throughout.
    HSVInterpolator greys(100.0f, 0.0f, 0.2f, 300.0f, 0.0f, 0.9f);
    EXPECT_FLOAT_EQ(at(greys, 0.5f).h, 0.0f);
}

TEST(HSVInterpolator, ChangingAnEndRecomputesTheWay)
{
    HSVInterpolator blend(0.0f, 1.0f, 1.0f, 90.0f, 1.0f, 1.0f);
    EXPECT_NEAR(at(blend, 0.5f).h, 45.0f, hueTolerance);
    blend.second_color(270.0f, 1.0f, 1.0f);
    EXPECT_NEAR(at(blend, 0.5f).h, 315.0f, hueTolerance);
}

TEST(HSVInterpolator, FollowsXBeyondTheEnds)
{
    HSVInterpolator blend(0.0f, 0.2f, 0.4f, 90.0f, 0.6f, 0.8f);
    const Hsv beyond = at(blend, 2.0f);
    EXPECT_NEAR(beyond.h, 180.0f, hueTolerance);
    EXPECT_NEAR(beyond.s, 1.0f, 1e-6f);
    EXPECT_NEAR(beyond.v, 1.2f, 1e-6f);
    EXPECT_NEAR(at(blend, -1.0f).h, 270.0f, hueTolerance);
}

TEST(QColorHSVInterpolator, BlendsRedToBlueThroughMagenta)
{
    QColorHSVInterpolator blend(QColor(255, 0, 0), QColor(0, 0, 255));
    const QColor mid = blend.interpolate(0.5f);
    EXPECT_EQ(mid.rgba(), qRgba(255, 0, 255, 255));
    EXPECT_EQ(blend.interpolate(0.0f).rgba(), qRgba(255, 0, 0, 255));
    EXPECT_EQ(blend.interpolate(1.0f).rgba(), qRgba(0, 0, 255, 255));

    blend.expand(true);
    EXPECT_EQ(blend.interpolate(0.5f).rgba(), qRgba(0, 255, 0, 255));
}

TEST(QColorHSVInterpolator, WhiteToRedPalesOneHue)
{
    QColorHSVInterpolator blend;
    blend.first_color(Qt::white);
    blend.second_color(Qt::red);
    for (float x : {0.1f, 0.5f, 0.9f}) {
        const QColor c = blend.interpolate(x);
        EXPECT_EQ(c.red(), 255) << x;
        EXPECT_EQ(c.green(), c.blue()) << x;
    }
    // Saturation 0.5 on the 0..255 scale, truncated: 127.
    EXPECT_EQ(blend.interpolate(0.5f).hsvSaturation(), 127);
}

TEST(QColorHSVInterpolator, BlendsAlphaWithClampedX)
{
    QColor clear(10, 20, 30, 0);
    QColorHSVInterpolator blend(clear, QColor(10, 20, 30, 255));
    EXPECT_NEAR(blend.interpolate(0.5f).alphaF(), 0.5, 1.0 / 255);
    EXPECT_EQ(blend.interpolate(2.0f).alpha(), 255);
    EXPECT_EQ(blend.interpolate(-1.0f).alpha(), 0);
}

TEST(QColorHSVInterpolator, StaysAValidColourBeyondTheEnds)
{
    // Value would reach 1.5 at x = 2; the colour stops at full value instead of
    // turning invalid.
    QColorHSVInterpolator blend(QColor::fromHsv(100, 255, 0), QColor::fromHsv(100, 255, 191));
    const QColor beyond = blend.interpolate(2.0f);
    EXPECT_TRUE(beyond.isValid());
    EXPECT_EQ(beyond.value(), 255);
    EXPECT_TRUE(blend.interpolate(-3.0f).isValid());
}

} // namespace
