#include "MeshFixtures.h"

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShapeHashMapStorage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using meshfixtures::addGrid;

namespace {

// A 2 by 2 grid of cells whose centre node (key 4) is raised to z.
GeoTriangleMesh raisedCentre(double z)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 2, 2, 0, 0);
    mesh.setVertexZByKey(4, z);
    return mesh;
}

// A class that can ask for the turned box.
class TurnedBox : public GeoTriangleMesh
{
public:
    using GeoTriangleMesh::zaxisRotatedBoundingBox;
};

} // namespace

TEST(GeoTriangleMeshShapingTest, AveragingUsesTheOldHeightsOfTheNeighbours)
{
    GeoTriangleMesh mesh = raisedCentre(1.0);
    mesh.averageVertices(QSet<quint64> {4});
    EXPECT_EQ(mesh.getVertexByKey(4), Point3<double>(1, 1, 0));

    // Nodes 3 and 4 both selected: 4's six triangles see 3 at its old
    // height 12 twice among twelve corner heights, the rest flat; 3's three
    // triangles see 4 at its old height 6 twice among six.
    GeoTriangleMesh pair = raisedCentre(6.0);
    pair.setVertexZByKey(3, 12.0);
    pair.averageVertices(QSet<quint64> {3, 4});
    EXPECT_DOUBLE_EQ(pair.getVertexByKey(4).z(), 2 * 12.0 / 12);
    EXPECT_DOUBLE_EQ(pair.getVertexByKey(3).z(), 2 * 6.0 / 6);

    GeoTriangleMesh untouched = raisedCentre(1.0);
    untouched.averageVertices({});
    untouched.addVertex(Point3<double>(9, 9, 9));
    const BoundingBox<double> before = untouched.getBoundingBox();
    untouched.averageVertices(QSet<quint64> {9});
    EXPECT_EQ(untouched.getBoundingBox(), before);
}

TEST(GeoTriangleMeshShapingTest, FlatteningDropsAVertexOntoItsRingsPlane)
{
    GeoTriangleMesh mesh = raisedCentre(3.0);
    mesh.flattenVertices(QSet<quint64> {4});
    EXPECT_NEAR(mesh.getVertexByKey(4).z(), 0.0, 1e-12);
    EXPECT_NEAR(mesh.getVertexByKey(4).x(), 1.0, 1e-12);
    EXPECT_NEAR(mesh.getBoundingBox().max.z(), 0.0, 1e-12);

    // A corner of a lone triangle has a ring of two: nothing moves.
    GeoTriangleMesh lone;
    lone.addVertex(Point3<double>(0, 0, 5));
    lone.addVertex(Point3<double>(1, 0, 0));
    lone.addVertex(Point3<double>(0, 1, 0));
    lone.addTriangle(0, 1, 2);
    lone.flattenVertices(QSet<quint64> {0});
    EXPECT_EQ(lone.getVertexByKey(0).z(), 5.0);
}

TEST(GeoTriangleMeshShapingTest, PlaneFitsNeedAVectorStorage)
{
    GeoTriangleMesh mesh = raisedCentre(0.0);
    Point3<double> centroid(9, 9, 9), normal(9, 9, 9);
    EXPECT_EQ(mesh.lsOrthogonalPlaneFit(true, centroid, normal, QSet<quint64> {0, 1, 3}), 0.0);
    EXPECT_EQ(normal, Point3<double>(0, 0, 1));
    EXPECT_NEAR(centroid.x(), 1.0 / 3.0, 1e-15);

    GeoTriangleMesh sparse;
    sparse.setVertices(std::make_shared<GeoVertexShapeHashMapStorage>());
    addGrid(sparse, 1, 1, 0, 0);
    centroid = normal = Point3<double>(9, 9, 9);
    EXPECT_EQ(sparse.lsOrthogonalPlaneFit(true, centroid, normal, QSet<quint64> {}), 0.0);
    EXPECT_EQ(normal, Point3<double>(9, 9, 9));
}

TEST(GeoTriangleMeshShapingTest, BoxesOfTrianglesAndOfTheTurnedMesh)
{
    TurnedBox mesh;
    addGrid(mesh, 4, 2, 0, 0);
    EXPECT_FALSE(mesh.boundingBox({}).valid());
    EXPECT_FALSE(mesh.boundingBox(QSet<quint64> {99}).valid());
    const BoundingBox<double> cell = mesh.boundingBox(QSet<quint64> {0, 1});
    EXPECT_EQ(cell.min, Point3<double>(0, 0, 0));
    EXPECT_EQ(cell.max, Point3<double>(1, 1, 0));

    const BoundingBox<double> flat = mesh.zaxisRotatedBoundingBox(0.0);
    EXPECT_EQ(flat.min, Point3<double>(0, 0, 0));
    EXPECT_EQ(flat.max, Point3<double>(4, 2, 0));
    const BoundingBox<double> quarter = mesh.zaxisRotatedBoundingBox(M_PI / 2);
    EXPECT_NEAR(quarter.min.x(), -2.0, 1e-12);
    EXPECT_NEAR(quarter.max.y(), 4.0, 1e-12);
}

TEST(GeoTriangleMeshShapingTest, GridRotationOfATurnedSquareLeavesTheMeshAlone)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 10, 10, 0, 0);
    mesh.transform(Matrix4x4<double>::rotationAboutZ(30.0 * M_PI / 180.0));
    const BoundingBox<double> before = mesh.getBoundingBox();
    Point3<double> normal(0, 0, 0);
    EXPECT_EQ(mesh.optimal_grid_rotation(false, normal, false, nullptr), 60.0);
    EXPECT_EQ(mesh.getBoundingBox(), before);
}
