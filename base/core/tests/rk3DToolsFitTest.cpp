#include "base/core/rk3DTools.h"
#include "base/core/rkEigen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Fits and measures of a few exact points: only rounding separates the results
// from the values written down, so a tight tolerance shows any real error.
constexpr double kTol = 1e-9;
const double kFloatMax = 3.4028234663852886e38;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// The normal of an eigen fit has no fixed sign: compare the line it spans.
void expectParallel(const gdfVertex& actual, gdfVertex expected, double tol = kTol)
{
    expected.normalise();
    EXPECT_NEAR(actual.length(), 1.0, tol);
    EXPECT_NEAR(std::fabs(actual * expected), 1.0, tol) << actual << " vs " << expected;
}

// Points of a 4 × 3 grid on the plane z = 0.5·x + 0.2·y + 3.
std::vector<gdfVertex> tiltedPlane()
{
    std::vector<gdfVertex> points;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j)
            points.emplace_back(double(i), 2.0 * j, 0.5 * i + 0.2 * (2.0 * j) + 3.0);
    }
    return points;
}

// ---------------------------------------------------------------- eigen

TEST(Eigen, SymmetricDecompositionSortsDecreasingWithUnitColumns)
{
    const double m[3][3] = {{4.0, 1.0, -2.0}, {1.0, 2.0, 0.5}, {-2.0, 0.5, 3.0}};
    double values[3];
    double vectors[3][3];
    ASSERT_TRUE(rkEigen::decomposeSymmetric3(m, values, vectors));
    EXPECT_GE(values[0], values[1]);
    EXPECT_GE(values[1], values[2]);
    for (int c = 0; c < 3; ++c) {
        const gdfVertex v(vectors[0][c], vectors[1][c], vectors[2][c]);
        EXPECT_NEAR(v.length(), 1.0, kTol);
        for (int r = 0; r < 3; ++r) {
            const double mv = m[r][0] * v.x() + m[r][1] * v.y() + m[r][2] * v.z();
            EXPECT_NEAR(mv, values[c] * v[r], kTol) << "column " << c << " row " << r;
        }
    }
}

TEST(Eigen, DiagonalMatrixGivesItsAxesInDecreasingOrder)
{
    const double m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 3.0, 0.0}, {0.0, 0.0, 2.0}};
    double values[3];
    double vectors[3][3];
    ASSERT_TRUE(rkEigen::decomposeSymmetric3(m, values, vectors));
    EXPECT_NEAR(values[0], 3.0, kTol);
    EXPECT_NEAR(values[1], 2.0, kTol);
    EXPECT_NEAR(values[2], 1.0, kTol);
    EXPECT_NEAR(std::fabs(vectors[1][0]), 1.0, kTol);
    EXPECT_NEAR(std::fabs(vectors[2][1]), 1.0, kTol);
    EXPECT_NEAR(std::fabs(vectors[0][2]), 1.0, kTol);
}

TEST(Eigen, NonFiniteInputIsRefusedAndOutputsKept)
{
    const double m[3][3] = {{1.0, 0.0, 0.0}, {0.0, std::nan(""), 0.0}, {0.0, 0.0, 1.0}};
    double values[3] = {7.0, 7.0, 7.0};
    double vectors[3][3] = {{7.0}};
    EXPECT_FALSE(rkEigen::decomposeSymmetric3(m, values, vectors));
    EXPECT_EQ(values[2], 7.0);
    EXPECT_EQ(vectors[0][0], 7.0);
}

// ---------------------------------------------------------------- plane fits

TEST(PlaneFit, HorizontalPointsGiveVerticalNormalAndCentroid)
{
    const std::vector<gdfVertex> points = {{0, 0, 5}, {4, 0, 5}, {4, 2, 5}, {0, 2, 5}};
    gdfVertex centroid, normal;
    EXPECT_EQ(rk3DTools::lsOrthogonalPlaneFit(points, centroid, normal), 0.0);
    EXPECT_EQ(normal, gdfVertex(0, 0, 1));
    expectNear(centroid, gdfVertex(2, 1, 5));
}

