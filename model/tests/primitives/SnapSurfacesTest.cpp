// Surfaces between a source edge and target lines, and joining two surfaces.
#include "model/geo/geo_shapes/SnapToSurface.h"
#include "model/tests/primitives/SnapFakes.h"

#include <gtest/gtest.h>

using namespace snaptest;

namespace {
double flat(double, double)
{
    return 0.0;
}

struct Scene
{
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    // The source: a plate over [0, 4] x [0, 4] at z = 0; the target: a wall at x = 6.
    std::shared_ptr<FakeGeo> source = std::make_shared<FakeGeo>(1, FakeMesh::grid(0, 0, 2, 2, 2, flat));
    std::shared_ptr<FakeGeo> target = std::make_shared<FakeGeo>(2,
        std::make_shared<FakeMesh>(
            std::vector<Point3<double>> {{6, -2, -2}, {6, 6, -2}, {6, 6, 2}, {6, -2, 2}},
            std::vector<std::array<int, 3>> {{0, 1, 2}, {0, 2, 3}}));
    std::shared_ptr<SnapMeshBuilder> surface = std::make_shared<FakeMeshBuilder>();
    std::shared_ptr<SnapPolylineBuilder> sourceEdge = std::make_shared<FakePolylineBuilder>();
    std::shared_ptr<SnapPolylineBuilder> targetLine = std::make_shared<FakePolylineBuilder>();
    SnapToSurface::TargetLines lines;

    Scene()
    {
        // The source box already holds the target, so no extension is needed.
        source->fixedBox = BoundingBox<double>(Point3<double>(-10, -10, -10), Point3<double>(10, 10, 10));
        services->intersection = [](const SnapMesh&, const SnapMesh&) {
            return lineBuilder({{6, 0, 0}, {6, 2, 0}, {6, 4, 0}});
        };
    }
};
} // namespace

TEST(SnapSurfaces, SourceWithoutMeshFailsAndSetsTheStopFlag)
{
    Scene scene;
    FakeProgress progress;
    SnapToSurface snap(nullptr, &progress, scene.services);
    auto lines = std::make_shared<FakeGeo>(5, nullptr, std::make_shared<FakeLines>());
    bool stop = false;
    EXPECT_FALSE(snap.createSurfaceFromSourceToTargets(
        lines, {scene.target}, scene.surface, scene.sourceEdge, scene.targetLine, scene.lines, {}, &stop));
    EXPECT_TRUE(stop);
    EXPECT_EQ(progress.finished, 1);
    EXPECT_EQ(snap.getUpdatedSource(), nullptr);

    SnapToSurface empty(nullptr, nullptr, scene.services);
    bool stop2 = false;
    EXPECT_FALSE(empty.createSurfaceFromSourceToTargets(
        scene.source, {}, scene.surface, scene.sourceEdge, scene.targetLine, scene.lines, {}, &stop2));
    EXPECT_TRUE(stop2);
}

TEST(SnapSurfaces, SetStopFlagComputesNothing)
{
    Scene scene;
    SnapToSurface snap(nullptr, nullptr, scene.services);
    bool stop = true;
    EXPECT_FALSE(snap.createSurfaceFromSourceToTargets(scene.source, {scene.target}, scene.surface,
        scene.sourceEdge, scene.targetLine, scene.lines, {}, &stop));
    EXPECT_EQ(scene.services->calls, 0);
}

TEST(SnapSurfaces, UncutSourceIsJoinedDirectlyToTheTargetLine)
{
    Scene scene;
    SnapToSurface snap(nullptr, nullptr, scene.services);
    bool stop = false;
    ASSERT_TRUE(snap.createSurfaceFromSourceToTargets(scene.source, {scene.target}, scene.surface,
        scene.sourceEdge, scene.targetLine, scene.lines, {}, &stop));
    EXPECT_FALSE(stop);
    EXPECT_FALSE(snap.sourceTrimmed());
    EXPECT_EQ(snap.getUpdatedSource(), scene.source);
    EXPECT_TRUE(scene.services->extensionBoxes.empty()); // the source box holds the target
    ASSERT_EQ(scene.lines.size(), 1u);
    EXPECT_TRUE(scene.lines.count(GeoId::build(2)));
    // The facing edge x = 4 and the combined target line x = 6.
    EXPECT_EQ(scene.sourceEdge->numberVertices(), 3u);
    EXPECT_EQ(scene.targetLine->numberVertices(), 3u);
    auto built = std::static_pointer_cast<FakeMeshBuilder>(scene.surface);
    ASSERT_EQ(built->madeFrom.size(), 2u);
    EXPECT_EQ(built->madeFrom[0], scene.sourceEdge->polylineShape()); // source edge first
    EXPECT_EQ(scene.services->uniqueFlags, std::vector<bool> {false});
    EXPECT_EQ(built->numberVertices(), 6u);
}

