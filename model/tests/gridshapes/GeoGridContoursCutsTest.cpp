#include "model/geo/geo_shapes/CutSurface.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/Plane3D.h"

#include <gtest/gtest.h>

#include <cmath>

using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::CutSurface;
using nquarex::model::geo::geo_shapes::GeoGrid;
using nquarex::model::geo::geo_shapes::GeoPolylineCollection;
using nquarex::model::geo::geo_shapes::GridPair;
using nquarex::model::geo::geo_shapes::Plane3D;

namespace {

// A ramp z = x + 100 over ni x nj nodes of spacing 10, turned by the angle.
GeoGrid ramp(int ni, int nj, double angle = 0.0, const Point3<double>& origin = Point3<double>(0, 0, 0))
{
    GeoGrid grid(origin, 10.0, 10.0, ni, nj, angle);
    for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i)
            grid.addVertex(i, j, grid.x(i, j) + 100.0);
    return grid;
}

std::vector<Point3<double>> pointsOf(const GeoPolylineCollection& lines)
{
    std::vector<Point3<double>> points;
    for (int line = 0; line < lines.numberPolylines(); ++line)
        for (const auto key : lines.polylineKeys(line))
            points.push_back(lines.getVertexByKey(key));
    return points;
}

} // namespace

TEST(GeoGridContours, LevelsInsideTheHeightRangeFollowTheSurfaceAndOthersStayEmpty)
{
    const GeoGrid grid = ramp(6, 5);
    const auto lines = grid.contours(std::vector<double> {125.0, 500.0, 142.5});
    ASSERT_EQ(lines.size(), 3u);
    const auto first = pointsOf(*lines[0]);
    ASSERT_GE(first.size(), 2u);
    for (const auto& p : first) {
        EXPECT_NEAR(p.x(), 25.0, 1e-6);
        EXPECT_DOUBLE_EQ(p.z(), 125.0);
    }
    EXPECT_EQ(lines[1]->numberVertices(), 0u) << "above the surface";
    for (const auto& p : pointsOf(*lines[2]))
        EXPECT_NEAR(p.x(), 42.5, 1e-6);
}

TEST(GeoGridCuts, AVerticalPlaneTakesTheSurfaceHeightsAlongItsTrace)
{
    // Turned grids place their nodes by the lattice's own turn, so the cut's
    // points must lie on the surface there as well.
    for (const double angle : {0.0, 0.3, -1.1}) {
        const GeoGrid grid = ramp(8, 7, angle, Point3<double>(1000, 2000, 0));
        const Point3<double> centre = grid.getModelCentre();
        const Plane3D plane(Point3<double>(0.6, 0.8, 0.0), centre);
        const auto cut = grid.cutWithPlane(plane);
        ASSERT_TRUE(cut) << angle;
        const auto points = pointsOf(*cut);
        ASSERT_GE(points.size(), 5u) << angle;
        for (const auto& p : points) {
            EXPECT_NEAR(0.6 * (p.x() - centre.x()) + 0.8 * (p.y() - centre.y()), 0.0, 1e-6) << angle;
            Point3<double> below(p.x(), p.y(), 0.0);
            ASSERT_TRUE(grid.intersectionZ(below)) << angle << " " << p;
            EXPECT_NEAR(p.z(), below.z(), 1e-6) << angle << " " << p;
        }
    }
}

TEST(GeoGridCuts, BlankCellsBreakTheLineAndMissedGridsGiveNothing)
{
    GeoGrid grid = ramp(9, 3);
    // Take out the middle column of nodes: the cut along I splits in two.
    for (int j = 0; j < 3; ++j)
        grid.removeVertex(GridPair(4, j));
    const Plane3D alongI(Point3<double>(0, 1, 0), Point3<double>(0, 10, 0));
    const auto cut = grid.cutWithPlane(alongI);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->numberPolylines(), 2);

    const Plane3D beside(Point3<double>(0, 1, 0), Point3<double>(0, 500, 0));
    EXPECT_FALSE(grid.cutWithPlane(beside));
}

TEST(GeoGridCuts, AnInclinedPlaneCutsTheGridsMesh)
{
    const GeoGrid grid = ramp(6, 5);
    // The level plane z = 130 meets the ramp along x = 30.
    const Plane3D level(Point3<double>(0, 0, 1), Point3<double>(0, 0, 130));
    auto cutter = std::make_shared<CutSurface>();
    const auto cut = grid.cutWithPlane(level, cutter);
    ASSERT_TRUE(cut);
    const auto points = pointsOf(*cut);
    ASSERT_GE(points.size(), 2u);
    for (const auto& p : points) {
        EXPECT_NEAR(p.x(), 30.0, 1e-6);
        EXPECT_NEAR(p.z(), 130.0, 1e-6);
    }
}
