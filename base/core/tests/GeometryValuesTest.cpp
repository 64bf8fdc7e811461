#include "base/core/gdfSpherical.h"
#include "base/core/gdfTransMatrix.h"
#include "base/core/gdfTriMatrix.h"
#include "base/core/gdfTuple_4.h"
#include "base/core/gdfVertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Results of a few trigonometric steps on unit values; far below any geological precision.
constexpr double kTol = 1e-12;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// ---------------------------------------------------------------- gdfVertex

TEST(Vertex, ConstructionAndAccumulatingCopy)
{
    EXPECT_EQ(gdfVertex(1, 2), gdfVertex(1.0, 2.0, 0.0));
    gdfVertex v(5.0, 5.0, 5.0);
    v.setVertex(1.0, 2.0);
    EXPECT_EQ(v, gdfVertex(1.0, 2.0, 0.0));
    // Mixing a double with integer literals must not be ambiguous.
    EXPECT_EQ(gdfVertex(1.5, 2, 3), gdfVertex(1.5, 2.0, 3.0));

    gdfVertex acc(1, 1, 1);
    acc.copy(gdfVertex(1, 2, 3));
    EXPECT_EQ(acc, gdfVertex(2, 3, 4));
    acc.offset(gdfVertex(1, 2, 3));
    EXPECT_EQ(acc, gdfVertex(3, 5, 7));
}

TEST(Vertex, IndexOutOfRangeThrowsForConstAndMutable)
{
    gdfVertex v(1, 2, 3);
    const gdfVertex& cv = v;
    EXPECT_EQ(cv[2], 3.0);
    v[1] = 7.0;
    EXPECT_EQ(v.y(), 7.0);
    try {
        (void)cv[3];
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "out of range index in gdfVertex::operator[]");
    }
    EXPECT_THROW(v[3] = 1.0, std::out_of_range);
}

TEST(Vertex, ArithmeticDotAndCross)
{
    const gdfVertex a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(a + b, gdfVertex(5, 7, 9));
    EXPECT_EQ(b - a, gdfVertex(3, 3, 3));
    EXPECT_EQ(-a, gdfVertex(-1, -2, -3));
    EXPECT_DOUBLE_EQ(a * b, 32.0);
    EXPECT_EQ(X_AXIS ^ Y_AXIS, Z_AXIS);
    EXPECT_EQ(a ^ b, gdfVertex(-3, 6, -3));
    gdfVertex c = a;
    c ^= b;
    EXPECT_EQ(c, gdfVertex(-3, 6, -3));
    EXPECT_DOUBLE_EQ(gdfVertex(3, 4, 12).length(), 13.0);
    EXPECT_DOUBLE_EQ(gdfVertex(3, 4, 12).mapLength(), 5.0);
    EXPECT_DOUBLE_EQ(a.mapDistance(gdfVertex(4, 6, 100)), 5.0);
}

TEST(Vertex, ComparisonsAndNearness)
{
    EXPECT_LT(gdfVertex(1, 5, 5), gdfVertex(2, 0, 0));
    EXPECT_LT(gdfVertex(1, 1, 5), gdfVertex(1, 2, 0));
    EXPECT_LE(gdfVertex(1, 1, 1), gdfVertex(1, 1, 1));
    EXPECT_GE(gdfVertex(1, 1, 1), gdfVertex(1, 1, 1));
    EXPECT_FALSE(gdfVertex(1, 1, 1) < gdfVertex(1, 1, 1));

    const gdfVertex nan(std::nan(""), 0.0, 0.0);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan.valid());
    EXPECT_TRUE(gdfVertex(1, 2, 3).valid());

    // The vertex tests are strict, the free zero test is inclusive.
    EXPECT_FALSE(gdfVertex(1, 2, 3).equal(gdfVertex(1, 2, 3), 0.0));
    EXPECT_TRUE(gdfVertex(1, 2, 3).equal(gdfVertex(1.05, 2, 3), 0.1));
    EXPECT_FALSE(gdfVertex(1, 2, 3).equal(gdfVertex(1.5, 2, 3), 0.5));
    EXPECT_TRUE(gdfVertex(1, 2, 3).equalXY(gdfVertex(1, 2, 30), 0.1));
    EXPECT_TRUE(gdfEqualZero(0.0, 0.0));
    EXPECT_FALSE(gdfVertex(0, 0, 0).equalZero(0.0));
    EXPECT_TRUE(gdfEqualZero(0.5, 0.5));
}

