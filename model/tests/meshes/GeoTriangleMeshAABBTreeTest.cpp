#include "MeshFixtures.h"

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoTriangleMeshAABBTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

BoundingBox<double> box(const Point3<double>& a, const Point3<double>& b)
{
    BoundingBox<double> result;
    result.expandBy(a);
    result.expandBy(b);
    return result;
}

std::shared_ptr<GeoTriangleMesh> unitSquare()
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    meshfixtures::addGrid(*mesh, 1, 1, 0, 0);
    return mesh;
}

} // namespace

TEST(GeoTriangleMeshAABBTreeTest, BoxesTouchingFarAndAround)
{
    const GeoTriangleMeshAABBTree tree(unitSquare());
    // Touching the corner (1, 1, 0) only: the box is closed.
    EXPECT_TRUE(tree.intersectsBox(box(Point3<double>(1, 1, 0), Point3<double>(2, 2, 1))));
    EXPECT_FALSE(tree.intersectsBox(box(Point3<double>(5, 5, 5), Point3<double>(6, 6, 6))));
    EXPECT_TRUE(tree.intersectsBox(box(Point3<double>(-1, -1, -1), Point3<double>(2, 2, 1))));
    EXPECT_FALSE(GeoTriangleMeshAABBTree(std::make_shared<GeoTriangleMesh>())
                     .intersectsBox(box(Point3<double>(-1, -1, -1), Point3<double>(2, 2, 1))));
}

TEST(GeoTriangleMeshAABBTreeTest, RaysHitMissStartOnOrRunAlongTheSurface)
{
    std::optional<GeoTriangleMeshAABBTree> original;
    original.emplace(unitSquare());
    const GeoTriangleMeshAABBTree copy(*original);
    original.reset();

    double distance = -1;
    EXPECT_TRUE(copy.intersectsRay(Point3<double>(0.3, 0.3, 5), Point3<double>(0, 0, -2), distance));
    EXPECT_DOUBLE_EQ(distance, 5.0);
    distance = -1;
    EXPECT_FALSE(copy.intersectsRay(Point3<double>(0.3, 0.3, 5), Point3<double>(0, 0, 1), distance));
    EXPECT_EQ(distance, -1);
    EXPECT_TRUE(copy.intersectsRay(Point3<double>(0.3, 0.3, 1e-7), Point3<double>(0, 0, -1), distance));
    EXPECT_EQ(distance, 0.0);
    distance = -1;
    // In the plane of the square, entering through its side.
    EXPECT_FALSE(copy.intersectsRay(Point3<double>(-1, 0.5, 0), Point3<double>(1, 0, 0), distance));
    EXPECT_EQ(distance, -1);
}
