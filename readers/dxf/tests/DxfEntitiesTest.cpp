#include "readers/dxf/impDxfReader.h"

#include "readers/tests/DxfTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using dxftest::DxfRead;
using dxftest::DxfTestBuilder;
using dxftest::DxfText;

namespace {

using Points = std::vector<std::vector<double>>;
using Triangles = std::vector<std::vector<int>>;

std::vector<std::vector<double>> coordinates(const DxfTestBuilder::Object& object)
{
    std::vector<std::vector<double>> result;
    for (const auto& v : object.vertices)
        result.push_back({v.x, v.y, v.z});
    return result;
}

DxfText point(const std::string& layer, double x, double y, double z)
{
    return DxfText().entity("POINT").code(8, layer).point3(10, x, y, z);
}

// A 3DFACE on the layer with four corners.
DxfText face(const std::string& layer, const Points& corners, const DxfText& more = DxfText())
{
    DxfText text;
    text.entity("3DFACE").code(8, layer).append(more);
    for (int i = 0; i < 4; ++i)
        text.point3(10 + i, corners[i][0], corners[i][1], corners[i][2]);
    return text;
}

TEST(DxfEntities, LinesAndThreeDLinesAreTwoVertexLines)
{
    DxfRead read;
    ASSERT_TRUE(read.entities(DxfText()
                                  .entity("LINE")
                                  .code(8, "A")
                                  .code(62, 5)
                                  .point3(10, 1, 2, 3)
                                  .point3(11, 4, 5, 6)
                                  .entity("3DLINE")
                                  .point3(10, 7, 8, 9)
                                  .point3(11, 1, 1, 1)));
    const auto lines = read.builder.ofKind("line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(coordinates(lines[0]), (Points {{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(lines[0].colour, 0xFF0000);
    EXPECT_EQ(lines[0].parent, read.fileGroup());
    EXPECT_TRUE(lines[0].finished);
    EXPECT_EQ(coordinates(lines[1]), (Points {{7, 8, 9}, {1, 1, 1}}));
}

TEST(DxfEntities, PointsBecomeOneCloudPerLayerOrOneForAll)
{
    const DxfText body = DxfText()
                             .append(point("B", 1, 1, 1))
                             .append(point("A b", 2, 2, 2))
                             .append(point("B", 3, 3, 3))
                             .append(point("B", 4, 4, 4));
    {
        DxfRead read;
        read.reader.setUseLayers(true);
        read.reader.setUseSections(true);
        read.reader.setUseFiles(true);
        read.reader.setUseFaults(true);
        ASSERT_TRUE(read.entities(body, "picks.dxf"));
        const auto clouds = read.builder.ofKind("cloud");
        ASSERT_EQ(clouds.size(), 2u);
        EXPECT_EQ(clouds[0].name, "A_b");
        EXPECT_EQ(clouds[1].name, "B");
        // The most recent point first.
        EXPECT_EQ(coordinates(clouds[1]), (Points {{4, 4, 4}, {3, 3, 3}, {1, 1, 1}}));
        // No layer set and no colour for clouds.
        EXPECT_EQ(clouds[0].sets, (std::vector<std::string> {"section:picks", "file:picks", "fault:picks"}));
        EXPECT_EQ(clouds[0].colour, -1);
        EXPECT_TRUE(clouds[1].finished);
    }
    {
        DxfRead read;
        read.reader.setReadAs2DSection(true);
        ASSERT_TRUE(read.entities(body));
        const auto clouds = read.builder.ofKind("cloud");
        ASSERT_EQ(clouds.size(), 1u);
        EXPECT_EQ(clouds[0].name, "point_set");
        EXPECT_EQ(coordinates(clouds[0]), (Points {{4, 0, 4}, {3, 0, 3}, {2, 0, 2}, {1, 0, 1}}));
    }
}

TEST(DxfEntities, PointsAreDroppedWhenTheEntitiesEndBadly)
{
    DxfRead read;
    EXPECT_FALSE(read.run(DxfText().section("ENTITIES").append(point("A", 1, 1, 1)).text() + "XYZZY\n"
        + std::string(10, '\n')));
    EXPECT_TRUE(read.builder.ofKind("cloud").empty());
}

TEST(DxfEntities, FaceTriangleFromDistinctCorners)
{
    const std::vector<double> a = {0, 0, 0}, b = {1, 0, 0}, c = {1, 1, 0}, d = {0, 1, 0};
    struct Case
    {
        const char* what;
        Points corners;
        Points vertices;
        std::size_t triangles;
    } cases[] = {
        {"fourth equals third", {a, b, c, c}, {a, b, c}, 1},
        // A quadrilateral keeps its whole area: two triangles over P1-P3.
        {"four distinct: two triangles", {a, b, c, d}, {a, b, c, d}, 2},
        {"all equal", {a, a, a, a}, {}, 0},
        {"first equals second", {a, a, c, d}, {a, c, d}, 1},
        {"first equals second and third", {a, a, a, d}, {}, 0},
        {"first equals second, third equals fourth", {a, a, c, c}, {}, 0},
        {"first equals third", {a, b, a, d}, {a, b, d}, 1},
        {"first equals third and fourth", {a, b, a, a}, {}, 0},
        {"second equals third", {a, b, b, d}, {a, b, d}, 1},
        {"second equals third and fourth", {a, b, b, b}, {}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DxfRead read;
        ASSERT_TRUE(read.entities(face("F", k.corners)));
        const auto surfaces = read.builder.ofKind("surface");
        ASSERT_EQ(surfaces.size(), 1u);
        EXPECT_EQ(coordinates(surfaces[0]), k.vertices);
        EXPECT_EQ(surfaces[0].triangles.size(), k.triangles);
    }
}

TEST(DxfEntities, FaceRunsMakeOneSurfacePerLayerRun)
{
    DxfRead read;
    read.reader.setUseSections(true);
    read.reader.setUseFaults(true);
    read.reader.setUseLayers(true);
    ASSERT_TRUE(read.entities(
        DxfText()
            .append(face("A", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}, DxfText().code(62, 1)))
            .append(face("A", {{1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}}, DxfText().code(62, 3)))
            .append(face("B", {{5, 5, 5}, {6, 5, 5}, {6, 6, 5}, {6, 6, 5}}))
            .append(face("A", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}))
            .entity("LINE")
            .code(8, "after"),
        "faces.dxf"));
    const auto surfaces = read.builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 3u);
    EXPECT_EQ(surfaces[0].name, "A");
    EXPECT_EQ(surfaces[1].name, "B");
    EXPECT_EQ(surfaces[2].name, "A");
    // Shared corners are found again: four vertices, two triangles.
    EXPECT_EQ(surfaces[0].vertices.size(), 4u);
    EXPECT_EQ(surfaces[0].triangles, (Triangles {{0, 1, 2}, {2, 3, 0}}));
    // The first face's colour; a later face on the same layer does not change it.
    EXPECT_EQ(surfaces[0].colour, 0x0000FF);
    for (const auto& surface : surfaces) {
        EXPECT_TRUE(surface.finished);
        EXPECT_EQ(surface.parent, 1);
        EXPECT_EQ(surface.sets, (std::vector<std::string> {"section:faces", "fault:faces"}));
    }
    // The line after the run is read as well.
    EXPECT_EQ(read.builder.ofKind("line").size(), 1u);
}

