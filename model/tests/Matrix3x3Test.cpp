#include "model/maths/Matrix3x3.h"

#include "base/core/TripleDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

using nquarex::model::Matrix3x3;
using nquarex::model::Point3;
using nquarex::model::SolverType;

namespace {

constexpr double kPi = 3.141592653589793;

void expectNear(const Matrix3x3& a, const Matrix3x3& b, double tol)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a(r, c), b(r, c), tol) << "element (" << r << ", " << c << ")";
}

void expectOrthogonal(const Matrix3x3& m, double tol)
{
    expectNear(m.TransposeTimes(m), Matrix3x3::identityMatrix(), tol);
}

// Deterministic matrices with entries in [-5, 5]; a few kinds that stress the
// decompositions: general, symmetric, rank-deficient.
Matrix3x3 randomMatrix(std::mt19937& gen)
{
    std::uniform_real_distribution<double> u(-5.0, 5.0);
    Matrix3x3 m;
    for (int i = 0; i < 9; ++i)
        m(i / 3, i % 3) = u(gen);
    return m;
}

Matrix3x3 randomSymmetric(std::mt19937& gen)
{
    const Matrix3x3 m = randomMatrix(gen);
    return (m + m.Transpose()) * 0.5;
}

// Restores the solver setting that a test changed.
class SolverScope
{
public:
    explicit SolverScope(SolverType p_type)
        : m_saved(Matrix3x3::m_eSolverType)
    {
        Matrix3x3::m_eSolverType = p_type;
    }
    ~SolverScope() { Matrix3x3::m_eSolverType = m_saved; }

private:
    SolverType m_saved;
};

} // namespace

