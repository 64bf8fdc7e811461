#include "base/core/FloatingPointColumnVector.h"
#include "base/core/FloatingPointFullMatrix.h"
#include "base/core/FloatingPointVector.h"
#include "base/core/FullMatrix.h"
#include "base/core/OneVariablePolynomial.h"
#include "base/core/OneVariableTerm.h"
#include "base/core/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace rkx::rkUtils::rkMath;

// Small well-conditioned systems: rounding is the only error.
constexpr double kTol = 1e-12;

// Runs call, expects exception E and answers its message.
template<typename E, typename F>
std::string thrownMessage(F call)
{
    try {
        call();
    } catch (const E& e) {
        return e.what();
    } catch (...) {
        return "<other exception>";
    }
    return "<no exception>";
}

FloatingPointFullMatrix<double> matrix2(double a, double b, double c, double d)
{
    FloatingPointFullMatrix<double> m(2, 2, 0.0);
    m(0, 0) = a;
    m(0, 1) = b;
    m(1, 0) = c;
    m(1, 1) = d;
    return m;
}

FloatingPointColumnVector<double> column(std::initializer_list<double> values)
{
    FloatingPointColumnVector<double> v;
    for (double x : values)
        v.append(x);
    return v;
}

// ---------------------------------------------------------------- vectors

TEST(DenseVector, CheckedIndexingMessages)
{
    Vector<double> v(3, 1.5);
    EXPECT_EQ(v.getNumberOfElements(), 3);
    EXPECT_EQ(v[2], 1.5);
    EXPECT_EQ(thrownMessage<InvalidIndexException>([&] { (void)v[3]; }),
        "Vector::operator[]; invalid indexing; index: 3 range: [0:2]");
    EXPECT_EQ(thrownMessage<InvalidIndexException>([&] { (void)v[-1]; }),
        "Vector::operator[]; invalid indexing; index: -1 range: [0:2]");
    const Vector<int> empty;
    EXPECT_EQ(thrownMessage<InvalidIndexException>([&] { (void)empty[0]; }), "Indexing empty vector?");

    EXPECT_EQ(thrownMessage<InvalidIndexException>([&] { (void)v.getValue(3); }),
        "Vector.getValue(); invalid index");
    EXPECT_EQ(thrownMessage<InvalidIndexException>([&] { v.setValue(1.0, -1); }),
        "Vector.setValue(...,index,...); invalid index");
    EXPECT_EQ(
        thrownMessage<InvalidArgumentException>([] { Vector<int>(-1, 0); }), "Vector::Vector(...,n,...)");

    double& e = v.setValue(4.0, 1);
    EXPECT_EQ(&e, &v[1]);
    EXPECT_EQ(v.getValue(1), 4.0);
    EXPECT_EQ(Vector<int>(0, 7).getNumberOfElements(), 0);
}

TEST(DenseVector, Range)
{
    FloatingPointVector<double> v;
    double min = 9, max = 9, range = 9;
    v.getRange(min, max, range);
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 0.0);
    EXPECT_EQ(range, 0.0);
    for (double x : {3.0, -1.0, 7.0})
        v.append(x);
    v.getRange(min, max, range);
    EXPECT_EQ(min, -1.0);
    EXPECT_EQ(max, 7.0);
    EXPECT_EQ(range, 8.0);
}

// ---------------------------------------------------------------- matrices

TEST(DenseMatrix, ConstructionAndSizes)
{
    const FullMatrix<double> flat(0, 5, 1.0);
    EXPECT_EQ(flat.getRows(), 0);
    EXPECT_EQ(flat.getCols(), 0);
    EXPECT_EQ(thrownMessage<InvalidArgumentException>([] { FullMatrix<double>(2, -1, 0.0); }),
        "FullMatrix.FullMatrix(...,r,c,...)");
    const FullMatrix<double> filled(2, 3, 2.5);
    EXPECT_EQ(filled.getRows(), 2);
    EXPECT_EQ(filled.getCols(), 3);
    EXPECT_EQ(filled.getValue(1, 2), 2.5);
}

