// The plane and the plane with local axes.
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/Plane3DWithLocalAxes.h"
#include "model/geo/geo_shapes/Ray3D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model::geo::geo_shapes;
using nquarex::model::BoundingBox;
using nquarex::model::Point3;

namespace {
void expectPlane(const Plane3D& p, double a, double b, double c, double d)
{
    EXPECT_NEAR(p.getA(), a, 1e-12);
    EXPECT_NEAR(p.getB(), b, 1e-12);
    EXPECT_NEAR(p.getC(), c, 1e-12);
    EXPECT_NEAR(p.getD(), d, 1e-12);
}
} // namespace

TEST(Plane3D, ThreePointsWithEqualZGiveTheHorizontalPlane)
{
    expectPlane(Plane3D(Point3<double>(0, 0, 3), Point3<double>(1, 0, 3), Point3<double>(2, 0, 3), 1e-6), 0,
        0, 1, -3);
}

TEST(Plane3D, DegenerateTriplesGiveTheInvalidPlane)
{
    EXPECT_TRUE(
        Plane3D(Point3<double>(1, 2, 3), Point3<double>(1, 2, 3), Point3<double>(1, 2, 3), 0.0).isInvalid());
    EXPECT_TRUE(
        Plane3D(Point3<double>(0, 0, 0), Point3<double>(1, 1, 1), Point3<double>(2, 2, 2), 1e-6).isInvalid());
    EXPECT_TRUE(Plane3D().isInvalid());
}

TEST(Plane3D, StepsByTolerance)
{
    const double h = std::sqrt(0.5);
    expectPlane(Plane3D(Point3<double>(0, 0, 0), Point3<double>(1, 0, 0), Point3<double>(0, 1, 1), 1e-6), 0,
        -h, h, 0);
    expectPlane(
        Plane3D(Point3<double>(0, 0, 0), Point3<double>(1, 0, 0), Point3<double>(0, 1, 1), 2.0), 0, 0, 1, 0);
}

TEST(Plane3D, FromAList)
{
    EXPECT_TRUE(Plane3D(std::vector<Point3<double>> {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 1e-6).isInvalid());
    EXPECT_TRUE(Plane3D(std::vector<Point3<double>> {{0, 0, 0}, {1, 1, 1}}, 1e-6).isInvalid());
    expectPlane(
        Plane3D(std::vector<Point3<double>> {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}}, 1e-6), 0, 0, 1, 0);
}

TEST(Plane3D, NormalPointAndValues)
{
    const Plane3D p(Point3<double>(0, 0, 2), Point3<double>(1, 1, 1));
    expectPlane(p, 0, 0, 2, -2);
    EXPECT_EQ(p.normal(true), Point3<double>(0, 0, 1));
    EXPECT_TRUE(p.isPointOnPlane(Point3<double>(5, 5, 1), 1e-9));
    EXPECT_DOUBLE_EQ(p.distanceTo(Point3<double>(0, 0, 3)), 4.0);
    EXPECT_EQ(p.side(Point3<double>(0, 0, 1)), 1.0);
    EXPECT_TRUE(p.sameSide(Point3<double>(0, 0, 1), Point3<double>(0, 0, 5)));
    Point3<double> out;
    ASSERT_TRUE(p.closestPoint(Point3<double>(3, 4, 7), out));
    EXPECT_EQ(out, Point3<double>(3, 4, 1));
    EXPECT_FALSE(Plane3D().closestPoint(Point3<double>(3, 4, 7), out));
}