TEST(Matrix3x3, ConstructionTakesRowsColumnsAndOrders)
{
    EXPECT_TRUE(Matrix3x3(true).isZeroMatrix(0.0));
    EXPECT_TRUE(Matrix3x3(false).isIdentityMatrix(0.0));

    const Point3<double> p(1, 2, 3), q(4, 5, 6), r(7, 8, 9);
    const Matrix3x3 columns(p, q, r, true);
    const Matrix3x3 rows(p, q, r, false);
    EXPECT_EQ(columns.GetColumn(0).y(), 2.0);
    EXPECT_EQ(rows.GetRow(0).y(), 2.0);
    EXPECT_EQ(columns, rows.Transpose());

    const double values[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(Matrix3x3(values, true), rows);
    EXPECT_EQ(Matrix3x3(values, false), columns);
    double back[9];
    Matrix3x3(values, true).GetColumnMajor(back);
    EXPECT_EQ(Matrix3x3(back, false), Matrix3x3(values, true));

    const Matrix3x3 tensor(Point3<double>(1, 2, 3), Point3<double>(4, 5, 6));
    EXPECT_EQ(tensor(1, 2), 12.0);
    EXPECT_EQ(tensor(2, 0), 12.0);
}

TEST(Matrix3x3, RowAndColumnIndicesOutsideTheMatrixWriteNothing)
{
    Matrix3x3 m(false);
    const Matrix3x3 before = m;
    m.SetRow(3, Point3<double>(9, 9, 9));
    m.SetColumn(-1, Point3<double>(9, 9, 9));
    EXPECT_EQ(m, before);
    EXPECT_EQ(m.GetRow(5).x(), 0.0);
    EXPECT_EQ(m.GetColumn(3).z(), 0.0);
}

TEST(Matrix3x3, ArithmeticAndDivisionByZero)
{
    const Matrix3x3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    expectNear(a / 2.0, a * 0.5, 0.0);
    const Matrix3x3 byZero = a / 0.0;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(byZero(i / 3, i % 3), std::numeric_limits<double>::max());

    const Point3<double> p(1, -1, 2);
    const Point3<double> ap = a * p;
    EXPECT_EQ(ap.x(), 1 - 2 + 6);
    EXPECT_EQ(ap.z(), 7 - 8 + 20);
    EXPECT_DOUBLE_EQ(a.QForm(p, p), p.dotProduct(ap));
    EXPECT_DOUBLE_EQ(a.Determinant(), -3.0);
    expectNear(a * a.Adjoint(), Matrix3x3::identityMatrix() * a.Determinant(), 1e-12);
    expectNear(a.DiagonalTimes(Point3<double>(1, 2, 3)), Matrix3x3(1, 2, 3) * a, 0.0);
    expectNear(a.TimesDiagonal(Point3<double>(1, 2, 3)), a * Matrix3x3(1, 2, 3), 0.0);
    expectNear(a.TransposeTimes(a), a.Transpose() * a, 0.0);
    EXPECT_DOUBLE_EQ(a.norm(true), 1 + 4 + 9 + 16 + 25 + 36 + 49 + 64 + 100);
}

TEST(Matrix3x3, EqualityIsBitwiseAndOrderingIsConsistent)
{
    Matrix3x3 a(true), b(true);
    b(1, 1) = -0.0;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_NE(a < b, b < a);
    EXPECT_TRUE(a <= a && a >= a);
}

TEST(Matrix3x3, SingularMatricesInvertToZeroAndSaySo)
{
    const Matrix3x3 tiny(1e-3, 1e-3, 1e-3);
    Matrix3x3 out(false);
    EXPECT_FALSE(tiny.Inverse(out));
    EXPECT_TRUE(out.isZeroMatrix(0.0));
    EXPECT_TRUE(tiny.Inverse().isZeroMatrix(0.0));
    Matrix3x3 inPlace = tiny;
    EXPECT_FALSE(inPlace.setToInverse());
    EXPECT_TRUE(inPlace.isZeroMatrix(0.0));

    Matrix3x3 d(2, 4, 8);
    EXPECT_TRUE(d.setToInverse());
    expectNear(d, Matrix3x3(0.5, 0.25, 0.125), 0.0);

    std::mt19937 gen(7);
    for (int i = 0; i < 20; ++i) {
        const Matrix3x3 m = randomMatrix(gen);
        Matrix3x3 inv;
        ASSERT_TRUE(m.Inverse(inv));
        // Entries of order 1 and determinants well away from zero: the
        // products are exact to a few units in the last place of 1.
        expectNear(m * inv, Matrix3x3::identityMatrix(), 1e-9);
    }
}

TEST(Matrix3x3, IdentityAndZeroTests)
{
    EXPECT_FALSE(Matrix3x3(-1, 1, 1).isIdentityMatrix(10.0));
    Matrix3x3 nearlyZero(true);
    nearlyZero(2, 1) = 2e-6;
    EXPECT_FALSE(nearlyZero.isZeroMatrix(1e-6));
    EXPECT_TRUE(nearlyZero.isZeroMatrix(1e-5));
    EXPECT_TRUE(Matrix3x3(1, 1, 1e-7).isSingularMatrix(1e-6));
}

TEST(Matrix3x3, AxisAndAngle)
{
    Point3<double> axis;
    double angle = -1.0;
    Matrix3x3(false).ToAxisAngle(axis, angle);
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(axis.x(), 1.0);

    // A half turn about y takes the m11 branch.
    Matrix3x3(Point3<double>(0, 1, 0), kPi).ToAxisAngle(axis, angle);
    EXPECT_NEAR(angle, kPi, 1e-12);
    EXPECT_NEAR(axis.x(), 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(axis.y()), 1.0, 1e-12);

    // A quarter turn about z takes x onto y (counter-clockwise seen from +z).
    const Matrix3x3 quarter(Point3<double>(0, 0, 1), kPi / 2);
    const Point3<double> turned = quarter * Point3<double>(1, 0, 0);
    EXPECT_NEAR(turned.y(), 1.0, 1e-15);

    Point3<double> a(1, 2, 2);
    a.normalise();
    Matrix3x3(a, 0.7).ToAxisAngle(axis, angle);
    EXPECT_NEAR(angle, 0.7, 1e-12);
    EXPECT_NEAR((axis - a).length(), 0.0, 1e-12);

    const Matrix3x3 r0(Point3<double>(0, 0, 1), 0.2);
    const Matrix3x3 r1(Point3<double>(0, 0, 1), 1.0);
    expectNear(Matrix3x3::Slerp(0.0, r0, r1), Matrix3x3::identityMatrix(), 1e-12);
    expectNear(Matrix3x3::Slerp(1.0, r0, r1), r0.TransposeTimes(r1), 1e-12);
    expectNear(Matrix3x3::Slerp(0.5, r0, r1), Matrix3x3(Point3<double>(0, 0, 1), 0.4), 1e-12);

    Matrix3x3 skewed(1, 0.1, 0, 0.05, 1, 0.02, 0, 0.03, 1);
    skewed.Orthonormalize();
    expectOrthogonal(skewed, 1e-14);
}

TEST(Matrix3x3, EulerAnglesRoundTripInEveryOrder)
{
    using From = Matrix3x3& (Matrix3x3::*)(double, double, double);
    using To = bool (Matrix3x3::*)(double&, double&, double&) const;
    struct Order
    {
        const char* name;
        From from;
        To to;
    };
    const Order orders[] = {
        {"XYZ", &Matrix3x3::FromEulerAnglesXYZ, &Matrix3x3::ToEulerAnglesXYZ},
        {"XZY", &Matrix3x3::FromEulerAnglesXZY, &Matrix3x3::ToEulerAnglesXZY},
        {"YXZ", &Matrix3x3::FromEulerAnglesYXZ, &Matrix3x3::ToEulerAnglesYXZ},
        {"YZX", &Matrix3x3::FromEulerAnglesYZX, &Matrix3x3::ToEulerAnglesYZX},
        {"ZXY", &Matrix3x3::FromEulerAnglesZXY, &Matrix3x3::ToEulerAnglesZXY},
        {"ZYX", &Matrix3x3::FromEulerAnglesZYX, &Matrix3x3::ToEulerAnglesZYX},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        Matrix3x3 m;
        (m.*o.from)(0.3, -1.1, 2.5);
        double a1, a2, a3;
        EXPECT_TRUE((m.*o.to)(a1, a2, a3));
        EXPECT_NEAR(a1, 0.3, 1e-12);
        EXPECT_NEAR(a2, -1.1, 1e-12);
        EXPECT_NEAR(a3, 2.5, 1e-12);

        // At gimbal lock the third angle is 0 and the matrix is still
        // reproduced by the angles given back.
        (m.*o.from)(0.4, 1.5707963267948966, 0.0);
        const bool regular = (m.*o.to)(a1, a2, a3);
        if (!regular) {
            EXPECT_EQ(a3, 0.0);
            EXPECT_NEAR(std::fabs(a2), 1.5707963267948966, 0.0);
            Matrix3x3 back;
            (back.*o.from)(a1, a2, a3);
            expectNear(back, m, 1e-12);
        }
    }
    Matrix3x3 m;
    m.FromEulerAnglesXYZ(0.0, 1.5707963267948966, 0.0);
    double a1, a2, a3;
    // m02 = sin(π/2) is exactly 1 in double precision.
    EXPECT_FALSE(m.ToEulerAnglesXYZ(a1, a2, a3));
    EXPECT_EQ(a3, 0.0);
}

TEST(Matrix3x3, EigenDecompositionOfADiagonalMatrix)
{
    const Matrix3x3 d(3, 1, 2);
    Matrix3x3 rot, diag;
    ASSERT_TRUE(d.EigenDecomposition(rot, diag));
    expectNear(diag, Matrix3x3(1, 2, 3), 0.0);
    EXPECT_NEAR(rot.Determinant(), 1.0, 1e-15);
    EXPECT_NEAR(std::fabs(rot(1, 0)), 1.0, 0.0);
    EXPECT_NEAR(std::fabs(rot(2, 1)), 1.0, 0.0);
    EXPECT_NEAR(std::fabs(rot(0, 2)), 1.0, 0.0);

    for (SolverType solver : {nquarex::model::EIGEN_SELF_ADJOINT, nquarex::model::MGC_EIGEN,
             nquarex::model::HOUSEHOLDER_QL}) {
        SCOPED_TRACE(int(solver));
        SolverScope scope(solver);
        double values[3];
        Point3<double> vectors[3];
        ASSERT_TRUE(d.eigenValuesVectors(values, vectors, true));
        EXPECT_DOUBLE_EQ(values[0], 1.0);
        EXPECT_DOUBLE_EQ(values[2], 3.0);
        EXPECT_NEAR(std::fabs(vectors[0].y()), 1.0, 1e-15);
        EXPECT_NEAR(std::fabs(vectors[2].x()), 1.0, 1e-15);
        ASSERT_TRUE(d.eigenValuesVectors(values, vectors, false));
        EXPECT_DOUBLE_EQ(values[0], 3.0);
        EXPECT_NEAR(std::fabs(vectors[0].x()), 1.0, 1e-15);

        rkx::rkUtils::rkMath::TripleDouble triples[3];
        ASSERT_TRUE(d.eigenValuesVectors(values, triples, true));
        EXPECT_NEAR(std::fabs(triples[1].getR()), 1.0, 1e-15);

        double columns[3][3];
        ASSERT_TRUE(d.EigenDecomposition(columns, values, true));
        EXPECT_NEAR(std::fabs(columns[2][1]), 1.0, 1e-15);
    }
}

TEST(Matrix3x3, EigenDecompositionKeepsEqualValuesInOrderAndHandlesZero)
{
    Matrix3x3 rot, diag;
    ASSERT_TRUE(Matrix3x3(true).EigenDecomposition(rot, diag));
    EXPECT_TRUE(diag.isZeroMatrix(0.0));
    EXPECT_TRUE(rot.isIdentityMatrix(0.0));

    ASSERT_TRUE(Matrix3x3(2, 2, 1).EigenDecomposition(rot, diag));
    expectNear(diag, Matrix3x3(1, 2, 2), 0.0);
    // The two equal values keep their original relative order: e0 before e1.
    EXPECT_NEAR(std::fabs(rot(0, 1)), 1.0, 0.0);
    EXPECT_NEAR(std::fabs(rot(1, 2)), 1.0, 0.0);
}

TEST(Matrix3x3, EigenDecompositionOfSymmetricMatricesReproducesThem)
{
    std::mt19937 gen(11);
    for (int i = 0; i < 50; ++i) {
        const Matrix3x3 m = randomSymmetric(gen);
        Matrix3x3 rot, diag;
        ASSERT_TRUE(m.EigenDecomposition(rot, diag));
        // Entries of order 5: 1e-11 leaves room for a few hundred ulps.
        expectNear(rot * diag * rot.Transpose(), m, 1e-11);
        expectOrthogonal(rot, 1e-13);
        EXPECT_NEAR(rot.Determinant(), 1.0, 1e-13);
        EXPECT_LE(diag(0, 0), diag(1, 1));
        EXPECT_LE(diag(1, 1), diag(2, 2));

        for (SolverType solver : {nquarex::model::MGC_EIGEN, nquarex::model::HOUSEHOLDER_QL}) {
            SolverScope scope(solver);
            double values[3];
            Point3<double> vectors[3];
            ASSERT_TRUE(m.eigenValuesVectors(values, vectors, false));
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(values[k], diag(2 - k, 2 - k), 1e-11);
                const Point3<double> mv = m * vectors[k];
                EXPECT_NEAR((mv - vectors[k] * values[k]).length(), 0.0, 1e-11);
                EXPECT_NEAR(vectors[k].length(), 1.0, 1e-13);
            }
        }
    }
}

