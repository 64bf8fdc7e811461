#include "model/algorithms/PolygonSurfacePatch.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/tests/meshes/MeshFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

namespace {

// The inclined plane z = x + y over [0, 4]², unit cells.
std::shared_ptr<GeoTriangleMesh> ramp()
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    meshfixtures::addGrid(*mesh, 4, 4, 0.0, 0.0);
    for (std::uint64_t i = 0; i < mesh->numberVertices(); ++i) {
        const P p = mesh->getVertexByIndex(i);
        mesh->setVertexZByIndex(i, p.x() + p.y());
    }
    return mesh;
}

std::shared_ptr<GeoPolylineCollection> line(std::initializer_list<std::initializer_list<P>> polylines)
{
    auto lines = std::make_shared<GeoPolylineCollection>();
    int i = 0;
    for (const auto& points : polylines) {
        for (const P& p : points)
            lines->addVertexEnd(p, i);
        ++i;
    }
    return lines;
}

std::vector<P> pointsOf(const GeoPolylineCollection& lines, int polyline)
{
    std::vector<P> points;
    for (std::uint64_t key : lines.polylineKeys(polyline))
        points.push_back(lines.getVertexByKey(key));
    return points;
}

void expectOnRamp(const std::vector<P>& points)
{
    for (const P& p : points)
        EXPECT_NEAR(p.z(), p.x() + p.y(), 1e-9);
}

} // namespace

TEST(SurfaceSlicingTest, TracesWithoutTwoVerticesSliceToNothing)
{
    const auto mesh = ramp();
    EXPECT_FALSE(mesh->sliceSurfaceWithTrace(nullptr, false, false));
    EXPECT_FALSE(mesh->sliceSurfaceWithTrace(std::make_shared<GeoPolylineCollection>(), false, false));
    EXPECT_FALSE(mesh->sliceSurfaceWithTrace(line({{P(1, 1, 0)}}), false, false));
    EXPECT_FALSE(mesh->projectLine(line({{P(1, 1, 0)}}), P(0, 0, -1), true));
    // A trace beside the surface cuts nothing.
    EXPECT_FALSE(mesh->sliceSurfaceWithTrace(line({{P(10, 10, 0), P(12, 11, 0)}}), false, false));
}

TEST(SurfaceSlicingTest, AStraightTraceCutsAlongItsWallAndTrimsToItsEnds)
{
    const auto mesh = ramp();
    const auto trace = line({{P(1.5, 1, 0), P(1.5, 3, 0)}});

    const auto whole = mesh->sliceSurfaceWithTrace(trace, false, false);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->numberPolylines(), 1);
    auto points = pointsOf(*whole, 0);
    expectOnRamp(points);
    double lo = 1e9, hi = -1e9;
    for (const P& p : points) {
        EXPECT_NEAR(p.x(), 1.5, 1e-9);
        lo = std::min(lo, p.y());
        hi = std::max(hi, p.y());
    }
    EXPECT_NEAR(lo, 0.0, 1e-9);
    EXPECT_NEAR(hi, 4.0, 1e-9);

    const auto trimmed = mesh->sliceSurfaceWithTrace(trace, true, false);
    ASSERT_TRUE(trimmed);
    lo = 1e9, hi = -1e9;
    for (const P& p : pointsOf(*trimmed, 0)) {
        lo = std::min(lo, p.y());
        hi = std::max(hi, p.y());
    }
    EXPECT_NEAR(lo, 1.0, 1e-6);
    EXPECT_NEAR(hi, 3.0, 1e-6);
}

TEST(SurfaceSlicingTest, ADogLegTraceIsCutLegByLegIntoOneLine)
{
    const auto mesh = ramp();
    auto trace = line({{P(0.5, 0.5, 0), P(3.5, 0.5, 0), P(3.5, 3.5, 0)}});
    trace->setDogLeg(true);
    const auto slice = mesh->sliceSurfaceWithTrace(trace, false, true);
    ASSERT_TRUE(slice);
    ASSERT_EQ(slice->numberPolylines(), 1);
    const auto points = pointsOf(*slice, 0);
    expectOnRamp(points);
    for (const P& p : points) {
        const bool firstLeg = std::fabs(p.y() - 0.5) < 1e-9 && p.x() >= 0.5 - 1e-9 && p.x() <= 3.5 + 1e-9;
        const bool secondLeg = std::fabs(p.x() - 3.5) < 1e-9 && p.y() >= 0.5 - 1e-9 && p.y() <= 3.5 + 1e-9;
        EXPECT_TRUE(firstLeg || secondLeg) << p.x() << " " << p.y();
    }
    // The two legs meet: the line runs from one end of the trace to the other.
    const P a = points.front();
    const P b = points.back();
    const double ends = std::min((a - P(0.5, 0.5, 1)).length() + (b - P(3.5, 3.5, 7)).length(),
        (b - P(0.5, 0.5, 1)).length() + (a - P(3.5, 3.5, 7)).length());
    EXPECT_NEAR(ends, 0.0, 1e-6);
}

