#include "base/core/MathException.h"
#include "base/core/PairDouble.h"
#include "base/core/PairInteger.h"
#include "base/core/QuadrupleDouble.h"
#include "base/core/QuadrupleInteger.h"
#include "base/core/TripleDouble.h"
#include "base/core/TripleInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace rkx::rkUtils::rkMath;

template<typename Call>
std::string invalidArgument(Call call)
{
    try {
        call();
    } catch (const InvalidArgumentException& e) {
        return e.what();
    }
    return "no InvalidArgumentException";
}

template<typename V>
std::string serialised(const V& value, int precision = -1)
{
    std::ostringstream os;
    if (precision >= 0)
        os << std::fixed << std::setprecision(precision);
    value.serialise(os);
    return os.str();
}

std::vector<int> elements(const TripleInteger& t)
{
    return {t.getP(), t.getQ(), t.getR()};
}

std::vector<int> elements(const QuadrupleInteger& q)
{
    return {q.getP(), q.getQ(), q.getR(), q.getS()};
}

TEST(Pair, OrdersLexicographically)
{
    EXPECT_TRUE(PairInteger(1, 5) < PairInteger(1, 7));
    EXPECT_TRUE(PairInteger(1, 9) < PairInteger(2, 0));
    EXPECT_TRUE(PairInteger(2, 0) > PairInteger(1, 9));
    EXPECT_FALSE(PairInteger(1, 7) < PairInteger(1, 7));
    EXPECT_FALSE(PairInteger(1, 7) > PairInteger(1, 7));
    EXPECT_TRUE(PairDouble(0.5, 2.0) < PairDouble(0.5, 2.5));
}

TEST(Pair, EqualityIsExactAndNaNIsNeverEqual)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(PairDouble(1.0, 2.0) == PairDouble(1.0, 2.0));
    EXPECT_TRUE(PairDouble(1.0, 2.0) != PairDouble(1.0, 2.0 + 1e-15));
    const PairDouble withNan(nan, 1.0);
    EXPECT_FALSE(withNan == withNan);
    EXPECT_TRUE(withNan != withNan);
}

TEST(Pair, AccessorsConversionsAndText)
{
    Pair<int> p(std::pair<int, int>(3, 4));
    EXPECT_EQ(p.toStdPair(), std::make_pair(3, 4));
    p.ObjectP() = 8;
    p.SetObjectQ(9);
    EXPECT_EQ(p.getObjectP(), 8);
    EXPECT_EQ(p.getObjectQ(), 9);
    EXPECT_EQ(PairInteger(), PairInteger(0, 0));
    EXPECT_EQ(PairDouble(), PairDouble(0.0, 0.0));

    EXPECT_EQ(serialised(PairInteger(1, 2)), "<1, 2>");
    // The stream's number format applies.
    EXPECT_EQ(serialised(PairDouble(1.5, -2.0), 2), "<1.50, -2.00>");
}

TEST(Pair, VectorConstructionNeedsTwoElements)
{
    EXPECT_EQ(PairInteger(std::vector<int> {4, 5}), PairInteger(4, 5));
    EXPECT_EQ(PairDouble(std::vector<double> {0.5, 1.5}), PairDouble(0.5, 1.5));
    EXPECT_EQ(invalidArgument([] {
        PairInteger(std::vector<int> {1, 2, 3});
    }),
        "PairInteger.PairInteger(...,pair,...); pair not of size 2");
    EXPECT_EQ(invalidArgument([] { PairInteger(std::vector<int> {}); }),
        "PairInteger.PairInteger(...,pair,...); pair not of size 2");
    EXPECT_EQ(invalidArgument([] { PairDouble(std::vector<double> {1.0}); }),
        "PairDouble.PairDouble(...,pair,...); pair not of size 2");
}

TEST(PairInteger, SetOperations)
{
    int common = 42;
    EXPECT_TRUE(PairInteger(1, 2).elementInCommon(PairInteger(2, 1), common));
    EXPECT_EQ(common, 1); // P of this pair is tested first
    EXPECT_TRUE(PairInteger(1, 2).elementInCommon(PairInteger(3, 2), common));
    EXPECT_EQ(common, 2);
    EXPECT_FALSE(PairInteger(1, 2).elementInCommon(PairInteger(3, 4), common));
    EXPECT_EQ(common, -1);

    const PairInteger edge(7, 9);
    EXPECT_TRUE(edge.isElement(9));
    EXPECT_FALSE(edge.isElement(8));
    EXPECT_EQ(edge.other(7), 9);
    EXPECT_EQ(edge.other(9), 7);
    EXPECT_EQ(PairInteger(3, 3).other(3), 3);
    EXPECT_EQ(invalidArgument([&] { edge.other(8); }),
        "PairInteger.other(...,v,...); v is not an element of this pair");

    PairInteger reversed(edge);
    reversed.reverse();
    EXPECT_EQ(reversed, PairInteger(9, 7));
    EXPECT_FALSE(edge.samePair(reversed, false));
    EXPECT_TRUE(edge.samePair(reversed, true));
    EXPECT_TRUE(edge.samePair(edge, false));
    EXPECT_FALSE(edge.samePair(PairInteger(7, 8), true));
}