TEST(DenseMatrix, CheckedAndStorageCheckedAccess)
{
    FullMatrix<double> m(2, 3, 0.0);
    m.setValue(6.0, 1, 2, false);
    EXPECT_EQ(thrownMessage<InvalidArgumentException>([&] { (void)m.getValue(1, 3); }),
        "FullMatrix::getValue(...,row,col,...)");
    // element checks the position in the storage only: (0, 5) is (1, 2).
    EXPECT_EQ(m.element(0, 5), 6.0);
    EXPECT_EQ(thrownMessage<InvalidIndexException>([&] { (void)m.element(2, 0); }),
        "Vector.getValue(); invalid index");
    // setElement as well: a wrong position throws instead of writing outside.
    m.setElement(1.0, 0, 4);
    EXPECT_EQ(m.getValue(1, 1), 1.0);
    EXPECT_THROW(m.setElement(1.0, 2, 1), InvalidIndexException);

    EXPECT_EQ(thrownMessage<InvalidArgumentException>([&] { m(2, 0) = 1.0; }),
        "FullMatrix::operator()(...,row,...)");
    EXPECT_EQ(thrownMessage<InvalidArgumentException>([&] { m(0, -1) = 1.0; }),
        "FullMatrix::operator()(...,col,...)");
    EXPECT_EQ(thrownMessage<InvalidArgumentException>([&] { m.setValue(1.0, 0, 3, false); }),
        "FullMatrix::setValue(...,row,col,...); invalid (row,col) indexing");
}

TEST(DenseMatrix, SetValueAddsOnlyInFloatingPointMatrix)
{
    FullMatrix<double> full(1, 1, 1.0);
    FloatingPointFullMatrix<double> fp(1, 1, 1.0);
    Matrix<double>& asFull = full;
    Matrix<double>& asFp = fp;
    EXPECT_TRUE(asFull.setValue(2.0, 0, 0, true));
    EXPECT_TRUE(asFp.setValue(2.0, 0, 0, true));
    EXPECT_EQ(full(0, 0), 2.0);
    EXPECT_EQ(fp(0, 0), 3.0);
    EXPECT_EQ(thrownMessage<InvalidArgumentException>([&] { fp.setValue(1.0, 1, 0, false); }),
        "FloatingPointFullMatrix::setValue(...,row,col,...); invalid (row,col) indexing");

    // Construction from a full matrix copies sizes and elements.
    const FloatingPointFullMatrix<double> copy(FullMatrix<double>(2, 2, 4.0));
    EXPECT_EQ(copy.getRows(), 2);
    EXPECT_EQ(copy(1, 1), 4.0);
}

TEST(DenseMatrix, InterchangeRows)
{
    FloatingPointFullMatrix<double> m = matrix2(1, 2, 3, 4);
    m.interchangeRows(0, 1);
    EXPECT_EQ(m(0, 0), 3.0);
    EXPECT_EQ(m(0, 1), 4.0);
    EXPECT_EQ(m(1, 0), 1.0);
    EXPECT_EQ(thrownMessage<InvalidArgumentException>([&] { m.interchangeRows(0, 2); }), "");
}

// ---------------------------------------------------------------- LU solution

TEST(LinearSystem, SolvesWellPosedSystem)
{
    bool decomposed = false, ok = false;
    const FloatingPointColumnVector<double> x
        = matrix2(2, 1, 1, 3).solveLinearSystem(column({3, 5}), decomposed, ok, 1e-6);
    EXPECT_TRUE(decomposed);
    EXPECT_TRUE(ok);
    ASSERT_EQ(x.getNumberOfElements(), 2);
    EXPECT_NEAR(x[0], 0.8, kTol);
    EXPECT_NEAR(x[1], 1.4, kTol);
}

TEST(LinearSystem, PivotsAndSolvesLargerSystem)
{
    // A zero on the diagonal needs a row interchange.
    FloatingPointFullMatrix<double> a(3, 3, 0.0);
    const double values[3][3] = {{0, 2, 1}, {1, 1, 1}, {4, -1, 2}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            a(r, c) = values[r][c];
    }
    const double expected[3] = {1, -2, 3}; // b = a·expected
    FloatingPointColumnVector<double> b(3, 0.0);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            b[r] += values[r][c] * expected[c];
    }
    bool decomposed = false, ok = false;
    const FloatingPointColumnVector<double> x = a.solveLinearSystem(b, decomposed, ok, 1e-6);
    ASSERT_TRUE(ok);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(x[i], expected[i], kTol);

    // luSolution may work in place on b.
    Vector<int> permutation;
    bool luOk = false;
    const auto lu = a.LUDecomposition(permutation, luOk, 1e-6);
    ASSERT_TRUE(luOk);
    lu->luSolution(permutation, b, b, ok);
    ASSERT_TRUE(ok);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(b[i], expected[i], kTol);
}

