// Polygon triangulation, with degenerate polygons.
#include "model/geo/geo_shapes/Polygon.h"
#include "model/geo/geo_shapes/Polygon2DTriangulate.h"
#include "model/geo/geo_shapes/PolygonTriangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace nquarex::model::geo::geo_shapes;
using nquarex::model::Point3;
using rkx::rkUtils::rkMath::TripleInteger;

namespace {
double totalArea(const std::vector<Triangle2D>& triangles)
{
    double sum = 0.0;
    for (const Triangle2D& t : triangles)
        sum += t.area();
    return sum;
}

double signedArea(const Polygon2D& polygon, const TripleInteger& t)
{
    return Polygon2D(polygon.vertex(t.getP()), polygon.vertex(t.getQ()), polygon.vertex(t.getR()))
        .signedArea();
}
} // namespace

TEST(Polygon2DTriangulate, FewerThanThreeVerticesFail)
{
    const Polygon2D two({Point2D(0, 0), Point2D(1, 0)});
    std::vector<Triangle2D> triangles {Triangle2D()};
    std::vector<TripleInteger> indices {TripleInteger(1, 2, 3)};
    EXPECT_FALSE(Polygon2DTriangulate(two, 1e-6).triangulate(triangles, indices));
    EXPECT_TRUE(triangles.empty());
    EXPECT_TRUE(indices.empty());
}