TEST(Matrix3x3, SingularValueDecompositionMovesSignsIntoTheRotations)
{
    Matrix3x3 L, D, RT;
    ASSERT_TRUE(Matrix3x3(-2, 1, 1).SingularValueDecomposition(L, D, RT));
    EXPECT_NEAR(D(0, 0) + D(1, 1) + D(2, 2), 4.0, 1e-15);
    EXPECT_GE(D(0, 0), 0.0);
    EXPECT_GE(D(1, 1), 0.0);
    EXPECT_GE(D(2, 2), 0.0);
    expectOrthogonal(L, 1e-15);
    expectOrthogonal(RT, 1e-15);
    Matrix3x3 back;
    back.SingularValueComposition(L, D, RT);
    expectNear(back, Matrix3x3(-2, 1, 1), 1e-15);
}

TEST(Matrix3x3, SingularValueDecompositionReproducesGeneralAndSingularMatrices)
{
    std::mt19937 gen(3);
    std::vector<Matrix3x3> cases;
    for (int i = 0; i < 40; ++i)
        cases.push_back(randomMatrix(gen));
    // Rank-deficient ones: a zero row, a zero column, two equal rows, rank one.
    Matrix3x3 zeroRow = randomMatrix(gen);
    zeroRow.SetRow(2, Point3<double>(0, 0, 0));
    Matrix3x3 zeroColumn = randomMatrix(gen);
    zeroColumn.SetColumn(0, Point3<double>(0, 0, 0));
    Matrix3x3 equalRows = randomMatrix(gen);
    equalRows.SetRow(1, equalRows.GetRow(0));
    cases.insert(cases.end(),
        {zeroRow, zeroColumn, equalRows, Matrix3x3(Point3<double>(1, 2, 3), Point3<double>(-1, 0.5, 2)),
            Matrix3x3(true)});

    for (const Matrix3x3& m : cases) {
        Matrix3x3 L, D, RT;
        ASSERT_TRUE(m.SingularValueDecomposition(L, D, RT));
        expectOrthogonal(L, 1e-12);
        expectOrthogonal(RT, 1e-12);
        for (int k = 0; k < 3; ++k)
            EXPECT_GE(D(k, k), 0.0);
        // The iteration stops once the off-diagonal terms are below 1e-4 of
        // their neighbours, so the product is as good as that relative to the
        // matrix's size.
        Matrix3x3 back;
        back.SingularValueComposition(L, D, RT);
        expectNear(back, m, 1e-4 * (1.0 + m.norm()));
    }
}

