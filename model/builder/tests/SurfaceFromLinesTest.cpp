// Lines turned into one triangulated surface, in map view or, for steep
// sets, in their own plane.
#include "model/builder/MeshBuilder.h"
#include "model/builder/PolylinesToSurfaceBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;
using namespace nquarex::model::geo::geo_shapes;

class SurfaceFromLines : public ::testing::Test
{
protected:
    builder_test::OpenModel open;
    Model& model = open.model();

    // Three lines of five vertices; wall: all in the plane x = 7, else a
    // gently dipping horizon.
    static void threeLines(PolylinesToSurfaceBuilder& builder, bool wall)
    {
        for (int line = 0; line < 3; ++line) {
            builder.new_line();
            for (int n = 0; n < 5; ++n) {
                const double along = 10.0 * n + 3.0 * line;
                const double across = 20.0 * line;
                if (wall)
                    builder.insert_vertex(7.0, along, -across);
                else
                    builder.insert_vertex(along, across, -0.1 * across);
            }
        }
    }

    // The lines (index / 5) of each triangle's corners.
    static std::vector<std::set<std::uint64_t>> cornerLines(const GeoTriangleMesh& mesh)
    {
        std::vector<std::set<std::uint64_t>> lines;
        for (auto it = mesh.beginTriangleKeys(); it != mesh.endTriangleKeys(); ++it) {
            const auto& t = mesh.keyTriangle(it->first);
            lines.push_back({mesh.getVertexIndexFromKey(t.mV0) / 5, mesh.getVertexIndexFromKey(t.mV1) / 5,
                mesh.getVertexIndexFromKey(t.mV2) / 5});
        }
        return lines;
    }
};

TEST_F(SurfaceFromLines, ATriangulatedSurfaceReachesTheModelUnderTheStartedIdentifier)
{
    auto builder = PolylinesToSurfaceBuilder::create(open.id());
    builder->constrain_to_lines();
    const GeoId id = builder->start(GeoId());
    EXPECT_FALSE(id.isNull());
    builder->setName("Fault A", true);
    threeLines(*builder, false);
    EXPECT_EQ(builder->lineStarts(), (std::vector<int> {0, 5, 10}));
    const GeoId done = builder->finish();
    EXPECT_EQ(done, id);
    auto geo = model.findGeo(id);
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->name(), "Fault A");
    EXPECT_EQ(geo->geoType(), Geo::eTypeMeshSurface);
    auto mesh = geo->typedShape<GeoTriangleMesh>();
    EXPECT_EQ(mesh->numberVertices(), 15u);
    // 15 points, 12 of them on the outline (the outer lines whole, the
    // middle line's ends on the slanted sides): 2 * 15 - 12 - 2 triangles.
    EXPECT_EQ(mesh->numberMeshTriangles(), 16u);
}

TEST_F(SurfaceFromLines, OnlyFacesBetweenLinesLeaveOutTrianglesOfOneLine)
{
    for (bool wall : {false, true}) {
        auto builder = PolylinesToSurfaceBuilder::create(open.id());
        builder->include_only_faces_between_lines();
        builder->start(GeoId());
        threeLines(*builder, wall);
        auto geo = builder->finish_unattached();
        ASSERT_TRUE(geo) << wall;
        auto mesh = geo->typedShape<GeoTriangleMesh>();
        // A wall seen from above is a line: only a triangulation in its own
        // plane gives it triangles.
        EXPECT_GT(mesh->numberMeshTriangles(), 10u) << wall;
        for (const auto& lines : cornerLines(*mesh))
            EXPECT_GT(lines.size(), 1u) << wall;
        EXPECT_EQ(mesh->getVertexByIndex(0).x(), wall ? 7.0 : 0.0) << "points go back to model coordinates";
    }
    EXPECT_EQ(model.size(), 0u);
}

TEST_F(SurfaceFromLines, TwoVerticesGiveNoSurface)
{
    auto builder = PolylinesToSurfaceBuilder::create(open.id());
    builder->start(GeoId());
    builder->new_line();
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(1, 1, 1);
    EXPECT_TRUE(builder->finish().isNull());
    EXPECT_EQ(model.size(), 0u);
    // The builder serves the next surface.
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(1, 0, 0);
    builder->insert_vertex(0, 1, 0);
    EXPECT_FALSE(builder->finish().isNull());
    EXPECT_EQ(model.size(), 1u);
}

} // namespace
