#include "base/core/AdjIndexTetrahedron3D.h"
#include "base/core/AdjIndexTriangle3D.h"
#include "base/core/IndexLine3D.h"
#include "base/core/IndexPoint3D.h"
#include "base/core/IndexPolyline3D.h"
#include "base/core/IndexPolylineSegment3D.h"
#include "base/core/IndexTetrahedron3D.h"
#include "base/core/IndexTriangle3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace rkx::rkUtils::rkGeo;
using Points = std::vector<gdfVertex>;

namespace {

// Sums and square roots of unit-sized coordinates.
constexpr double kTol = 1e-12;

// The origin and the three unit points.
const Points kCorner {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

void expectVector(const Vector3D& v, double x, double y, double z)
{
    EXPECT_NEAR(v[0], x, kTol);
    EXPECT_NEAR(v[1], y, kTol);
    EXPECT_NEAR(v[2], z, kTol);
}

// ------------------------------------------------------------- point list

TEST(IndexPointList, DefaultsAndBounds)
{
    const IndexPoint3D none;
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.numberPoints(), 0u);
    EXPECT_EQ(none.getPointIndex(), -1);

    const IndexPoint3D p(kCorner, 2);
    EXPECT_TRUE(p.isValid());
    EXPECT_EQ(p.minPointIndex(), 0u);
    EXPECT_EQ(p.maxPointIndex(), 3u);
    EXPECT_EQ(p.point(), gdfVertex(0, 1, 0));
    EXPECT_TRUE(p.isEqual(IndexPoint3D(Points {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, 2))); // lists not compared
    EXPECT_FALSE(p.isEqual(IndexPoint3D(kCorner, 1)));

    const IndexLine3D line;
    EXPECT_EQ(line.getP0Index(), -1);
    EXPECT_EQ(line.getP1Index(), -1);
    const IndexTetrahedron3D tet;
    EXPECT_EQ(tet.getv3Index(), -1);
}

TEST(IndexPointList, EveryShapeOwnsItsCopy)
{
    Points points = kCorner;
    IndexTriangle3D first(points, 0, 1, 2);
    points[0] = gdfVertex(9, 9, 9); // the caller's list changes
    EXPECT_EQ(first.v0Vertex(), gdfVertex(0, 0, 0));

    IndexTriangle3D copy(first);
    copy.getPoints()[0] = gdfVertex(5, 5, 5);
    EXPECT_EQ(first.v0Vertex(), gdfVertex(0, 0, 0));
    EXPECT_EQ(copy.v0Vertex(), gdfVertex(5, 5, 5));

    IndexTriangle3D assigned;
    assigned = first;
    first.setPoints(points);
    EXPECT_EQ(first.v0Vertex(), gdfVertex(9, 9, 9));
    EXPECT_EQ(assigned.v0Vertex(), gdfVertex(0, 0, 0));
}

// ------------------------------------------------------------------- lines

TEST(IndexLine, OrderedConstructionLengthAndTangent)
{
    const Points points {{0, 0, 0}, {1, 1, 1}, {3, 4, 0}, {9, 9, 9}, {8, 8, 8}, {0, 0, 12}};
    const IndexLine3D up(points, 5, 2, true);
    EXPECT_EQ(up.getP0Index(), 2);
    EXPECT_EQ(up.getP1Index(), 5);
    const IndexLine3D down(points, 5, 2, false);
    EXPECT_EQ(down.getP0Index(), 5);
    EXPECT_EQ(down.getP1Index(), 2);

    const IndexLine3D line(points, 0, 2);
    EXPECT_NEAR(line.length(), 5.0, kTol);
    expectVector(line.tangent(false), 3, 4, 0);
    expectVector(line.tangent(true), 0.6, 0.8, 0);

    // A line no longer than 1e-6 has a zero unit tangent.
    const IndexLine3D tiny(Points {{0, 0, 0}, {1e-7, 0, 0}}, 0, 1);
    expectVector(tiny.tangent(true), 0, 0, 0);
}

// --------------------------------------------------------------- triangles

TEST(IndexTriangle, MeasuresOfTheUnitCornerTriangle)
{
    const IndexTriangle3D t(kCorner, 0, 1, 2);
    EXPECT_NEAR(t.perimeter(), 2.0 + std::sqrt(2.0), kTol);
    EXPECT_NEAR(t.area(), 0.5, kTol);
    const gdfVertex c = t.centroid();
    EXPECT_NEAR(c.x(), 1.0 / 3.0, kTol);
    EXPECT_NEAR(c.y(), 1.0 / 3.0, kTol);
    EXPECT_NEAR(c.z(), 0.0, kTol);
    expectVector(t.normal(true), 0, 0, 1);
    expectVector(IndexTriangle3D(kCorner, 0, 2, 1).normal(true), 0, 0, -1);
    // Unnormalised: twice the area.
    expectVector(IndexTriangle3D(Points {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}, 0, 1, 2).normal(false), 0, 0, 6);
}

TEST(IndexTriangle, DegenerateTriangleHasZeroAreaAndNormal)
{
    // Collinear points whose Heron product rounds below zero.
    const Points points {{0, 0, 0}, {0.1, 0.1, 0.1}, {2.9, 2.9, 2.9}};
    const IndexTriangle3D t(points, 0, 1, 2);
    const double area = t.area();
    EXPECT_FALSE(std::isnan(area));
    EXPECT_EQ(area, 0.0);
    expectVector(t.normal(true), 0, 0, 0);
}

TEST(IndexTriangle, SortedConstructionAndSetEquality)
{
    const Points points(10);
    const IndexTriangle3D sorted(points, 4, 9, 1, true);
    EXPECT_EQ(sorted.getv0Index(), 1);
    EXPECT_EQ(sorted.getv1Index(), 4);
    EXPECT_EQ(sorted.getv2Index(), 9);
    const IndexTriangle3D down(points, 4, 9, 1, false);
    EXPECT_EQ(down.getv0Index(), 9);
    EXPECT_EQ(down.getv2Index(), 1);

    const IndexTriangle3D plain(points, 9, 1, 4);
    EXPECT_TRUE(sorted.isEqual(plain));
    EXPECT_TRUE(sorted.isEqual(plain, false));
    EXPECT_FALSE(sorted.isEqual(IndexTriangle3D(points, 9, 1, 5)));
    EXPECT_EQ(plain.indexTriple(true), rkx::rkUtils::rkMath::TripleInteger(1, 4, 9));
    EXPECT_EQ(plain.indexTriple(false), rkx::rkUtils::rkMath::TripleInteger(9, 4, 1));

    const int raw[3] = {7, 2, 5};
    const IndexTriangle3D fromArray(points, raw);
    EXPECT_EQ(fromArray.getv0Index(), 7);
    EXPECT_EQ(fromArray.getv2Index(), 5);
    const IndexTriangle3D fromArraySorted(points, raw, true);
    EXPECT_EQ(fromArraySorted.getv0Index(), 2);
    EXPECT_EQ(fromArraySorted.getv2Index(), 7);
}

TEST(IndexTriangle, EdgesSetOnlyTheLinesIndices)
{
    const Points points(10);
    const IndexTriangle3D t(points, 7, 8, 9);
    IndexLine3D line(kCorner, 0, 0);
    t.edge12(line);
    EXPECT_EQ(line.getP0Index(), 8);
    EXPECT_EQ(line.getP1Index(), 9);
    EXPECT_EQ(line.numberPoints(), 4u); // its own list stays
    t.edge02(line);
    EXPECT_EQ(line.getP0Index(), 7);
    EXPECT_EQ(line.getP1Index(), 9);
    t.edge01(line);
    EXPECT_EQ(line.getP0Index(), 7);
    EXPECT_EQ(line.getP1Index(), 8);
}

TEST(AdjacentTriangle, LinksAreSetClearedAndCounted)
{
    AdjIndexTriangle3D t(kCorner, 0, 1, 2);
    AdjIndexTriangle3D other(kCorner, 1, 2, 3);
    EXPECT_EQ(t.numberNeighbours(), 0);
    EXPECT_FALSE(t.hasNeighbours());
    EXPECT_FALSE(t.hasFace01AdjacentTriangle());
    EXPECT_FALSE(t.hasFace12AdjacentTriangle());
    EXPECT_FALSE(t.hasFace20AdjacentTriangle());

    t.setFace12AdjTet(&other);
    EXPECT_TRUE(t.hasFace12AdjacentTriangle());
    EXPECT_FALSE(t.hasFace01AdjacentTriangle());
    EXPECT_FALSE(t.hasFace20AdjacentTriangle());
    EXPECT_EQ(t.getEdge12AdjTri(), &other);
    EXPECT_EQ(t.numberNeighbours(), 1);
    EXPECT_TRUE(t.hasNeighbours());

    // Copies keep the links.
    const AdjIndexTriangle3D copy(t);
    EXPECT_EQ(copy.getEdge12AdjTri(), &other);

    t.setFace01AdjTet(&other);
    t.setFace20AdjTet(&other);
    EXPECT_TRUE(t.hasFullAdjacency());
    t.setFace12AdjTet(nullptr);
    EXPECT_FALSE(t.hasFace12AdjacentTriangle());
    EXPECT_EQ(t.numberNeighbours(), 2);
    EXPECT_FALSE(t.hasFullAdjacency());

    // Sorting constructors start without neighbours too.
    const AdjIndexTriangle3D sorted(kCorner, 2, 0, 1, true);
    EXPECT_EQ(sorted.getv0Index(), 0);
    EXPECT_EQ(sorted.numberNeighbours(), 0);
}

// ------------------------------------------------------------ tetrahedra

TEST(IndexTetrahedron, MeasuresOfTheUnitCorner)
{
    const IndexTetrahedron3D t(kCorner, 0, 1, 2, 3);
    EXPECT_NEAR(t.volume(), 1.0 / 6.0, kTol);
    EXPECT_NEAR(IndexTetrahedron3D(kCorner, 0, 2, 1, 3).volume(), 1.0 / 6.0, kTol); // order makes no sign
    EXPECT_NEAR(IndexTetrahedron3D(kCorner, 3, 1, 0, 2).volume(), 1.0 / 6.0, kTol);
    const gdfVertex c = t.centroid();
    EXPECT_NEAR(c.x(), 0.25, kTol);
    EXPECT_NEAR(c.y(), 0.25, kTol);
    EXPECT_NEAR(c.z(), 0.25, kTol);
    EXPECT_NEAR(t.area(), 1.5 + std::sqrt(3.0) / 2.0, kTol);
}

TEST(IndexTetrahedron, SortingFacesAndSetEquality)
{
    const Points points(10);
    const IndexTetrahedron3D sorted(points, 8, 3, 6, 1, true);
    EXPECT_EQ(sorted.indexQuadruple(true), rkx::rkUtils::rkMath::QuadrupleInteger(1, 3, 6, 8));
    EXPECT_EQ(sorted.getv0Index(), 1);
    EXPECT_EQ(sorted.getv3Index(), 8);
    const IndexTetrahedron3D plain(points, 6, 8, 1, 3);
    EXPECT_TRUE(plain.isEqual(sorted));
    EXPECT_TRUE(plain.isEqual(sorted, false));
    EXPECT_FALSE(plain.isEqual(IndexTetrahedron3D(points, 6, 8, 1, 2)));

    const int raw[4] = {4, 0, 9, 2};
    const IndexTetrahedron3D fromArray(points, raw, false);
    EXPECT_EQ(fromArray.indexQuadruple(false), rkx::rkUtils::rkMath::QuadrupleInteger(9, 4, 2, 0));
    EXPECT_EQ(fromArray.getv0Index(), 9);

    IndexTriangle3D face(kCorner, 0, 0, 0);
    plain.face013(face);
    EXPECT_EQ(face.indexTriple(false), rkx::rkUtils::rkMath::TripleInteger(6, 8, 3, false));
    EXPECT_EQ(face.getv0Index(), 6);
    EXPECT_EQ(face.getv1Index(), 8);
    EXPECT_EQ(face.getv2Index(), 3);
    plain.face123(face);
    EXPECT_EQ(face.getv0Index(), 8);
    EXPECT_EQ(face.getv1Index(), 1);
    EXPECT_EQ(face.getv2Index(), 3);
    plain.face023(face);
    EXPECT_EQ(face.getv1Index(), 1);
    plain.face012(face);
    EXPECT_EQ(face.getv2Index(), 1);
    EXPECT_EQ(face.numberPoints(), 4u);
}

TEST(AdjacentTetrahedron, LinksAreSetClearedAndCounted)
{
    AdjIndexTetrahedron3D t(kCorner, 0, 1, 2, 3);
    AdjIndexTetrahedron3D other(kCorner, 0, 1, 2, 3);
    EXPECT_EQ(t.numberNeighbours(), 0);
    EXPECT_FALSE(t.hasNeighbours());
    t.setFace023AdjTet(&other);
    EXPECT_TRUE(t.hasFace023AdjacentTetrahedron());
    EXPECT_FALSE(t.hasFace012AdjacentTetrahedron());
    EXPECT_EQ(t.getFace023AdjTet(), &other);
    EXPECT_EQ(t.numberNeighbours(), 1);
    t.setFace012AdjTet(&other);
    t.setFace013AdjTet(&other);
    t.setFace123AdjTet(&other);
    EXPECT_TRUE(t.hasFullAdjacency());
    AdjIndexTetrahedron3D assigned;
    assigned = t;
    EXPECT_EQ(assigned.numberNeighbours(), 4);
    t.setFace013AdjTet(nullptr);
    EXPECT_FALSE(t.hasFace013AdjacentTetrahedron());
    EXPECT_EQ(t.numberNeighbours(), 3);
    EXPECT_EQ(assigned.numberNeighbours(), 4);
}

// -------------------------------------------------------------- polylines

TEST(IndexPolyline, SegmentLengthPiecesAndOpenness)
{
    const Points points {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}};
    const IndexPolylineSegment3D run(points, {0, 1, 2});
    EXPECT_NEAR(run.length(), 17.0, kTol);
    EXPECT_EQ(run.numberLines(), 2);
    EXPECT_TRUE(run.isOpen());

    const IndexPolylineSegment3D ring(points, {0, 1, 2, 0});
    EXPECT_FALSE(ring.isOpen());
    EXPECT_NEAR(ring.length(), 17.0 + 13.0, kTol);
    EXPECT_TRUE(IndexPolylineSegment3D(points, {1, 1}).isOpen());

    const IndexPolylineSegment3D empty;
    EXPECT_EQ(empty.numberLines(), 0);
    EXPECT_EQ(empty.length(), 0.0);
    EXPECT_EQ(IndexPolylineSegment3D(points, {2}).length(), 0.0);

    IndexPolylineSegment3D edited(run);
    edited.setPointIndices({2, 1});
    EXPECT_EQ(edited.numberLines(), 1);
    EXPECT_EQ(run.getPointIndices().size(), 3u);
}

TEST(IndexPolyline, HoldsItsSegments)
{
    const Points points {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}};
    IndexPolyline3D polyline(
        points, {IndexPolylineSegment3D(points, {0, 1}), IndexPolylineSegment3D(points, {1, 2})});
    EXPECT_EQ(polyline.numberSegments(), 2);
    EXPECT_NEAR(polyline.getSegments()[1].length(), 12.0, kTol);

    const IndexPolyline3D copy(polyline);
    polyline.setSegments({IndexPolylineSegment3D(points, {2, 0})});
    EXPECT_EQ(polyline.numberSegments(), 1);
    EXPECT_EQ(copy.numberSegments(), 2);
    EXPECT_EQ(IndexPolyline3D().numberSegments(), 0);
}

} // namespace