TEST(LinearSystem, SingularSystemsAreRefused)
{
    struct Case
    {
        const char* name;
        FloatingPointFullMatrix<double> m;
        bool decomposed;
    };
    const Case cases[] = {
        {"zero row", matrix2(1, 2, 0, 0), false},
        {"row below tol", matrix2(1, 2, 1e-7, 1e-8), false},
        // No zero row, but the second pivot vanishes: once replaced by a tiny
        // number, which gave a huge solution reported as good.
        {"dependent rows", matrix2(1, 2, 2, 4), false},
        {"nearly dependent rows", matrix2(1, 2, 1, 2 + 1e-9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool decomposed = true, ok = true;
        const FloatingPointColumnVector<double> x
            = c.m.solveLinearSystem(column({1, 2}), decomposed, ok, 1e-6);
        EXPECT_EQ(decomposed, c.decomposed);
        EXPECT_FALSE(ok);
        EXPECT_EQ(x.getNumberOfElements(), 0);
    }
}

TEST(LinearSystem, ShapeErrors)
{
    const FloatingPointFullMatrix<double> wide(2, 3, 1.0);
    Vector<int> permutation;
    bool ok = false;
    EXPECT_EQ(thrownMessage<InvalidObjectException>([&] { wide.LUDecomposition(permutation, ok, 1e-6); }),
        "FloatingPointFullMatrix::LUDecomposition(rows,cols)");
    FloatingPointColumnVector<double> x(2, 0.0);
    EXPECT_EQ(thrownMessage<InvalidObjectException>([&] { wide.luSolution(permutation, x, x, ok); }),
        "FloatingPointFullMatrix::luSolution(); matrix must be square");

    const FloatingPointFullMatrix<double> square = matrix2(2, 1, 1, 3);
    const auto lu = square.LUDecomposition(permutation, ok, 1e-6);
    FloatingPointColumnVector<double> shortVector(1, 0.0);
    EXPECT_EQ(
        thrownMessage<InvalidArgumentException>([&] { lu->luSolution(permutation, shortVector, x, ok); }),
        "FloatingPointFullMatrix::luSolution(...,b,...); number of rows of b differs from that of matrix");
    EXPECT_EQ(
        thrownMessage<InvalidArgumentException>([&] { lu->luSolution(permutation, x, shortVector, ok); }),
        "FloatingPointFullMatrix::luSolution(...,x,...); number of rows of x differs from that of matrix");
}

// ---------------------------------------------------------------- polynomials

TEST(Polynomial, AddTermMergesEqualExponents)
{
    OneVariablePolynomial<double> p;
    p.addTerm(OneVariableTerm<double>(2.0, 1));
    p.addTerm(OneVariableTerm<double>(3.0, 1));
    ASSERT_EQ(p.getNumberOfTerms(), 1);
    EXPECT_EQ(p.getTerms()[0].getCoefficient(), 5.0);
    p.addTerm(OneVariableTerm<double>(1.0, 0));
    ASSERT_EQ(p.getNumberOfTerms(), 2);
    EXPECT_EQ(p.getTerms()[1].getExponents()[0], 0);
    EXPECT_DOUBLE_EQ(p.evaluate(2.0), 11.0);

    NVariableTerm<double> term = OneVariableTerm<double>(1.0, 2);
    EXPECT_EQ(term += OneVariableTerm<double>(0.5, 2), 1.5);
    EXPECT_EQ(thrownMessage<InvalidArgumentException>([&] { term += OneVariableTerm<double>(1.0, 3); }), "");
}

TEST(Polynomial, TermEvaluation)
{
    Vector<int> exponents(2, 0);
    exponents[0] = 3;
    exponents[1] = -2;
    const NVariableTerm<double> term(2.0, exponents); // 2·x³/y²
    Vector<double> point(2, 0.0);
    point[0] = 2.0;
    point[1] = 4.0;
    EXPECT_DOUBLE_EQ(term.evaluate(point), 1.0);
    EXPECT_EQ(thrownMessage<InvalidArgumentException>([&] { term.evaluate(Vector<double>(1, 1.0)); }), "");

    EXPECT_DOUBLE_EQ(OneVariableTerm<double>(3.0, 0).evaluate(0.0), 3.0);
    EXPECT_DOUBLE_EQ(OneVariableTerm<double>(1.0, 10).evaluate(2.0), 1024.0);
}

} // namespace
