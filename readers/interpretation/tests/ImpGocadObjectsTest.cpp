#include "readers/interpretation/impGocadReader.h"

#include "base/core/rkUtils.h"
#include "readers/tests/GocadTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace readertest;

namespace {

using Builder = ShapeRecordingBuilder;
using Names = std::vector<std::string>;
using Triangle = std::array<int, 3>;
using Tetrahedron = std::array<int, 4>;

std::string object(const std::string& type, const std::string& name, const std::string& content)
{
    return "GOCAD " + type + " 1\nHEADER {\nname:" + name + "\n}\n" + content + "END\n";
}

// The model fixture: a point set, a polyline and a triangulated surface.
class GocadModelTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(run.read(gocadFixture("model.ts"))); }
    GocadRun run;
};

TEST_F(GocadModelTest, PointSetKeepsItsPropertiesAndNoDataValues)
{
    const Builder::Object& cloud = *run.builder.named("cloud", "Wells tops");
    EXPECT_EQ(cloud.colour, 0xff0000);
    ASSERT_EQ(cloud.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(cloud.vertices[0].x, 100.5);
    EXPECT_DOUBLE_EQ(cloud.vertices[0].y, 200.25);
    EXPECT_DOUBLE_EQ(cloud.vertices[0].z, -10.0);
    EXPECT_EQ(cloud.vertices[0].attributes.at("Porosity"), "0.25");
    EXPECT_EQ(cloud.vertices[0].attributes.at("Facies"), "3");
    // Both values of the second vertex are the no-data marks.
    EXPECT_TRUE(cloud.vertices[1].attributes.empty());
    EXPECT_TRUE(cloud.vertices[2].attributes.empty());
    // The coordinate system inside the object.
    for (const char* call : {"setXUnits 1", "setZUnits 1", "setZPolicy 64"})
        EXPECT_TRUE(run.builder.called(call)) << call;
}

TEST_F(GocadModelTest, PolylinePartsAreLinesInTheObjectGroup)
{
    const Builder::Object* first = run.builder.named("line", "F1");
    const Builder::Object* second = run.builder.named("line", "F1-1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->colour, 0x00ff00);
    // SEG 3 1 closes the first part; the other segments add nothing.
    ASSERT_EQ(first->vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(first->vertices[3].x, 0.0);
    EXPECT_DOUBLE_EQ(first->vertices[3].y, 0.0);
    EXPECT_DOUBLE_EQ(first->vertices[2].y, 10.0);
    EXPECT_EQ(second->vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(second->vertices[1].z, -5.0);
    // Each part is started inside the polyline's group.
    const int group = run.builder.named("group", "F1")->handle;
    EXPECT_EQ(run.builder.countCalls("setCurrentObject " + std::to_string(group)), 2);
}

TEST_F(GocadModelTest, SurfacePartsShareTheObjectNameAndItsAtoms)
{
    const auto surfaces = run.builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 2u);
    const Builder::Object& first = surfaces[0];
    EXPECT_EQ(first.colour, 0x7f7f7f);
    // Three vertices and the atom: a vertex of its own at the place of vertex 2.
    ASSERT_EQ(first.vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(first.vertices[3].x, 1.0);
    EXPECT_DOUBLE_EQ(first.vertices[3].z, 100.0);
    EXPECT_EQ(first.triangles, (std::vector<Triangle> {{{0, 1, 2}}, {{3, 2, 0}}}));
    // Amplitude in single precision; -1e30 and the no-data text add nothing.
    EXPECT_EQ(first.vertices[0].attributes.at("Amplitude"), Builder::number(static_cast<double>(0.1f)));
    EXPECT_TRUE(first.vertices[1].attributes.empty());
    EXPECT_TRUE(first.vertices[2].attributes.empty());

    EXPECT_EQ(surfaces[1].vertices.size(), 3u);
    EXPECT_EQ(surfaces[1].triangles, (std::vector<Triangle> {{{0, 1, 2}}}));
}

TEST(ImpGocadObjectsTest, PolylineWithoutIlineIsOnePart)
{
    GocadRun run;
    ASSERT_TRUE(
        run.readText("p.ts", object("PLine", "Fault", "SEG 9 1\nVRTX 1 0 0 0\nVRTX 2 1 1 1\nSEG 1 2\n")));
    ASSERT_EQ(run.builder.namesOf("line"), Names {"Fault"});
    // A segment before the first vertex, and one not back to it, add nothing.
    EXPECT_EQ(run.builder.ofKind("line")[0].vertices.size(), 2u);
}

TEST(ImpGocadObjectsTest, TrianglesNamingUnknownVerticesAreSkippedAndReported)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("t.ts",
        object("TSurf", "S",
            "TFACE\nVRTX 1 0 0 0\nVRTX 2 1 0 0\nVRTX 3 0 1 0\nTRGL 1 2 7\nATOM 8 9\nTRGL 1 2 3\n"
            "TFACE\nVRTX 4 5 5 5\nVRTX 5 6 5 5\nTRGL 1 4 5\nTRGL x y z\n")));
    const auto surfaces = run.builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 2u);
    EXPECT_EQ(surfaces[0].triangles, (std::vector<Triangle> {{{0, 1, 2}}}));
    EXPECT_EQ(surfaces[0].vertices.size(), 3u);
    // A triangle of the second part naming a vertex of the first.
    EXPECT_TRUE(surfaces[1].triangles.empty());
    const std::string errors = run.builder.getErrorString();
    EXPECT_NE(
        errors.find("line 9: 3 element(s) of object \"S\" name vertices not defined"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("line 16: 1 line(s) of object \"S\""), std::string::npos) << errors;
}

TEST(ImpGocadObjectsTest, TetrahedralSolidPartsAndAtoms)
{
    GocadRun run;
    ASSERT_TRUE(run.read(gocadFixture("solid.so")));
    const auto volumes = run.builder.ofKind("tetra");
    EXPECT_EQ(run.builder.namesOf("tetra"), (Names {"Block", "Block-1"}));
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].colour, rkUtils::convertMotifTextToColour("red"));
    // ATOM 9 4 adds no vertex: id 9 is vertex 4.
    EXPECT_EQ(volumes[0].vertices.size(), 4u);
    EXPECT_EQ(volumes[0].tetrahedra, (std::vector<Tetrahedron> {{{0, 1, 2, 3}}, {{0, 1, 2, 3}}}));
    EXPECT_EQ(volumes[1].vertices.size(), 4u);
    EXPECT_EQ(volumes[1].tetrahedra, (std::vector<Tetrahedron> {{{0, 1, 2, 3}}}));
    EXPECT_DOUBLE_EQ(volumes[1].vertices[1].x, 3.0);
    // No group of its own: the file group only.
    EXPECT_EQ(run.builder.namesOf("group"), Names {"solid"});
}

