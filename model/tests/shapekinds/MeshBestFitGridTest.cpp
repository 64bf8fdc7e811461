#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/tests/meshes/MeshFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

// Whether a node of the grid lies on the point, within 1e-6 in plan.
bool hasNodeAt(const BaseGrid& grid, double x, double y)
{
    for (int i = 0; i < grid.getISize(); ++i)
        for (int j = 0; j < grid.getJSize(); ++j)
            if (std::fabs(grid.x(i, j) - x) < 1e-6 && std::fabs(grid.y(i, j) - y) < 1e-6)
                return true;
    return false;
}

} // namespace

TEST(MeshBestFitGridTest, AnAxisParallelRectangleKeepsItsOwnBox)
{
    GeoTriangleMesh mesh;
    meshfixtures::addGrid(mesh, 6, 3, 100.0, 200.0);
    const BaseGrid grid = mesh.best_fit_grid();
    EXPECT_EQ(grid.getISize(), 2);
    EXPECT_EQ(grid.getJSize(), 2);
    EXPECT_EQ(grid.getOrientation(), 0.0);
    EXPECT_NEAR(grid.getOrigin().x(), 100.0, 1e-9);
    EXPECT_NEAR(grid.getOrigin().y(), 200.0, 1e-9);
    EXPECT_NEAR(grid.getISpacing(), 6.0, 1e-9);
    EXPECT_NEAR(grid.getJSpacing(), 3.0, 1e-9);
}

TEST(MeshBestFitGridTest, ATurnedSquareGetsItsNodesOnItsCorners)
{
    // A square of side 10 turned counter-clockwise by 30 degrees about the
    // origin: the search, turning clockwise in steps of 5 degrees, first
    // squares it up at 60 degrees; the nodes lie on the corners and the
    // spacings are the side.
    GeoTriangleMesh mesh;
    meshfixtures::addGrid(mesh, 10, 10, 0.0, 0.0);
    const double a = 30.0 * M_PI / 180.0;
    std::vector<Point3<double>> corners;
    for (const auto& p : {Point3<double>(0, 0, 0), Point3<double>(10, 0, 0), Point3<double>(0, 10, 0),
             Point3<double>(10, 10, 0)})
        corners.emplace_back(
            p.x() * std::cos(a) - p.y() * std::sin(a), p.x() * std::sin(a) + p.y() * std::cos(a), 0);
    for (std::uint64_t i = 0; i < mesh.numberVertices(); ++i) {
        const Point3<double> p = mesh.getVertexByIndex(i);
        mesh.setVertexByIndex(i,
            Point3<double>(
                p.x() * std::cos(a) - p.y() * std::sin(a), p.x() * std::sin(a) + p.y() * std::cos(a), 0));
    }
    const BaseGrid grid = mesh.best_fit_grid();
    EXPECT_NEAR(grid.getISpacing(), 10.0, 1e-6);
    EXPECT_NEAR(grid.getJSpacing(), 10.0, 1e-6);
    const double degrees = grid.getOrientation() * 180.0 / M_PI;
    EXPECT_NEAR(degrees, 60.0, 1e-6);
    for (const auto& corner : corners)
        EXPECT_TRUE(hasNodeAt(grid, corner.x(), corner.y())) << corner.x() << " " << corner.y();
}
