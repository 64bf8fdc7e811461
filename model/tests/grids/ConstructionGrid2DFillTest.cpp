#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"

#include <gtest/gtest.h>

#include <functional>

using nquarex::model::BoundingBox;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::ConstructionGrid2D;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;

namespace {

// Heights on a tilted plane come back through float normals (about 1e-7
// relative) and a plane fit: 1e-4 on heights of order 10 allows that.
constexpr double kPlaneTol = 1e-4;

double tilted(int i, int j)
{
    return 0.3 * i - 0.2 * j + 5.0;
}

ConstructionGrid2D filledGrid(int ni, int nj, const std::function<bool(int, int)>& empty)
{
    ConstructionGrid2D grid(Point3<double>(0, 0, 0), 1.0, 1.0, ni, nj, 0.0);
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j)
            if (!empty(i, j))
                grid.addVertex(i, j, tilted(i, j), 1.0f);
    return grid;
}

// Reaches the one-node rule, which the grid keeps for its builders.
class OneNodeGrid : public ConstructionGrid2D
{
public:
    using ConstructionGrid2D::ConstructionGrid2D;
    using ConstructionGrid2D::propagateDip;
};

} // namespace

TEST(ConstructionGrid2DFillTest, HolesFillOnThePlaneAndEdgeGapsStay)
{
    // A 2 x 2 hole inside and an empty strip along the edge i = 0.
    ConstructionGrid2D grid
        = filledGrid(8, 8, [](int i, int j) { return i == 0 || ((i == 3 || i == 4) && (j == 3 || j == 4)); });
    grid.fillInHoles(2.0, ConstructionGrid2D::EdgeNeighbours);
    for (int i : {3, 4}) {
        for (int j : {3, 4}) {
            EXPECT_EQ(grid.w(i, j), 1.0f);
            EXPECT_NEAR(grid.z(i, j), tilted(i, j), kPlaneTol);
        }
    }
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(grid.w(0, j), 0.0f);

    // Too small a radius: only nodes strictly nearer count, none does.
    ConstructionGrid2D tight = filledGrid(6, 6, [](int i, int j) { return i == 2 && j == 2; });
    tight.fillInHoles(1.0, ConstructionGrid2D::EdgeNeighbours);
    EXPECT_EQ(tight.w(2, 2), 0.0f);
    tight.fillInHoles(-1.0, ConstructionGrid2D::EdgeNeighbours);
    EXPECT_EQ(tight.w(2, 2), 0.0f);
}

TEST(ConstructionGrid2DFillTest, RegionsReachingTheEdgeAreNoHoles)
{
    // An empty chain from (3, 3) to the edge along j = 3.
    ConstructionGrid2D leaking = filledGrid(7, 7, [](int i, int j) { return j == 3 && i <= 3; });
    leaking.fillInHoles(3.0, ConstructionGrid2D::EdgeNeighbours);
    EXPECT_EQ(leaking.w(3, 3), 0.0f);

    // Touching the edge only diagonally: a hole.
    ConstructionGrid2D diagonal
        = filledGrid(7, 7, [](int i, int j) { return (i == 2 && j == 2) || (i == 1 && j == 1) || (i == 0 && j == 0); });
    diagonal.fillInHoles(3.0, ConstructionGrid2D::EdgeNeighbours);
    EXPECT_EQ(diagonal.w(1, 1), 1.0f);
    EXPECT_EQ(diagonal.w(2, 2), 1.0f);
    // Next to the corner node (1, 0) has no pair of filled neighbours, so its
    // normal comes from a single edge and leans off the plane's: the fill
    // is near the plane (observed 7e-4), not on it.
    EXPECT_NEAR(diagonal.z(2, 2), tilted(2, 2), 1e-2);
    EXPECT_EQ(diagonal.w(0, 0), 0.0f);
}

TEST(ConstructionGrid2DFillTest, DipPropagatesOverTheWholeGrid)
{
    ConstructionGrid2D grid = filledGrid(9, 9, [](int i, int j) { return i < 3 || i > 5 || j < 3 || j > 5; });
    grid.propagateDip(2.0 * std::sqrt(2.0), ConstructionGrid2D::AllNeighbours);
    EXPECT_TRUE(grid.isComplete());
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            EXPECT_NEAR(grid.z(i, j), tilted(i, j), kPlaneTol) << i << " " << j;

    ConstructionGrid2D untouched = filledGrid(5, 5, [](int, int) { return true; });
    untouched.propagateDip(-1.0, ConstructionGrid2D::AllNeighbours);
    EXPECT_TRUE(untouched.isEmpty());
}

TEST(ConstructionGrid2DFillTest, WindowedDipStaysInsideItsWindow)
{
    ConstructionGrid2D grid = filledGrid(10, 10, [](int i, int j) { return i < 4 || i > 5 || j < 4 || j > 5; });
    grid.propagateDip(3.0, 3.0, ConstructionGrid2D::AllNeighbours, 2, 2, 8, 8);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            const bool inside = i >= 2 && i < 8 && j >= 2 && j < 8;
            if (inside) {
                EXPECT_EQ(grid.w(i, j), 1.0f) << i << " " << j;
                EXPECT_NEAR(grid.z(i, j), tilted(i, j), kPlaneTol);
            } else {
                EXPECT_EQ(grid.w(i, j), 0.0f) << i << " " << j;
            }
        }
    }
}