TEST(SnapSurfaces, SourceIsExtendedWhenTheTargetsLieOutsideItsBox)
{
    Scene scene;
    scene.source->fixedBox = BoundingBox<double>();
    scene.services->modelBox = BoundingBox<double>(Point3<double>(-50, -50, -50), Point3<double>(50, 50, 50));
    int attempts = 0;
    scene.services->extension = [&attempts](const BoundingBox<double>&) -> std::shared_ptr<SnapMeshBuilder> {
        if (++attempts == 1)
            return nullptr; // the union box fails; the model box is tried next
        return std::make_shared<FakeMeshBuilder>(FakeMesh::grid(0, 0, 2, 5, 2, flat));
    };
    SnapToSurface snap(nullptr, nullptr, scene.services);
    bool stop = false;
    ASSERT_TRUE(snap.createSurfaceFromSourceToTargets(scene.source, {scene.target}, scene.surface,
        scene.sourceEdge, scene.targetLine, scene.lines, {}, &stop));
    ASSERT_EQ(scene.services->extensionBoxes.size(), 2u);
    EXPECT_EQ(scene.services->extensionBoxes[0].max.x(), 6.0);
    EXPECT_EQ(scene.services->extensionBoxes[1], scene.services->modelBox);
}

TEST(SnapSurfaces, TrimmingKeepsTheFirstLargestPiece)
{
    Scene scene;
    auto cutLine = lineBuilder({{2, 0, 0}, {2, 4, 0}});
    auto first40 = stripBuilder(40);
    scene.services->cuts.push_back({cutLine, {stripBuilder(10), first40, stripBuilder(40)}});
    SnapToSurface snap(nullptr, nullptr, scene.services);
    bool stop = false;
    snap.createSurfaceFromSourceToTargets(scene.source, {scene.target}, scene.surface, scene.sourceEdge,
        scene.targetLine, scene.lines, {}, &stop);
    EXPECT_TRUE(snap.sourceTrimmed());
    ASSERT_NE(snap.getUpdatedSource(), nullptr);
    EXPECT_EQ(snap.getUpdatedSource()->mesh(), first40->triangleMeshShape());
}

TEST(SnapSurfaces, TargetLineKeepsOnlyItsLongestPolyline)
{
    Scene scene;
    scene.services->intersection = [](const SnapMesh&, const SnapMesh&) {
        auto b = lineBuilder({{0, 0, 0}, {1, 0, 0}});
        auto shape = b->polylineShape();
        shape->addPolyline();
        for (double x : {5.0, 6.0, 7.0})
            shape->addVertexEnd(Point3<double>(x, 0, 0));
        shape->addPolyline();
        shape->addVertexEnd(Point3<double>(20, 0, 0));
        shape->addVertexEnd(Point3<double>(21, 0, 0));
        return b;
    };
    SnapToSurface snap(nullptr, nullptr, scene.services);
    std::shared_ptr<SnapPolylineBuilder> line;
    ASSERT_TRUE(snap.createTargetLine(scene.source, scene.target->mesh(), line));
    ASSERT_EQ(line->polylineShape()->numberPolylines(), 1u);
    EXPECT_EQ(line->numberVertices(), 3u);
    EXPECT_EQ(std::static_pointer_cast<FakeLines>(line->polylineShape())->positions().front().x(), 5.0);

    scene.services->intersection = [](const SnapMesh&, const SnapMesh&) { return nullptr; };
    EXPECT_FALSE(snap.createTargetLine(scene.source, scene.target->mesh(), line));
}