TEST(ImpGocadObjectsTest, TetrahedronNamingAnUnknownVertexIsSkipped)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("s.so",
        object("TSolid", "S",
            "VRTX 1 0 0 0\nVRTX 2 1 0 0\nVRTX 3 0 1 0\nVRTX 4 0 0 1\nTETRA 1 2 3 5\nTETRA 1 2 3 4\n")));
    // The volume is started by the first vertex line.
    ASSERT_EQ(run.builder.namesOf("tetra"), Names {"S"});
    EXPECT_EQ(run.builder.ofKind("tetra")[0].tetrahedra.size(), 1u);
    EXPECT_NE(run.builder.getErrorString().find("1 element(s)"), std::string::npos);
}

TEST(ImpGocadObjectsTest, EachVolumeOfASolidHasVertexIdsOfItsOwn)
{
    // The second volume's tetrahedron names ids of the first volume: they are
    // no vertices of its own, so it is skipped and reported instead of
    // pointing at vertices of another object.
    GocadRun run;
    ASSERT_TRUE(run.readText("s.so",
        object("TSolid", "S",
            "TVOLUME\nVRTX 1 0 0 0\nVRTX 2 1 0 0\nVRTX 3 0 1 0\nVRTX 4 0 0 1\nTETRA 1 2 3 4\n"
            "TVOLUME\nVRTX 5 2 0 0\nTETRA 1 2 3 5\n")));
    const auto volumes = run.builder.ofKind("tetra");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].tetrahedra.size(), 1u);
    EXPECT_TRUE(volumes[1].tetrahedra.empty());
    EXPECT_NE(run.builder.getErrorString().find("1 element(s)"), std::string::npos);
}