struct DirectionCase
{
    gdfVertex v;
    double rotationDegrees;
    double vectorAzimuth;
    double vectorDip;
};

class VertexDirection : public ::testing::TestWithParam<DirectionCase>
{
};

TEST_P(VertexDirection, RotationAzimuthAndPlunge)
{
    const DirectionCase& c = GetParam();
    EXPECT_NEAR(c.v.rotationDegrees(), c.rotationDegrees, kTol);
    EXPECT_NEAR(c.v.vectorAzimuth(), c.vectorAzimuth, kTol);
    EXPECT_NEAR(c.v.vectorDip(), c.vectorDip, kTol);
}

INSTANTIATE_TEST_SUITE_P(CompassCases, VertexDirection,
    ::testing::Values(DirectionCase {{0, 1, 0}, 90, 0, 0}, DirectionCase {{1, 0, 0}, 0, 90, 0},
        DirectionCase {{0, -1, 0}, -90, 180, 0}, DirectionCase {{-1, 0, 0}, 180, 270, 0},
        DirectionCase {{0, 0, 5}, 90, 0, -90}, DirectionCase {{0, 0, -1}, 90, 0, 90},
        DirectionCase {{0, 0, 0}, 90, 0, 0}, DirectionCase {{1, 0, -1}, 0, 90, 45},
        DirectionCase {{-1, -1, 0}, -135, 225, 0}, DirectionCase {{1, 1, 0}, 45, 45, 0}));

TEST(Vertex, PlaneOrientationFromNormal)
{
    gdfVertex n;
    n.setPlaneNormalWithAzimDip(0, 30);
    expectNear(n, gdfVertex(0.0, 0.5, std::sqrt(3.0) / 2.0));
    EXPECT_NEAR(n.planeAzimuth(), 0.0, 1e-9);
    EXPECT_NEAR(n.planeStrike(), 270.0, 1e-9);
    EXPECT_NEAR(n.planeDip(), 30.0, 1e-9);

    gdfVertex s;
    s.setPlaneNormalWithStrikeDip(270, 30);
    expectNear(s, n);

    // A plane dipping 40 towards the south-west: strike is dip direction − 90.
    gdfVertex sw;
    sw.setPlaneNormalWithAzimDip(225, 40);
    EXPECT_NEAR(sw.planeAzimuth(), 225.0, 1e-9);
    EXPECT_NEAR(sw.planeStrike(), 135.0, 1e-9);
    EXPECT_NEAR(sw.planeDip(), 40.0, 1e-9);

    EXPECT_DOUBLE_EQ(gdfVertex(0, 0, -1).planeDip(), 0.0);
    EXPECT_DOUBLE_EQ(gdfVertex(0, 0, -1).planeAzimuth(), 180.0);
    EXPECT_DOUBLE_EQ(gdfVertex(1, 0, 0).planeDip(), 90.0);
    EXPECT_DOUBLE_EQ(gdfVertex(0, 0, 0).planeDip(), 180.0);
}

TEST(Vertex, AzimuthPlungeAndRotationAboutZ)
{
    gdfVertex v;
    v.setVectorAzimuthPlunge(90, 30);
    expectNear(v, gdfVertex(std::cos(kPi / 6), 0.0, -0.5));
    EXPECT_NEAR(v.vectorAzimuth(), 90.0, 1e-9);
    EXPECT_NEAR(v.vectorDip(), 30.0, 1e-9);

    gdfVertex north(0, 1, 7);
    north.rotateAroundZAxis(kPi / 2); // clockwise seen from above: north turns east
    expectNear(north, gdfVertex(1, 0, 7));
}

TEST(Vertex, NormaliseSnapsAndZeroes)
{
    gdfVertex tiny(0, 0, 1e-6);
    tiny.normalise();
    EXPECT_EQ(tiny, gdfVertex(0, 0, 0));
    gdfVertex v(3, 0, 4);
    v.normalise();
    expectNear(v, gdfVertex(0.6, 0, 0.8));
    gdfVertex axis(0, -7, 0);
    axis.normalise();
    EXPECT_EQ(axis, gdfVertex(0, -1, 0));
}