TEST(Triple, OrdersComponentWise)
{
    const TripleInteger low(1, 2, 3);
    const TripleInteger high(2, 3, 4);
    EXPECT_TRUE(low < high);
    EXPECT_TRUE(low <= high);
    EXPECT_TRUE(high > low);
    EXPECT_TRUE(high >= low);

    // Not a total order: neither relation holds.
    const TripleInteger mixed(1, 5, 3);
    EXPECT_FALSE(mixed < high);
    EXPECT_FALSE(mixed > high);
    EXPECT_FALSE(mixed <= high);
    EXPECT_FALSE(mixed >= high);

    EXPECT_TRUE(low <= low);
    EXPECT_FALSE(low < low);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TripleDouble withNan(nan, 0.0, 0.0);
    const TripleDouble zero;
    EXPECT_FALSE(withNan < zero || withNan > zero || withNan <= zero || withNan >= zero);
    EXPECT_TRUE(withNan != withNan);
}

TEST(Triple, AccessorsAndText)
{
    TripleDouble t;
    EXPECT_EQ(t, TripleDouble(0.0, 0.0, 0.0));
    t.setP(1.0);
    t.SetObjectQ(2.0);
    t.ObjectR() = 3.5;
    double p = 0, q = 0, r = 0;
    t.getPQR(p, q, r);
    EXPECT_EQ(p, 1.0);
    EXPECT_EQ(q, 2.0);
    EXPECT_EQ(r, 3.5);
    EXPECT_EQ(serialised(t), "<1, 2, 3.5>");
    t.setPQR(4, 5, 6);
    EXPECT_EQ(t.getR(), 6.0);
}

TEST(Triple, VectorConstruction)
{
    EXPECT_EQ(elements(TripleInteger(std::vector<int> {7, 8, 9})), (std::vector<int> {7, 8, 9}));
    const TripleDouble fromInts(std::vector<int> {1, 2, 3});
    EXPECT_EQ(fromInts, TripleDouble(1.0, 2.0, 3.0));
    EXPECT_EQ(invalidArgument([] {
        TripleInteger(std::vector<int> {1, 2});
    }),
        "TripleInteger.TripleInteger(...,triple,...); triple not of size 3");
    EXPECT_EQ(invalidArgument([] {
        TripleDouble(std::vector<int> {1, 2, 3, 4});
    }),
        "TripleDouble.TripleDouble(...,triple,...); triple not of size 3");
}

TEST(TripleInteger, SortingConstructorsAlwaysSort)
{
    EXPECT_EQ(elements(TripleInteger(3, 1, 2, true)), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(elements(TripleInteger(3, 1, 2, false)), (std::vector<int> {3, 2, 1}));
    EXPECT_EQ(elements(TripleInteger(TripleInteger(2, 9, 2), false)), (std::vector<int> {9, 2, 2}));
    EXPECT_EQ(elements(TripleInteger(TripleInteger(2, 9, 2), true)), (std::vector<int> {2, 2, 9}));

    // Every ordering of three values sorts both ways.
    for (const auto& [p, q, r] : std::vector<std::tuple<int, int, int>> {
             {1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}, {-5, 0, -5}}) {
        TripleInteger t(p, q, r);
        t.sort(true);
        EXPECT_TRUE(t.isSorted(true)) << p << q << r;
        EXPECT_TRUE(t.isEqualSet(TripleInteger(p, q, r)));
        t.sort(false);
        EXPECT_TRUE(t.isSorted(false)) << p << q << r;
    }
    EXPECT_TRUE(TripleInteger(4, 4, 4).isSorted(true));
    EXPECT_TRUE(TripleInteger(4, 4, 4).isSorted(false));
}

TEST(TripleInteger, TriangleOperations)
{
    const auto pairs = TripleInteger(3, 1, 2).cyclicPairs();
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0], PairInteger(3, 1));
    EXPECT_EQ(pairs[1], PairInteger(1, 2));
    EXPECT_EQ(pairs[2], PairInteger(2, 3));

    const TripleInteger t(5, 7, 9);
    EXPECT_EQ(t.other(9, 5), 7);
    EXPECT_EQ(t.other(7, 9), 5);
    EXPECT_EQ(t.other(7, 5), 9);
    EXPECT_EQ(t.others(7), (std::vector<int> {5, 9}));
    EXPECT_EQ(t.others(5), (std::vector<int> {7, 9}));
    EXPECT_EQ(t.others(9), (std::vector<int> {5, 7}));
    EXPECT_EQ(invalidArgument([&] { t.other(5, 4); }),
        "TripleInteger.other(...,v0,v1,...); v0 or v1 is not an element of this triple");
    EXPECT_EQ(invalidArgument([&] { t.others(4); }),
        "TripleInteger.other(...,v,...); v is not an element of this triple");

    TripleInteger flipped(t);
    flipped.reverse();
    EXPECT_EQ(elements(flipped), (std::vector<int> {9, 7, 5}));
    EXPECT_TRUE(t.isEqual(TripleInteger(5, 7, 9)));
    EXPECT_FALSE(t.isEqual(flipped));
    EXPECT_TRUE(t.isEqualSet(flipped));
    EXPECT_FALSE(TripleInteger(1, 1, 2).isEqualSet(TripleInteger(1, 2, 2)));
}