TEST(PlaneFit, AxisTestOfThePlainFitUsesAThousandth)
{
    gdfVertex centroid, normal;
    // x varies within 0.001 of the first point: the plane x = const, though y and z vary.
    rk3DTools::lsOrthogonalPlaneFit({{3, 0, 0}, {3.0009, 5, 1}, {2.9995, 2, 7}}, centroid, normal);
    EXPECT_EQ(normal, gdfVertex(1, 0, 0));

    // A spread of 0.002 sends the set to the eigen fit, which sees the slight tilt.
    const std::vector<gdfVertex> tilted = {{0, 0, 0}, {0.002, 10, 0}, {0, 0, 10}, {0.002, 10, 10}};
    rk3DTools::lsOrthogonalPlaneFit(tilted, centroid, normal);
    expectParallel(normal, gdfVertex(1, -0.0002, 0));
    EXPECT_NE(normal.y(), 0.0);
}

TEST(PlaneFit, VerticalLineAnswersDifferByFit)
{
    const std::vector<gdfVertex> line = {{1, 2, 0}, {1, 2, 5}, {1, 2, 9}};
    gdfVertex centroid, normal;
    rk3DTools::lsOrthogonalPlaneFit(line, centroid, normal);
    EXPECT_EQ(normal, gdfVertex(0, 1, 0)); // plain fit: z, y, x
    rk3DTools::lsOrthogonalPlaneFit(line, true, centroid, normal);
    EXPECT_EQ(normal, gdfVertex(1, 0, 0)); // flagged fit: z, x, y
}

TEST(PlaneFit, EigenFitFindsTiltedPlane)
{
    gdfVertex centroid, normal;
    rk3DTools::lsOrthogonalPlaneFit(tiltedPlane(), centroid, normal);
    expectParallel(normal, gdfVertex(-0.5, -0.2, 1));
    expectNear(centroid, gdfVertex(1.5, 2, 0.5 * 1.5 + 0.2 * 2 + 3));

    rk3DTools::lsOrthogonalPlaneFit(tiltedPlane(), true, centroid, normal);
    expectParallel(normal, gdfVertex(-0.5, -0.2, 1));
}

TEST(PlaneFit, RegressionBranchGivesUpwardNormal)
{
    gdfVertex centroid, normal;
    rk3DTools::lsOrthogonalPlaneFit(tiltedPlane(), false, centroid, normal);
    gdfVertex expected(-0.5, -0.2, 1);
    expected.normalise();
    expectNear(normal, expected);
}

TEST(PlaneFit, FlaggedFitOnTwoPointsLeavesNormalAsSet)
{
    const std::vector<gdfVertex> pair = {{0, 0, 0}, {1, 2, 3}};
    gdfVertex centroid, normal(9, 9, 9);
    rk3DTools::lsOrthogonalPlaneFit(pair, true, centroid, normal);
    EXPECT_EQ(normal, gdfVertex(9, 9, 9));
    expectNear(centroid, gdfVertex(0.5, 1, 1.5));
    EXPECT_EQ(rk3DTools::calcAverageNormal(pair), gdfVertex(0, 0, 0));

    // A single point passes every axis test.
    rk3DTools::lsOrthogonalPlaneFit({{4, 5, 6}}, true, centroid, normal);
    EXPECT_EQ(normal, gdfVertex(0, 0, 1));
}

TEST(PlaneFit, FlaggedFitTakesVerticalPlaneWithoutEigenSolve)
{
    const std::vector<gdfVertex> points = {{10, 0, 0}, {0, 10, 0}, {5, 5, 7}};
    gdfVertex centroid, normal;
    rk3DTools::lsOrthogonalPlaneFit(points, true, centroid, normal);
    const double h = std::sqrt(0.5);
    expectNear(normal, gdfVertex(h, h, 0), 1e-12);
}

TEST(PlaneFit, EmptyInputLeavesOutputsUntouched)
{
    const gdfVertex mark(7, 7, 7);
    gdfVertex centroid = mark, normal = mark;
    rk3DTools::lsOrthogonalPlaneFit({}, centroid, normal);
    rk3DTools::lsOrthogonalPlaneFit({}, true, centroid, normal);
    rk3DTools::lsOrthogonalPlaneFit(tiltedPlane(), std::vector<int> {}, centroid, normal);
    rk3DTools::lsOrthogonalPlaneFit(tiltedPlane(), std::vector<int> {0, 1, 12}, centroid, normal);
    rk3DTools::lsOrthogonalPlaneFit(tiltedPlane(), std::vector<int> {-1}, centroid, normal);
    EXPECT_EQ(centroid, mark);
    EXPECT_EQ(normal, mark);
    EXPECT_EQ(rk3DTools::calcAverageNormal(tiltedPlane(), std::vector<int> {}), gdfVertex(0, 0, 0));
}