TEST(Vertex, OrthogonalAxes)
{
    gdfVertex first, second, direction;
    EXPECT_TRUE(gdfVertex(0, 0, 2).calculateOrthogonalAxis(first, second, direction));
    EXPECT_EQ(first, X_AXIS);
    EXPECT_EQ(second, Y_AXIS);
    EXPECT_EQ(direction, Z_AXIS);

    EXPECT_TRUE(gdfVertex(1, 1, 0).calculateOrthogonalAxis(first, second, direction));
    const double h = 1.0 / std::sqrt(2.0);
    expectNear(first, gdfVertex(h, -h, 0));
    expectNear(second, gdfVertex(0, 0, -1));
    expectNear(direction, gdfVertex(h, h, 0));

    gdfVertex g(0.3, -0.4, 0.8);
    EXPECT_TRUE(g.calculateOrthogonalAxis(first, second, direction));
    EXPECT_NEAR(first * direction, 0.0, kTol);
    EXPECT_NEAR(second * direction, 0.0, kTol);
    EXPECT_NEAR(first * second, 0.0, kTol);
    EXPECT_NEAR(first.length(), 1.0, kTol);

    // The direction may be the vertex itself.
    g.calculateOrthogonalAxis(first, second, g);
    EXPECT_NEAR(g.length(), 1.0, kTol);

    EXPECT_FALSE(gdfVertex(0, 0, 1e-7).calculateOrthogonalAxis(first, second, direction));
    EXPECT_EQ(first, X_AXIS);
    EXPECT_EQ(second, Y_AXIS);
    EXPECT_EQ(direction, Z_AXIS);
}

TEST(Vertex, StreamForm)
{
    std::ostringstream os;
    os << gdfVertex(1.5, -2, 0);
    EXPECT_EQ(os.str(), "1.5000000000 -2.0000000000 0.0000000000");
    std::ostringstream padded;
    padded << gdfVertex(0.5, 0, 0);
    EXPECT_EQ(padded.str(), "0.5000000000 0.0000000000 0.0000000000");
    // The fixed format and precision stay set on the stream.
    os << ' ' << 0.25;
    EXPECT_EQ(os.str().substr(os.str().size() - 12), "0.2500000000");

    std::istringstream is("1 -2.5 3e2");
    gdfVertex v;
    is >> v;
    EXPECT_EQ(v, gdfVertex(1, -2.5, 300));
}

// ----------------------------------------------------------- gdfTransMatrix

TEST(TransMatrix, IdentityMapsPointsByEveryProduct)
{
    const gdfTransMatrix m;
    const gdfVertex p(1, 2, 3);
    EXPECT_EQ(m.preMult(p), p);
    EXPECT_EQ(m.preMultd(p), p);
    EXPECT_EQ(m * p, p);
    EXPECT_EQ(m % p, p);
    EXPECT_TRUE(m.isIdentity());
    EXPECT_EQ(m, I_Trans);
}

TEST(TransMatrix, BuildersAppendInOrder)
{
    gdfTransMatrix m;
    m.setToIdentity();
    m.scaleX(2);
    m.rotateZ(kPi / 2);
    m.translate(10, 0, 0);
    expectNear(m.preMult(gdfVertex(1, 0, 0)), gdfVertex(10, 2, 0));
    // The vertex's products are the matrix's.
    expectNear(gdfVertex(1, 0, 0) % m, gdfVertex(10, 2, 0));
    expectNear(gdfVertex(1, 0, 0) * m, gdfVertex(10, 2, 0));

    // The copying forms leave the original alone.
    const gdfTransMatrix base;
    const gdfTransMatrix r = base.rX(kPi / 2);
    EXPECT_TRUE(base.isIdentity());
    expectNear(r.preMult(gdfVertex(0, 1, 0)), gdfVertex(0, 0, 1));
    expectNear(base.rY(kPi / 2).preMult(gdfVertex(0, 0, 1)), gdfVertex(1, 0, 0));
    expectNear(base.sXYZ(gdfVertex(1, 2, 3)).preMult(gdfVertex(1, 1, 1)), gdfVertex(1, 2, 3));
    expectNear(base.tXYZ(gdfVertex(1, 2, 3)).preMult(ORIGIN), gdfVertex(1, 2, 3));
}

