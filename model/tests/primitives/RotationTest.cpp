// Rotations held as quaternions: axis and angle, the matrix form, rotated
// boxes, interpolation and inverses.
#include "model/maths/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

using nquarex::model::BoundingBox;
using nquarex::model::Matrix4x4;
using nquarex::model::Point3;
using nquarex::model::Rotation;

namespace {

// Every value below comes from a few trigonometric calls on unit vectors:
// 1e-12 leaves room for their rounding and nothing more.
constexpr double kTol = 1e-12;

void expectQuaternion(const Rotation& r, double x, double y, double z, double w)
{
    EXPECT_NEAR(r[0], x, kTol);
    EXPECT_NEAR(r[1], y, kTol);
    EXPECT_NEAR(r[2], z, kTol);
    EXPECT_NEAR(r[3], w, kTol);
}

} // namespace

TEST(Rotation, TurnsOneDirectionOntoAnother)
{
    const double h = std::sqrt(0.5);
    expectQuaternion(Rotation(Point3<double>(1, 0, 0), Point3<double>(0, 1, 0)), 0, 0, h, h);
    // Equal directions give exactly the identity.
    const Rotation same(Point3<double>(0, 2, 0), Point3<double>(0, 5, 0));
    EXPECT_EQ(same[3], 1.0);
    EXPECT_EQ(same[0], 0.0);
    // Opposite directions: from × x is zero, so the half turn is about from × y.
    expectQuaternion(Rotation(Point3<double>(1, 0, 0), Point3<double>(-1, 0, 0)), 0, 0, 1, 0);
    // Nearly opposite (cross product about 1e-7) counts as opposite.
    const Rotation near(Point3<double>(0, 0, 1), Point3<double>(1e-7, 0, -1));
    EXPECT_NEAR(near[3], 0.0, kTol);
    // A zero direction has no rotation at all.
    expectQuaternion(Rotation(Point3<double>(0, 0, 0), Point3<double>(0, 1, 0)), 0, 0, 0, 0);
}

TEST(Rotation, GivesAxisAndAngle)
{
    Point3<double> axis;
    double angle = -1;
    Rotation::identity().getValue(axis, angle);
    EXPECT_EQ(axis, Point3<double>(0, 0, 1));
    EXPECT_EQ(angle, 0.0);

    Rotation(Point3<double>(0, 3, 0), 1.25).getValue(axis, angle);
    EXPECT_NEAR(angle, 1.25, kTol);
    EXPECT_NEAR(axis.y(), 1.0, kTol);

    // |w| beyond 1 has no angle.
    Rotation(0, 0, 0, 2).getValue(axis, angle);
    EXPECT_EQ(axis, Point3<double>(0, 0, 1));
    EXPECT_EQ(angle, 0.0);

    Rotation scaled(Point3<double>(1, 0, 0), 0.5);
    scaled.scaleAngle(3);
    scaled.getValue(axis, angle);
    EXPECT_NEAR(angle, 1.5, kTol);
    EXPECT_NEAR(axis.x(), 1.0, kTol);
}

TEST(Rotation, MatrixIsTheRowVectorForm)
{
    const double h = std::sqrt(0.5);
    Matrix4x4<double> m;
    Rotation(0, 0, h, h).getValue(m);
    EXPECT_NEAR(m(0, 1), 1.0, kTol);
    EXPECT_NEAR(m(1, 0), -1.0, kTol);
    EXPECT_NEAR(m(2, 2), 1.0, kTol);
    EXPECT_EQ(m(3, 3), 1.0);
    // Applied to column vectors the matrix turns the other way, so the
    // inverse rotation's matrix reproduces multVec.
    const Rotation r(Point3<double>(1, 2, 3), 0.7);
    r.inverse().getValue(m);
    const Point3<double> p(4, -1, 2);
    const Point3<double> a = m.transform(p);
    const Point3<double> b = r.multVec(p);
    EXPECT_NEAR(a.x(), b.x(), 1e-12 * 10);
    EXPECT_NEAR(a.y(), b.y(), 1e-12 * 10);
    EXPECT_NEAR(a.z(), b.z(), 1e-12 * 10);
    // The zero quaternion gives the identity matrix; a scaled one is normalised.
    Rotation(0, 0, 0, 0).getValue(m);
    EXPECT_EQ(m, Matrix4x4<double>());
    Rotation(0, 0, 2 * h, 2 * h).getValue(m);
    EXPECT_NEAR(m(0, 1), 1.0, kTol);
}

TEST(Rotation, RotatesBoxesByTheirCorners)
{
    BoundingBox<double> out;
    Rotation(Point3<double>(0, 0, 1), M_PI / 2)
        .multBBox(BoundingBox<double>(Point3<double>(0, 0, 0), Point3<double>(1, 1, 1)), out);
    EXPECT_NEAR(out.min.x(), -1, kTol);
    EXPECT_NEAR(out.max.x(), 0, kTol);
    EXPECT_NEAR(out.min.y(), 0, kTol);
    EXPECT_NEAR(out.max.y(), 1, kTol);
    EXPECT_NEAR(out.min.z(), 0, kTol);
    EXPECT_NEAR(out.max.z(), 1, kTol);
}

TEST(Rotation, SlerpTakesTheShorterArc)
{
    const Rotation q(Point3<double>(1, 1, 0), 0.9);
    const Rotation minusQ(-q[0], -q[1], -q[2], -q[3]);
    for (double t : {0.0, 0.3, 1.0})
        expectQuaternion(Rotation::slerp(q, minusQ, t), q[0], q[1], q[2], q[3]);
    // Halfway between no turn and a quarter turn about z is an eighth turn.
    const Rotation half =
        Rotation::slerp(Rotation::identity(), Rotation(Point3<double>(0, 0, 1), M_PI / 2), 0.5);
    expectQuaternion(half, 0, 0, std::sin(M_PI / 8), std::cos(M_PI / 8));
}

TEST(Rotation, InverseUndoesTheTurn)
{
    const Rotation r(Point3<double>(0, 1, 1), 2.1);
    const Point3<double> p(1, 2, 3);
    const Point3<double> back = r.inverse().multVec(r.multVec(p));
    EXPECT_NEAR(back.x(), p.x(), 1e-12 * 10);
    EXPECT_NEAR(back.y(), p.y(), 1e-12 * 10);
    EXPECT_NEAR(back.z(), p.z(), 1e-12 * 10);
    Rotation inPlace(r);
    inPlace.invert();
    expectQuaternion(inPlace, -r[0], -r[1], -r[2], r[3]);
}

TEST(Rotation, InverseOfTheZeroQuaternionStaysFinite)
{
    // The zero quaternion has no length to divide by: its inverse is the zero
    // quaternion, not four not-a-numbers that would spread through every
    // point turned with it.
    Rotation zero(0, 0, 0, 0);
    const Rotation inv = zero.inverse();
    expectQuaternion(inv, 0, 0, 0, 0);
    zero.invert();
    expectQuaternion(zero, 0, 0, 0, 0);
    EXPECT_EQ(inv.multVec(Point3<double>(1, 2, 3)), Point3<double>(1, 2, 3));
}