TEST(ImpGocadObjectsTest, ShapeBundleMakesItsLineAndAClosedTube)
{
    GocadRun run;
    ASSERT_TRUE(run.read(gocadFixture("bundle.gs")));
    EXPECT_EQ(run.builder.getErrorString(), "");
    EXPECT_EQ(run.builder.namesOf("group"), (Names {"bundle", "Tube"}));
    ASSERT_EQ(run.builder.namesOf("line"), Names {"Tube"});
    EXPECT_EQ(run.builder.ofKind("line")[0].vertices.size(), 2u);

    ASSERT_EQ(run.builder.namesOf("surface"), Names {"Tube"});
    const Builder::Object tube = run.builder.ofKind("surface")[0];
    // Two ribs of four, a centre for each end.
    ASSERT_EQ(tube.vertices.size(), 10u);
    EXPECT_DOUBLE_EQ(tube.vertices[1].y, 1.0);
    EXPECT_DOUBLE_EQ(tube.vertices[4].z, 0.0);
    EXPECT_DOUBLE_EQ(tube.vertices[7].z, 10.0);
    EXPECT_DOUBLE_EQ(tube.vertices[9].z, 10.0);
    ASSERT_EQ(tube.triangles.size(), 16u);
    // The fan about the first section point, then the band between the ribs.
    EXPECT_EQ(tube.triangles[0], (Triangle {{4, 0, 1}}));
    EXPECT_EQ(tube.triangles[3], (Triangle {{4, 3, 0}}));
    EXPECT_EQ(tube.triangles[4], (Triangle {{5, 0, 1}}));
    EXPECT_EQ(tube.triangles[5], (Triangle {{5, 1, 6}}));
    EXPECT_EQ(tube.triangles[15], (Triangle {{9, 8, 5}}));
}

TEST(ImpGocadObjectsTest, ShapeBundleClosesEveryTubeAndSkipsBadSections)
{
    const std::string rib = "1 0 0\n0 1 0\n-1 0 0\n";
    GocadRun run;
    ASSERT_TRUE(run.readText("b.gs",
        object("GShapeBundle", "B",
            "VRTX 1 0 0 0\nVRTX 2 0 0 10\nSEC 1\nNBRIB 3\nSEC 1\n" + rib + "SEC 2\n" + rib + "SEC 7\n" + rib
                + "NBRIB 3\nSEC 2\n" + rib + "SEC 1\n" + rib + "NBRIB 1000000000\nSEC 1\n" + rib)));
    const auto tubes = run.builder.ofKind("surface");
    EXPECT_EQ(run.builder.namesOf("surface"), (Names {"B", "B-1", "B-2"}));
    ASSERT_EQ(tubes.size(), 3u);
    // Each tube of two ribs: fan, band and end cap.
    EXPECT_EQ(tubes[0].triangles.size(), 3u + 6u + 3u);
    EXPECT_EQ(tubes[1].triangles.size(), 3u + 6u + 3u);
    // The rib of an absurd size runs out of lines and builds nothing.
    EXPECT_TRUE(tubes[2].triangles.empty());
    const std::string errors = run.builder.getErrorString();
    EXPECT_NE(errors.find("line 7: 3 section(s) of object \"B\""), std::string::npos) << errors;
}

