#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <gtest/gtest.h>

#include <cmath>

using nquarex::model::BoundingBox;
using nquarex::model::Matrix4x4;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::BaseGrid;
using nquarex::model::geo::geo_shapes::GeoPolylineCollection;
using nquarex::model::geo::geo_shapes::GridPair;

namespace {

// Positions are sums of a few products of exact inputs with sin and cos:
// 1e-9 is far above their rounding and far below any spacing used here.
constexpr double kTol = 1e-9;
const double kPi = std::acos(-1.0);

BoundingBox<double> box(double x0, double y0, double x1, double y1)
{
    return BoundingBox<double>(Point3<double>(x0, y0, 0.0), Point3<double>(x1, y1, 5.0));
}

} // namespace

TEST(BaseGridTest, NodePositionsTurnClockwiseAndInvert)
{
    BaseGrid grid(Point3<double>(100.0, 200.0, 7.0), 10.0, 20.0, 5, 4, kPi / 2);
    // I axis along (cos θ, -sin θ): at π/2 node (1, 0) lies south of the origin.
    EXPECT_NEAR(grid.x(1, 0), 100.0, kTol);
    EXPECT_NEAR(grid.y(1, 0), 190.0, kTol);
    EXPECT_NEAR(grid.x(0, 1), 120.0, kTol);
    EXPECT_NEAR(grid.y(0, 1), 200.0, kTol);

    BaseGrid turned(Point3<double>(3.0, -4.0, 0.0), 2.0, 3.0, 6, 7, 0.4);
    for (int i : {0, 2, 5}) {
        for (int j : {0, 3, 6}) {
            int ri = 0;
            int rj = 0;
            double fi = 0.0;
            double fj = 0.0;
            // A quarter cell in, so flooring lands on (i, j) despite rounding.
            const double px = (turned.x(i, j) + turned.x(i + 1, j + 1)) / 2.0 * 0.5 + turned.x(i, j) * 0.5;
            const double py = (turned.y(i, j) + turned.y(i + 1, j + 1)) / 2.0 * 0.5 + turned.y(i, j) * 0.5;
            EXPECT_TRUE(turned.gridIJFromXY(px, py, ri, fi, rj, fj));
            EXPECT_EQ(ri, i);
            EXPECT_EQ(rj, j);
            EXPECT_NEAR(fi, 0.25, kTol);
            EXPECT_NEAR(fj, 0.25, kTol);
        }
    }
}

TEST(BaseGridTest, InsideAndConversionsAtTheEdges)
{
    BaseGrid grid(Point3<double>(0.0, 0.0, 0.0), 1.0, 1.0, 4, 3, 0.0);
    // One full cell beyond the last node still floors onto the last node.
    EXPECT_TRUE(grid.insideGrid(3.9, 2.9));
    EXPECT_FALSE(grid.insideGrid(4.0, 1.0));
    EXPECT_FALSE(grid.insideGrid(-0.01, 1.0));
    EXPECT_FALSE(grid.insideGrid(1.0, -0.01));

    EXPECT_EQ(grid.gridIJFromXY(3.2, 1.5, true, true), GridPair(3, 1));
    EXPECT_EQ(grid.gridIJFromXY(3.2, 1.5, false, true), GridPair(-1, -1));
    EXPECT_EQ(grid.gridIJFromXY(2.2, 1.5, false, false), GridPair(3, 2));

    int i = 0;
    int j = 0;
    double fi = 0.0;
    double fj = 0.0;
    EXPECT_FALSE(grid.gridIJFromXY(-1.5, 7.25, i, fi, j, fj));
    EXPECT_EQ(i, -2);
    EXPECT_NEAR(fi, 0.5, kTol);
    EXPECT_EQ(j, 7);
    EXPECT_NEAR(fj, 0.25, kTol);

    // Along I only: the orientation is ignored.
    BaseGrid turned(Point3<double>(0.0, 0.0, 0.0), 1.0, 1.0, 4, 3, 1.0);
    EXPECT_TRUE(turned.gridIFromXY(2.5, i, fi));
    EXPECT_EQ(i, 2);
    EXPECT_NEAR(fi, 0.5, kTol);
    EXPECT_FALSE(turned.gridIFromXY(4.5, i, fi));

    // A grid without spacing answers "outside" rather than misbehaving.
    BaseGrid flat(Point3<double>(0.0, 0.0, 0.0), 0.0, 0.0, 4, 3, 0.0);
    EXPECT_FALSE(flat.insideGrid(1.0, 1.0));
    EXPECT_EQ(flat.gridIJFromXY(1.0, 1.0, true, true), GridPair(-1, -1));
    EXPECT_FALSE(flat.gridIJFromXY(1.0, 1.0, i, fi, j, fj));
    EXPECT_FALSE(turned.gridIJFromXY(1e300, -1e300, i, fi, j, fj));
}

