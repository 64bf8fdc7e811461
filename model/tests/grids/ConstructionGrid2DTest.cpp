#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <gtest/gtest.h>

#include <memory>

using nquarex::model::BoundingBox;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::BaseGrid;
using nquarex::model::geo::geo_shapes::ConstructionGrid2D;
using nquarex::model::geo::geo_shapes::GeoPolylineCollection;

namespace {

const double kNan = BaseGrid::gridNan();
// Weights are stored as floats: 1e-6 covers their rounding (about 1e-7
// relative) and is far below any height or weight difference tested.
constexpr double kTol = 1e-6;

ConstructionGrid2D unitGrid(int ni, int nj)
{
    return ConstructionGrid2D(Point3<double>(0, 0, 0), 1.0, 1.0, ni, nj, 0.0);
}

} // namespace

TEST(ConstructionGrid2DTest, NewGridIsEmpty)
{
    ConstructionGrid2D grid = unitGrid(3, 2);
    EXPECT_EQ(grid.numberVertices(), 0u);
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_FALSE(grid.isValid());
    EXPECT_TRUE(grid.begin() == grid.end());
    EXPECT_FALSE(grid.containsAtLeastOneValidVertex());
    EXPECT_EQ(grid.z(2, 1), kNan);
    EXPECT_EQ(grid.point(3, 1).z, kNan);
    // Nodes outside the grid read as empty nodes.
    EXPECT_EQ(grid.z(3, 1), kNan);
    EXPECT_EQ(grid.w(-1, 0), 0.0f);
    EXPECT_EQ(grid.z(0, 2), kNan);
    EXPECT_FALSE(grid.isEmpty(0, 0));
    EXPECT_TRUE(grid.parametersAreValid());
    EXPECT_FALSE(ConstructionGrid2D().parametersAreValid());
}

TEST(ConstructionGrid2DTest, AccumulationApproaches)
{
    struct Case
    {
        ConstructionGrid2D::zAccumulationApproach approach;
        double z;
        float w;
    };
    for (const Case& c : {Case {ConstructionGrid2D::KeepHighest, 5.0, 1.0f}, Case {ConstructionGrid2D::KeepLowest, 3.0, 1.0f},
             Case {ConstructionGrid2D::WeightedSum, 8.0, 2.0f}}) {
        ConstructionGrid2D grid = unitGrid(2, 2);
        grid.setZAccumulationApproach(c.approach);
        grid.addZ(1, 1, 5.0, 1.0);
        grid.addZ(1, 1, 3.0, 1.0);
        EXPECT_EQ(grid.z(1, 1), c.z);
        EXPECT_EQ(grid.w(1, 1), c.w);
        // A copy keeps the approach.
        EXPECT_EQ(std::unique_ptr<ConstructionGrid2D>(static_cast<ConstructionGrid2D*>(grid.clone()))
                      ->getZAccumulationApproach(),
            c.approach);
    }
    ConstructionGrid2D grid = unitGrid(2, 2);
    grid.addZ(1, 1, 5.0, 1.0);
    grid.addZ(1, 1, 3.0, 1.0);
    grid.normalize();
    EXPECT_EQ(grid.z(1, 1), 4.0);
    EXPECT_EQ(grid.w(1, 1), 1.0f);

    // Weights that count as zero change nothing.
    grid.addZ(0, 0, 9.0, 0.000005);
    EXPECT_EQ(grid.w(0, 0), 0.0f);
    EXPECT_FALSE(grid.addVertex(Point3<double>(0.5, 0.5, 1.0), 0.000005));
}

TEST(ConstructionGrid2DTest, PointsSpreadOverTheirCell)
{
    ConstructionGrid2D grid = unitGrid(4, 4);
    ASSERT_TRUE(grid.addVertex(Point3<double>(1.25, 2.5, 6.0), 1.0));
    EXPECT_NEAR(grid.w(1, 2), 0.375, kTol);
    EXPECT_NEAR(grid.w(2, 2), 0.125, kTol);
    EXPECT_NEAR(grid.w(2, 3), 0.125, kTol);
    EXPECT_NEAR(grid.w(1, 3), 0.375, kTol);
    grid.normalize();
    for (auto ij : {std::make_pair(1, 2), std::make_pair(2, 2), std::make_pair(2, 3), std::make_pair(1, 3)})
        EXPECT_NEAR(grid.z(ij.first, ij.second), 6.0, kTol);
    EXPECT_FALSE(grid.addVertex(Point3<double>(-0.5, 1.0, 1.0), 1.0));

    // In the last column of cells the nodes beyond the grid get nothing.
    ConstructionGrid2D edge = unitGrid(3, 3);
    ASSERT_TRUE(edge.addVertex(Point3<double>(2.5, 0.0, 1.0), 1.0));
    EXPECT_NEAR(edge.w(2, 0), 0.5, kTol);
    EXPECT_EQ(edge.numberVertices(), 1u);
}