TEST(SurfaceSlicingTest, SeveralPolylinesKeepTheirNumbering)
{
    const auto mesh = ramp();
    const auto lines = line({{P(1.5, 1, 0), P(1.5, 3, 0)}, {P(10, 10, 0), P(12, 10, 0)}, {P(1, 2.5, 0), P(3, 2.5, 0)}});
    const auto slices = mesh->sliceSurfaceWithPolylineCollection(lines, P(0, 0, -1), true, false);
    ASSERT_TRUE(slices);
    ASSERT_EQ(slices->numberPolylines(), 3);
    EXPECT_GT(slices->getPolylineSize(0), 1u);
    EXPECT_EQ(slices->getPolylineSize(1), 0u);
    EXPECT_GT(slices->getPolylineSize(2), 1u);
    for (const P& p : pointsOf(*slices, 2))
        EXPECT_NEAR(p.y(), 2.5, 1e-9);
}

TEST(SurfaceSlicingTest, AProjectedLineRunsTheWayItWasDrawn)
{
    const auto mesh = ramp();
    for (const bool eastward : {true, false}) {
        const P east(3.5, 2, 20);
        const P west(0.5, 2, 20);
        const auto drawn = eastward ? line({{west, east}}) : line({{east, west}});
        const auto projected = mesh->projectLine(drawn, P(0, 0, -1), true);
        ASSERT_TRUE(projected);
        const auto points = pointsOf(*projected, 0);
        expectOnRamp(points);
        ASSERT_GE(points.size(), 2u);
        EXPECT_NEAR(points.front().x(), eastward ? 0.5 : 3.5, 1e-6);
        EXPECT_NEAR(points.back().x(), eastward ? 3.5 : 0.5, 1e-6);
    }
}

TEST(SurfaceSlicingTest, APolygonPatchFollowsTheSurfaceInsideItsDrapedOutline)
{
    const auto mesh = ramp();
    GeoPolygon square;
    for (const P& p : {P(0.5, 0.5, 9), P(2.5, 0.5, 9), P(2.5, 2.5, 9), P(0.5, 2.5, 9)})
        square.addVertexEnd(p, 0);
    const auto patch = algorithms::polygonPatchOnSurfaces(square, {mesh}, nullptr);
    ASSERT_TRUE(patch);
    // The four mesh vertices inside are kept as they are, and every vertex
    // lies on the ramp.
    int inner = 0;
    patch->visitVertices([&](quint64, quint64, const P& p) {
        EXPECT_NEAR(p.z(), p.x() + p.y(), 1e-9);
        if (std::fmod(p.x(), 1.0) == 0.0 && std::fmod(p.y(), 1.0) == 0.0)
            ++inner;
        return false;
    });
    EXPECT_EQ(inner, 4);
    // The plan area is the square's.
    double planArea = 0;
    for (auto t = patch->beginTriangles(); t != patch->endTriangles(); ++t) {
        const P a = patch->getVertexByKey(t->second.mV0);
        const P b = patch->getVertexByKey(t->second.mV1);
        const P c = patch->getVertexByKey(t->second.mV2);
        planArea += 0.5 * std::fabs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y()));
    }
    EXPECT_NEAR(planArea, 4.0, 1e-9);

    // Beside the surface: nothing is covered, but nothing failed either.
    GeoPolygon away;
    for (const P& p : {P(10, 10, 0), P(12, 10, 0), P(12, 12, 0)})
        away.addVertexEnd(p, 0);
    const auto none = algorithms::polygonPatchOnSurfaces(away, {mesh}, nullptr);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->numberMeshTriangles(), 0u);
}
