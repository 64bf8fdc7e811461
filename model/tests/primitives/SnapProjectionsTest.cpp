// Target planes of the snapping, lines in plane coordinates and their drape
// onto target surfaces.
#include "model/geo/geo_shapes/SnapToSurface.h"
#include "model/tests/primitives/SnapFakes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace snaptest;

namespace {
// A target inclined about the y axis: z = 0.5·x + 1 over [-10, 10]².
double inclined(double x, double)
{
    return 0.5 * x + 1.0;
}

void expectNear(const Point3<double>& a, const Point3<double>& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tol) << a << " vs " << b;
    EXPECT_NEAR(a.y(), b.y(), tol) << a << " vs " << b;
    EXPECT_NEAR(a.z(), b.z(), tol) << a << " vs " << b;
}

std::vector<Point3<double>> resultPoints(const std::shared_ptr<SnapPolylineBuilder>& b)
{
    return std::static_pointer_cast<FakeLines>(b->polylineShape())->positions();
}
} // namespace

TEST(SnapProjections, AngledAndVerticalPlanesOfATarget)
{
    auto geo = std::make_shared<FakeGeo>(1, FakeMesh::grid(-10, -10, 5, 4, 4, inclined));
    Point3<double> origin, strike, dip, normal;
    const Plane3D plane = SnapToSurface::getAngledSurfacePlane(geo, origin, strike, dip, normal);
    expectNear(origin, Point3<double>(0, 0, 1));
    expectNear(normal * std::sqrt(1.25), Point3<double>(-0.5, 0, 1));
    EXPECT_NEAR(strike.z(), 0.0, 1e-12);
    EXPECT_NEAR(strike.dotProduct(normal), 0.0, 1e-12);
    EXPECT_NEAR(dip.dotProduct(normal), 0.0, 1e-12);
    EXPECT_TRUE(plane.isPointOnPlane(Point3<double>(4, 7, 3), 1e-9));

    Point3<double> vOrigin(99, 99, 99), vStrike, horizontal;
    const Plane3D vertical = SnapToSurface::getVerticalSurfacePlane(geo, vOrigin, vStrike, horizontal, false);
    expectNear(vOrigin, Point3<double>(99, 99, 99)); // kept without the flag
    EXPECT_NEAR(horizontal.z(), 0.0, 1e-12);
    EXPECT_TRUE(vertical.isVertical(1e-9));
    EXPECT_TRUE(SnapToSurface::getAngledSurfacePlane(
        std::make_shared<FakeGeo>(2, nullptr), origin, strike, dip, normal)
                    .isInvalid());
}

TEST(SnapProjections, HorizontalTargetHasAStrikeToo)
{
    auto geo
        = std::make_shared<FakeGeo>(1, FakeMesh::grid(0, 0, 1, 2, 2, [](double, double) { return 3.0; }));
    Point3<double> origin, strike, dip, normal;
    SnapToSurface::getAngledSurfacePlane(geo, origin, strike, dip, normal);
    expectNear(strike, Point3<double>(1, 0, 0));
    expectNear(dip, Point3<double>(0, -1, 0));
}

TEST(SnapProjections, LineOnPlanesIsOnePolylineOfAllVertices)
{
    auto geo = std::make_shared<FakeGeo>(1, FakeMesh::grid(-10, -10, 5, 4, 4, inclined));
    auto line = std::make_shared<FakeLines>(std::vector<Point3<double>> {{0, 0, 5}, {2, 0, 5}});
    line->addPolyline();
    line->addVertexEnd(Point3<double>(0, 3, 5));
    SnapToSurface snap(nullptr, nullptr, std::make_shared<FakeServices>());
    FakeLines out;
    Plane3D plane;
    ASSERT_TRUE(snap.getTargetLineOnAngledSurfacePlane(line, geo, out, plane));
    EXPECT_FALSE(plane.isInvalid());
    EXPECT_EQ(out.numberPolylines(), 1u);
    EXPECT_EQ(out.numberVertices(), 3u);
    // (0, 3) lies along the strike from (0, 0): only u changes.
    const auto uv = out.positions();
    EXPECT_NEAR(std::fabs(uv[2].x() - uv[0].x()), 3.0, 1e-9);
    EXPECT_NEAR(uv[2].y(), uv[0].y(), 1e-9);

    FakeLines flat;
    ASSERT_TRUE(snap.getTargetLineOnHorizontalSurfacePlane(line, Point3<double>(1, 1, 0), flat, plane));
    expectNear(flat.positions()[1], Point3<double>(1, -1, 0));

    FakeLines vertical;
    ASSERT_TRUE(snap.getTargetLineOnVerticalSurfacePlane(line, geo, vertical, plane));
    EXPECT_EQ(vertical.numberVertices(), 3u);
    EXPECT_NEAR(vertical.positions()[0].y(), 4.0, 1e-9); // height above the centroid
    FakeLines none;
    EXPECT_FALSE(snap.getTargetLineOnAngledSurfacePlane(line, none, nullptr, Point3<double>()));
}

