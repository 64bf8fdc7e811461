#include "model/geo/StratColumnContainer.h"
#include "model/geo/geo_shapes/BoundingBoxOriented.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/geo/geo_shapes/GridPair.h"
#include "model/geo/geo_shapes/KeyVertices.h"
#include "model/geo/geo_shapes/Polygon.h"
#include "model/geo/geo_shapes/Polygon2D.h"
#include "model/geo/geo_shapes/PolyStraightLine.h"
#include "model/geo/geo_shapes/Quadrilateral.h"
#include "model/geo/geo_shapes/Ray3D.h"
#include "model/geo/geo_shapes/StraightLine.h"
#include "model/geo/geo_shapes/StraightLine2D.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/Section.h"
#include "model/maths/Matrix3x3.h"
#include "model/maths/Rotation.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

TEST(TriangleMeshMembers, LookUpsPastTheEndAnswerANullRecord)
{
    GeoTriangleMesh mesh;
    const auto a = mesh.addVertex(P(0, 0, 0));
    const auto b = mesh.addVertex(P(1, 0, 0));
    const auto c = mesh.addVertex(P(0, 1, 1));
    const auto t = mesh.addTriangle(a, b, c);
    EXPECT_EQ(mesh.keyTriangleByIndex(0).mV1, b);

    mdl_test::LogWatch log;
    const auto& past = mesh.keyTriangleByIndex(1);
    EXPECT_EQ(past.mV0, NULL_KEY);
    EXPECT_EQ(past.mV2, NULL_KEY);
    EXPECT_TRUE(log.contains("ASSERT FAILED"));
    // Writing through the non-const answer for an unknown key changes no triangle.
    mesh.keyTriangle(t + 100).mV0 = 77;
    EXPECT_EQ(mesh.keyTriangle(t).mV0, a);
    EXPECT_EQ(mesh.numberMeshTriangles(), 1u);

    EXPECT_DOUBLE_EQ(mesh.triangleAspectRatio(t), mesh.triangleAspectRatio(mesh.keyTriangle(t)));
}

TEST(TriangleMeshMembers, ZScaledNormalsExaggerateHeightsOnly)
{
    GeoTriangleMesh mesh;
    const auto a = mesh.addVertex(P(0, 0, 0));
    const auto b = mesh.addVertex(P(1, 0, 0));
    const auto c = mesh.addVertex(P(0, 1, 1));
    const auto t = mesh.addTriangle(a, b, c);
    EXPECT_EQ(mesh.zScaledTriangleNormal(t, 1.0), mesh.triangleNormal(t));
    // Flattened to z = 0 the triangle faces straight up.
    const P flat = mesh.zScaledTriangleNormal(t, 0.0);
    EXPECT_NEAR(flat.z(), 1.0, 1e-12);
    EXPECT_NEAR(flat.y(), 0.0, 1e-12);
    // Exaggerated tenfold the normal leans towards -y.
    const P steep = mesh.zScaledTriangleNormal(t, 10.0);
    EXPECT_NEAR(steep.y(), -10.0 / std::sqrt(101.0), 1e-12);
}

TEST(PrimitiveMembers, RaysAreValidUnlessEveryCoordinateIsNearZero)
{
    EXPECT_TRUE(Ray3D().isValid());
    EXPECT_FALSE(Ray3D(P(0, 0, 0), P(0, 0, 0)).isValid());
    EXPECT_FALSE(Ray3D(P(1e-6, 0, -1e-6), P(0, 0, 0)).isValid());
    EXPECT_TRUE(Ray3D(P(0, 0, 0), P(0, 2e-6, 0)).isValid());
    EXPECT_TRUE(Ray3D(P(std::numeric_limits<double>::quiet_NaN(), 0, 0), P(0, 0, 0)).isValid());
}

TEST(PrimitiveMembers, SettersReferToOrCopyTheirPoints)
{
    Polygon2D polygon(std::vector<Point2D> {Point2D(0, 0), Point2D(1, 0), Point2D(0, 1)});
    polygon.setVertex(1, Point2D(5, 5));
    polygon.setVertex(3, Point2D(9, 9)); // past the end: nothing
    polygon.setVertex(-1, Point2D(9, 9));
    ASSERT_EQ(polygon.vertices().size(), 3u);
    EXPECT_EQ(polygon.vertices()[1].x, 5.0);

    StraightLine2D line2;
    line2.setV0V1(Point2D(1, 2), Point2D(3, 4));
    EXPECT_EQ(line2.V1.y, 4.0);

    P p0(0, 0, 0), p1(2, 0, 0), p2(2, 2, 0), p3(0, 2, 0);
    Quadrilateral quad;
    quad.setV0V1V2V3(p0, p1, p2, p3);
    StraightLine edge;
    quad.edge0(edge);
    EXPECT_EQ(&edge.v0(), &p0) << "the line refers to the corner itself";
    p1.setX(7);
    EXPECT_EQ(edge.v1().x(), 7.0);

    std::vector<P*> points {&p0, &p2};
    PolyStraightLine poly;
    poly.setVertices(points);
    EXPECT_EQ(poly.points(), points);
    Polygon ring;
    ring.setVertices(points);
    EXPECT_EQ(ring.numberVertices(), 2);

    GeoVertexShapeVectorStorage storage;
    storage.setVertices({P(1, 1, 1), P(2, 2, 2)});
    EXPECT_EQ(storage.vertices().size(), 2u);
    storage.setVertices(storage.vertices());
    EXPECT_EQ(storage.vertices()[1], P(2, 2, 2));
}

