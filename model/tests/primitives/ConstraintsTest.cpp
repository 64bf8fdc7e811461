#include "model/geo/geo_shapes/Constraint.h"
#include "model/geo/geo_shapes/ConstraintVertexSurfaces.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/geo/geo_shapes/ProgressiveHandler.h"
#include "model/geo/geo_shapes/Ray3D.h"
#include "model/geo/geo_shapes/Triangle.h"
#include "model/geo/geo_shapes/TriangleRayIntersection.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

namespace {

// A progressive constraint whose targets are fixed, to reach the partial
// correction.
class Towards : public ConstraintProgressive
{
public:
    using ConstraintProgressive::ConstraintProgressive;
    using ConstraintProgressive::progressiveCorrection;
    ConstraintType constraintType() const override { return ConstraintType(ConstraintType::AVERAGE_VERTEX); }
    bool enforceConstraint() override { return true; }
    ConstrainedVertexList getConstrainedVertices() override { return {}; }
};

class Fixed : public Constraint
{
public:
    Fixed(P* vertex, P target)
        : m_list {{vertex, target}}
    {
    }
    ConstraintType constraintType() const override { return ConstraintType(ConstraintType::FIXED_MASS); }
    bool enforceConstraint() override { return enforceConstrainedVertices(m_list); }
    ConstrainedVertexList getConstrainedVertices() override { return m_list; }

private:
    ConstrainedVertexList m_list;
};

// A 4 x 4 flat mesh at z = 0 over [0, 4]², keys in row order.
std::shared_ptr<GeoTriangleMesh> flatMesh()
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i)
            mesh->addVertex(P(i, j, 0));
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t a = std::uint64_t(j * 5 + i);
            mesh->addTriangle(a, a + 1, a + 6);
            mesh->addTriangle(a, a + 6, a + 5);
        }
    return mesh;
}

} // namespace

TEST(ConstraintsTest, ListsAreWrittenInOrderAndMergedToTheirMean)
{
    P a(9, 9, 9);
    ConstrainedVertexList list {{&a, P(1, 1, 1)}, {nullptr, P(5, 5, 5)}, {&a, P(2, 2, 2)}};
    EXPECT_FALSE(Constraint::enforceConstrainedVertices(list)) << "a pair without a vertex";
    EXPECT_EQ(a, P(2, 2, 2)) << "the last pair counts";
    ConstrainedVertexList none;
    EXPECT_TRUE(Constraint::enforceConstrainedVertices(none));

    std::map<P*, P> sums;
    std::map<P*, int> counts;
    Constraint::reduceConstrainedVerticesAdd({{&a, P(0, 0, 0)}}, sums, counts);
    Constraint::reduceConstrainedVerticesAdd({{&a, P(2, 4, 6)}}, sums, counts);
    EXPECT_TRUE(Constraint::reduceConstrainedVerticesFinish(sums, counts));
    EXPECT_EQ(sums[&a], P(1, 2, 3));
    EXPECT_EQ(counts[&a], 2);
    P b;
    sums[&b] = P(4, 4, 4);
    EXPECT_FALSE(Constraint::reduceConstrainedVerticesFinish(sums, counts));
    EXPECT_EQ(sums[&b], P(4, 4, 4));
}

TEST(ConstraintsTest, ProgressiveTargetsCloseInStepByStep)
{
    auto handler = std::make_shared<ProgressiveHandler>();
    Towards towards(handler);
    P vertex(20, 0, 0);
    P target(0, 0, 0);
    P corrected(-1, -1, -1);
    handler->setSteps(10, 4);
    towards.progressiveCorrection(&vertex, target, 10.0, corrected);
    EXPECT_NEAR(corrected.x(), 5.0, 1e-12);
    handler->setSteps(10, 9);
    towards.progressiveCorrection(&vertex, target, 10.0, corrected);
    EXPECT_EQ(corrected, target);
    handler->setSteps(10, 10);
    EXPECT_DOUBLE_EQ(handler->constraintStepMultiplier(), 1.0);
    corrected = P(-1, -1, -1);
    towards.progressiveCorrection(nullptr, target, 10.0, corrected);
    EXPECT_EQ(corrected, P(-1, -1, -1));
}

TEST(ConstraintsTest, ASetEnforcedConcurrentlyMovesEveryVertex)
{
    ConstraintSet empty;
    EXPECT_TRUE(empty.enforceConstraintSetConcurrent());
    std::vector<P> points(200, P(0, 0, 0));
    ConstraintSet set;
    for (std::size_t i = 0; i < points.size(); ++i)
        set.addConstraint(std::make_shared<Fixed>(&points[i], P(double(i), 1, 2)));
    EXPECT_TRUE(set.enforceConstraintSetConcurrent());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i], P(double(i), 1, 2));
    EXPECT_EQ(set.getConstraint(500), nullptr);
    set.removeConstraint(500);
    EXPECT_EQ(set.getConstraints().size(), 200u);
}