TEST(TransMatrix, TranslationRowAndColumnConvention)
{
    gdfTransMatrix t;
    t.translate(1, 2, 3);
    EXPECT_EQ(t.preMult(ORIGIN), gdfVertex(1, 2, 3));
    EXPECT_EQ(t.parallel(ORIGIN), gdfVertex(1, 2, 3));
    EXPECT_EQ(t.preMultRot(ORIGIN), gdfVertex(1, 2, 3));
    EXPECT_EQ(t % ORIGIN, ORIGIN); // the column product ignores row 3's translation
    t -= gdfVertex(1, 2, 3);
    EXPECT_TRUE(t.isIdentity());

    std::vector<gdfVertex> pts {{0, 0, 0}, {1, 1, 1}};
    (gdfTransMatrix() + gdfVertex(1, 0, 0)).transform(pts);
    EXPECT_EQ(pts[0], gdfVertex(1, 0, 0));
    EXPECT_EQ(pts[1], gdfVertex(2, 1, 1));
}

TEST(TransMatrix, FixedRotationsAndAxisRotation)
{
    gdfTransMatrix m;
    m.setRotateX90();
    EXPECT_EQ(m.preMult(gdfVertex(0, 1, 0)), gdfVertex(0, 0, 1));
    m.setRotateX_90();
    EXPECT_EQ(m.preMult(gdfVertex(0, 1, 0)), gdfVertex(0, 0, -1));

    // About a general axis: the axis is fixed, and a third of a turn about
    // (1, 1, 1) cycles the unit axes.
    gdfTransMatrix r;
    r.rotate(gdfVertex(1, 1, 1), 2.0 * kPi / 3.0);
    expectNear(r.preMult(gdfVertex(2, 2, 2)), gdfVertex(2, 2, 2), 1e-12);
    expectNear(r.preMult(X_AXIS), Y_AXIS, 1e-12);

    // Along +z or the zero axis it is a plain rotation about z; along −z it turns the other way.
    gdfTransMatrix up, zero, down;
    up.rotate(Z_AXIS, kPi / 2);
    zero.rotate(ORIGIN, kPi / 2);
    down.rotate(-Z_AXIS, kPi / 2);
    expectNear(up.preMult(X_AXIS), Y_AXIS);
    expectNear(zero.preMult(X_AXIS), Y_AXIS);
    expectNear(down.preMult(X_AXIS), -Y_AXIS);
}

TEST(TransMatrix, DivisionByNearZeroIsRefused)
{
    gdfTransMatrix m;
    m.scaleXYZ(4);
    ::testing::internal::CaptureStderr();
    const gdfTransMatrix q = m / 1e-6;
    gdfTransMatrix same = m;
    same /= 0.0;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(q.isIdentity());
    EXPECT_EQ(same, m);
    EXPECT_NE(err.find("Error: division by zero in gdfTransMatrix::operator / (double divisor)"),
        std::string::npos);
    EXPECT_NE(err.find("Error: division by zero in gdfTransMatrix::operator /= (double divisor)"),
        std::string::npos);
    EXPECT_DOUBLE_EQ((m / 2.0)(0, 0), 2.0);
}