TEST(ConstructionGrid2DFillTest, OneNodeFromItsNeighboursTrends)
{
    OneNodeGrid grid(Point3<double>(0, 0, 0), 1.0, 1.0, 5, 5, 0.0);
    grid.addVertex(2, 0, 4.0, 1.0f);
    grid.addVertex(2, 1, 5.0, 1.0f);
    EXPECT_EQ(grid.propagateDip(2, 2), 0.0);
    EXPECT_EQ(grid.z(2, 2), 6.0);
    EXPECT_EQ(grid.w(2, 2), 1.0f);
    grid.propagateDip(4, 4);
    EXPECT_EQ(grid.w(4, 4), 0.0f);
}

TEST(ConstructionGrid2DFillTest, LinearAndEdgeExtrapolation)
{
    auto column = [](ConstructionGrid2D& g) {
        std::vector<double> zs;
        for (int j = 0; j < g.getJSize(); ++j)
            zs.push_back(g.w(0, j) > 0.0f ? g.z(0, j) : -1.0);
        return zs;
    };
    ConstructionGrid2D grid(Point3<double>(0, 0, 0), 1.0, 1.0, 1, 6, 0.0);
    grid.addVertex(0, 2, 10.0, 1.0f);
    grid.addVertex(0, 3, 12.0, 1.0f);
    grid.addVertex(0, 4, 14.0, 1.0f);
    ConstructionGrid2D limited(grid);
    grid.propagateAlongI();
    EXPECT_EQ(column(grid), (std::vector<double> {6, 8, 10, 12, 14, 16}));
    limited.propagateAlongI(1);
    EXPECT_EQ(column(limited), (std::vector<double> {-1, 8, 10, 12, 14, 16}));

    ConstructionGrid2D single(Point3<double>(0, 0, 0), 1.0, 1.0, 1, 6, 0.0);
    single.addVertex(0, 2, 10.0, 1.0f);
    single.propagateAlongI();
    EXPECT_EQ(column(single), (std::vector<double> {-1, -1, 10, -1, -1, -1}));

    // Along I within a row.
    ConstructionGrid2D row(Point3<double>(0, 0, 0), 1.0, 1.0, 4, 1, 0.0);
    row.addVertex(1, 0, 3.0, 1.0f);
    row.addVertex(2, 0, 5.0, 1.0f);
    row.propagateAlongJ();
    EXPECT_EQ(row.z(0, 0), 1.0);
    EXPECT_EQ(row.z(3, 0), 7.0);

    ConstructionGrid2D edges = filledGrid(4, 4, [](int, int) { return false; });
    edges.propagateIEdge(0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(edges.z(i, 0), edges.z(i, 1));
        EXPECT_EQ(edges.z(i, 3), edges.z(i, 2));
    }
    edges.propagateJEdge(0);
    EXPECT_EQ(edges.z(0, 2), edges.z(1, 2));
}

TEST(ConstructionGrid2DFillTest, SplineFillsTheEmptyNodesOfItsDomainOnly)
{
    // A hole of 3 x 3 nodes inside, and the last column i = 9 empty: the
    // data and the box end at x = 8, so the spline's domain does too.
    ConstructionGrid2D grid
        = filledGrid(10, 10, [](int i, int j) { return i == 9 || (i >= 4 && i <= 6 && j >= 4 && j <= 6); });
    BoundingBox<double> box;
    box.expandBy(Point3<double>(0, 0, 0));
    box.expandBy(Point3<double>(8, 9, 10));
    GeoVertexCloud extra;
    extra.addVertex(Point3<double>(5.5, 5.5, 0.3 * 5.5 - 0.2 * 5.5 + 5.0));
    grid.fillInHolesGapsUsingSpline(box, extra);

    // Seven levels refine the lattice far below the node spacing, so the
    // finest levels follow the data closely and leave small ripples across
    // the hole (a few hundredths here): a tenth still tells the plane from
    // anything else.
    for (int i = 4; i <= 6; ++i)
        for (int j = 4; j <= 6; ++j) {
            EXPECT_EQ(grid.w(i, j), 1.0f) << i << " " << j;
            EXPECT_NEAR(grid.z(i, j), tilted(i, j), 0.1) << i << " " << j;
        }
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(grid.w(9, j), 0.0f) << j;
    // Occupied nodes keep their heights exactly.
    EXPECT_EQ(grid.z(2, 2), tilted(2, 2));
}

TEST(ConstructionGrid2DFillTest, SplineFillOfAnEmptyGridUsesTheBoxCornersAtZeroHeight)
{
    ConstructionGrid2D grid(Point3<double>(0, 0, 0), 1.0, 1.0, 4, 4, 0.0);
    BoundingBox<double> box;
    box.expandBy(Point3<double>(0, 0, 0));
    box.expandBy(Point3<double>(3, 3, 7));
    grid.fillInHolesGapsUsingSpline(box, GeoVertexCloud());
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(grid.z(i, j), 0.0, 1e-9) << i << " " << j;
}