TEST(ConstructionGrid2DTest, TrianglesRasteriseUnderTheirProjection)
{
    for (auto approach : {ConstructionGrid2D::KeepHighest, ConstructionGrid2D::WeightedSum}) {
        ConstructionGrid2D grid = unitGrid(5, 5);
        grid.setZAccumulationApproach(approach);
        grid.addTriangle(Point3<double>(0, 0, 7), Point3<double>(4, 0, 7), Point3<double>(0, 4, 7));
        grid.normalize();
        // On and below the hypotenuse i + j <= 4: 15 nodes.
        EXPECT_EQ(grid.numberVertices(), 15u);
        EXPECT_NEAR(grid.z(2, 2), 7.0, kTol);
        EXPECT_EQ(grid.w(3, 2), 0.0f);
    }
    ConstructionGrid2D sloped = unitGrid(5, 5);
    sloped.addTriangle(Point3<double>(0, 0, 0), Point3<double>(4, 0, 4), Point3<double>(0, 4, 0));
    EXPECT_NEAR(sloped.z(3, 1), 3.0, kTol);

    ConstructionGrid2D collinear = unitGrid(5, 5);
    collinear.addTriangle(Point3<double>(0, 0, 1), Point3<double>(1, 1, 1), Point3<double>(2, 2, 1));
    EXPECT_TRUE(collinear.isEmpty());
}

