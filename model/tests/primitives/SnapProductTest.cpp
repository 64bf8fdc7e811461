// Snapping on the services, shapes and builders that the model library
// installs itself: no stand-in of any kind.

#include "model/builder/MeshBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/ModelSnapServices.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/SnapToSurface.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

// A grid mesh of nx by ny cells of the given step from (x0, y0), two
// triangles a cell wound upwards, its heights from the function.
std::shared_ptr<GeoTriangleMesh> gridMesh(double x0, double y0, double step, int nx, int ny,
    const std::function<Point3<double>(double, double)>& at)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    std::vector<std::vector<std::uint64_t>> keys(std::size_t(nx + 1), std::vector<std::uint64_t>(std::size_t(ny + 1)));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            keys[std::size_t(i)][std::size_t(j)] = mesh->addVertex(at(x0 + i * step, y0 + j * step));
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const auto a = keys[std::size_t(i)][std::size_t(j)];
            const auto b = keys[std::size_t(i + 1)][std::size_t(j)];
            const auto c = keys[std::size_t(i + 1)][std::size_t(j + 1)];
            const auto d = keys[std::size_t(i)][std::size_t(j + 1)];
            mesh->addTriangle(a, b, c);
            mesh->addTriangle(a, c, d);
        }
    }
    return mesh;
}

class SnapOnProduct : public ::testing::Test
{
protected:
    std::shared_ptr<SnapGeo> meshGeo(std::shared_ptr<GeoTriangleMesh> mesh)
    {
        auto builder = builder::MeshBuilder::create(&model);
        builder->start(GeoId());
        builder->setShape(mesh);
        return ModelSnapGeo::wrap(builder->finish_unattached());
    }
    std::shared_ptr<SnapPolylineBuilder> lineBuilder()
    {
        return std::make_shared<ModelSnapPolylineBuilder>(builder::PolylineBuilder::create(&model));
    }
    static std::shared_ptr<SnapPolylines> line(const std::vector<Point3<double>>& points)
    {
        auto lines = std::make_shared<ModelSnapPolylines>(std::make_shared<GeoPolylineCollection>());
        for (const auto& p : points)
            lines->addVertex(p);
        return lines;
    }
    static std::vector<Point3<double>> positions(const SnapPolylines& lines)
    {
        std::vector<Point3<double>> out;
        for (std::size_t p = 0; p < lines.numberPolylines(); ++p)
            for (auto k : lines.polyline(p))
                out.push_back(lines.getVertexByKey(k));
        return out;
    }

    Model model;
};

TEST_F(SnapOnProduct, TheLibraryInstallsServicesThatBuildForTheModel)
{
    const auto installed = SnapServices::instance();
    ASSERT_NE(std::dynamic_pointer_cast<ModelSnapServices>(installed), nullptr);
    // Unbound, the services have no model to build for.
    EXPECT_EQ(installed->createPolylineBuilder(), nullptr);
    const auto bound = SnapServices::instanceFor(&model);
    ASSERT_NE(bound, nullptr);
    auto line = bound->createPolylineBuilder();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->started());
    line->start(GeoId());
    line->insert_vertex(0, 0, 0);
    line->insert_vertex(1, 0, 0);
    const auto geo = line->finish_unattached();
    ASSERT_NE(geo, nullptr);
    EXPECT_EQ(geo->lines()->numberVertices(), 2u);
    // A finished builder starts again from scratch.
    line->start(GeoId());
    EXPECT_EQ(line->numberVertices(), 0u);
}

TEST_F(SnapOnProduct, PolylineDrapedOntoATriangleMeshLiesOnIt)
{
    // z = 0.5 x + 2 over [0, 10] x [0, 10].
    const auto target = gridMesh(0, 0, 2, 5, 5, [](double x, double y) { return Point3<double>(x, y, 0.5 * x + 2); });
    SnapToSurface snap(&model, nullptr);
    auto result = lineBuilder();
    const Point3<double> origin(1, 1, 0);
    const auto input = line({{0, 0, 0}, {3, 2, 0}, {7, 7, 0}});
    ASSERT_TRUE(snap.projectHorizontalLineOntoTargetSurface(std::make_shared<ModelSnapMesh>(target), origin, input, result));
    // The line's own vertices, shifted by the origin, and the points where
    // it crosses the mesh's edges between them, all on the target.
    const auto draped = positions(*result->polylineShape());
    ASSERT_GT(draped.size(), 3u);
    EXPECT_NEAR(draped.front().x(), 1, 1e-9);
    EXPECT_NEAR(draped.back().x(), 8, 1e-9);
    EXPECT_NEAR(draped.back().y(), 8, 1e-9);
    for (const auto& p : draped)
        EXPECT_NEAR(p.z(), 0.5 * p.x() + 2, 1e-9);

    // A plane exactly horizontal takes the same way.
    auto viaPlane = lineBuilder();
    auto horizontal = std::make_shared<Plane3D>(Point3<double>(0, 0, 1), origin);
    ASSERT_TRUE(snap.projectLineOntoSurface(std::make_shared<ModelSnapMesh>(target), input, viaPlane, horizontal, origin));
    EXPECT_EQ(positions(*viaPlane->polylineShape()).size(), draped.size());
}