TEST(ImpGocadObjectsTest, WellFollowsItsPathAndMarksMarkers)
{
    GocadRun run;
    ASSERT_TRUE(run.read(gocadFixture("well.wl")));
    ASSERT_EQ(run.builder.namesOf("well"), Names {"W-7"});
    const Builder::Object well = run.builder.ofKind("well")[0];
    EXPECT_EQ(well.colour, 0xff0000);
    ASSERT_EQ(well.vertices.size(), 5u);
    // The head at the reference point, then the path points.
    for (int i : {0, 1}) {
        EXPECT_DOUBLE_EQ(well.vertices[i].x, 100.0);
        EXPECT_DOUBLE_EQ(well.vertices[i].y, 200.0);
        EXPECT_DOUBLE_EQ(well.vertices[i].z, 50.0);
    }
    EXPECT_DOUBLE_EQ(well.vertices[2].x, 110.0);
    EXPECT_DOUBLE_EQ(well.vertices[2].z, -50.0);

    const Builder::Vertex& topA = well.vertices[3];
    EXPECT_TRUE(topA.inserted);
    EXPECT_DOUBLE_EQ(topA.measuredDepth, 1500.0);
    EXPECT_EQ(topA.attributes.at("Horizon"), "TopA");
    EXPECT_EQ(topA.attributes.at("$V"), "int 1");
    EXPECT_DOUBLE_EQ(attributeNumber(topA, "Dip"), 0.0);
    EXPECT_DOUBLE_EQ(attributeNumber(topA, "Dip_Azimuth"), 180.0);

    const Builder::Vertex& topB = well.vertices[4];
    EXPECT_NEAR(attributeNumber(topB, "Dip"), 45.0, 1e-9);
    EXPECT_NEAR(attributeNumber(topB, "Dip_Azimuth"), 90.0, 1e-9);
}

TEST(ImpGocadObjectsTest, WellStationsStartAtTheHeadInMetres)
{
    GocadRun run;
    ASSERT_TRUE(run.readText(
        "w.wl", object("Well", "S", "STATION 0 0 0\nSTATION 100 0 0\nSTATION 100 0 0\nSTATION 200 30 90\n")));
    for (const char* call : {"setXUnits 1", "setYUnits 1", "setZUnits 1", "setZPolicy 64"})
        EXPECT_TRUE(run.builder.called(call)) << call;
    const auto vertices = run.builder.ofKind("well")[0].vertices;
    // The head; nothing for the station at depth 0 or the repeated depth.
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(vertices[0].z, 0.0);
    EXPECT_DOUBLE_EQ(vertices[1].z, -100.0);
    // Minimum curvature: a circular arc of length 100 turning from vertical
    // to 30 degrees towards the east. 1e-6 leaves room for the rounding of
    // the trigonometry only.
    const double turn = 3.14159265358979323846 / 6.0;
    const double radius = 100.0 / turn;
    EXPECT_NEAR(vertices[2].x, radius * (1.0 - std::cos(turn)), 1e-6);
    EXPECT_NEAR(vertices[2].y, 0.0, 1e-6);
    EXPECT_NEAR(vertices[2].z, -100.0 - radius * std::sin(turn), 1e-6);
}

TEST(ImpGocadObjectsTest, WellHeaderColourNameAndOddNormals)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("w.wl",
        "GOCAD Well 1\nHEADER {\nname:N\n*path*color:blue\n}\nWREF 0 0 0\nNORM 0 0 1\nPATH 0 0 0 0\n"
        "MRKR M 0 10\nNORM 1 0 0\nEND\n"));
    const Builder::Object well = run.builder.ofKind("well")[0];
    EXPECT_EQ(well.colour, rkUtils::convertMotifTextToColour("blue"));
    // The normal before any marker is passed over; a horizontal normal is a
    // vertical surface.
    ASSERT_EQ(well.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(attributeNumber(well.vertices[2], "Dip"), 90.0);
    EXPECT_DOUBLE_EQ(attributeNumber(well.vertices[2], "Dip_Azimuth"), 90.0);
}

} // namespace