TEST(PlaneFit, IndexedFitCountsRepeatedIndices)
{
    const std::vector<gdfVertex> points = {{0, 0, 1}, {3, 0, 1}, {0, 6, 1}, {50, 50, 50}};
    gdfVertex centroid, normal;
    rk3DTools::lsOrthogonalPlaneFit(points, std::vector<int> {0, 1, 2, 1}, centroid, normal);
    expectNear(centroid, gdfVertex(1.5, 1.5, 1));
    EXPECT_EQ(normal, gdfVertex(0, 0, 1));

    // The selection of a tilted plane, skipping an outlier.
    std::vector<gdfVertex> tilted = tiltedPlane();
    tilted.emplace_back(100, -40, 3);
    std::vector<int> indices;
    for (int i = 0; i < 12; ++i)
        indices.push_back(i);
    rk3DTools::lsOrthogonalPlaneFit(tilted, indices, centroid, normal);
    expectParallel(normal, gdfVertex(-0.5, -0.2, 1));
}

TEST(PlaneFit, VerticalPlaneTestsPerCoordinatePair)
{
    gdfVertex normal(9, 9, 9);
    // x + y = 10 in plan view, z free.
    EXPECT_TRUE(
        rk3DTools::isPointsPlaneOrthogonalToXYPlane({{10, 0, 0}, {0, 10, 3}, {5, 5, -8}}, 0.01, normal));
    const double h = std::sqrt(0.5);
    expectNear(normal, gdfVertex(h, h, 0), 1e-12);
    // Plane x = z, y free: normal (u.z, 0, -u.x).
    EXPECT_TRUE(
        rk3DTools::isPointsPlaneOrthogonalToXZPlane({{0, 0, 0}, {1, 5, 1}, {2, -3, 2}}, 0.01, normal));
    expectNear(normal, gdfVertex(h, 0, -h), 1e-12);
    // Plane y = 2z, x free: normal (0, u.z, -u.y).
    EXPECT_TRUE(
        rk3DTools::isPointsPlaneOrthogonalToYZPlane({{0, 0, 0}, {7, 2, 1}, {-1, 4, 2}}, 0.01, normal));
    const double s5 = std::sqrt(5.0);
    expectNear(normal, gdfVertex(0, 1 / s5, -2 / s5), 1e-12);

    normal = gdfVertex(9, 9, 9);
    // Off the line by more than tol.
    EXPECT_FALSE(
        rk3DTools::isPointsPlaneOrthogonalToXYPlane({{0, 0, 0}, {1, 0, 0}, {2, 0.02, 0}}, 0.01, normal));
    // All points within tol of the first in plan view: no direction.
    EXPECT_FALSE(
        rk3DTools::isPointsPlaneOrthogonalToXYPlane({{0, 0, 0}, {0.005, 0, 9}, {0, 0, 3}}, 0.01, normal));
    EXPECT_EQ(normal, gdfVertex(9, 9, 9));
    // Fewer than three points: true, normal untouched.
    EXPECT_TRUE(rk3DTools::isPointsPlaneOrthogonalToXYPlane({{0, 0, 0}, {1, 1, 1}}, 0.01, normal));
    EXPECT_EQ(normal, gdfVertex(9, 9, 9));
}

TEST(PlaneFit, AverageNormalIsSnapped)
{
    // A gently tilted plane (normal z about 0.995) is snapped to the vertical.
    std::vector<gdfVertex> gentle;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            gentle.emplace_back(double(i), double(j), 0.1 * i);
    }
    const gdfVertex n = rk3DTools::calcAverageNormal(gentle);
    EXPECT_EQ(std::fabs(n.z()), 1.0);
    EXPECT_EQ(n.x(), 0.0);

    // A steep one is not snapped.
    expectParallel(rk3DTools::calcAverageNormal(tiltedPlane()), gdfVertex(-0.5, -0.2, 1));
}

TEST(CleanNormal, SnapsInTestOrder)
{
    struct Case
    {
        gdfVertex in, out;
    };
    const Case cases[] = {
        {{0.1, 0.99, 0.1}, {0, 1, 0}}, {{0.99, 0.99, 0.1}, {1, 0, 0}}, // x before y
        {{0.99, 0.0, 0.99}, {0, 0, 1}}, // z before x
        {{0.0, 0.0, -0.981}, {0, 0, -1}}, {{-0.99, -0.99, 0.0}, {-1, 0, 0}}, // −x before −y
        {{-0.5, -0.99, 0.0}, {0, -1, 0}}, {{0.5, 0.5, 0.7071}, {0.5, 0.5, 0.7071}},
        {{0.0, 0.98, 0.0}, {0.0, 0.98, 0.0}}, // strict limit
    };
    for (const Case& c : cases) {
        gdfVertex n = c.in;
        rk3DTools::cleanNormal(n);
        EXPECT_EQ(n, c.out) << c.in;
    }
}

