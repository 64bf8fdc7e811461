// Source edges of the snapping: whole boundaries, arcs spanning selected
// vertices and the edge that faces the targets.
#include "model/geo/geo_shapes/SnapToSurface.h"
#include "model/tests/primitives/SnapFakes.h"

#include <gtest/gtest.h>

using namespace snaptest;

namespace {
double flat(double, double)
{
    return 0.0;
}

std::shared_ptr<SnapPolylineBuilder> startedBuilder()
{
    auto b = std::make_shared<FakePolylineBuilder>();
    b->start(GeoId::null());
    return b;
}

std::vector<Point3<double>> builtPoints(const std::shared_ptr<SnapPolylineBuilder>& b, std::size_t line = 0)
{
    return std::static_pointer_cast<FakeLines>(b->polylineShape())->positions(line);
}

// A vertical wall x = x0 over y and z in [-2, 6] by [-2, 2].
std::shared_ptr<FakeMesh> wall(double x0)
{
    return std::make_shared<FakeMesh>(
        std::vector<Point3<double>> {{x0, -2, -2}, {x0, 6, -2}, {x0, 6, 2}, {x0, -2, 2}},
        std::vector<std::array<int, 3>> {{0, 1, 2}, {0, 2, 3}});
}
} // namespace

TEST(SnapSourceEdges, WholeEdgeWithAndWithoutHoles)
{
    const auto mesh = FakeMesh::grid(0, 0, 1, 5, 5, flat, {{1, 1}, {3, 3}});
    std::shared_ptr<SnapPolylineBuilder> builder = std::make_shared<FakePolylineBuilder>();
    ASSERT_TRUE(SnapToSurface::addWholeSurfaceEdgeToBuilder(mesh, builder, false));
    EXPECT_TRUE(builder->started());
    EXPECT_EQ(builder->polylineShape()->numberPolylines(), 1u);
    EXPECT_EQ(builder->numberVertices(), 20u);

    std::shared_ptr<SnapPolylineBuilder> withHoles = std::make_shared<FakePolylineBuilder>();
    ASSERT_TRUE(SnapToSurface::addWholeSurfaceEdgeToBuilder(mesh, withHoles, true));
    ASSERT_EQ(withHoles->polylineShape()->numberPolylines(), 3u);
    EXPECT_EQ(withHoles->polylineShape()->polyline(0).size(), 20u); // the outer boundary first
    EXPECT_EQ(withHoles->polylineShape()->polyline(1).size(), 4u);

    std::shared_ptr<SnapPolylineBuilder> none;
    EXPECT_FALSE(SnapToSurface::addWholeSurfaceEdgeToBuilder(mesh, none, false));
    EXPECT_FALSE(SnapToSurface::addWholeSurfaceEdgeToBuilder(nullptr, builder, false));
}

TEST(SnapSourceEdges, ArcUsesTheShorterWayRoundAndTheOuterOneOnTies)
{
    const auto mesh = FakeMesh::grid(0, 0, 1, 5, 5, flat);
    const auto ring = mesh->boundaryRings().front();
    ASSERT_EQ(ring.size(), 20u);

    auto shortArc = startedBuilder();
    ASSERT_TRUE(SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(mesh, {ring[3], ring[8]}, shortArc));
    EXPECT_EQ(shortArc->numberVertices(), 6u);
    EXPECT_EQ(builtPoints(shortArc).front(), mesh->getVertexByKey(ring[3]));

    auto tie = startedBuilder();
    ASSERT_TRUE(SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(mesh, {ring[0], ring[10]}, tie));
    const auto points = builtPoints(tie);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front(), mesh->getVertexByKey(ring[10])); // from the later end round to the earlier
    EXPECT_EQ(points.back(), mesh->getVertexByKey(ring[0]));
}

TEST(SnapSourceEdges, ArcOfThreeKeysRunsThroughTheClosingVertex)
{
    // k1, k2, k3 at ring positions 1, 3 and 15: the stretch from k2 to k3 is
    // longer than the rest of the ring after k3, so the arc runs from k3
    // through the ring's closing vertex and k1 to k2.
    const auto mesh = FakeMesh::grid(0, 0, 1, 5, 5, flat);
    const auto ring = mesh->boundaryRings().front();
    auto builder = startedBuilder();
    ASSERT_TRUE(
        SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(mesh, {ring[1], ring[3], ring[15]}, builder));
    const auto points = builtPoints(builder);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points.front(), mesh->getVertexByKey(ring[15]));
    EXPECT_EQ(points[5], mesh->getVertexByKey(ring[0]));
    EXPECT_EQ(points.back(), mesh->getVertexByKey(ring[3]));

    // Keys all between the first and the last selected key: the inner arc.
    auto inner = startedBuilder();
    ASSERT_TRUE(
        SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(mesh, {ring[2], ring[4], ring[6]}, inner));
    EXPECT_EQ(inner->numberVertices(), 5u);
}

TEST(SnapSourceEdges, ArcInsertsARepeatedClosingKeyOnce)
{
    auto mesh = FakeMesh::grid(0, 0, 1, 5, 5, flat);
    mesh->repeatFirstKey = true;
    const auto ring = mesh->boundaryRings().front();
    ASSERT_EQ(ring.size(), 21u);
    auto builder = startedBuilder();
    ASSERT_TRUE(SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(mesh, {ring[3], ring[17]}, builder));
    EXPECT_EQ(builder->numberVertices(), 7u); // 17, 18, 19, 0, 1, 2, 3
}