TEST(Polygon2DTriangulate, TriangleIsItself)
{
    const Polygon2D t(std::vector<Point2D> {Point2D(0, 0), Point2D(1, 0), Point2D(0, 1)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(Polygon2DTriangulate(t, 1e-6).triangulate(triangles, indices));
    ASSERT_EQ(indices.size(), 1u);
    EXPECT_EQ(indices[0], TripleInteger(0, 1, 2));
}

TEST(Polygon2DTriangulate, SquareIsAConvexFan)
{
    const Polygon2D square({Point2D(0, 0), Point2D(1, 0), Point2D(1, 1), Point2D(0, 1)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(Polygon2DTriangulate(square, 1e-6).triangulate(triangles, indices));
    ASSERT_EQ(indices.size(), 2u);
    EXPECT_EQ(indices[0], TripleInteger(0, 1, 2));
    EXPECT_EQ(indices[1], TripleInteger(0, 2, 3));
    EXPECT_NEAR(totalArea(triangles), 1.0, 1e-12);
}

TEST(Polygon2DTriangulate, LShapedHexagonByEarClipping)
{
    const Polygon2D l(
        {Point2D(0, 0), Point2D(2, 0), Point2D(2, 1), Point2D(1, 1), Point2D(1, 2), Point2D(0, 2)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(Polygon2DTriangulate(l, 1e-6).triangulate(triangles, indices));
    ASSERT_EQ(triangles.size(), 4u);
    ASSERT_EQ(indices.size(), 4u);
    std::set<int> used;
    for (const TripleInteger& t : indices) {
        used.insert(t.getP());
        used.insert(t.getQ());
        used.insert(t.getR());
        EXPECT_GT(signedArea(l, t), 0.0); // the polygon's orientation is kept
    }
    EXPECT_EQ(used.size(), 6u);
    EXPECT_NEAR(totalArea(triangles), 3.0, 1e-12);
}

TEST(Polygon2DTriangulate, ClockwiseConcavePolygonKeepsItsOrientation)
{
    const Polygon2D l(
        {Point2D(0, 2), Point2D(1, 2), Point2D(1, 1), Point2D(2, 1), Point2D(2, 0), Point2D(0, 0)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(Polygon2DTriangulate(l, 1e-6).triangulate(triangles, indices));
    ASSERT_EQ(indices.size(), 4u);
    for (const TripleInteger& t : indices)
        EXPECT_LT(signedArea(l, t), 0.0);
    EXPECT_NEAR(totalArea(triangles), 3.0, 1e-12);
}

TEST(Polygon2DTriangulate, DuplicateVerticesMapToTheLaterIndex)
{
    // A concave polygon whose vertex 1 repeats at index 2.
    const Polygon2D p(
        {Point2D(0, 0), Point2D(4, 0), Point2D(4, 0), Point2D(4, 4), Point2D(2, 1), Point2D(0, 4)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    const bool ok = Polygon2DTriangulate(p, 1e-6).triangulate(triangles, indices);
    if (ok && !indices.empty()) {
        for (const TripleInteger& t : indices) {
            EXPECT_NE(t.getP(), 1);
            EXPECT_NE(t.getQ(), 1);
            EXPECT_NE(t.getR(), 1);
        }
    }
    // Whatever the outcome, no triangle lies outside the polygon's area.
    EXPECT_LE(totalArea(triangles), 10.0 + 1e-9);
}

TEST(Polygon2DTriangulate, DuplicateVertexInAConvexPolygonUsesTheFan)
{
    const Polygon2D p({Point2D(0, 0), Point2D(1, 0), Point2D(1, 0), Point2D(1, 1), Point2D(0, 1)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(Polygon2DTriangulate(p, 1e-6).triangulate(triangles, indices));
    EXPECT_EQ(indices.size(), 3u);
    EXPECT_NEAR(totalArea(triangles), 1.0, 1e-12);
}

TEST(Polygon2DTriangulate, CollinearPolygonGivesFlatTriangles)
{
    // All turns are zero, so the polygon counts as convex: a fan of flat
    // triangles without any area, and no division by zero.
    const Polygon2D flat({Point2D(0, 0), Point2D(1, 0), Point2D(2, 0), Point2D(3, 0)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(Polygon2DTriangulate(flat, 1e-6).triangulate(triangles, indices));
    EXPECT_EQ(indices.size(), 2u);
    EXPECT_EQ(totalArea(triangles), 0.0);
}

TEST(Polygon2DTriangulate, AllVerticesAtOnePointDoNotLoop)
{
    const Polygon2D dot({Point2D(1, 1), Point2D(1, 1), Point2D(1, 1), Point2D(1, 1), Point2D(1, 1)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    Polygon2DTriangulate(dot, 1e-6).triangulate(triangles, indices);
    EXPECT_EQ(totalArea(triangles), 0.0);
}

TEST(Polygon2DTriangulate, SelfIntersectingPolygonEndsInFalseOrCoversIt)
{
    // A bow tie is not simple: ear clipping either gives up or returns
    // triangles whose number is bounded; it never loops.
    const Polygon2D bow({Point2D(0, 0), Point2D(2, 2), Point2D(2, 0), Point2D(1, 1.5), Point2D(0, 2)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    Polygon2DTriangulate(bow, 1e-6).triangulate(triangles, indices);
    EXPECT_LE(triangles.size(), 3u);
}

TEST(Polygon2DTriangulate, PolygonWithAHoleAsAKeyhole)
{
    // The square 0..4 with the hole 1..3, joined by a bridge from (0, 0) to
    // (1, 1) and back: the bridge ends appear twice.
    const Polygon2D keyhole({Point2D(0, 0), Point2D(4, 0), Point2D(4, 4), Point2D(0, 4), Point2D(0, 0),
        Point2D(1, 1), Point2D(1, 3), Point2D(3, 3), Point2D(3, 1), Point2D(1, 1)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(Polygon2DTriangulate(keyhole, 1e-6).triangulate(triangles, indices));
    ASSERT_EQ(triangles.size(), 8u);
    ASSERT_EQ(indices.size(), 8u);
    EXPECT_NEAR(totalArea(triangles), 12.0, 1e-9);
    for (const Triangle2D& t : triangles) {
        EXPECT_GT(t.signedArea(), 0.0); // anticlockwise like the ring
        // No triangle covers the hole's centre.
        EXPECT_FALSE(t.isPointInside(Point2D(2, 2), 1e-6));
    }
    for (const TripleInteger& t : indices) {
        // Duplicated positions map to their later index.
        for (int c : {t.getP(), t.getQ(), t.getR()}) {
            EXPECT_NE(c, 0);
            EXPECT_NE(c, 5);
        }
    }
}

TEST(Polygon2DTriangulate, HoleBridgedFromTheMiddleOfTheRing)
{
    // Ring 0..6 by 0..4 with the hole 2..4 by 1..3, bridged from (6, 2).
    const Polygon2D keyhole(
        {Point2D(0, 0), Point2D(6, 0), Point2D(6, 2), Point2D(4, 2), Point2D(4, 1), Point2D(2, 1),
            Point2D(2, 3), Point2D(4, 3), Point2D(4, 2), Point2D(6, 2), Point2D(6, 4), Point2D(0, 4)});
    std::vector<Triangle2D> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(Polygon2DTriangulate(keyhole, 1e-6).triangulate(triangles, indices));
    EXPECT_EQ(triangles.size(), 10u);
    EXPECT_NEAR(totalArea(triangles), 24.0 - 4.0, 1e-9);
    for (const Triangle2D& t : triangles)
        EXPECT_FALSE(t.isPointInside(Point2D(3, 2), 1e-6));
}

TEST(PolygonTriangulate, CoplanarQuadrilateralPointsAtItsOwnVertices)
{
    Point3<double> a(0, 0, 5), b(2, 0, 5), c(2, 2, 5), d(0, 2, 5);
    const Polygon polygon({&a, &b, &c, &d});
    std::vector<Triangle> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(PolygonTriangulate(polygon, 0.001).triangulate(triangles, indices));
    ASSERT_EQ(triangles.size(), 2u);
    const std::set<Point3<double>*> own {&a, &b, &c, &d};
    for (const Triangle& t : triangles) {
        EXPECT_TRUE(own.count(t.V0));
        EXPECT_TRUE(own.count(t.V1));
        EXPECT_TRUE(own.count(t.V2));
    }
}

TEST(PolygonTriangulate, InclinedConcavePolygon)
{
    // The L in the plane x = z, vertices lifted by z = x.
    std::vector<Point3<double>> pts {{0, 0, 0}, {2, 0, 2}, {2, 1, 2}, {1, 1, 1}, {1, 2, 1}, {0, 2, 0}};
    std::vector<Point3<double>*> ptrs;
    for (auto& p : pts)
        ptrs.push_back(&p);
    const Polygon polygon(ptrs);
    std::vector<Triangle> triangles;
    std::vector<TripleInteger> indices;
    ASSERT_TRUE(PolygonTriangulate(polygon, 0.001).triangulate(triangles, indices));
    EXPECT_EQ(triangles.size(), 4u);
    EXPECT_EQ(indices.size(), 4u);
}

TEST(PolygonTriangulate, FailureAndFan)
{
    Point3<double> a(0, 0, 0), b(1, 0, 0);
    const Polygon two({&a, &b});
    std::vector<Triangle> triangles;
    std::vector<TripleInteger> indices;
    EXPECT_FALSE(PolygonTriangulate(two, 0.001).triangulate(triangles, indices));
    EXPECT_TRUE(triangles.empty());

    Point3<double> c(1, 1, 0), d(0, 1, 0), e(-0.5, 0.5, 0);
    const Polygon five({&a, &b, &c, &d, &e});
    PolygonTriangulate(five, 0.001).triangulateConvex(triangles, indices);
    ASSERT_EQ(triangles.size(), 3u);
    EXPECT_EQ(indices[2], TripleInteger(0, 3, 4));
    EXPECT_EQ(triangles[2].V2, &e);
}