TEST_F(SnapOnProduct, DrapedLineFollowsTheFoldsOfTheMeshBetweenItsVertices)
{
    // A roof with its ridge along x = 5: a line from eave to eave has to
    // climb over the ridge, not cut through it.
    const auto roof
        = gridMesh(0, 0, 5, 2, 2, [](double x, double y) { return Point3<double>(x, y, 5 - std::fabs(x - 5)); });
    SnapToSurface snap(&model, nullptr);
    auto result = lineBuilder();
    ASSERT_TRUE(snap.projectHorizontalLineOntoTargetSurface(
        std::make_shared<ModelSnapMesh>(roof), Point3<double>(), line({{0, 2, 0}, {10, 2, 0}}), result));
    const auto draped = positions(*result->polylineShape());
    ASSERT_GE(draped.size(), 3u);
    EXPECT_NEAR(draped.front().z(), 0, 1e-9);
    EXPECT_NEAR(draped.back().z(), 0, 1e-9);
    double highest = 0;
    for (std::size_t i = 0; i < draped.size(); ++i) {
        EXPECT_NEAR(draped[i].z(), 5 - std::fabs(draped[i].x() - 5), 1e-9) << i;
        if (i > 0) {
            EXPECT_LT(draped[i - 1].x(), draped[i].x());
        }
        highest = std::max(highest, draped[i].z());
    }
    EXPECT_NEAR(highest, 5, 1e-9);
}

TEST_F(SnapOnProduct, LineOnATargetsAngledPlaneComesBackOntoTheTarget)
{
    // A plane dipping along y, so that its strike is the x axis.
    const auto targetMesh
        = gridMesh(0, 0, 2, 5, 5, [](double x, double y) { return Point3<double>(x, y, 0.5 * y + 2); });
    const auto target = meshGeo(targetMesh);
    SnapToSurface snap(&model, nullptr);
    const auto onTarget = line({{2, 2, 3}, {4, 6, 5}, {8, 8, 6}});
    auto flat = line({});
    Plane3D plane;
    ASSERT_TRUE(snap.getTargetLineOnAngledSurfacePlane(onTarget, target, *flat, plane));
    auto result = lineBuilder();
    ASSERT_TRUE(snap.projectAngledLineOntoTargetSurface(target, flat, result));
    // Every original vertex comes back, with the edge crossings between
    // them, and all lie on the target.
    const auto back = positions(*result->polylineShape());
    for (const auto& p : back)
        EXPECT_NEAR(p.z(), 0.5 * p.y() + 2, 1e-6);
    for (const auto& p : positions(*onTarget)) {
        const bool found = std::any_of(
            back.begin(), back.end(), [&](const Point3<double>& q) { return (p - q).length() < 1e-6; });
        EXPECT_TRUE(found) << p.x() << " " << p.y();
    }
}

TEST_F(SnapOnProduct, ProjectionsThatFindNoSurfaceFailAndLeaveTheResultAlone)
{
    const auto target = gridMesh(0, 0, 1, 2, 2, [](double x, double y) { return Point3<double>(x, y, 0); });
    SnapToSurface snap(&model, nullptr);
    auto result = lineBuilder();
    result->start(GeoId());
    result->insert_vertex(5, 5, 5);
    const auto offMesh = line({{50, 50, 0}, {60, 50, 0}});
    EXPECT_FALSE(snap.projectHorizontalLineOntoTargetSurface(
        std::make_shared<ModelSnapMesh>(target), Point3<double>(), offMesh, result));
    EXPECT_EQ(result->numberVertices(), 1u);
    // Without a plane, and without a model to build for.
    EXPECT_FALSE(snap.projectLineOntoSurface(std::make_shared<ModelSnapMesh>(target), offMesh, result, nullptr, {}));
    SnapToSurface modelless(nullptr, nullptr);
    EXPECT_FALSE(modelless.projectHorizontalLineOntoTargetSurface(
        std::make_shared<ModelSnapMesh>(target), Point3<double>(), line({{0.5, 0.5, 0}}), result));
    EXPECT_EQ(result->numberVertices(), 1u);
}