TEST(SnapProjections, HorizontalRoundTripLiesOnTheTargetAboveTheLine)
{
    auto mesh = FakeMesh::grid(-10, -10, 5, 4, 4, inclined);
    auto line = std::make_shared<FakeLines>(std::vector<Point3<double>> {{1, 2, 50}, {4, -3, 50}});
    SnapToSurface snap(nullptr, nullptr, std::make_shared<FakeServices>());
    const Point3<double> origin(1, 1, 0);
    FakeLines flat;
    snap.getTargetLineOnHorizontalSurfacePlane(line, origin, flat, Plane3D());
    std::shared_ptr<SnapPolylineBuilder> result = std::make_shared<FakePolylineBuilder>();
    ASSERT_TRUE(
        snap.projectHorizontalLineOntoTargetSurface(mesh, origin, std::make_shared<FakeLines>(flat), result));
    const auto points = resultPoints(result);
    ASSERT_EQ(points.size(), 2u);
    expectNear(points[0], Point3<double>(1, 2, inclined(1, 2)));
    expectNear(points[1], Point3<double>(4, -3, inclined(4, -3)));
}

TEST(SnapProjections, AngledLineIsDrapedAlongTheNormalOntoTheTarget)
{
    // The target's normal has an x component; levelling must turn it onto z
    // for the vertical drape to run along the normal.
    auto geo = std::make_shared<FakeGeo>(1, FakeMesh::grid(-10, -10, 5, 4, 4, inclined));
    auto services = std::make_shared<FakeServices>();
    SnapToSurface snap(nullptr, nullptr, services);
    auto line2D = std::make_shared<FakeLines>(std::vector<Point3<double>> {{0, 0, 0}, {2, 1, 0}, {-3, 2, 0}});
    std::shared_ptr<SnapPolylineBuilder> result = std::make_shared<FakePolylineBuilder>();
    ASSERT_TRUE(snap.projectAngledLineOntoTargetSurface(geo, line2D, result));
    const auto points = resultPoints(result);
    ASSERT_EQ(points.size(), 3u);
    for (const auto& p : points)
        EXPECT_NEAR(p.z(), inclined(p.x(), p.y()), 1e-9);
    // The plane origin maps onto the centroid, which lies on the target.
    expectNear(points[0], Point3<double>(0, 0, 1));
    // In the levelled frame the lifted line lay flat (z = 0).
    for (const auto& p : services->drapedInputs.at(0))
        EXPECT_NEAR(p.z(), 0.0, 1e-9);
}

TEST(SnapProjections, GivenPlaneChoosesHorizontalOnlyForAnExactlyVerticalNormal)
{
    auto mesh = FakeMesh::grid(-10, -10, 5, 4, 4, [](double, double) { return 2.0; });
    auto services = std::make_shared<FakeServices>();
    SnapToSurface snap(nullptr, nullptr, services);
    auto line2D = std::make_shared<FakeLines>(std::vector<Point3<double>> {{1, 1, 0}, {2, 2, 0}});
    std::shared_ptr<SnapPolylineBuilder> result = std::make_shared<FakePolylineBuilder>();
    const Point3<double> origin(0, 0, 2);
    ASSERT_TRUE(snap.projectLineOntoSurface(
        mesh, line2D, result, std::make_shared<const Plane3D>(Point3<double>(0, 0, 1), origin), origin));
    // Map view: the drape got the plain offsets at z = 0, not a levelled line.
    expectNear(services->drapedInputs.back()[0], Point3<double>(1, 1, 0));
    expectNear(resultPoints(result)[1], Point3<double>(2, 2, 2));

    const Point3<double> tilted(0.01, 0, 0.9999);
    ASSERT_TRUE(snap.projectLineOntoSurface(
        mesh, line2D, result, std::make_shared<const Plane3D>(tilted, origin), origin));
    // Levelled: the origin went to (0, 0, 0), so the lifted points lie at z = 0
    // with their plane coordinates' lengths.
    const auto lifted = services->drapedInputs.back();
    EXPECT_NEAR(lifted[0].z(), 0.0, 1e-9);
    EXPECT_NEAR(std::hypot(lifted[0].x(), lifted[0].y()), std::sqrt(2.0), 1e-9);
    EXPECT_FALSE(snap.projectLineOntoSurface(mesh, line2D, result, nullptr, origin));
}

