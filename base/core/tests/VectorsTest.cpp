#include "base/core/Vector2D.h"
#include "base/core/Vector3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rkx::rkUtils::rkGeo::Vector2D;
using rkx::rkUtils::rkGeo::Vector3D;

const double pi = std::acos(-1.0);

void expectVector(const Vector3D& v, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(v[0], x, tol);
    EXPECT_NEAR(v[1], y, tol);
    EXPECT_NEAR(v[2], z, tol);
}

TEST(Vector2D, ArithmeticAndCrossProductSign)
{
    const Vector2D u(1, 2);
    const Vector2D v(3, -1);
    const Vector2D sum = u.add(v);
    EXPECT_EQ(sum.getA(), 4);
    EXPECT_EQ(sum.getB(), 1);
    EXPECT_EQ(u.subtract(v).getA(), -2);
    EXPECT_EQ(u.multiply(2).getB(), 4);
    EXPECT_EQ(u.dotProduct(v), 1);
    EXPECT_EQ(Vector2D(3, 4).length(), 5);
    EXPECT_EQ(Vector2D(3, 4).norm(), 5);

    EXPECT_EQ(Vector2D(1, 0).crossProduct(Vector2D(0, 1)), 1);
    EXPECT_EQ(Vector2D(1, 0).crossProduct(Vector2D(0, -1)), -1);

    const Vector2D mid = Vector2D::average(Vector2D(0, 0), Vector2D(2, 4));
    EXPECT_EQ(mid.getA(), 1);
    EXPECT_EQ(mid.getB(), 2);
    const Vector2D mean = Vector2D::average(Vector2D(0, 0), Vector2D(3, 0), Vector2D(0, 3));
    EXPECT_EQ(mean.getA(), 1);
    EXPECT_EQ(mean.getB(), 1);

    Vector2D w;
    EXPECT_EQ(w.getA(), 0);
    w.setA(5);
    w.setB(-5);
    EXPECT_EQ(w.crossProduct(Vector2D(1, 1)), 10);
}

TEST(Vector2D, AnglesAndDegenerateVectors)
{
    EXPECT_EQ(Vector2D(0, 0).cosineBetween(Vector2D(1, 0)), -1.0);
    EXPECT_EQ(Vector2D(1, 0).cosineBetween(Vector2D(0, 1e-7)), -1.0);
    EXPECT_DOUBLE_EQ(Vector2D(0, 0).angleBetween(Vector2D(1, 0), false), pi);
    EXPECT_NEAR(Vector2D(0, 0).angleBetween(Vector2D(1, 0), true), 180.0, 1e-6);
    EXPECT_DOUBLE_EQ(Vector2D(1, 0).angleBetween(Vector2D(0, 1), true), pi / 2 * 57.29577951);
    EXPECT_NEAR(Vector2D(1, 1).angleBetween(Vector2D(-1, 0), true), 135.0, 1e-6);
    EXPECT_DOUBLE_EQ(Vector2D(2, 0).cosineBetween(Vector2D(-3, 0)), -1.0);
}

TEST(Vector2D, ParallelVectorsGiveAZeroAngleNotNaN)
{
    // The cosine of this vector with itself rounds to just above 1.
    const Vector2D v(1.1, 3.3);
    ASSERT_GT(v.cosineBetween(v), 1.0);
    EXPECT_EQ(v.angleBetween(v, false), 0.0);
    EXPECT_EQ(v.angleBetween(v.multiply(-1), false), std::acos(-1.0));
}

TEST(Vector2D, SameDirectionComparesSignsAxisByAxis)
{
    struct Case
    {
        Vector2D u, v;
        bool same;
    };
    const Case cases[] = {
        {{1, 0}, {2, 0}, true},
        {{1, 0}, {-1, 0}, false},
        {{1, 2}, {3, -1}, false},
        {{1e-9, 1}, {5, 1}, true}, // tiny but positive counts as positive
        {{1e-9, 1}, {-5, 1}, false},
        {{1e-9, 1}, {-1e-8, 1}, true}, // both below the tolerance
        {{0, -2}, {0, -7}, true},
    };
    for (const Case& c : cases) {
        // The tolerance argument plays no part.
        EXPECT_EQ(c.u.sameDirection(c.v, 100.0), c.same)
            << c.u.getA() << "," << c.u.getB() << " vs " << c.v.getA() << "," << c.v.getB();
    }
}