TEST_F(SnapOnProduct, PolygonOnATargetsAngledPlaneBecomesAPatchOfTheTarget)
{
    // A plane dipping along y; the square is drawn in the plane's own
    // coordinates (strike, up-dip) around the target's centroid.
    const auto targetMesh
        = gridMesh(0, 0, 1, 10, 10, [](double x, double y) { return Point3<double>(x, y, 0.5 * y + 2); });
    SnapToSurface snap(&model, nullptr);
    std::shared_ptr<SnapMeshBuilder> mesh = std::make_shared<ModelSnapMeshBuilder>(builder::MeshBuilder::create(&model));
    auto square = std::make_shared<ModelSnapPolylines>(std::make_shared<GeoPolygon>());
    for (const auto& p : std::vector<Point3<double>>{{-1.5, -1.5, 0}, {1.5, -1.5, 0}, {1.5, 1.5, 0}, {-1.5, 1.5, 0}})
        square->addVertex(p);
    ASSERT_TRUE(snap.projectAngledPolygonOntoTargetSurface(square, meshGeo(targetMesh), mesh));
    const auto patch = ModelSnapMesh::meshOf(*mesh->finish_unattached()->mesh());
    ASSERT_GT(patch->numberMeshTriangles(), 0u);
    // Every vertex lies on the target and the patch covers the square: 3 by
    // 3 in the plane.
    patch->visitVertices([](quint64, quint64, const Point3<double>& p) {
        EXPECT_NEAR(p.z(), 0.5 * p.y() + 2, 1e-6);
        return false;
    });
    EXPECT_NEAR(patch->area(), 9.0, 1e-6);

    // A polygon that crosses itself once draped is refused.
    auto bowTie = std::make_shared<ModelSnapPolylines>(std::make_shared<GeoPolygon>());
    for (const auto& p : std::vector<Point3<double>>{{-1.5, -1.5, 0}, {1.5, 1.5, 0}, {1.5, -1.5, 0}, {-1.5, 1.5, 0}})
        bowTie->addVertex(p);
    std::shared_ptr<SnapMeshBuilder> refused
        = std::make_shared<ModelSnapMeshBuilder>(builder::MeshBuilder::create(&model));
    EXPECT_FALSE(snap.projectAngledPolygonOntoTargetSurface(bowTie, meshGeo(targetMesh), refused));
}

TEST_F(SnapOnProduct, SourceEdgeFacingAWallIsTheEdgeTowardsIt)
{
    // A flat source over [0, 10]² and a wall at x = 15 across its whole width:
    // only the boundary along x = 10 looks at the wall.
    const auto source = gridMesh(0, 0, 2, 5, 5, [](double x, double y) { return Point3<double>(x, y, 0); });
    const auto wall = gridMesh(0, -5, 5, 2, 2, [](double y, double z) { return Point3<double>(15, y - 2.5, z); });
    SnapToSurface snap(&model, nullptr);
    auto edge = lineBuilder();
    edge->start(GeoId());
    ASSERT_TRUE(snap.getSourceEdgeFacingTarget(
        std::make_shared<ModelSnapMesh>(source), {std::make_shared<ModelSnapMesh>(wall)}, edge, {}));
    const auto found = positions(*edge->polylineShape());
    // The boundary ring begins at the corner (10, 10) and the arc walk
    // stops at the tie before it, so that corner is left out.
    ASSERT_EQ(found.size(), 5u);
    for (const auto& p : found)
        EXPECT_DOUBLE_EQ(p.x(), 10.0);

    // A wall behind the source's far side faces nothing of the near edge
    // alone: the facing edge becomes the x = 0 boundary.
    const auto behind = gridMesh(0, -5, 5, 2, 2, [](double y, double z) { return Point3<double>(-5, y - 2.5, z); });
    auto other = lineBuilder();
    other->start(GeoId());
    ASSERT_TRUE(snap.getSourceEdgeFacingTarget(
        std::make_shared<ModelSnapMesh>(source), {std::make_shared<ModelSnapMesh>(behind)}, other, {}));
    for (const auto& p : positions(*other->polylineShape()))
        EXPECT_DOUBLE_EQ(p.x(), 0.0);
}

