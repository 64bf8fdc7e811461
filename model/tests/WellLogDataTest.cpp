#include "model/inc/WellLogData.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;

namespace {

// A shale log from 0 (clean) to 100 (shale) over 1000 to 1200 m.
WellLogData gammaLog()
{
    WellLogData data;
    data.m_logMinimum = 0;
    data.m_logMaximum = 100;
    data.m_logValues = {{1000, 0}, {1100, 100}, {1200, 50}};
    return data;
}

} // namespace

TEST(WellLogData, CorrectionsAndTheirInverses)
{
    EXPECT_DOUBLE_EQ(WellLogData::correctVshale(0.5, VSHALE_STIEBER), 0.25);
    EXPECT_DOUBLE_EQ(WellLogData::correctVshale(0.5, VSHALE_LINEAR), 0.5);
    for (const auto f : {VSHALE_LINEAR, VSHALE_LARIONOV_OLDER, VSHALE_CLAVIER, VSHALE_STIEBER,
             VSHALE_LARIONOV_TERTIARY, VshaleCorrectionFunction(9)}) {
        EXPECT_EQ(WellLogData::correctVshale(-1, f), 0.0) << f;
        EXPECT_EQ(WellLogData::correctVshale(2, f), 1.0) << f;
        EXPECT_EQ(WellLogData::correctVshaleInverse(-1, f), 0.0) << f;
        EXPECT_EQ(WellLogData::correctVshaleInverse(2, f), 1.0) << f;
        for (const double x : {0.0, 0.2, 0.7, 1.0}) {
            // The inverse brings every correction back to x (1e-9: the
            // square roots and logarithms of the closed forms).
            const double v = WellLogData::correctVshale(x, f);
            EXPECT_NEAR(WellLogData::correctVshaleInverse(v, f), x, 1e-9) << f << " " << x;
        }
    }
    EXPECT_NEAR(WellLogData::correctVshale(1.0, VSHALE_LARIONOV_OLDER), 0.99, 1e-12);
}

TEST(WellLogData, LogValuesAreInterpolatedAndHeldAtTheEnds)
{
    WellLogData data = gammaLog();
    EXPECT_TRUE(data.hasLog());
    EXPECT_EQ(data.valueAt(900), 0.0);
    EXPECT_EQ(data.valueAt(1300), 50.0);
    EXPECT_DOUBLE_EQ(data.valueAt(1050), 50.0);
    EXPECT_DOUBLE_EQ(data.valueAt(1150), 75.0);
    EXPECT_DOUBLE_EQ(data.vshaleAt(1050), 0.5);
    data.m_logMaximum = data.m_logMinimum;
    EXPECT_EQ(data.vshaleAt(1050), 0.0);

    mdl_test::LogWatch log;
    WellLogData empty;
    EXPECT_FALSE(empty.hasLog());
    EXPECT_TRUE(std::isnan(empty.valueAt(10)));
    EXPECT_EQ(empty.vshaleArea(0, 10), 0.0);
    EXPECT_GE(log.count("ASSERT FAILED"), 2);
}

TEST(WellLogData, AreasAndMeansOfVshale)
{
    WellLogData data = gammaLog();
    EXPECT_EQ(data.vshaleArea(1050, 1050), 0.0);
    // From 1000 to 1100 Vshale rises linearly from 0 to 1: area 50.
    EXPECT_NEAR(data.vshaleArea(1000, 1100), 50.0, 1e-9);
    // Partly between samples: 1050 (0.5) .. 1100 (1) .. 1150 (0.75).
    EXPECT_NEAR(data.vshaleArea(1050, 1150), 37.5 + 43.75, 1e-9);
    // Below the last sample its Vshale holds.
    EXPECT_NEAR(data.vshaleArea(1300, 1400), 50.0, 1e-9);
    EXPECT_NEAR(data.vshaleArea(1150, 1300), 0.5 * (0.75 + 0.5) * 50 + 0.5 * 100, 1e-9);
    EXPECT_NEAR(data.vshaleMean(1000, 1100), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(data.vshaleMean(1050, 1050), 0.5);

    WellLogData single;
    single.m_logValues = {{500, 0.25}};
    EXPECT_NEAR(single.vshaleArea(0, 1000), 250.0, 1e-9);
}

TEST(WellLogData, TheMeanCacheHoldsEveryPairOfHorizonDepths)
{
    WellLogData data = gammaLog();
    data.m_horizonTops = {{1000, 7}, {1100, 8}};
    data.m_topBottom = {1000, 1200};
    EXPECT_EQ(data.horizonTop(8), 1100.0);
    EXPECT_TRUE(std::isnan(data.horizonTop(99)));
    data.buildVshaleMeanCache();
    EXPECT_NEAR(data.vshaleMean(1000, 1100), 0.5, 1e-12);
    EXPECT_NEAR(data.vshaleMean(1100, 1200), 0.75, 1e-12);
    EXPECT_NEAR(data.vshaleMean(1000, 1200), 0.625, 1e-12);
    // The cache is not refreshed by itself.
    data.m_logValues = {{1000, 100}};
    EXPECT_NEAR(data.vshaleMean(1000, 1100), 0.5, 1e-12);
    EXPECT_NEAR(data.vshaleMean(1000, 1050), 1.0, 1e-12);
}

TEST(WellLogData, RockGroupRangesAndRatios)
{
    WellLogData data;
    mdl_test::LogWatch log;
    EXPECT_TRUE(data.rockGroupRanges(ROCK_SAND, 0, 10).empty());
    EXPECT_EQ(data.rockGroupRatio(ROCK_SAND, 0, 10), 0.0);
    EXPECT_EQ(log.count("ASSERT FAILED"), 2);

    // Sand from 100, shale from 200, sand again from 300 downwards.
    data.m_cachedRockGroupTops = std::make_shared<WellLogData::RockGroupTops>(
        WellLogData::RockGroupTops {{100, ROCK_SAND}, {200, ROCK_SHALE}, {300, ROCK_SAND}});
    // Entirely above the first entry: all of it is the first group.
    EXPECT_DOUBLE_EQ(data.rockGroupRatio(ROCK_SAND, 0, 50), 1.0);
    EXPECT_DOUBLE_EQ(data.rockGroupRatio(ROCK_SHALE, 0, 50), 0.0);
    EXPECT_DOUBLE_EQ(data.rockGroupRatio(ROCK_SHALE, 150, 250), 0.5);
    EXPECT_DOUBLE_EQ(data.rockGroupRatio(ROCK_SAND, 150, 350), 0.5);
    EXPECT_DOUBLE_EQ(data.rockGroupRatio(ROCK_SAND, 400, 500), 1.0);
    EXPECT_EQ(data.rockGroupRatio(ROCK_SAND, 500, 400), 0.0);

    using Ranges = std::vector<std::pair<double, double>>;
    EXPECT_EQ(data.rockGroupRanges(ROCK_SHALE, 150, 250), (Ranges {{0.5, 1.0}}));
    EXPECT_EQ(data.rockGroupRanges(ROCK_SAND, 150, 350), (Ranges {{0.0, 0.25}, {0.75, 1.0}}));
    EXPECT_TRUE(data.rockGroupRanges(ROCK_SAND, 150, 150).empty());
    EXPECT_EQ(log.count("ASSERT FAILED"), 2);
}