TEST(ConstraintsTest, RaysMeetTrianglesOnTheWholeLine)
{
    P a(0, 0, 0), b(2, 0, 0), c(0, 2, 0);
    const Triangle triangle(&a, &b, &c);
    const Ray3D down(P(0.5, 0.5, 3), P(0, 0, -1));
    TriangleRayIntersection hit(triangle, down);
    ASSERT_TRUE(hit.test());
    EXPECT_EQ(hit.point(), P(0.5, 0.5, 0));
    // Behind the origin counts for test, not for test1.
    const Ray3D up(P(0.5, 0.5, 3), P(0, 0, 1));
    TriangleRayIntersection behind(triangle, up);
    EXPECT_TRUE(behind.test());
    EXPECT_FALSE(behind.test1());
    const Ray3D along(P(5, 5, 0), P(1, 0, 0));
    TriangleRayIntersection parallel(triangle, along);
    EXPECT_FALSE(parallel.test());
    const Ray3D onCorner(P(2.0005, 0, 0), P(1, 1, 0));
    TriangleRayIntersection corner(triangle, onCorner);
    ASSERT_TRUE(corner.test());
    EXPECT_EQ(corner.point(), P(2.0005, 0, 0));
}

TEST(ConstraintsTest, VerticesNearAMeshAreHeldOnIt)
{
    const auto mesh = flatMesh();
    auto storage = std::make_shared<GeoVertexShapeVectorStorage>();
    storage->addVertex(0, P(1.3, 1.6, 0.05)); // close above the mesh
    storage->addVertex(1, P(2.0, 2.0, 0.0)); // on a corner
    storage->addVertex(2, P(2.5, 2.5, 3.0)); // too far
    ConstraintVertexGeoTriangleMesh constraint(mesh, storage, mesh, false, true, 0.1);
    EXPECT_EQ(constraint.constraintType().getConstraintType(), ConstraintType::VERTEX_GEOTRIANGLEMESH);
    ASSERT_TRUE(constraint.hasConstrainedVertices());
    EXPECT_EQ(constraint.getSlaveMasterVertexMap().count(2), 0u);
    EXPECT_EQ(constraint.getSlaveMasterVertexMap().at(1), 12u) << "the corner keeps its own vertex";

    // Later the far vertex comes close, but it never joined the constraint.
    storage->setVertexByKey(P(2.5, 2.5, 0.01), 2);
    storage->setVertexByKey(P(1.3, 1.6, 0.4), 0);
    ASSERT_TRUE(constraint.enforceConstraint());
    EXPECT_NEAR(storage->getVertexByKey(0).z(), 0.0, 1e-12);
    EXPECT_NEAR(storage->getVertexByKey(0).x(), 1.3, 1e-12);
    EXPECT_NEAR(storage->getVertexByKey(2).z(), 0.01, 1e-12);

    // Without a given tolerance a hundredth of the smallest face is used.
    ConstraintVertexGeoTriangleMesh derived(mesh, storage, mesh, false, false, 123.0);
    double smallest = 0, largest = 0, mean = 0;
    mesh->faceSizeMinMaxAverage(smallest, largest, mean);
    EXPECT_DOUBLE_EQ(derived.tolerance(), smallest / 100.0);

    ConstraintVertexGeoTriangleMesh nothing(mesh, std::make_shared<GeoVertexShapeVectorStorage>(), mesh, false, true, 0.1);
    EXPECT_FALSE(nothing.enforceConstraint());
}

TEST(ConstraintsTest, BoundaryOnlyTakesTheRimOfTheShape)
{
    const auto mesh = flatMesh();
    auto storage = std::make_shared<GeoVertexShapeVectorStorage>();
    mesh->visitVertices([&](quint64, quint64 key, const P& p) {
        storage->addVertex(key, p + P(0, 0, 0.01));
        return false;
    });
    ConstraintVertexGeoTriangleMesh rim(mesh, storage, mesh, true, true, 0.1);
    EXPECT_EQ(rim.getSlaveMasterVertexMap().size(), 16u);
    EXPECT_EQ(rim.getSlaveMasterVertexMap().count(12), 0u) << "an inner vertex";
}

TEST(ConstraintsTest, VerticesNearAPlaneDropToTheirFoot)
{
    auto storage = std::make_shared<GeoVertexShapeVectorStorage>();
    storage->addVertex(0, P(1, 2, 0.2));
    storage->addVertex(1, P(3, 4, 5));
    ConstraintVertexPlane3D plane(storage, Plane3D(P(0, 0, 1), P(0, 0, 0)), 0.5);
    EXPECT_EQ(plane.constrainedKeys(), (std::vector<std::uint64_t> {0}));
    EXPECT_TRUE(plane.enforceConstraint());
    EXPECT_EQ(storage->getVertexByKey(0), P(1, 2, 0));
    EXPECT_EQ(storage->getVertexByKey(1), P(3, 4, 5));
    ConstraintVertexPlane3D empty;
    EXPECT_TRUE(empty.enforceConstraint());
}