TEST(ConstructionGrid2DTest, HeightsAtPositions)
{
    ConstructionGrid2D grid = unitGrid(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            grid.addVertex(i, j, i + 10.0 * j, 1.0f);
    EXPECT_NEAR(grid.z(0.5, 0.25, true), 0.5 + 2.5, kTol);
    // The last row and column have no cell of their own.
    EXPECT_EQ(grid.z(2.0, 0.5, true), kNan);
    EXPECT_NEAR(grid.z(2.0, 0.5, false), 2.0 + 5.0, kTol);
    EXPECT_NEAR(grid.z(2.5, 2.5, false), 22.0, kTol);
    EXPECT_NEAR(grid.z(0.5, 2.0, false), 20.5, kTol);
    grid.clearCell(1, 1);
    EXPECT_EQ(grid.z(0.5, 0.5, true), kNan);
    grid.clearCell(100);
    EXPECT_EQ(grid.numberVertices(), 8u);
}

TEST(ConstructionGrid2DTest, FillingQueries)
{
    ConstructionGrid2D grid = unitGrid(2, 2);
    grid.setTo(1.0, 1.0f);
    EXPECT_TRUE(grid.isComplete());
    EXPECT_FALSE(grid.moreThanXPercentFilled(100.0f));
    EXPECT_FALSE(grid.moreThanXPercentFilled(101.0f));
    EXPECT_FALSE(grid.moreThanXPercentFilled(-1.0f));
    EXPECT_TRUE(grid.moreThanXPercentFilled(74.0f));
    grid.scale(3.0);
    EXPECT_EQ(grid.z(1, 1), 3.0);
    grid.setToZero();
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(grid.z(0, 0), 0.0);

    // Weights of -1 and 1: both are visited, one counts as filled.
    ConstructionGrid2D mixed = unitGrid(3, 1);
    mixed.addVertex(0, 0, 2.0, -1.0f);
    mixed.addVertex(2, 0, 4.0, 1.0f);
    std::vector<int> visited;
    for (auto it = mixed.begin(); it != mixed.end(); ++it)
        visited.push_back(it.i());
    EXPECT_EQ(visited, (std::vector<int> {0, 2}));
    EXPECT_EQ(mixed.numberVertices(), 1u);
    EXPECT_EQ((++mixed.begin()).xyz(), Point3<double>(2, 0, 4));
}

TEST(ConstructionGrid2DTest, NodeNormals)
{
    ConstructionGrid2D grid = unitGrid(3, 3);
    grid.setTo(2.0, 1.0f);
    EXPECT_EQ(grid.normal(1, 1), Point3<double>(0, 0, 1));
    grid.clearCell(0, 0);
    EXPECT_EQ(grid.normal(0, 0), Point3<double>(0, 0, 0));

    ConstructionGrid2D lonely = unitGrid(3, 3);
    lonely.addVertex(1, 1, 5.0, 1.0f);
    EXPECT_EQ(lonely.normal(1, 1), Point3<double>(0, 0, 1));

    // A plane rising along I: the normal leans back against the slope.
    ConstructionGrid2D slope = unitGrid(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            slope.addVertex(i, j, double(i), 1.0f);
    const Point3<double> n = slope.normal(1, 1);
    EXPECT_NEAR(n.x(), -std::sqrt(0.5), kTol);
    EXPECT_NEAR(n.z(), std::sqrt(0.5), kTol);
}

TEST(ConstructionGrid2DTest, GridFromPointsAndOutline)
{
    const std::vector<Point3<double>> points = {{100, 200, 1}, {300, 200, 2}, {300, 400, 3}, {100, 400, 4}};
    ConstructionGrid2D grid(points, 0.0, 0.0);
    EXPECT_EQ(grid.getISize(), 11);
    EXPECT_EQ(grid.getJSize(), 11);
    EXPECT_NEAR(grid.getISpacing(), 200.0 / 9, 1e-9);
    EXPECT_NEAR(grid.getOrigin().x(), 100 - 100.0 / 9, 1e-9);
    EXPECT_NEAR(grid.getOrigin().y(), 200 - 100.0 / 9, 1e-9);
    EXPECT_GT(grid.numberVertices(), 0u);
    for (const auto& p : points)
        EXPECT_TRUE(grid.insideGrid(p.x(), p.y()));

    // Collinear points span no area: nothing is set up.
    EXPECT_EQ(ConstructionGrid2D({{0, 0, 0}, {1, 0, 0}}, 0.0, 0.0).getISize(), 0);

    ConstructionGrid2D full = unitGrid(3, 3);
    GeoPolylineCollection outline;
    EXPECT_FALSE(full.boundaryLines(outline, false, false));
    full.setTo(0.0, 1.0f);
    ASSERT_TRUE(full.boundaryLines(outline, false, false));
    const std::vector<Point3<double>> expected
        = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}};
    ASSERT_EQ(outline.numberVertices(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(outline.getVertexByIndex(k), expected[k]);
}

TEST(ConstructionGrid2DTest, BoundingBoxAndClipping)
{
    ConstructionGrid2D grid = unitGrid(4, 4);
    grid.addVertex(1, 1, 5.0, 1.0f);
    grid.addVertex(2, 3, -2.0, 1.0f);
    const BoundingBox<double>& box = grid.getBoundingBox();
    EXPECT_EQ(box.min, Point3<double>(0, 0, -2));
    EXPECT_EQ(box.max, Point3<double>(3, 3, 5));

    nquarex::model::geo::geo_shapes::LocalCoordinateProxy frame;
    grid.clipPointsToBoundingBox(BoundingBox<double>(Point3<double>(0, 0, 0), Point3<double>(1, 1, 10)), false, frame);
    EXPECT_EQ(grid.numberVertices(), 1u);
    EXPECT_EQ(grid.w(2, 3), 0.0f);
    EXPECT_EQ(grid.getBoundingBox().min.z(), 5.0);
}

TEST(ConstructionGrid2DTest, ProfilesAtConstantX)
{
    ConstructionGrid2D grid = unitGrid(3, 6);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 6; ++j)
            grid.addVertex(i, j, double(i + j), 1.0f);
    std::vector<Point3<double>> out;
    ASSERT_TRUE(grid.intersectLineAtX(0.5, out));
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NEAR(out[3].z(), 3.5, kTol);
    EXPECT_EQ(out[3].y(), 3.0);
    EXPECT_FALSE(grid.intersectLineAtXUptoY(0.5, 0.0, out));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(grid.intersectLineAtXUptoY(0.5, 2.5, out));
    EXPECT_EQ(out.size(), 3u);
}

TEST(ConstructionGrid2DTest, ANodeIndexPastItsAxisNamesNoOtherNode)
{
    // Node (3, 0) of a 3 x 2 grid has the key of node (0, 1); it must not
    // read that node's height.
    ConstructionGrid2D grid = unitGrid(3, 2);
    grid.addVertex(0, 1, 7.0, 1.0f);
    EXPECT_EQ(grid.point(0, 1).z, 7.0);
    EXPECT_EQ(grid.point(3, 0).z, kNan);
    EXPECT_EQ(grid.point(3, 0).w, 0.0f);
    EXPECT_EQ(grid.point(-1, 1).z, kNan);
}
