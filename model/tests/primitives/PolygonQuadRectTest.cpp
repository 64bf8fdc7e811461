// 3D polygons, quadrilaterals, rectangles and rotations.
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/Polygon.h"
#include "model/geo/geo_shapes/ProgressiveHandler.h"
#include "model/geo/geo_shapes/Quadrilateral.h"
#include "model/geo/geo_shapes/Rectangle.h"
#include "model/maths/Invert4x4.h"
#include "model/maths/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model::geo::geo_shapes;
using nquarex::model::BoundingBox;
using nquarex::model::Matrix4x4;
using nquarex::model::Point3;
using nquarex::model::Rotation;

namespace {
void expectNear(const Point3<double>& a, const Point3<double>& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tol) << a << " vs " << b;
    EXPECT_NEAR(a.y(), b.y(), tol) << a << " vs " << b;
    EXPECT_NEAR(a.z(), b.z(), tol) << a << " vs " << b;
}
} // namespace

TEST(Polygon, PlaneSkipsCollinearTriplesAndDefaultsWhenAllAreCollinear)
{
    Point3<double> a(0, 0, 1), b(1, 0, 1), c(2, 0, 1), d(2, 2, 3);
    const Polygon p({&a, &b, &c, &d});
    const Plane3D plane = p.getPlane();
    EXPECT_FALSE(plane.isInvalid());
    EXPECT_TRUE(plane.isPointOnPlane(d, 1e-9));
    EXPECT_TRUE(plane.isPointOnPlane(a, 1e-9));
    const Polygon line({&a, &b, &c});
    EXPECT_TRUE(line.getPlane().isInvalid());
    EXPECT_TRUE(Polygon::null().getPlane().isInvalid());
}

TEST(Polygon, LocalAxesOfTheUnitSquare)
{
    Point3<double> a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    const Polygon p({&a, &b, &c, &d});
    const auto axes = p.localAxes();
    expectNear(axes[0], Point3<double>(1, 0, 0));
    expectNear(axes[2], Point3<double>(0, 0, 1));
    expectNear(axes[1], Point3<double>(0, -1, 0));
    EXPECT_DOUBLE_EQ(p.perimeter(), 3.0);
    EXPECT_EQ(&p.localOrigin(), &a);
    Polygon2D flat;
    p.toPolygon2D(flat);
    ASSERT_EQ(flat.numberVertices(), 4);
    EXPECT_NEAR(flat.vertex(2).x, 1.0, 1e-12);
    EXPECT_NEAR(flat.vertex(2).y, -1.0, 1e-12);
}

TEST(Polygon, PerimeterSkipsCoincidentPairs)
{
    Point3<double> a(0, 0, 0), b(0, 0, 0), c(0, 3, 4);
    EXPECT_DOUBLE_EQ(Polygon({&a, &b, &c}).perimeter(), 5.0);
}

TEST(Quadrilateral, NormalDipAzimuthAndEdges)
{
    Point3<double> a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    Quadrilateral q(a, b, c, d);
    Point3<double> n;
    ASSERT_TRUE(q.normal(n));
    EXPECT_EQ(n, Point3<double>(0, 0, 1));
    double dip = -1, azimuth = -1;
    ASSERT_TRUE(q.dipAzimuth(dip, azimuth));
    EXPECT_EQ(dip, 0.0);
    Point3<double> centre;
    q.centroid(centre);
    EXPECT_EQ(centre, Point3<double>(0.5, 0.5, 0));
    StraightLine e;
    q.edge(7, e);
    EXPECT_EQ(e.V0, &d);
    EXPECT_EQ(e.V1, &a);
    q.edge3(e);
    EXPECT_EQ(e.V0, &d);
    EXPECT_DOUBLE_EQ(q.edge0Length(), 1.0);
    EXPECT_DOUBLE_EQ(q.edge2Length(), 1.0);
    EXPECT_DOUBLE_EQ(q.edge3Length(), 1.0);
}

TEST(Quadrilateral, CollinearCornersHaveNoNormal)
{
    Point3<double> a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(5, 5, 5);
    const Quadrilateral q(a, b, c, d);
    Point3<double> n(9, 9, 9);
    EXPECT_FALSE(q.normal(n));
    EXPECT_EQ(n, Point3<double>(0, 0, 1));
    double dip = -1, azimuth = -1;
    EXPECT_FALSE(q.dipAzimuth(dip, azimuth));
    EXPECT_EQ(dip, -1.0);
}

TEST(Quadrilateral, BoxTestAndMakeNull)
{
    Point3<double> a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, -5e-7);
    Quadrilateral q(a, b, c, d);
    const BoundingBox<double> box(Point3<double>(0, 0, 0), Point3<double>(1, 1, 1));
    EXPECT_FALSE(q.isInsideBbox(box, false));
    EXPECT_TRUE(q.isInsideBbox(box, true));
    EXPECT_FALSE(q.isInsideBbox(BoundingBox<double>(), false));
    d.setZ(0.5);
    EXPECT_TRUE(q.isInsideBbox(box, false));
    q.makeNull();
    EXPECT_EQ(a, Point3<double>::null());
    EXPECT_EQ(d, Point3<double>::null());
}

