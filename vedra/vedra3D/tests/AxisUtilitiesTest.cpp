#include "vedra/vedra3D/src/RenderUtilitiesAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace nquarex::vedra::vedra3d::AxisUtilities;
using Values = std::vector<double>;

TEST(AxisUtilities, SensibleLimitsGoOutByAtLeastOneStep)
{
    double lo = 10, hi = 20;
    EXPECT_EQ(create_sensible_min_max(lo, hi, 10), 10);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 30);
    lo = 12;
    hi = 18;
    create_sensible_min_max(lo, hi, 10);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
    lo = hi = 5;
    EXPECT_EQ(create_sensible_min_max(lo, hi, 10), 1);
    EXPECT_EQ(lo, 5);
}

TEST(AxisUtilities, NiceLimitsWidenToTheNiceStep)
{
    double lo = 12, hi = 18;
    EXPECT_EQ(create_nice_min_max_and_spacing(lo, hi, 2.5), 2);
    EXPECT_EQ(lo, 12);
    EXPECT_EQ(hi, 18);
    EXPECT_EQ(create_nice_min_max_and_spacing(lo, hi, 4), 5);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
}

struct ValuesCase
{
    double min, max, spacing, offset;
    bool user;
    Values expected;
};

class AxisValues : public ::testing::TestWithParam<ValuesCase>
{
};

TEST_P(AxisValues, EndsAndInteriorMultiples)
{
    const auto& c = GetParam();
    EXPECT_EQ(axes_values(c.min, c.max, c.spacing, c.offset, nullptr, c.user, false), c.expected);
}

Values hundreds()
{
    Values v;
    for (int i = 0; i <= 10; ++i)
        v.push_back(100.0 * i);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Cases, AxisValues,
    ::testing::Values(ValuesCase {0, 1000, 300, 0, false, {0, 300, 600, 900, 1000}},
        ValuesCase {0, 1000, 300, 100, false, {-100, 200, 500, 800, 900}},
        ValuesCase {0, 900, 300, 0, false, {0, 300, 600, 900}},
        ValuesCase {0, 3, 0.2, 0, false, {0, 1, 2, 3}},
        ValuesCase {0, 1000, 1, 0, false, hundreds()},
        ValuesCase {0, 1000, 1, 0, true, {0, 1000}},
        ValuesCase {0, 1000, 0, 0, false, {0, 1000}},
        ValuesCase {0, 1000, -5, 0, false, {0, 1000}},
        ValuesCase {50, 50, 1, 0, false, {50, 50}}));

TEST(AxisUtilities, LabelsFollowScaleAndNeverNegateZero)
{
    EXPECT_TRUE(axes_labels({5}, 1, 0, nullptr).empty());
    EXPECT_EQ(axes_labels({0, 10}, -1, 0, nullptr), (std::vector<std::string> {"0", "-10"}));
    // Depth mode: negated scale on negative elevations.
    EXPECT_EQ(axes_labels({-1000, -500, 0}, -1, 0, nullptr), (std::vector<std::string> {"1000", "500", "0"}));
    // A span below one unit gets the decimals its step needs.
    EXPECT_EQ(axes_labels({0, 0.2, 0.4}, 1, 0, nullptr), (std::vector<std::string> {"0.0", "0.2", "0.4"}));
    EXPECT_EQ(axes_labels({3, 3}, 1, 1, nullptr), (std::vector<std::string> {"4.000000", "4.000000"}));
}

} // namespace
