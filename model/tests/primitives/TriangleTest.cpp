// Triangles: measures, local frames, box tests, interpolation and finite
// strain between an undeformed and a deformed triangle.
#include "model/geo/geo_shapes/StraightLine.h"
#include "model/geo/geo_shapes/Triangle.h"
#include "model/maths/Matrix3x3.h"
#include "model/mechanics/FiniteStrainTensor3D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using geo::geo_shapes::StraightLine;
using geo::geo_shapes::Triangle;
using P = Point3<double>;

namespace {

// Unit-sized triangles: a handful of products, square roots and arc
// cosines, well inside 1e-9.
constexpr double kTol = 1e-9;

// A triangle that owns its three points, for the tests.
struct OwnedTriangle {
    P a, b, c;
    Triangle t {&a, &b, &c};
    OwnedTriangle(const P& p0, const P& p1, const P& p2)
        : a(p0)
        , b(p1)
        , c(p2)
    {
    }
    OwnedTriangle(const OwnedTriangle& o)
        : OwnedTriangle(o.a, o.b, o.c)
    {
    }
};

} // namespace

TEST(Triangle, RightTriangleMeasures)
{
    OwnedTriangle o({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_NEAR(o.t.area(), 0.5, kTol);
    P n;
    EXPECT_TRUE(o.t.normal(n));
    EXPECT_EQ(n, P(0, 0, 1));
    Matrix3x3 frame(true);
    EXPECT_TRUE(o.t.localAxes_dip_strike_normal(frame));
    EXPECT_TRUE(frame.isIdentityMatrix(1e-12));
    double a0, a1, a2;
    o.t.interiorVertexAngles(a0, a1, a2, true);
    EXPECT_NEAR(a0, 90.0, 1e-7);
    EXPECT_NEAR(a1, 45.0, 1e-7);
    EXPECT_NEAR(a2, 45.0, 1e-7);
    EXPECT_NEAR(o.t.aspectRatio(), 0.5, kTol);
    P c;
    o.t.centroid(c);
    EXPECT_NEAR(o.t.interpolation(c, 3, 6, 9), 6, kTol);
    EXPECT_NEAR(o.t.interpolation(P(1, 0, 0), 3, 6, 9), 6, kTol);
    double d = 0;
    EXPECT_EQ(o.t.closestVertex(P(0.5, 0, 0), d), 0);
    EXPECT_NEAR(d, 0.5, kTol);
}

TEST(Triangle, DegenerateAndDownwardTriangles)
{
    // Edges 0.01, 0.01 and 0.014: s(s-a)(s-b)(s-c) about 2.5e-9, cut to 0.
    OwnedTriangle small({0, 0, 0}, {0.01, 0, 0}, {0.01 - 0.01 * std::cos(0.7766), 0.01 * std::sin(0.7766), 0});
    EXPECT_EQ(small.t.area(), 0.0);
    EXPECT_FALSE(small.t.isValid(0.0));

    OwnedTriangle clockwise({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    P n;
    clockwise.t.normal(n);
    EXPECT_EQ(n, P(0, 0, -1));
    Matrix3x3 frame(true);
    EXPECT_FALSE(clockwise.t.localAxes_dip_strike_normal(frame));
    Matrix4x4<double> f, i;
    P p0, p1, p2;
    EXPECT_FALSE(clockwise.t.rotationToXYPlane(f, i, p0, p1, p2));

    // Three edges of exactly equal computed length: no strictly longest one.
    OwnedTriangle equilateral({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(equilateral.t.aspectRatio(), 1.0);
}

TEST(Triangle, TiltedTrianglesLieFlatAndKeepTheirShape)
{
    OwnedTriangle o({0, 0, 0}, {2, 0, 1}, {0, 3, 2});
    Matrix4x4<double> forward, inverse;
    P p0, p1, p2;
    ASSERT_TRUE(o.t.rotationToXYPlane(forward, inverse, p0, p1, p2));
    EXPECT_NEAR(p0.z(), p1.z(), kTol);
    EXPECT_NEAR(p0.z(), p2.z(), kTol);
    EXPECT_NEAR((p1 - p0).length(), (o.b - o.a).length(), kTol);
    const P back = inverse.transform(p2);
    EXPECT_NEAR(back.x(), o.c.x(), kTol);
    EXPECT_NEAR(back.y(), o.c.y(), kTol);
    EXPECT_NEAR(back.z(), o.c.z(), kTol);

    // The frame's rows are dip, strike and normal, orthonormal and
    // right-handed, the dip row pointing up the slope.
    Matrix3x3 frame(true);
    ASSERT_TRUE(o.t.localAxes_dip_strike_normal(frame));
    const P dip(frame(0, 0), frame(0, 1), frame(0, 2));
    const P strike(frame(1, 0), frame(1, 1), frame(1, 2));
    const P normal(frame(2, 0), frame(2, 1), frame(2, 2));
    EXPECT_NEAR(dip.crossProduct(strike).dotProduct(normal), 1.0, kTol);
    EXPECT_GT(dip.z(), 0.0);
}

TEST(Triangle, BoxTestToleratesFaces)
{
    const BoundingBox<double> box(P(0, 0, 0), P(1, 1, 1));
    OwnedTriangle o({0.5, 0.5, 0.5}, {1 + 5e-7, 0.5, 0.5}, {0.2, 0.2, 0.2});
    EXPECT_FALSE(o.t.isInsideBbox(box, false));
    EXPECT_TRUE(o.t.isInsideBbox(box, true));
    OwnedTriangle far({0.5, 0.5, 0.5}, {1.1, 0.5, 0.5}, {0.2, 0.2, 0.2});
    EXPECT_FALSE(far.t.isInsideBbox(box, true));
}

TEST(Triangle, FiniteStrainOfAStretch)
{
    // Doubling x: Green strain ½(2² − 1) = 1.5, Almansi strain ½(1 − ½²) = 0.375.
    OwnedTriangle undeformed({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    OwnedTriangle deformed({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
    FiniteStrainTensor3D lagrangian;
    ASSERT_TRUE(deformed.t.finiteStrainTensor(undeformed.t, lagrangian, FiniteStrainTensor::LAGRANGIAN));
    EXPECT_NEAR(lagrangian(0, 0), 1.5, 1e-9);
    EXPECT_NEAR(lagrangian(1, 1), 0.0, 1e-9);
    EXPECT_NEAR(lagrangian.displacementGradientMatrix()(0, 0), 1.0, 1e-9);
    FiniteStrainTensor3D eulerian;
    ASSERT_TRUE(deformed.t.finiteStrainTensor(undeformed.t, eulerian, FiniteStrainTensor::EULERIAN));
    EXPECT_NEAR(eulerian(0, 0), 0.375, 1e-9);
    EXPECT_FALSE(eulerian.isLagrangian());

    // No change, no strain; the prism form reports zero strain as failure.
    OwnedTriangle same(undeformed);
    FiniteStrainTensor3D none;
    EXPECT_TRUE(same.t.finiteStrainTensor(undeformed.t, none, FiniteStrainTensor::LAGRANGIAN));
    EXPECT_TRUE(none.isZeroMatrix(1e-9));
    EXPECT_FALSE(same.t.tetrahedralFiniteStrainTensor(undeformed.t, none, 1.0, FiniteStrainTensor::LAGRANGIAN));

    // A downward-facing triangle has no frame to measure in.
    OwnedTriangle flipped({0, 0, 0}, {0, 1, 0}, {2, 0, 0});
    EXPECT_FALSE(flipped.t.finiteStrainTensor(undeformed.t, none, FiniteStrainTensor::LAGRANGIAN));
}

TEST(Triangle, PrismHeightDefaultsToTheMeanEdgeLength)
{
    OwnedTriangle undeformed({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    OwnedTriangle deformed({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
    const double mean = (2.0 + std::sqrt(5.0) + 1.0) / 3.0;
    FiniteStrainTensor3D byDefault, explicitHeight;
    ASSERT_TRUE(deformed.t.tetrahedralFiniteStrainTensor(undeformed.t, byDefault, 0.0, FiniteStrainTensor::LAGRANGIAN));
    ASSERT_TRUE(
        deformed.t.tetrahedralFiniteStrainTensor(undeformed.t, explicitHeight, mean, FiniteStrainTensor::LAGRANGIAN));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(byDefault(r, c), explicitHeight(r, c), 1e-9);
    }
    EXPECT_NEAR(byDefault(0, 0), 1.5, 1e-9);
}
