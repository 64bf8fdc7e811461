#include "platform/kmlocal/KMdata.h"
#include "platform/kmlocal/KMfilterCenters.h"
#include "platform/kmlocal/KMlocalLloyds.h"
#include "platform/kmlocal/KMterm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

const KMterm kTerm(100, 0, 0, 0, 0.1, 0.1, 3, 0.5, 10, 0.95);

// Three tight blobs of 40 points around known centres.
KMdata blobs()
{
    const double centres[3][3] = {{0, 0, 0}, {100, 0, 10}, {50, 80, -20}};
    KMdata data(3, 120);
    std::mt19937 gen(42);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (int i = 0; i < 120; ++i)
        for (int j = 0; j < 3; ++j)
            data[i][j] = centres[i % 3][j] + noise(gen);
    data.buildKcTree();
    return data;
}

} // namespace

TEST(KMlocalLloyds, FindsSeparatedClustersAndAssignsEveryPoint)
{
    KMdata data = blobs();
    KMfilterCenters start(3, data, 1.0);
    KMlocalLloyds lloyds(start, kTerm);
    KMfilterCenters centres = lloyds.execute();
    ASSERT_TRUE(centres.isValid());
    EXPECT_LE(lloyds.stagesRun(), 100);

    // Each blob's mean is within a few noise widths of one centre.
    const double expected[3][3] = {{0, 0, 0}, {100, 0, 10}, {50, 80, -20}};
    for (const auto& e : expected) {
        double nearest = 1e300;
        for (int c = 0; c < 3; ++c)
            nearest = std::min(nearest, std::hypot(centres[c][0] - e[0], centres[c][1] - e[1], centres[c][2] - e[2]));
        EXPECT_LT(nearest, 1.0);
    }

    std::vector<int> closest;
    std::vector<double> d2;
    centres.getAssignments(closest, d2);
    ASSERT_EQ(closest.size(), 120u);
    // Points of one blob share their centre.
    for (int i = 3; i < 120; ++i)
        EXPECT_EQ(closest[std::size_t(i)], closest[std::size_t(i % 3)]);
    double total = 0.0;
    for (double d : d2)
        total += d;
    EXPECT_NEAR(centres.getDist(), total, 1e-9 * total);
}

TEST(KMlocalLloyds, SameInputGivesSameCentres)
{
    KMdata data = blobs();
    KMfilterCenters a = KMlocalLloyds(KMfilterCenters(4, data), kTerm).execute();
    KMfilterCenters b = KMlocalLloyds(KMfilterCenters(4, data), kTerm).execute();
    for (int c = 0; c < 4; ++c)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(a[c][j], b[c][j]);
}

TEST(KMlocalLloyds, AsManyCentresAsPointsSitOnThePoints)
{
    KMdata data(2, 4);
    const double points[4][2] = {{0, 0}, {5, 0}, {0, 5}, {5, 5}};
    for (int i = 0; i < 4; ++i)
        std::copy(points[i], points[i] + 2, data[i]);
    KMfilterCenters centres = KMlocalLloyds(KMfilterCenters(4, data), kTerm).execute();
    EXPECT_EQ(centres.getDist(), 0.0);

    // Duplicate points leave some centres on shared places, none empty-handed.
    KMdata twice(1, 4);
    for (int i = 0; i < 4; ++i)
        twice[i][0] = i < 2 ? 1.0 : 9.0;
    KMfilterCenters two = KMlocalLloyds(KMfilterCenters(2, twice), kTerm).execute();
    EXPECT_EQ(two.getDist(), 0.0);
    EXPECT_EQ(std::min(two[0][0], two[1][0]), 1.0);
    EXPECT_EQ(std::max(two[0][0], two[1][0]), 9.0);
}

TEST(KMterm, StageBudget)
{
    EXPECT_EQ(kTerm.maxTotalStages(5, 1000), 100);
    EXPECT_EQ(KMterm(0, 2, 0.5, 0, 0.1, 0.1, 3, 0.5, 10, 0.95).maxTotalStages(5, 10), 15);
    EXPECT_EQ(KMterm(0, 0, 0, 0, 0.1, 0.1, 3, 0.5, 10, 0.95).maxTotalStages(5, 10), 1);
}