TEST_F(SnapOnProduct, MeshSnappedOntoATargetItCrossesEndsOnTheTarget)
{
    // The source rises along x and crosses the wall x = 7; the band runs
    // from the facing source edge to the line along which the two meet.
    const auto source
        = gridMesh(0, 0, 2, 5, 5, [](double x, double y) { return Point3<double>(x, y, x - 5); });
    const auto wall = gridMesh(0, -5, 5, 2, 2, [](double y, double z) { return Point3<double>(7, y, z); });
    SnapToSurface snap(&model, nullptr);
    std::shared_ptr<SnapMeshBuilder> surface
        = std::make_shared<ModelSnapMeshBuilder>(builder::MeshBuilder::create(&model));
    auto sourceEdge = lineBuilder();
    auto targetLine = lineBuilder();
    SnapToSurface::TargetLines lines;
    bool stop = false;
    ASSERT_TRUE(snap.createSurfaceFromSourceToTargets(
        meshGeo(source), {meshGeo(wall)}, surface, sourceEdge, targetLine, lines, {}, &stop));
    EXPECT_FALSE(stop);
    ASSERT_EQ(lines.size(), 1u);
    for (const auto& p : positions(*targetLine->polylineShape())) {
        EXPECT_NEAR(p.x(), 7.0, 1e-6);
        EXPECT_NEAR(p.z(), 2.0, 1e-6);
    }
    const auto band = surface->triangleMeshShape();
    ASSERT_NE(band, nullptr);
    EXPECT_GT(band->triangleKeys().size(), 0u);
    bool reachesWall = false;
    for (auto t : band->triangleKeys())
        for (auto k : band->triangle(t).vertex)
            reachesWall = reachesWall || std::fabs(band->getVertexByKey(k).x() - 7.0) < 1e-6;
    EXPECT_TRUE(reachesWall);
}

TEST_F(SnapOnProduct, SnappingThatNeedsTheSourceExtendedFails)
{
    // The wall lies beyond the source: reaching it takes a surface
    // extension, which the product cannot make yet.
    const auto source = gridMesh(0, 0, 2, 3, 3, [](double x, double y) { return Point3<double>(x, y, 0); });
    const auto wall = gridMesh(0, -5, 5, 2, 2, [](double y, double z) { return Point3<double>(15, y, z); });
    SnapToSurface snap(&model, nullptr);
    std::shared_ptr<SnapMeshBuilder> surface
        = std::make_shared<ModelSnapMeshBuilder>(builder::MeshBuilder::create(&model));
    auto sourceEdge = lineBuilder();
    auto targetLine = lineBuilder();
    SnapToSurface::TargetLines lines;
    bool stop = false;
    EXPECT_FALSE(snap.createSurfaceFromSourceToTargets(
        meshGeo(source), {meshGeo(wall)}, surface, sourceEdge, targetLine, lines, {}, &stop));
    EXPECT_TRUE(stop);
}

TEST_F(SnapOnProduct, TwoSurfacesJoinedAcrossTheirSelectedEdges)
{
    const auto left = gridMesh(0, 0, 2, 2, 2, [](double x, double y) { return Point3<double>(x, y, 0); });
    const auto right = gridMesh(10, 0, 2, 2, 2, [](double x, double y) { return Point3<double>(x, y, 1); });
    // The corners of the facing sides: x = 4 on the left, x = 10 on the right.
    SnapToSurface::KeySet leftKeys, rightKeys;
    for (std::uint64_t i = 0; i < left->numberVertices(); ++i) {
        const auto p = left->getVertexByIndex(i);
        if (p.x() == 4 && (p.y() == 0 || p.y() == 4))
            leftKeys.insert(left->getVertexKeyFromIndex(i));
    }
    for (std::uint64_t i = 0; i < right->numberVertices(); ++i) {
        const auto p = right->getVertexByIndex(i);
        if (p.x() == 10 && (p.y() == 0 || p.y() == 4))
            rightKeys.insert(right->getVertexKeyFromIndex(i));
    }
    ASSERT_EQ(leftKeys.size(), 2);
    ASSERT_EQ(rightKeys.size(), 2);
    SnapToSurface snap(&model, nullptr);
    std::shared_ptr<SnapMeshBuilder> joined;
    ASSERT_TRUE(snap.joinSurfacesWithVertexSelections(meshGeo(left), leftKeys, meshGeo(right), rightKeys, joined));
    ASSERT_NE(joined, nullptr);
    const auto mesh = joined->triangleMeshShape();
    // 8 + 8 triangles of the two surfaces and 4 of the band between them;
    // the band's vertices are the surfaces' own.
    EXPECT_EQ(mesh->triangleKeys().size(), 20u);
    EXPECT_EQ(mesh->numberVertices(), 18u);

    // A single selected key spans no arc.
    SnapToSurface::KeySet one;
    one.insert(*leftKeys.begin());
    std::shared_ptr<SnapMeshBuilder> none;
    EXPECT_FALSE(snap.joinSurfacesWithVertexSelections(meshGeo(left), one, meshGeo(right), rightKeys, none));
}

} // namespace