TEST(Plane3D, HorizontalVerticalParallel)
{
    EXPECT_TRUE(Plane3D(1e-7, -1e-7, 1, 0).isHorizontal(0.001));
    EXPECT_FALSE(Plane3D(1e-5, 0, 1, 0).isHorizontal(0.001));
    EXPECT_TRUE(Plane3D(0.5, 0.5, 0.7, 0).isHorizontal(1.0));
    EXPECT_TRUE(Plane3D(1, 0, 0, 0).isVertical(0.001));
    EXPECT_TRUE(Plane3D(0, 0, 1, 0).isParallel(Plane3D(0, 0, 3, 5)));
    EXPECT_EQ(Plane3D(0, 0, 1, 0).parallelToCoordinatePlane(1e-6), 0);
    EXPECT_EQ(Plane3D(0, 2, 0, 0).parallelToCoordinatePlane(1e-6), 1);
    EXPECT_EQ(Plane3D(3, 0, 0, 0).parallelToCoordinatePlane(1e-6), 2);
    EXPECT_EQ(Plane3D(1, 1, 1, 0).parallelToCoordinatePlane(1e-6), -1);
}

TEST(Plane3D, SegmentRayAndPlaneIntersections)
{
    const Plane3D z1(0, 0, 1, -1);
    Point3<double> out;
    EXPECT_TRUE(z1.intersectSegment(Point3<double>(0, 0, 0), Point3<double>(0, 0, 1 / 1.00001), out, 1e-4));
    EXPECT_FALSE(z1.intersectSegment(Point3<double>(0, 0, 0), Point3<double>(0, 0, 1 / 1.5), out, 1e-4));
    EXPECT_NEAR(out.z(), 1.0, 1e-12);
    EXPECT_TRUE(z1.intersectRay(Ray3D(Point3<double>(0, 0, 5), Point3<double>(0, 0, 1)), out));
    EXPECT_NEAR(out.z(), 1.0, 1e-12);
    EXPECT_FALSE(z1.intersectRay(Ray3D(Point3<double>(0, 0, 5), Point3<double>(1, 0, 0)), out));
    Ray3D line;
    ASSERT_TRUE(z1.intersectPlane(Plane3D(1, 0, 0, -2), line));
    EXPECT_EQ(line.getDirection(), Point3<double>(0, 1, 0));
    EXPECT_EQ(line.getOrigin(), Point3<double>(-2, 0, -1));
    EXPECT_FALSE(z1.intersectPlane(Plane3D(0, 0, 2, 0), line));
}

TEST(Plane3D, BoxTests)
{
    BoundingBox<double> box(Point3<double>(0, 0, 0), Point3<double>(1, 1, 1));
    EXPECT_TRUE(Plane3D(0, 0, 1, 0).intersectBoundingBox(box));
    EXPECT_TRUE(Plane3D(1, 1, 1, 0).intersectBoundingBox(box));
    EXPECT_FALSE(Plane3D(0, 0, 1, -2).intersectBoundingBox(box));
    BoundingBox<double> bad(Point3<double>(2, 0, 0), Point3<double>(1, 1, 1));
    EXPECT_FALSE(Plane3D(0, 0, 1, 0).intersectBoundingBox(bad));
    BoundingBox<double> single(Point3<double>(0, 0, 0), Point3<double>(0, 0, 0));
    EXPECT_TRUE(Plane3D(0, 0, 1, 0).intersectBoundingBox(single));
}