TEST(BaseGridTest, HashKeysRoundTrip)
{
    BaseGrid grid(Point3<double>(), 1.0, 1.0, 7, 5, 0.0);
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 7; ++i) {
            const std::uint64_t key = grid.hashKey(GridPair(i, j));
            EXPECT_EQ(key, std::uint64_t(i + 7 * j));
            EXPECT_EQ(key, BaseGrid::hashKey(GridPair(i, j), 7, 5));
            EXPECT_EQ(key, BaseGrid::hashKey(std::uint64_t(i), std::uint64_t(j), 7u, 5u));
            EXPECT_EQ(grid.gridVertexFromHashKey(key), GridPair(i, j));
        }
    }
    // A large grid: the key no longer fits 32 bits.
    EXPECT_EQ(BaseGrid::hashKey(GridPair(5, 70000), 70000, 70000), 70000ull * 70000ull + 5ull);
    EXPECT_EQ(BaseGrid::gridVertexFromHashKey(70000ull * 70000ull + 5ull, 70000, 70000), GridPair(5, 70000));
    // No key belongs to a grid without nodes; the division must not run.
    EXPECT_EQ(BaseGrid::gridVertexFromHashKey(12, 0, 0), GridPair(-1, -1));
    EXPECT_EQ(BaseGrid().gridVertexFromHashKey(3), GridPair(-1, -1));
}

TEST(BaseGridTest, OrientationIsNormalisedIntoZeroToTwoPi)
{
    const double twoPi = 2.0 * kPi;
    struct Case
    {
        double given;
        double stored;
    };
    for (const Case& c : {Case {-0.5, twoPi - 0.5}, Case {-twoPi, twoPi}, Case {3.0 * kPi, kPi},
             Case {twoPi, twoPi}, Case {1.0, 1.0}}) {
        BaseGrid grid(Point3<double>(), 1.0, 1.0, 3, 3, 0.0);
        grid.setOrientation(c.given, false);
        EXPECT_NEAR(grid.getOrientation(), c.stored, 1e-12) << c.given;
    }
}

TEST(BaseGridTest, CentreIsKeptWhenAskedFor)
{
    BaseGrid grid(Point3<double>(10.0, 20.0, 3.0), 2.0, 4.0, 11, 6, 0.0);
    const Point3<double> centre = grid.getModelCentre();
    EXPECT_NEAR(centre.x(), 20.0, kTol);
    EXPECT_NEAR(centre.y(), 30.0, kTol);

    grid.setOrientation(0.7, true);
    EXPECT_NEAR(grid.getModelCentre().x(), 20.0, kTol);
    EXPECT_NEAR(grid.getModelCentre().y(), 30.0, kTol);
    grid.setISize(21, true);
    EXPECT_NEAR(grid.getModelCentre().x(), 20.0, kTol);
    EXPECT_NEAR(grid.getModelCentre().y(), 30.0, kTol);
    grid.setJSize(3, false);
    EXPECT_EQ(grid.getJSize(), 3);

    grid.setCentre(Point3<double>(0.0, 0.0, 9.0));
    EXPECT_NEAR(grid.getModelCentre().x(), 0.0, kTol);
    EXPECT_NEAR(grid.getModelCentre().y(), 0.0, kTol);
    EXPECT_EQ(grid.getOrigin().z(), 9.0);

    BaseGrid single(Point3<double>(1.0, 2.0, 3.0), 5.0, 5.0, 1, 1, 0.3);
    EXPECT_NEAR(single.getModelCentre().x(), 1.0, kTol);
    EXPECT_NEAR(single.getModelCentre().y(), 2.0, kTol);
}

TEST(BaseGridTest, ModelToUvwMakesTheGridAxisAligned)
{
    BaseGrid grid(Point3<double>(5.0, 6.0, 0.0), 2.0, 3.0, 4, 4, 0.0);
    grid.setOrientation(0.6, false);
    const Point3<double> uvw = grid.modelToUVW().transform(Point3<double>(grid.x(2, 3), grid.y(2, 3), 1.5));
    EXPECT_NEAR(uvw.x(), 5.0 + 2 * 2.0, kTol);
    EXPECT_NEAR(uvw.y(), 6.0 + 3 * 3.0, kTol);
    EXPECT_NEAR(uvw.z(), 1.5, kTol);
}

TEST(BaseGridTest, EqualityIgnoresDefaultZ)
{
    BaseGrid a(Point3<double>(1.0, 2.0, 3.0), 1.0, 2.0, 3, 4, 0.5);
    BaseGrid b(a);
    b.setDefaultZValue(42.0);
    EXPECT_TRUE(a == b);
    b.setISpacing(1.5);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(BaseGrid::null() == BaseGrid());
    EXPECT_TRUE(BaseGrid::isGridNan(BaseGrid::gridNan()));
    EXPECT_FALSE(BaseGrid::isGridNan(std::nan("")));
}