TEST(TransMatrix, EqualityDeterminantAndInverse)
{
    gdfTransMatrix a, b;
    EXPECT_FALSE(a != b);
    b(1, 0) = 0.5;
    EXPECT_TRUE(a != b);

    gdfTransMatrix zero;
    zero.setToZero();
    EXPECT_DOUBLE_EQ(zero.determinant(), 0.0);
    EXPECT_TRUE(zero.invert().isIdentity());

    gdfTransMatrix t;
    t.translate(1, 2, 3);
    gdfTransMatrix expected;
    expected.translate(-1, -2, -3);
    EXPECT_EQ(t.invert(), expected);

    // A general affine matrix times its inverse is the identity.
    gdfTransMatrix g;
    g.scale(gdfVertex(2, 3, 0.5));
    g.rotate(gdfVertex(0.2, -0.7, 0.4), 0.9);
    g.translate(100, -50, 7);
    EXPECT_NEAR(g.determinant(), 3.0, 1e-12);
    const gdfTransMatrix p = g * g.invert();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(p(i, j), i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
}

TEST(TransMatrix, TupleProducts)
{
    gdfTransMatrix m;
    m(0, 0) = 1; // row 0 stays (1, 0, 0, 0)
    for (int j = 0; j < 4; ++j)
        m(2, j) = 5 + j;
    const gdfTuple_4 t(1, 0, 1, 0);
    EXPECT_DOUBLE_EQ(m.preMult(t).a(), 6.0);
    EXPECT_DOUBLE_EQ((t * m).a(), 6.0);
    gdfTuple_4 u = t;
    u *= m;
    EXPECT_DOUBLE_EQ(u.d(), 8.0);
    // Column product: row 2 · t.
    EXPECT_DOUBLE_EQ((m * t).c(), 5.0 + 7.0);
}

TEST(TransMatrix, StreamRoundTrip)
{
    gdfTransMatrix m;
    m.rotateZ(0.25);
    m.translate(1.5, -2, 3);
    std::stringstream s;
    s.precision(17);
    s << m;
    int lines = 0;
    for (char c : s.str())
        lines += c == '\n';
    EXPECT_EQ(lines, 4);
    gdfTransMatrix back;
    s >> back;
    EXPECT_EQ(back, m);
}

// ------------------------------------------------------------- gdfTriMatrix

TEST(TriMatrix, InverseAndSingularity)
{
    const gdfTriMatrix m(gdfVertex(2, 0, 1), gdfVertex(1, 3, 0), gdfVertex(0, 1, 4));
    gdfTriMatrix inv;
    const double det = m.invert(inv);
    EXPECT_DOUBLE_EQ(det, m.determinant());
    const gdfTriMatrix p = m * inv;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(p(i, j), i == j ? 1.0 : 0.0, 1e-14);

    const gdfTriMatrix singular(gdfVertex(1, 2, 3), gdfVertex(4, 5, 6), gdfVertex(4, 5, 6));
    gdfTriMatrix out(gdfVertex(9, 9, 9), gdfVertex(9, 9, 9), gdfVertex(9, 9, 9));
    EXPECT_EQ(singular.invert(out), 0.0);
    EXPECT_EQ(out(1, 1), 9.0);
    const gdfTriMatrix id = singular.invert();
    EXPECT_EQ(id(0, 0), 1.0);
    EXPECT_EQ(id(0, 1), 0.0);
}

TEST(TriMatrix, ProductsTransposeAndDivision)
{
    const gdfTriMatrix m(gdfVertex(1, 2, 3), gdfVertex(4, 5, 6), gdfVertex(7, 8, 10));
    EXPECT_EQ(m * gdfVertex(1, 0, 0), gdfVertex(1, 4, 7)); // column 0
    EXPECT_EQ(m.preMult(gdfVertex(1, 0, 0)), gdfVertex(1, 2, 3)); // row 0
    EXPECT_EQ(m.e2Dir(), gdfVertex(2, 5, 8));
    EXPECT_EQ(m.transpose()(0, 2), 7.0);
    EXPECT_EQ(gdfVertex(0, 1, 0) * m, gdfVertex(4, 5, 6));

    ::testing::internal::CaptureStderr();
    const gdfTriMatrix q = m / 0.0;
    gdfTriMatrix same = m;
    same /= 1e-7;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(q(0, 1), 0.0);
    EXPECT_EQ(q(2, 2), 1.0);
    EXPECT_EQ(same(2, 2), 10.0);
    EXPECT_NE(err.find("gdfTriMatrix::operator / (double divisor)"), std::string::npos);
    EXPECT_NE(err.find("gdfTriMatrix::operator /= (double divisor)"), std::string::npos);
    EXPECT_TRUE((m * 1e-6).closeToZero());
    EXPECT_FALSE(m.closeToZero());
}

struct RotateToCase
{
    const char* name;
    gdfVertex v;
    void (gdfTriMatrix::*rotateTo)(const gdfVertex&);
    gdfVertex axis;
};

class TriMatrixRotateTo : public ::testing::TestWithParam<RotateToCase>
{
};

TEST_P(TriMatrixRotateTo, CarriesDirectionOntoAxis)
{
    const RotateToCase& c = GetParam();
    gdfTriMatrix m;
    (m.*c.rotateTo)(c.v);
    gdfVertex u = c.v;
    u.normalise();
    expectNear(m.preMult(u), c.axis, 1e-12);
    EXPECT_NEAR(m.determinant(), 1.0, 1e-12); // a proper rotation, also for vertical vectors
}

INSTANTIATE_TEST_SUITE_P(Directions, TriMatrixRotateTo,
    ::testing::Values(RotateToCase {"XtoZ", {1, 0, 0}, &gdfTriMatrix::rotateToZ, Z_AXIS},
        RotateToCase {"GeneralToZ", {0.3, -0.5, 0.2}, &gdfTriMatrix::rotateToZ, Z_AXIS},
        RotateToCase {"GeneralToX", {0.3, -0.5, 0.2}, &gdfTriMatrix::rotateToX, X_AXIS},
        RotateToCase {"GeneralToY", {-0.3, 0.5, -0.8}, &gdfTriMatrix::rotateToY, Y_AXIS},
        RotateToCase {"UpToZ", {0, 0, 3}, &gdfTriMatrix::rotateToZ, Z_AXIS},
        RotateToCase {"DownToZ", {0, 0, -3}, &gdfTriMatrix::rotateToZ, Z_AXIS},
        RotateToCase {"UpToX", {0, 0, 3}, &gdfTriMatrix::rotateToX, X_AXIS},
        RotateToCase {"DownToY", {0, 0, -1}, &gdfTriMatrix::rotateToY, Y_AXIS}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriMatrix, RotationsFromCosineAndSine)
{
    gdfTriMatrix m;
    m.rotateZ(kPi / 2);
    expectNear(m.preMult(X_AXIS), Y_AXIS);
    gdfTriMatrix n;
    n.rotateX(0.0, 1.0);
    expectNear(n.preMult(Y_AXIS), Z_AXIS);
    // Cosine and sine are used as given, so a scaled pair scales the result.
    gdfTriMatrix s;
    s.rotateY(2.0, 0.0);
    EXPECT_DOUBLE_EQ(s.preMult(X_AXIS).x(), 2.0);
}

// ------------------------------------------------------ gdfSpherical, tuple

TEST(Spherical, CartesianFormAndFieldwiseArithmetic)
{
    expectNear(gdfSpherical(2, 0, kPi / 2), gdfVertex(0, 2, 0));
    expectNear(gdfSpherical(1, kPi / 2, kPi / 2), gdfVertex(1, 0, 0));
    expectNear(gdfSpherical(3, 1.234, 0), gdfVertex(0, 0, 3));

    const gdfSpherical d = gdfSpherical(1, 2, 3) - gdfSpherical(0.5, 1, 1);
    EXPECT_DOUBLE_EQ(d.length(), 0.5);
    EXPECT_DOUBLE_EQ(d.azimuth(), 1.0);
    EXPECT_DOUBLE_EQ(d.tilt(), 2.0);

    std::ostringstream os;
    os << gdfSpherical(1, 2, 3);
    EXPECT_EQ(os.str(), "2 3 1");
    std::istringstream is("2 3 1");
    gdfSpherical back;
    is >> back;
    EXPECT_DOUBLE_EQ(back.length(), 1.0);
    EXPECT_DOUBLE_EQ(back.azimuth(), 2.0);
}

TEST(Tuple4, ArithmeticAndForms)
{
    gdfTuple_4 t(1, 2, 3, 4);
    EXPECT_DOUBLE_EQ((t - gdfTuple_4(1, 1, 1, 1)).d(), 3.0);
    t -= gdfTuple_4(1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(t.a(), 0.0);
    EXPECT_DOUBLE_EQ(t.c(), 2.0);

    gdfTuple_4 v;
    v.setTuple4(gdfVertex(1, 2, 3), 1);
    EXPECT_DOUBLE_EQ(v.length2(), 15.0);
    gdfTuple_4 s;
    s.setTuple4(gdfSpherical(2, 0, kPi / 2), 1);
    EXPECT_NEAR(s.b(), 2.0, kTol);

    std::ostringstream os;
    os << gdfTuple_4(1, 0, 0, 1);
    EXPECT_EQ(os.str(), "[       1.000,        0.000,        0.000,        1.000]");
}

} // namespace