TEST(DxfEntities, FaceSurfaceNames)
{
    const Points corners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}};
    struct Case
    {
        const char* what;
        DxfText entity;
        bool fileNames;
        const char* name;
    } cases[] = {
        {"layer 0", DxfText().entity("3DFACE").point3(10, 0, 0, 0), false, "0"},
        {"file-based", DxfText().entity("3DFACE").point3(10, 0, 0, 0), true, "faces-001"},
        {"empty layer: handle", DxfText().entity("3DFACE").code(5, "10").raw("  8").raw(""), false, "016"},
        {"empty layer: comment",
            DxfText().entity("3DFACE").raw("999").raw("  fault plane").raw("  8").raw(""), false,
            "fault plane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfRead read;
        read.reader.setUseFilenamesAsObjectNames(c.fileNames);
        ASSERT_TRUE(read.entities(c.entity, "faces.dxf"));
        const auto surfaces = read.builder.ofKind("surface");
        ASSERT_EQ(surfaces.size(), 1u);
        EXPECT_EQ(surfaces[0].name, c.name);
    }
}

TEST(DxfEntities, TextLabels)
{
    DxfRead read;
    read.reader.setUseLayers(true);
    DxfText body;
    // Nine lines first, so the text is the twelfth object: model group,
    // file group, nine lines.
    for (int i = 0; i < 9; ++i)
        body.entity("LINE");
    body.entity("TEXT")
        .code(8, "Labels")
        .code(62, 1)
        .point3(10, 5, 6, 7)
        .code(40, 2.5)
        .code(1, "Top Reservoir");
    ASSERT_TRUE(read.entities(body));
    const auto texts = read.builder.ofKind("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].handle, 12);
    EXPECT_EQ(texts[0].name, "text_012");
    EXPECT_EQ(texts[0].text, "Top Reservoir");
    EXPECT_EQ(texts[0].colour, 0x0000FF);
    EXPECT_EQ(coordinates(texts[0]), (Points {{5, 6, 7}}));
    EXPECT_EQ(texts[0].textHeight, 2.5);
    EXPECT_EQ(texts[0].justification, 0);
    EXPECT_EQ(texts[0].parent, 1);
    EXPECT_EQ(texts[0].sets, std::vector<std::string> {"layer:Labels"});
    EXPECT_TRUE(texts[0].finished);
}

TEST(DxfEntities, TextDirectionAndNormal)
{
    const double s = std::sin(30.0 * M_PI / 180.0), c = std::cos(30.0 * M_PI / 180.0);
    struct Case
    {
        const char* what;
        double rotation, oblique;
        bool sections;
        std::vector<double> direction, normal;
    } cases[] = {
        {"flat", 0, 0, false, {1, 0, 0}, {0, 0, 1}},
        {"flat, oblique 180", 0, 180, false, {1, 0, 0}, {0, 0, 1}},
        {"oblique 90", 0, 90, false, {1, 0, 0}, {0, 1, 0}},
        {"flat in a section", 0, 0, true, {1, 0, 0}, {0, 1, 0}},
        // The rotation is taken as an azimuth.
        {"rotated", 30, 0, true, {s, c, 0}, {0, 0, 1}},
        {"rotated and oblique", 30, 10, false, {s, c, 0}, {c, s, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DxfRead read;
        read.reader.setUseSections(k.sections);
        ASSERT_TRUE(read.entities(DxfText()
                                      .entity("TEXT")
                                      .code(1, "T")
                                      .code(50, k.rotation)
                                      .code(51, k.oblique)
                                      .point3(10, 1, 2, 3)));
        const auto texts = read.builder.ofKind("text");
        ASSERT_EQ(texts.size(), 1u);
        const auto& t = texts[0];
        // Sines and cosines of whole degrees: a few units in the last place.
        const double tolerance = 1e-12;
        EXPECT_NEAR(t.direction.x, k.direction[0], tolerance);
        EXPECT_NEAR(t.direction.y, k.direction[1], tolerance);
        EXPECT_NEAR(t.direction.z, k.direction[2], tolerance);
        EXPECT_NEAR(t.normal.x, k.normal[0], tolerance);
        EXPECT_NEAR(t.normal.y, k.normal[1], tolerance);
        EXPECT_NEAR(t.normal.z, k.normal[2], tolerance);
    }
}

TEST(DxfEntities, TextsThatBuildNothingOrElsewhere)
{
    {
        SCOPED_TRACE("no text, refused text");
        DxfRead read;
        read.builder.refuseTexts = true;
        ASSERT_TRUE(read.entities(
            DxfText().entity("TEXT").point3(10, 1, 1, 1).entity("TEXT").code(1, "refused").entity("LINE")));
        EXPECT_TRUE(read.builder.ofKind("text").empty());
        EXPECT_TRUE(read.builder.called("new text -> -1"));
        EXPECT_EQ(read.builder.ofKind("line").size(), 1u);
    }
    {
        SCOPED_TRACE("justification, section and file names");
        DxfRead read;
        read.reader.setReadAs2DSection(true);
        read.reader.setUseFilenamesAsObjectNames(true);
        ASSERT_TRUE(read.entities(DxfText()
                                      .entity("LINE")
                                      .entity("TEXT")
                                      .code(1, "moved")
                                      .point3(10, 1, 2, 3)
                                      .code(72, 7)
                                      .entity("TEXT")
                                      .code(1, "mapped")
                                      .point3(10, 1, 2, 3),
            "labels.dxf"));
        const auto texts = read.builder.ofKind("text");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(coordinates(texts[0]), (Points {{0, 0, 0}}));
        EXPECT_EQ(coordinates(texts[1]), (Points {{1, 0, 2}}));
        // Lines and texts share the file-based numbering.
        EXPECT_EQ(read.builder.ofKind("line")[0].name, "labels-001");
        EXPECT_EQ(texts[0].name, "labels-002");
        EXPECT_EQ(texts[1].name, "labels-003");
    }
}

} // namespace