TEST(PrimitiveMembers, GridCodesAndCellIndices)
{
    const GridPair back = GridPair::hashCodePair(GridPair::hashCode(3, 2, 5, 4), 5, 4);
    EXPECT_EQ(back, GridPair(3, 2));
    EXPECT_EQ(GridPair::hashCodePair(-1, 5, 4), GridPair(-1, 3));
    EXPECT_FALSE(GridPair(2, 3) != GridPair(2, 3));
    EXPECT_TRUE(GridPair(2, 3) != GridPair(3, 2));

    Rotation r(Point3<double>(0, 0, 1), 1.0);
    r.scaleAngle(0.0);
    EXPECT_DOUBLE_EQ(r.w(), 1.0);
    EXPECT_DOUBLE_EQ(r.x(), 0.0);
}

TEST(PrimitiveMembers, EndPointsAndCornersAreHeldByAddress)
{
    P a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    StraightLine line(a, a);
    line.setV1(b);
    EXPECT_EQ(&line.v1(), &b);
    Quadrilateral quad;
    quad.setV0V1V2V3(a, b, a, a);
    quad.setV2(c);
    quad.setV3(d);
    EXPECT_EQ(&quad.corner(2), &c);
    EXPECT_EQ(&quad.corner(3), &d);

    BoundingBoxOriented box;
    box.setCentre(P(1, 2, 3));
    box.setLocalYAxis(P(0, 0, 1));
    box.setLocalZAxis(P(0, -1, 0));
    box.setLocalZWidth(4.0);
    EXPECT_EQ(box.centre(), P(1, 2, 3));
    EXPECT_EQ(box.yAxis(), P(0, 0, 1));
    EXPECT_EQ(box.zAxis(), P(0, -1, 0));
    EXPECT_EQ(box.getLocalZWidth(), 4.0);
    EXPECT_EQ(box.zWidth(), 4.0);
}

TEST(ContainerMembers, SectionOffsetsColumnLockAndRowAttributes)
{
    Section section;
    section.setOffset(P(3, 4, 0));
    section.setGlobalOffset(QPointF(7, 8));
    section.resetOffset();
    EXPECT_EQ(section.offset(), P(0, 0, 0));
    EXPECT_EQ(section.globalOffset(), QPointF(7, 8)) << "the global offset stays";

    Model model;
    geo::StratColumnContainer column(&model.attribute_registry());
    EXPECT_FALSE(column.stratColumnLocked());
    column.lockStratColumn(true);
    std::unique_ptr<Geo> copy(column.clone());
    EXPECT_TRUE(static_cast<geo::StratColumnContainer&>(*copy).stratColumnLocked());

    // A column with a registry holds its rows from the start; both look-ups
    // answer the same set.
    const geo::StratColumnContainer& constColumn = column;
    const auto rows = column.row_attributes();
    ASSERT_TRUE(rows);
    EXPECT_EQ(constColumn.row_attributes(), rows);
}

TEST(PrimitiveMembers, VertexKeysPastTheEndAreNull)
{
    KeyVertices keys(QSet<quint64> {4, 9});
    const QSet<quint64> seen {keys.getVertexKey(0), keys.getVertexKey(1)};
    EXPECT_EQ(seen, (QSet<quint64> {4, 9}));
    EXPECT_EQ(keys.getVertexKey(2), NULL_KEY);
    EXPECT_EQ(KeyVertices().getVertexKey(0), NULL_KEY);
}

TEST(DefaultConstruction, EveryArgumentAtItsDefault)
{
    Geo geo;
    EXPECT_EQ(int(geo.geoType()), 36) << "the type without a name";
    Matrix3x3 zero;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(zero[i][j], 0.0);
    geo::StratColumnContainer column;
    EXPECT_EQ(column.key(), geo::StratColumnContainer::m_s_key);
}
