#include "model/geo/geo_shapes/CutSurface.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/tests/meshes/MeshFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

namespace {

std::shared_ptr<GeoTriangleMesh> surface(
    int cells, double x0, double y0, const std::function<double(double, double)>& f)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    meshfixtures::addGrid(*mesh, cells, cells, x0, y0);
    for (std::uint64_t i = 0; i < mesh->numberVertices(); ++i) {
        const P p = mesh->getVertexByIndex(i);
        mesh->setVertexZByIndex(i, f(p.x(), p.y()));
    }
    return mesh;
}

std::vector<P> pointsOf(const GeoPolylineCollection& lines, int polyline)
{
    std::vector<P> points;
    for (std::uint64_t key : lines.polylineKeys(polyline))
        points.push_back(lines.getVertexByKey(key));
    return points;
}

class ToleranceAccess : public CutSurface
{
public:
    using CutSurface::calcTolerance;
};

} // namespace

TEST(CutSurfaceTest, AVerticalPlaneCutsOneLineAcrossTheMesh)
{
    const auto mesh = surface(4, 0.0, 0.0, [](double x, double) { return 0.5 * x; });
    auto cut = std::make_shared<CutSurface>();
    // The plane x = 1.5 (normal along x).
    const auto lines = mesh->cutWithPlane(Plane3D(P(1, 0, 0), P(1.5, 0, 0)), cut);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->numberPolylines(), 1);
    const std::vector<P> points = pointsOf(*lines, 0);
    ASSERT_GE(points.size(), 5u);
    for (const P& p : points) {
        EXPECT_NEAR(p.x(), 1.5, 1e-9);
        EXPECT_NEAR(p.z(), 0.75, 1e-9);
    }
    // From one side of the mesh to the other, in order.
    const bool rising = points.front().y() < points.back().y();
    for (std::size_t k = 1; k < points.size(); ++k)
        EXPECT_EQ(points[k].y() > points[k - 1].y(), rising) << k;
    EXPECT_NEAR(std::min(points.front().y(), points.back().y()), 0.0, 1e-9);
    EXPECT_NEAR(std::max(points.front().y(), points.back().y()), 4.0, 1e-9);
    ASSERT_EQ(cut->lineIntersectionInfo().size(), 1);
    EXPECT_EQ(cut->lineIntersectionInfo().front().intersections().size(), int(points.size()));
}

TEST(CutSurfaceTest, APlaneThroughVerticesStillGivesOneLine)
{
    const auto mesh = surface(4, 0.0, 0.0, [](double, double) { return 0.0; });
    const auto lines = mesh->cutWithPlane(Plane3D(P(1, 0, 0), P(2, 0, 0)));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->numberPolylines(), 1);
    const std::vector<P> points = pointsOf(*lines, 0);
    EXPECT_EQ(points.size(), 5u);
    for (const P& p : points)
        EXPECT_NEAR(p.x(), 2.0, 1e-9);
}

TEST(CutSurfaceTest, AHorizontalPlaneAroundAHillGivesAClosedLine)
{
    const auto hill
        = surface(8, -4.0, -4.0, [](double x, double y) { return 10.0 - std::fabs(x) - std::fabs(y); });
    const auto lines = hill->cutWithPlane(Plane3D(P(0, 0, 1), P(0, 0, 7.5)));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->numberPolylines(), 1);
    EXPECT_TRUE(lines->isClosed());
    const std::vector<P> points = pointsOf(*lines, 0);
    ASSERT_GT(points.size(), 4u);
    for (const P& p : points) {
        EXPECT_NEAR(p.z(), 7.5, 1e-6);
        EXPECT_NEAR(std::fabs(p.x()) + std::fabs(p.y()), 2.5, 1e-6);
    }
    EXPECT_NEAR(points.front().x(), points.back().x(), 1e-9);
    EXPECT_NEAR(points.front().y(), points.back().y(), 1e-9);
}

TEST(CutSurfaceTest, APlaneBesideTheMeshCutsNothing)
{
    const auto mesh = surface(2, 0.0, 0.0, [](double, double) { return 0.0; });
    CutSurface cut;
    EXPECT_FALSE(cut.sliceMesh(mesh.get(), Plane3D(P(1, 0, 0), P(10, 0, 0)), false));
    EXPECT_TRUE(cut.lineIntersectionInfo().isEmpty());
    EXPECT_FALSE(mesh->cutWithPlane(Plane3D(P(0, 0, 1), P(0, 0, 5))));
}

TEST(CutSurfaceTest, ToleranceFollowsTheSmallestExtent)
{
    ToleranceAccess cut;
    BoundingBox<double> flat;
    flat.expandBy(P(0, 0, 0));
    flat.expandBy(P(10, 10, 0));
    EXPECT_DOUBLE_EQ(cut.calcTolerance(flat), 0.001);
    BoundingBox<double> big;
    big.expandBy(P(0, 0, 0));
    big.expandBy(P(1000, 2000, 500));
    EXPECT_DOUBLE_EQ(cut.calcTolerance(big), 0.005);
    EXPECT_TRUE(almostEqual(1.0, 1.0 + 1e-7, 0.0, 1e-6));
    EXPECT_TRUE(almostEqual(1000.0, 1000.005, 1e-5, 1e-6));
    EXPECT_FALSE(almostEqual(1000.0, 1000.02, 1e-5, 1e-6));
}

namespace {

// Reaches the segment cut, which surfaces keep for their slicing.
class SegmentCut : public GeoTriangleMesh
{
public:
    using GeoVertexSurface::cutSegment;
};

} // namespace

TEST(CutSurfaceTest, ASegmentAndADirectionSpanTheCuttingPlane)
{
    SegmentCut mesh;
    meshfixtures::addGrid(mesh, 4, 4, 0.0, 0.0);
    auto segment = std::make_shared<GeoPolylineCollection>();
    segment->addVertexEnd(P(1.5, -1, 5), 0);
    segment->addVertexEnd(P(1.5, 9, 5), 0);
    const auto lines = mesh.cutSegment(segment, P(0, 0, -1));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->numberPolylines(), 1);
    for (const P& p : pointsOf(*lines, 0))
        EXPECT_NEAR(p.x(), 1.5, 1e-9);

    auto point = std::make_shared<GeoPolylineCollection>();
    point->addVertexEnd(P(1, 1, 0), 0);
    point->addVertexEnd(P(1, 1, 0), 0);
    EXPECT_FALSE(mesh.cutSegment(point, P(0, 0, -1)));
    EXPECT_FALSE(mesh.cutSegment(std::make_shared<GeoPolylineCollection>(), P(0, 0, -1)));
}