TEST(BaseGridTest, FitChoosesNodeCounts)
{
    // Too few nodes, or extents that add up to less than 2: the null grid.
    EXPECT_TRUE(BaseGrid::fit(box(0, 0, 100, 100), 1, 0.0, false) == BaseGrid::null());
    EXPECT_TRUE(BaseGrid::fit(box(0, 0, 0.5, 1.0), 100, 0.0, false) == BaseGrid::null());

    // 11 by 101 nodes before doubling for fewer than 5000.
    const BaseGrid g = BaseGrid::fit(box(0, 0, 1000, 100), 1000, 0.0, false);
    EXPECT_EQ(g.getISize(), 22);
    EXPECT_EQ(g.getJSize(), 202);
    EXPECT_NEAR(g.getISpacing(), 1000.0 / 21, kTol);
    EXPECT_NEAR(g.getJSpacing(), 100.0 / 201, kTol);
    EXPECT_EQ(g.getOrientation(), 0.0);

    // 201 by 201 nodes are reduced by the factor 40401 / 5000.
    const BaseGrid r = BaseGrid::fit(box(0, 0, 100, 100), 40000, 0.0, true);
    EXPECT_EQ(r.getISize(), 24);
    EXPECT_EQ(r.getJSize(), 24);
    const BaseGrid f = BaseGrid::fit(box(0, 0, 100, 100), 100, 0.5, false);
    EXPECT_EQ(f.getISize(), 16);
    EXPECT_EQ(f.getJSize(), 16);
}

TEST(BaseGridTest, FitOfACollapsedAxisIsFinite)
{
    // A flat east-west line of points: no division by a zero extent.
    const BaseGrid g = BaseGrid::fit(box(0, 5, 50, 5), 30, 0.0, false);
    EXPECT_EQ(g.getJSize(), 10);
    EXPECT_EQ(g.getJSpacing(), 0.0);
    EXPECT_EQ(g.getISize(), 60);
    EXPECT_NEAR(g.getISpacing(), 50.0 / 59, kTol);
    EXPECT_TRUE(std::isfinite(g.x(59, 9)) && std::isfinite(g.y(59, 9)));
    EXPECT_NEAR(g.x(59, 0), 50.0, kTol);

    const BaseGrid h = BaseGrid::fit(box(3, 0, 3, 8), 30, 0.0, false);
    EXPECT_EQ(h.getISize(), 10);
    EXPECT_EQ(h.getISpacing(), 0.0);
    EXPECT_NEAR(h.y(0, h.getJSize() - 1), 8.0, kTol);
}

TEST(BaseGridTest, BoundingBoxesOfTurnedAndOwnFrame)
{
    BaseGrid grid(Point3<double>(0.0, 0.0, 4.0), 1.0, 2.0, 3, 2, kPi / 2);
    const BoundingBox<double> turned = grid.gridBoundingBox(true);
    EXPECT_NEAR(turned.min.x(), 0.0, kTol);
    EXPECT_NEAR(turned.max.x(), 2.0, kTol);
    EXPECT_NEAR(turned.min.y(), -2.0, kTol);
    EXPECT_NEAR(turned.max.y(), 0.0, kTol);
    EXPECT_EQ(turned.max.z(), 0.0);
    const BoundingBox<double> own = grid.gridBoundingBox(false);
    EXPECT_NEAR(own.max.x(), 2.0, kTol);
    EXPECT_NEAR(own.max.y(), 2.0, kTol);
}

TEST(BaseGridTest, ShapeHoldsTheGridLinesAndTheFrame)
{
    BaseGrid grid(Point3<double>(0.0, 0.0, 0.0), 1.0, 1.0, 3, 2, 0.0);
    GeoPolylineCollection lines;
    grid.buildShape(&lines, 7.0, false, Matrix4x4<double>(), Matrix4x4<double>());
    EXPECT_FALSE(grid.usingLocalCoordinates());
    ASSERT_EQ(lines.numberVertices(), 2u * (3 + 2));
    EXPECT_EQ(lines.getVertexByIndex(0), Point3<double>(0.0, 0.0, 7.0));
    EXPECT_EQ(lines.getVertexByIndex(1), Point3<double>(0.0, 1.0, 7.0));
    EXPECT_EQ(lines.getVertexByIndex(7), Point3<double>(2.0, 0.0, 7.0));

    grid.buildShape(&lines, 7.0, true, Matrix4x4<double>::translation(0, 0, 1), Matrix4x4<double>());
    ASSERT_EQ(lines.numberVertices(), 2u * 3);
    EXPECT_EQ(lines.getVertexByIndex(5), Point3<double>(2.0, 1.0, 8.0));

    // A frame that moves the grid: the local system takes its inverse.
    grid.buildShape(&lines, 0.0, true, Matrix4x4<double>(), Matrix4x4<double>::translation(10, 0, 0));
    EXPECT_TRUE(grid.usingLocalCoordinates());
    EXPECT_NEAR(grid.worldOrigin().x(), -10.0, kTol);
    EXPECT_NEAR(grid.vertexWorld(1, 0).x(), -9.0, kTol);
    EXPECT_FALSE(grid == BaseGrid(Point3<double>(0.0, 0.0, 0.0), 1.0, 1.0, 3, 2, 0.0));
}