TEST(SnapSourceEdges, ArcNeedsTwoKeysOnTheRing)
{
    const auto mesh = FakeMesh::grid(0, 0, 1, 5, 5, flat);
    const auto ring = mesh->boundaryRings().front();
    auto builder = startedBuilder();
    EXPECT_FALSE(SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(mesh, {ring[4]}, builder));
    EXPECT_EQ(builder->numberVertices(), 0u);
    EXPECT_EQ(builder->polylineShape()->numberPolylines(), 0u); // untouched
    EXPECT_FALSE(SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(mesh, {}, builder));
    // The interior vertex (2, 2) is no boundary vertex.
    EXPECT_FALSE(SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(mesh, {ring[4], 15}, builder));
}

TEST(SnapSourceEdges, FacingEdgeLooksTowardsTheTarget)
{
    const auto plate = FakeMesh::grid(0, 0, 2, 2, 2, flat); // x and y in [0, 4]
    SnapToSurface snap(nullptr, nullptr, std::make_shared<FakeServices>());
    auto builder = startedBuilder();
    ASSERT_TRUE(snap.getSourceEdgeFacingTarget(plate, {wall(6.0)}, builder, {}));
    const auto points = builtPoints(builder);
    ASSERT_EQ(points.size(), 3u);
    for (const auto& p : points)
        EXPECT_EQ(p.x(), 4.0);

    auto behind = startedBuilder();
    // The edge x = 0 spans the boundary ring's first vertex (0, 0).
    ASSERT_TRUE(snap.getSourceEdgeFacingTarget(plate, {wall(-6.0)}, behind, {}));
    ASSERT_EQ(builtPoints(behind).size(), 3u);
    for (const auto& p : builtPoints(behind))
        EXPECT_EQ(p.x(), 0.0);
}

TEST(SnapSourceEdges, TargetBehindOrOnlyTouchingFacesNoEdge)
{
    // A plate standing in the plane z = 1 above the source, parallel to it:
    // its image touches no edge's front along a stretch.
    const auto plate = FakeMesh::grid(0, 0, 2, 2, 2, flat);
    SnapToSurface snap(nullptr, nullptr, std::make_shared<FakeServices>());
    const auto far
        = std::make_shared<FakeMesh>(std::vector<Point3<double>> {{20, 20, 0}, {21, 20, 0}, {20, 21, 0}},
            std::vector<std::array<int, 3>> {{0, 1, 2}});
    auto builder = startedBuilder();
    EXPECT_FALSE(snap.getSourceEdgeFacingTarget(plate, {far}, builder, {}));
    // A triangle key set naming no boundary triangle finds nothing.
    auto limited = startedBuilder();
    EXPECT_FALSE(snap.getSourceEdgeFacingTarget(plate, {wall(6.0)}, limited, {12345}));
}

TEST(SnapSourceEdges, CancelledWalkBuildsFromWhatWasFound)
{
    const auto plate = FakeMesh::grid(0, 0, 2, 2, 2, flat);
    FakeProgress progress;
    progress.cancelled = true;
    SnapToSurface snap(nullptr, &progress, std::make_shared<FakeServices>());
    auto builder = startedBuilder();
    EXPECT_FALSE(snap.getSourceEdgeFacingTarget(plate, {wall(6.0)}, builder, {}));
    EXPECT_EQ(progress.captions.at(0), "Calculating Source Line");
}

TEST(SnapSourceEdges, EdgeFacesATargetOnlyAlongAStretch)
{
    // One source triangle; its edge from (0, 0, 0) to (2, 0, 0) looks
    // towards -y. A target triangle in front of it whose image only touches
    // the edge's image at the point of (2, 0, 0) does not count; one that
    // covers part of the edge does.
    const auto source
        = std::make_shared<FakeMesh>(std::vector<Point3<double>> {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}},
            std::vector<std::array<int, 3>> {{0, 1, 2}});
    SnapToSurface snap(nullptr, nullptr, std::make_shared<FakeServices>());
    const auto touching
        = std::make_shared<FakeMesh>(std::vector<Point3<double>> {{2, -1, 0}, {3, -1, 1}, {3, -1, -1}},
            std::vector<std::array<int, 3>> {{0, 1, 2}});
    auto builder = startedBuilder();
    EXPECT_FALSE(snap.getSourceEdgeFacingTarget(source, {touching}, builder, {}));

    const auto covering
        = std::make_shared<FakeMesh>(std::vector<Point3<double>> {{0.5, -1, -1}, {1.5, -1, -1}, {1, -1, 1}},
            std::vector<std::array<int, 3>> {{0, 1, 2}});
    auto facing = startedBuilder();
    ASSERT_TRUE(snap.getSourceEdgeFacingTarget(source, {touching, covering}, facing, {}));
    const auto points = builtPoints(facing);
    ASSERT_EQ(points.size(), 2u);
    for (const auto& p : points)
        EXPECT_EQ(p.y(), 0.0);

    // A target in front of the edge but well below it: its image misses the
    // edge's image, and no other edge has it in front.
    const auto behind
        = std::make_shared<FakeMesh>(std::vector<Point3<double>> {{0.5, -1, -5}, {1.5, -1, -5}, {1, -1, -4}},
            std::vector<std::array<int, 3>> {{0, 1, 2}});
    auto none = startedBuilder();
    EXPECT_FALSE(snap.getSourceEdgeFacingTarget(source, {behind}, none, {}));
    EXPECT_EQ(none->numberVertices(), 0u);
}
