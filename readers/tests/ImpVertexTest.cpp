#include "readers/impVertex.h"

#include <gtest/gtest.h>

namespace {

void expectCleared(const impVertex& v)
{
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.0);
    EXPECT_TRUE(v.name.empty());
    EXPECT_TRUE(v.type.empty());
    EXPECT_TRUE(v.horizon.empty());
    // Compared exactly: readers test these fields against the marker itself.
    EXPECT_EQ(v.dip, 3.4028234663852886e38);
    EXPECT_EQ(v.azimuth, 3.4028234663852886e38);
    EXPECT_EQ(v.measuredDepth, 0.0);
    EXPECT_EQ(v.colour, -1);
    EXPECT_TRUE(v.interpreter.empty());
    EXPECT_TRUE(v.confidence.empty());
    EXPECT_TRUE(v.note.empty());
    EXPECT_EQ(v.confidenceValue, 3.4028234663852886e38);
}

impVertex wellPoint()
{
    impVertex v;
    v.x = 451234.5;
    v.y = 6781234.25;
    v.z = -1520.0;
    v.name = "W-12";
    v.type = "Marker";
    v.horizon = "Top Brent";
    v.dip = 12.5;
    v.azimuth = 270.0;
    v.measuredDepth = 1634.2;
    v.colour = 0x00FF00;
    v.interpreter = "AB";
    v.confidence = "high";
    v.note = "checked";
    v.confidenceValue = 0.9;
    return v;
}

} // namespace

TEST(ImpVertex, FreshRecordIsCleared)
{
    expectCleared(impVertex());
    EXPECT_EQ(impVertex::notGiven, 3.4028234663852886e38);
}

TEST(ImpVertex, ClearingAWellPointMakesEveryFieldNotGivenAgain)
{
    impVertex v = wellPoint();
    v.clear();
    expectCleared(v);
}