TEST(SnapSurfaces, CutSourceLeavesOutSharedStretches)
{
    Scene scene;
    // The target cut the source along x = 2..3 on y = 0.
    scene.services->cuts.push_back({lineBuilder({{2, 0, 0}, {3, 0, 0}}), {stripBuilder(4)}});
    SnapToSurface snap(nullptr, nullptr, scene.services);
    ASSERT_TRUE(snap.createSurfaceFromSourceToTargets(scene.source, {scene.target}, scene.surface,
        scene.sourceEdge, scene.targetLine, scene.lines, {}, nullptr));
    EXPECT_TRUE(snap.sourceTrimmed());

    // Three stretches between two shared segments, each a mesh: merged.
    auto source = std::make_shared<FakeLines>(std::vector<Point3<double>> {{0, 0, 0}, {1, 0, 0}, {2.5, 0, 0},
        {4, 0, 0}, {5, 0, 0}, {5.5, 0, 0}, {6.5, 0, 0}, {8, 0, 0}, {9, 0, 0}});
    auto target = std::make_shared<FakeLines>(*source);
    std::shared_ptr<SnapMeshBuilder> surface = std::make_shared<FakeMeshBuilder>();
    SnapToSurface twoCuts(nullptr, nullptr, scene.services);
    scene.services->cuts.push_back({lineBuilder({{2, 0, 0}, {3, 0, 0}}), {stripBuilder(1)}});
    scene.services->cuts.push_back({lineBuilder({{6, 0, 0}, {7, 0, 0}}), {stripBuilder(1)}});
    auto other = std::make_shared<FakeGeo>(3, scene.target->mesh());
    twoCuts.createSurfaceFromSourceToTargets(scene.source, {scene.target, other}, surface, scene.sourceEdge,
        scene.targetLine, scene.lines, {}, nullptr);
    const int mergesBefore = scene.services->merges;
    ASSERT_TRUE(twoCuts.createSurfaceFromEdgeToEdge(surface, source, target));
    EXPECT_EQ(scene.services->merges, mergesBefore + 1);
    EXPECT_EQ(std::static_pointer_cast<FakeMeshBuilder>(surface)->mergedFrom.size(), 3u);

    // No pair of sections left: the surface is restarted empty, and that succeeds.
    auto inside = std::make_shared<FakeLines>(std::vector<Point3<double>> {{2, 0, 0}, {3, 0, 0}});
    ASSERT_TRUE(twoCuts.createSurfaceFromEdgeToEdge(surface, inside, inside));
    EXPECT_EQ(surface->numberVertices(), 0u);
}

TEST(SnapSurfaces, JoiningTwoSurfacesAlongSelectedArcs)
{
    auto services = std::make_shared<FakeServices>();
    auto firstMesh = FakeMesh::grid(0, 0, 1, 2, 2, flat);
    auto secondMesh = FakeMesh::grid(5, 0, 1, 2, 2, flat);
    auto first = std::make_shared<FakeGeo>(1, firstMesh);
    auto second = std::make_shared<FakeGeo>(2, secondMesh);
    const auto ring1 = firstMesh->boundaryRings().front();
    const auto ring2 = secondMesh->boundaryRings().front();
    SnapToSurface snap(nullptr, nullptr, services);
    std::shared_ptr<SnapMeshBuilder> result;
    ASSERT_TRUE(snap.joinSurfacesWithVertexSelections(
        first, {ring1[2], ring1[4]}, second, {ring2[6], ring2[0]}, result));
    auto merged = std::static_pointer_cast<FakeMeshBuilder>(result);
    ASSERT_EQ(merged->mergedFrom.size(), 3u);
    EXPECT_EQ(merged->mergedFrom[0], first);
    EXPECT_EQ(merged->mergedFrom[2], second);
    EXPECT_EQ(std::static_pointer_cast<FakeMesh>(merged->triangleMeshShape())->fixCalls, 1);

    // A selection naming a single boundary vertex cannot give an arc.
    std::shared_ptr<SnapMeshBuilder> none;
    EXPECT_FALSE(
        snap.joinSurfacesWithVertexSelections(first, {ring1[2]}, second, {ring2[6], ring2[0]}, none));
}

TEST(SnapSurfaces, WithoutServicesNothingIsSnapped)
{
    Scene scene;
    SnapToSurface snap(nullptr, nullptr, nullptr);
    bool stop = false;
    EXPECT_FALSE(snap.createSurfaceFromSourceToTargets(scene.source, {scene.target}, scene.surface,
        scene.sourceEdge, scene.targetLine, scene.lines, {}, &stop));
    EXPECT_TRUE(stop);
}