TEST(Rotation, AxisAngleAndProducts)
{
    Rotation half(Point3<double>(0, 0, 1), M_PI);
    double x, y, z, w;
    half.getValue(x, y, z, w);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(z, 1, 1e-12);
    EXPECT_NEAR(w, 0, 1e-12);
    Rotation twice(half);
    twice *= half;
    twice.getValue(x, y, z, w);
    EXPECT_NEAR(w, -1, 1e-12);
    expectNear(Rotation(Point3<double>(0, 0, 1), M_PI / 2).multVec(Point3<double>(1, 0, 0)),
        Point3<double>(0, 1, 0));
    // The old rotation acts first: 90° about z, then 90° about x.
    Rotation r(Point3<double>(0, 0, 1), M_PI / 2);
    r *= Rotation(Point3<double>(1, 0, 0), M_PI / 2);
    expectNear(r.multVec(Point3<double>(1, 0, 0)), Point3<double>(0, 0, 1));
    Rotation fromTo;
    fromTo.setValue(Point3<double>(1, 0, 0), Point3<double>(0, 1, 0));
    expectNear(fromTo.multVec(Point3<double>(1, 0, 0)), Point3<double>(0, 1, 0));
    fromTo.setValue(Point3<double>(1, 0, 0), Point3<double>(-2, 0, 0));
    expectNear(fromTo.multVec(Point3<double>(1, 0, 0)), Point3<double>(-1, 0, 0));
    fromTo.setValue(Point3<double>(0, 0, 3), Point3<double>(0, 0, 1));
    fromTo.getValue(x, y, z, w);
    EXPECT_EQ(w, 1.0);
}

TEST(Rectangle, FromAnglesBuildsTheOutline)
{
    const Rectangle r(Point3<double>(0, 0, 0), 0, 0, 0, 2, 4);
    GeoPolylineCollection line;
    r.buildPolyline(line);
    ASSERT_EQ(line.numberVertices(), 5u);
    expectNear(line.getVertexByIndex(0), Point3<double>(-1, 0, -2));
    expectNear(line.getVertexByIndex(1), Point3<double>(-1, 0, 2));
    expectNear(line.getVertexByIndex(2), Point3<double>(1, 0, 2));
    expectNear(line.getVertexByIndex(3), Point3<double>(1, 0, -2));
    expectNear(line.getVertexByIndex(4), Point3<double>(-1, 0, -2));
    GeoPolygon polygon;
    polygon.addVertex(Point3<double>(9, 9, 9));
    r.buildPolygon(polygon);
    EXPECT_EQ(polygon.numberVertices(), 4u);
}

TEST(Rectangle, InclinedSectionAndAzimuthTurnClockwise)
{
    // Azimuth 90 turns the width axis clockwise seen from above: +x to -y.
    const Rectangle east(Point3<double>(0, 0, 0), 90, 0, 0, 2, 2);
    expectNear(east.planeWithLocalAxes().getLocalAxisIp(), Point3<double>(0, -1, 0));
    // Dip 45: tilt -45 leans the height axis.
    const Rectangle inclined(Point3<double>(10, 0, 0), 0, 45.0 - 90.0, 0, 2, 2);
    const Point3<double> h = inclined.planeWithLocalAxes().getLocalAxisJq();
    EXPECT_NEAR(std::fabs(h.y()), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(h.z(), std::sqrt(0.5), 1e-12);
    EXPECT_TRUE(inclined.planeWithLocalAxes().getPlane().isPointOnPlane(Point3<double>(10, 0, 0), 1e-9));
}

TEST(Rectangle, FromANormal)
{
    const Rectangle r(Point3<double>(1, 2, 3), Point3<double>(0, 1, 0), 2, 4);
    expectNear(r.planeWithLocalAxes().getLocalAxisIp(), Point3<double>(1, 0, 0));
    expectNear(r.planeWithLocalAxes().getLocalAxisJq(), Point3<double>(0, 0, 1));
    const auto corners = r.corners();
    expectNear(corners[0], Point3<double>(0, 2, 1));
    EXPECT_TRUE(r.planeWithLocalAxes().getPlane().isPointOnPlane(corners[2], 1e-9));
    const Rectangle tilted(Point3<double>(0, 0, 0), Point3<double>(0, 0, 1), 2, 2);
    for (const auto& c : tilted.corners())
        EXPECT_NEAR(c.z(), 0.0, 1e-12);
}

TEST(ProgressiveHandler, DefaultsCopyAndCappedMultiplier)
{
    ProgressiveHandler h;
    EXPECT_EQ(h.numberSteps(), 10u);
    EXPECT_EQ(h.currentStep(), 0u);
    EXPECT_EQ(h.stepMultiplier(), 0.0);
    h.setSteps(4, 1);
    EXPECT_EQ(h.stepMultiplier(), 0.25);
    h.setSteps(4, 9);
    EXPECT_EQ(h.stepMultiplier(), 1.0);
    h.setSteps(0, 0);
    EXPECT_EQ(h.stepMultiplier(), 1.0);
    const ProgressiveHandler copy(h);
    EXPECT_EQ(copy.numberSteps(), 0u);
}

TEST(Invert4x4, InverseAndSingular)
{
    Matrix4x4<double> m = Matrix4x4<double>::translation(1, 2, 3);
    m.rotate(Point3<double>(0, 1, 1), 0.7);
    const Matrix4x4<double> product = m * nquarex::model::math::invert4x4(m);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(product(r, c), r == c ? 1.0 : 0.0, 1e-12);
    const double zeros[16] = {};
    const Matrix4x4<double> singular(zeros);
    const Matrix4x4<double> inv = nquarex::model::math::invert4x4(singular);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(inv[i], 0.0);
}