// ---------------------------------------------------------------- measures

TEST(Measures, CentroidOfList)
{
    EXPECT_EQ(rk3DTools::calcAverageVertex({}), gdfVertex(0, 0, 0));
    expectNear(rk3DTools::calcAverageVertex({{0, 0, 0}, {2, 4, 6}, {1, -1, 0}}), gdfVertex(1, 1, 2));
}

TEST(Measures, AreasAndVolume)
{
    const gdfVertex o(0, 0, 0), x(1, 0, 0), y(0, 1, 0);
    EXPECT_DOUBLE_EQ(rk3DTools::getArea(o, x, y, gdfVertex(0, 0, 1)), 0.5);
    EXPECT_DOUBLE_EQ(rk3DTools::getArea(o, x, y, gdfVertex(0, 0, -1)), -0.5);
    EXPECT_DOUBLE_EQ(rk3DTools::getArea(o, y, x, gdfVertex(0, 0, 1)), -0.5);
    EXPECT_DOUBLE_EQ(rk3DTools::getMapArea(o, gdfVertex(1, 0, 5), gdfVertex(0, 1, -3)), 0.5);
    EXPECT_DOUBLE_EQ(rk3DTools::getMapArea(o, y, x), 0.5);
    // A triangle standing in the xz plane has no map area but its true area.
    EXPECT_DOUBLE_EQ(rk3DTools::getArea(o, gdfVertex(4, 0, 0), gdfVertex(0, 0, 3)), 6.0);
    EXPECT_DOUBLE_EQ(rk3DTools::getMapArea(o, gdfVertex(4, 0, 0), gdfVertex(0, 0, 3)), 0.0);

    EXPECT_DOUBLE_EQ(rk3DTools::getVolume(o, x, y, gdfVertex(0, 0, 1)), 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(rk3DTools::getVolume(o, y, x, gdfVertex(0, 0, 3)), 0.5);
    EXPECT_DOUBLE_EQ(rk3DTools::getVolume(o, x, y, gdfVertex(0.3, 0.3, 0)), 0.0);
}

TEST(Measures, DistancesToLinesAndSegments)
{
    const gdfVertex a(0, 0, 0), b(10, 0, 0);
    EXPECT_DOUBLE_EQ(rk3DTools::getMinimumDistanceToSegment(a, b, gdfVertex(-3, 4, 0)), 5.0);
    EXPECT_DOUBLE_EQ(rk3DTools::getMinimumDistanceToSegment(a, b, gdfVertex(5, 4, 0)), 4.0);
    EXPECT_DOUBLE_EQ(rk3DTools::getMinimumDistanceToSegment(a, b, gdfVertex(13, 0, 4)), 5.0);
    EXPECT_DOUBLE_EQ(rk3DTools::getMinimumDistanceToSegment(a, b, gdfVertex(10, 3, 0)), 3.0);
    // A zero-length segment is a point.
    EXPECT_DOUBLE_EQ(rk3DTools::getMinimumDistanceToSegment(a, a, gdfVertex(3, 4, 0)), 5.0);

    // The perpendicular distance is to the infinite line.
    EXPECT_DOUBLE_EQ(rk3DTools::getPerpendicularDistance(a, b, gdfVertex(-3, 4, 0)), 4.0);
    EXPECT_DOUBLE_EQ(rk3DTools::getPerpendicularDistance(a, gdfVertex(1e-6, 0, 0), gdfVertex(3, 4, 0)), 5.0);

    const std::vector<gdfVertex> line = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    EXPECT_DOUBLE_EQ(rk3DTools::getMinimumDistanceToLine(line, gdfVertex(8, 3, 0)), 2.0);
    EXPECT_DOUBLE_EQ(rk3DTools::getMaximumPerpendicularDistance(line, gdfVertex(8, 3, 0)), 3.0);

    for (const auto& shortLine : {std::vector<gdfVertex> {}, std::vector<gdfVertex> {{1, 1, 1}}}) {
        EXPECT_EQ(rk3DTools::getMinimumDistanceToLine(shortLine, gdfVertex(0, 0, 0)), kFloatMax);
        EXPECT_EQ(rk3DTools::getMaximumPerpendicularDistance(shortLine, gdfVertex(0, 0, 0)), 0.0);
    }
}

} // namespace