TEST(TripleInteger, SameCyclicSequence)
{
    const TripleInteger t(1, 2, 3);
    EXPECT_TRUE(t.sameCyclicSequence(TripleInteger(1, 2, 3), false));
    EXPECT_TRUE(t.sameCyclicSequence(TripleInteger(2, 3, 1), false));
    EXPECT_TRUE(t.sameCyclicSequence(TripleInteger(3, 1, 2), false));
    EXPECT_FALSE(t.sameCyclicSequence(TripleInteger(3, 2, 1), false));
    EXPECT_TRUE(t.sameCyclicSequence(TripleInteger(3, 2, 1), true));
    EXPECT_TRUE(t.sameCyclicSequence(TripleInteger(1, 3, 2), true));
    EXPECT_FALSE(t.sameCyclicSequence(TripleInteger(1, 2, 4), true));
}

TEST(QuadrupleInteger, DefaultsAndSetters)
{
    EXPECT_EQ(elements(QuadrupleInteger()), (std::vector<int> {-1, -1, -1, -1}));
    QuadrupleInteger q;
    q.set(1, 2, 3, 4);
    q.setS(7);
    q.getP() = 0;
    EXPECT_EQ(elements(q), (std::vector<int> {0, 2, 3, 7}));
    EXPECT_TRUE(q.isSameQuadruple(QuadrupleInteger(0, 2, 3, 7)));
    EXPECT_TRUE(q != QuadrupleInteger(7, 3, 2, 0));

    const QuadrupleDouble d;
    EXPECT_EQ(d.getP(), 0.0);
    EXPECT_EQ(d.getQ(), 0.0);
    EXPECT_EQ(d.getR(), 0.0);
    EXPECT_EQ(d.getS(), 0.0);
}

TEST(QuadrupleInteger, OrdersComponentWise)
{
    EXPECT_TRUE(QuadrupleInteger(1, 2, 3, 4) < QuadrupleInteger(2, 3, 4, 5));
    EXPECT_TRUE(QuadrupleInteger(1, 2, 3, 4) <= QuadrupleInteger(1, 3, 4, 5));
    EXPECT_FALSE(QuadrupleInteger(1, 2, 3, 4) < QuadrupleInteger(1, 3, 4, 5));
    EXPECT_TRUE(QuadrupleInteger(2, 3, 4, 5) > QuadrupleInteger(1, 2, 3, 4));
    const QuadrupleInteger a(1, 9, 1, 1);
    const QuadrupleInteger b(2, 2, 2, 2);
    EXPECT_FALSE(a < b || a > b || a <= b || a >= b);
}

TEST(QuadrupleInteger, SortsAndComparesAsSets)
{
    EXPECT_EQ(elements(QuadrupleInteger(4, 1, 3, 2, true)), (std::vector<int> {1, 2, 3, 4}));
    EXPECT_EQ(elements(QuadrupleInteger(4, 1, 3, 2, false)), (std::vector<int> {4, 3, 2, 1}));
    // The worst case of the pass sort: the smallest value last.
    EXPECT_EQ(elements(QuadrupleInteger(4, 3, 2, 1, true)), (std::vector<int> {1, 2, 3, 4}));

    const QuadrupleInteger a(4, 1, 3, 1);
    EXPECT_TRUE(a.isSameSet(QuadrupleInteger(1, 1, 3, 4)));
    EXPECT_FALSE(a.isSameSet(QuadrupleInteger(1, 3, 4, 4)));
    EXPECT_EQ(elements(a), (std::vector<int> {4, 1, 3, 1})); // operands stay as they are
}

TEST(QuadrupleDouble, Sorts)
{
    QuadrupleDouble q(0.5, -1.0, 2.0, 0.25, true);
    EXPECT_EQ(q.getP(), -1.0);
    EXPECT_EQ(q.getQ(), 0.25);
    EXPECT_EQ(q.getR(), 0.5);
    EXPECT_EQ(q.getS(), 2.0);
    EXPECT_TRUE(q.isSorted(true));
    q.sort(false);
    EXPECT_EQ(q.getP(), 2.0);
    EXPECT_EQ(q.getS(), -1.0);
    EXPECT_TRUE(q.isSorted(false));
    q.set(1, 2, 3, 4);
    q.setR(0);
    EXPECT_FALSE(q.isSorted(true));
}

} // namespace