TEST(Vector3D, IndexingAndArithmetic)
{
    const Vector3D v(1, 2, 3);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], 0.0);
    EXPECT_EQ(v[-1], 0.0);
    expectVector(Vector3D(), 0, 0, 0);

    expectVector(v + Vector3D(1, 1, 1), 2, 3, 4);
    expectVector(v - Vector3D(1, 1, 1), 0, 1, 2);
    expectVector(v * 2, 2, 4, 6);
    Vector3D w(v);
    w += Vector3D(1, 0, 0);
    w *= 2;
    expectVector(w, 4, 4, 6);
    w /= 4;
    expectVector(w, 1, 1, 1.5);

    EXPECT_EQ(v.dotProduct(Vector3D(1, 0, -1)), -2);
    expectVector(Vector3D(1, 0, 0).crossProduct(Vector3D(0, 1, 0)), 0, 0, 1);
    expectVector(v.crossProduct(Vector3D(4, 5, 6)), -3, 6, -3);
    EXPECT_EQ(Vector3D(2, 3, 6).length(), 7);
    EXPECT_EQ(Vector3D(2, 3, 6).norm(), 7);

    expectVector(Vector3D::average(Vector3D(0, 0, 0), Vector3D(2, 4, 6)), 1, 2, 3);
    expectVector(Vector3D::average(Vector3D(3, 0, 0), Vector3D(0, 3, 0), Vector3D(0, 0, 3)), 1, 1, 1);
}

TEST(Vector3D, NormaliseAndOrthogonality)
{
    Vector3D tiny(1e-7, 0, 0);
    tiny.normalise(1e-6);
    expectVector(tiny, 0, 0, 0, 0);
    Vector3D v(3, 0, 4);
    v.normalise(1e-6);
    expectVector(v, 0.6, 0, 0.8);

    EXPECT_TRUE(Vector3D(1, 0, 0).isOrthogonal(Vector3D(0, 1, 0), 1e-6));
    EXPECT_FALSE(Vector3D(1, 0, 0).isOrthogonal(Vector3D(0, 1, 0), 0.0));
    EXPECT_FALSE(Vector3D(1, 0, 0).isOrthogonal(Vector3D(1, 1, 0), 0.5));
}

TEST(Vector3D, Angles)
{
    EXPECT_EQ(Vector3D().cosineBetween(Vector3D(0, 0, 1)), -1.0);
    EXPECT_DOUBLE_EQ(Vector3D().angleBetween(Vector3D(0, 0, 1), false), pi);
    EXPECT_NEAR(Vector3D(1, 0, 0).angleBetween(Vector3D(0, 0, 2), true), 90.0, 1e-6);
    const Vector3D v(1.1, 3.3, 0.0);
    ASSERT_GT(v.cosineBetween(v), 1.0);
    EXPECT_EQ(v.angleBetween(v, true), 0.0);
}

TEST(Vector3D, SameAbsoluteVectorIsOneSided)
{
    EXPECT_TRUE(Vector3D(1, 1, 1).sameAbsoluteVector(Vector3D(-1, -1, -1), 0.1));
    EXPECT_TRUE(Vector3D(1, 1, 1).sameAbsoluteVector(Vector3D(5, 5, 5), 0.1));
    EXPECT_FALSE(Vector3D(5, 5, 5).sameAbsoluteVector(Vector3D(1, 1, 1), 0.1));
    EXPECT_FALSE(Vector3D(1, 1, 1.2).sameAbsoluteVector(Vector3D(1, 1, 1), 0.1));
}

} // namespace