TEST(SnapProjections, DipAxisOfAGivenPlanePointsUp)
{
    // A plane dipping towards +x: the second axis must rise, so that a point
    // with a positive v lies higher than the origin.
    auto mesh = FakeMesh::grid(-10, -10, 5, 4, 4, [](double x, double) { return -x; });
    auto services = std::make_shared<FakeServices>();
    SnapToSurface snap(nullptr, nullptr, services);
    auto line2D = std::make_shared<FakeLines>(std::vector<Point3<double>> {{0, 2, 0}});
    std::shared_ptr<SnapPolylineBuilder> result = std::make_shared<FakePolylineBuilder>();
    const Point3<double> origin(0, 0, 0);
    ASSERT_TRUE(snap.projectLineOntoSurface(
        mesh, line2D, result, std::make_shared<const Plane3D>(Point3<double>(1, 0, 1), origin), origin));
    EXPECT_GT(resultPoints(result)[0].z(), 0.0);
}

TEST(SnapProjections, PolygonIsDrapedOntoTheTarget)
{
    auto geo = std::make_shared<FakeGeo>(1, FakeMesh::grid(-10, -10, 5, 4, 4, inclined));
    SnapToSurface snap(nullptr, nullptr, std::make_shared<FakeServices>());
    auto polygon2D = std::make_shared<FakeLines>(
        std::vector<Point3<double>> {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    std::shared_ptr<SnapMeshBuilder> result = std::make_shared<FakeMeshBuilder>();
    ASSERT_TRUE(snap.projectAngledPolygonOntoTargetSurface(polygon2D, geo, result));
    ASSERT_EQ(result->numberVertices(), 4u);
    const auto mesh = result->triangleMeshShape();
    for (std::uint64_t k = 1; k <= 4; ++k) {
        const auto p = mesh->getVertexByKey(k);
        EXPECT_NEAR(p.z(), inclined(p.x(), p.y()), 1e-9);
    }
    std::shared_ptr<SnapMeshBuilder> vertical = std::make_shared<FakeMeshBuilder>();
    // The vertical plane through the centroid meets the inclined target only
    // along a line: a polygon on it does not drape to an area, but the
    // vertices of the polygon that meet the target still do.
    snap.projectVerticalPolygonOntoTargetSurface(polygon2D, geo, vertical);

    auto translated = snap.translatePolygonOnPlaneIntoGlobalCoordinates(polygon2D, Plane3D(0, 0, 1, -5),
        Point3<double>(1, 0, 0), Point3<double>(0, 1, 0), Point3<double>(10, 10, 5));
    ASSERT_NE(translated, nullptr);
    EXPECT_EQ(translated->numberVertices(), 4u);
    SnapToSurface noServices(nullptr, nullptr, nullptr);
    EXPECT_EQ(noServices.translatePolygonOnPlaneIntoGlobalCoordinates(polygon2D, Plane3D(0, 0, 1, -5),
                  Point3<double>(1, 0, 0), Point3<double>(0, 1, 0), Point3<double>(10, 10, 5)),
        nullptr);
}

TEST(SnapProjections, DrapeMissingTheTargetFailsAndKeepsTheResult)
{
    auto mesh = FakeMesh::grid(100, 100, 1, 1, 1, [](double, double) { return 0.0; });
    SnapToSurface snap(nullptr, nullptr, std::make_shared<FakeServices>());
    auto line2D = std::make_shared<FakeLines>(std::vector<Point3<double>> {{0, 0, 0}});
    auto previous = std::make_shared<FakeLines>(std::vector<Point3<double>> {{7, 7, 7}});
    std::shared_ptr<SnapPolylineBuilder> result = std::make_shared<FakePolylineBuilder>();
    result->setShape(previous);
    EXPECT_FALSE(snap.projectHorizontalLineOntoTargetSurface(mesh, Point3<double>(), line2D, result));
    EXPECT_EQ(result->polylineShape(), previous);
}