TEST(Matrix3x3, PolarDecomposition)
{
    const Matrix3x3 spd(4, 1, 0.5, 1, 3, 0.2, 0.5, 0.2, 2);
    Matrix3x3 R, S;
    ASSERT_TRUE(spd.polarDecomposition(R, S));
    expectNear(R, Matrix3x3::identityMatrix(), 1e-4);
    expectNear(S, spd, 1e-3);
    EXPECT_EQ(S(0, 1), S(1, 0));

    // A stretch followed by a rotation: R is the rotation, S the stretch.
    const Matrix3x3 rotation(Point3<double>(0.6, 0, 0.8), 0.5);
    const Matrix3x3 stretch(1.5, 0.3, 0, 0.3, 0.8, 0.1, 0, 0.1, 1.1);
    ASSERT_TRUE((rotation * stretch).polarDecomposition(R, S));
    expectNear(R * S, rotation * stretch, 1e-3);
    expectOrthogonal(R, 1e-12);
    expectNear(R, rotation, 1e-3);
}

TEST(Matrix3x3, QduDecomposition)
{
    const Matrix3x3 m(2, 1, 0.5, 0.3, 3, 1, 0.2, 0.4, 1.5);
    Matrix3x3 Q, D, U;
    m.QDUDecomposition(Q, D, U);
    expectOrthogonal(Q, 1e-14);
    EXPECT_GT(Q.Determinant(), 0.0);
    EXPECT_EQ(U(1, 0), 0.0);
    EXPECT_EQ(U(1, 1), 1.0);
    expectNear(Q * D * U, m, 1e-14);
}

TEST(Matrix3x3, SerialisesRowsInFixedWidthFields)
{
    std::ostringstream out;
    out.precision(9);
    Matrix3x3(false).serialise(out, 3, 8);
    EXPECT_EQ(out.str(),
        "Matrix3x3\n\n{\n"
        "       1       0       0\n"
        "       0       1       0\n"
        "       0       0       1\n"
        "}\n");
    EXPECT_EQ(out.precision(), 9);
}