TEST(Plane3D, PlaneAndGlobalCoordinates)
{
    const Plane3D p(0, 0, 1, -2);
    Point2D uv(-9, -9);
    EXPECT_EQ(p.planeCoordinates(Point3<double>(3, 4, 2), Point3<double>(1, 1, 2), Point3<double>(2, 0, 0),
                  Point3<double>(0, 1, 0), Point3<double>(0, 0, 1), 1e-6, true, uv),
        1);
    EXPECT_DOUBLE_EQ(uv.x, 2.0);
    EXPECT_DOUBLE_EQ(uv.y, 3.0);
    Point2D untouched(-9, -9);
    EXPECT_EQ(p.planeCoordinates(Point3<double>(3, 4, 2), Point3<double>(1, 1, 2), Point3<double>(0, 0, 1),
                  Point3<double>(0, 1, 0), Point3<double>(0, 0, 1), 1e-6, true, untouched),
        -1);
    EXPECT_EQ(p.planeCoordinates(Point3<double>(3, 4, 2), Point3<double>(1, 1, 5), Point3<double>(1, 0, 0),
                  Point3<double>(0, 1, 0), Point3<double>(0, 0, 1), 1e-6, true, untouched),
        -2);
    EXPECT_EQ(p.planeCoordinates(Point3<double>(3, 4, 7), Point3<double>(1, 1, 2), Point3<double>(1, 0, 0),
                  Point3<double>(0, 1, 0), Point3<double>(0, 0, 1), 1e-6, true, untouched),
        -3);
    EXPECT_EQ(untouched.x, -9.0);
    // Parallel axes: a singular frame gives (0, 0).
    EXPECT_EQ(p.planeCoordinates(Point3<double>(3, 4, 2), Point3<double>(1, 1, 2), Point3<double>(1, 0, 0),
                  Point3<double>(2, 0, 0), Point3<double>(0, 0, 1), 1e-6, false, uv),
        1);
    EXPECT_EQ(uv.x, 0.0);
    EXPECT_EQ(uv.y, 0.0);

    Point3<double> out;
    EXPECT_EQ(p.globalCoordinates(Point2D(2, 3), Point3<double>(2, 0, 0), Point3<double>(0, 1, 0),
                  Point3<double>(1, 1, 2), 1e-6, out),
        1);
    EXPECT_EQ(out, Point3<double>(3, 4, 2));
    Point3<double> kept(7, 7, 7);
    EXPECT_EQ(p.globalCoordinates(Point2D(2, 3), Point3<double>(0, 0, 1), Point3<double>(0, 1, 0),
                  Point3<double>(1, 1, 2), 1e-6, kept),
        -1);
    EXPECT_EQ(kept, Point3<double>(7, 7, 7));
    EXPECT_EQ(p.globalCoordinates(Point2D(2, 3), Point3<double>(1, 0, 0), Point3<double>(0, 1, 0),
                  Point3<double>(1, 1, 9), 1e-6, kept),
        -2);
    EXPECT_EQ(p.globalCoordinates(Point2D(2, 3), Point3<double>(1, 0, 0), Point3<double>(0, 1, 1),
                  Point3<double>(1, 1, 2), 1e-6, kept),
        -3);
}

TEST(Plane3DWithLocalAxes, ConvertsAndNeverFailsForFarPoints)
{
    const Plane3DWithLocalAxes frame(
        Point3<double>(0, 0, 1), Point3<double>(1, 0, 0), Point3<double>(0, 1, 0));
    EXPECT_TRUE(frame.getPlane().isPointOnPlane(Point3<double>(5, 5, 1), 1e-9));
    Point2D uv;
    EXPECT_TRUE(frame.planeCoordinates(Point3<double>(2, 3, 100), uv));
    EXPECT_DOUBLE_EQ(uv.x, 2.0);
    EXPECT_DOUBLE_EQ(uv.y, 3.0);
    Point3<double> out;
    EXPECT_TRUE(frame.globalCoordinates(Point2D(2, 3), out));
    EXPECT_EQ(out, Point3<double>(2, 3, 1));
    std::vector<Point2D> many;
    frame.planeCoordinates(std::vector<Point3<double>> {{1, 0, 1}, {0, 1, 1}}, many);
    ASSERT_EQ(many.size(), 2u);
    EXPECT_DOUBLE_EQ(many[1].y, 1.0);

    Plane3DWithLocalAxes tilted(
        Plane3D(0, 0, 1, -1), Point3<double>(0, 0, 1), Point3<double>(0, 0, 1), Point3<double>(0, 1, 0));
    Point3<double> kept(4, 4, 4);
    EXPECT_TRUE(tilted.globalCoordinates(Point2D(1, 1), kept));
    EXPECT_EQ(kept, Point3<double>(4, 4, 4));
    tilted.setLocalOrigin(Point3<double>(1, 1, 1));
    EXPECT_EQ(tilted.getLocalOrigin(), Point3<double>(1, 1, 1));
}
