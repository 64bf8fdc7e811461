#include "readers/dxf/impDxfReader.h"

#include "readers/tests/DxfTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dxftest::DxfRead;
using dxftest::DxfTestBuilder;
using dxftest::DxfText;

namespace {

using Points = std::vector<std::vector<double>>;
using Triangles = std::vector<std::vector<int>>;

// A POLYLINE on the layer with the given header groups and vertices
// (x, y, z and, when given, the vertex flags).
DxfText polyline(const std::string& layer, const DxfText& header, const Points& points)
{
    DxfText text;
    text.entity("POLYLINE").code(8, layer).append(header);
    for (const auto& p : points) {
        text.entity("VERTEX").code(8, layer).point3(10, p[0], p[1], p[2]);
        if (p.size() > 3)
            text.code(70, int(p[3]));
    }
    return text.entity("SEQEND").code(8, layer);
}

std::vector<std::vector<double>> coordinates(const DxfTestBuilder::Object& object)
{
    std::vector<std::vector<double>> result;
    for (const auto& v : object.vertices)
        result.push_back({v.x, v.y, v.z});
    return result;
}

TEST(DxfPolylines, KindFollowsTheFlags)
{
    const DxfText extrusion = DxfText().point3(210, 0, 0, -1);
    struct Case
    {
        const char* what;
        DxfText header;
        const char* kind;
        Points vertices;
    } cases[] = {
        // A 2D polyline lies in the plane of its extrusion direction:
        // ax = (-1, 0, 0), ay = (0, 1, 0), so (2, 3, 0) is (-2, 3, 0).
        {"no flags: 2D", DxfText().append(extrusion), "line", {{-2, 3, 0}, {-4, 5, -1}}},
        {"closed 3D", DxfText().code(70, 9).append(extrusion), "closed line",
            {{2, 3, 0}, {4, 5, 1}, {2, 3, 0}}},
        {"spline-fit 3D", DxfText().code(70, 16 + 8), "line", {{2, 3, 0}, {4, 5, 1}}},
        {"polygon mesh", DxfText().code(70, 16), "surface", {{2, 3, 0}, {4, 5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfRead read;
        ASSERT_TRUE(read.entities(polyline("L", c.header, {{2, 3, 0}, {4, 5, 1}})));
        const auto built = read.builder.built();
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].kind, c.kind);
        EXPECT_EQ(coordinates(built[0]), c.vertices);
    }
    // Closed and polyface: the face records make the lines.
    DxfRead read;
    ASSERT_TRUE(read.entities(polyline("L", DxfText().code(70, 65), {{0, 0, 0, 192}, {1, 0, 0, 192}})));
    EXPECT_TRUE(read.builder.built().empty());
    EXPECT_EQ(read.report(), "Layer L not found\nA series of 2D lines was created from a Polymesh Face\n");
}

TEST(DxfPolylines, ClosedPolylinesEndWhereTheyBegan)
{
    struct Case
    {
        const char* what;
        Points points;
        const char* kind;
        std::size_t count;
    } cases[] = {
        {"first equals last", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, "closed line", 3},
        {"first differs", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, "closed line", 4},
        {"one vertex", {{5, 5, 0}}, "line", 1},
        // Spline frame control points are not kept.
        {"one kept vertex", {{5, 5, 0}, {6, 6, 0, 16}}, "line", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfRead read;
        ASSERT_TRUE(read.entities(polyline("L", DxfText().code(70, 1), c.points)));
        const auto built = read.builder.built();
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].kind, c.kind);
        EXPECT_EQ(built[0].vertices.size(), c.count);
    }
}

TEST(DxfPolylines, SpecialLayers)
{
    DxfRead read;
    ASSERT_TRUE(read.entities(DxfText()
                                  .append(polyline("WELLS", DxfText().code(70, 1).code(62, 1),
                                      {{0, 0, 0}, {0, 0, -10}, {1, 0, -20}}))
                                  .append(polyline("SHOTPOINTS", DxfText().code(70, 8), {{0, 0, 0}}))
                                  .append(polyline("SHOTPOINTS", DxfText(), {{0, 0, 0}}))
                                  .append(polyline("PINS", DxfText().code(70, 2), {{0, 0, 0}}))
                                  .append(polyline("POSTS", DxfText().code(70, 2), {{0, 0, 0}}))
                                  .entity("LINE")
                                  .code(8, "after")));
    const auto built = read.builder.built();
    ASSERT_EQ(built.size(), 3u);
    // A closed polyline on WELLS is a well all the same, closed by its first point.
    EXPECT_EQ(built[0].kind, "well");
    EXPECT_EQ(built[0].vertices.size(), 4u);
    EXPECT_EQ(built[0].colour, 0x0000FF);
    // Only 3D polylines on SHOTPOINTS are dropped.
    EXPECT_EQ(built[1].kind, "line");
    EXPECT_EQ(built[2].kind, "line");
    // PINS and POSTS are passed over without a report, curve fit or not;
    // a layer missing from the table is reported once, however often used.
    EXPECT_EQ(read.report(), "Layer SHOTPOINTS not found\nLayer after not found\n");
}

TEST(DxfPolylines, NamesFromExtendedDataAndComments)
{
    struct Case
    {
        const char* what;
        DxfText header;
        const char* name;
    } cases[] = {
        {"Vulcan name", DxfText().code(1000, "VulcanName=F12 rest"), "F12"},
        {"Horizon comment", DxfText().code(1000, "VulcanName=F12").raw("999").raw("Horizon Top sand"), "F12"},
        {"Horizon with colon", DxfText().code(1000, "VulcanName=F12").raw("999").raw("  Horizon: Top"),
            "Horizon: Top"},
        {"Bed comment", DxfText().raw("999").raw("Bed 3"), ""},
        {"free comment", DxfText().raw("999").raw("   Fault 7  north"), "Fault 7  north"},
        {"writer comment", DxfText().raw("999").raw("Object_Flags 3"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfRead read;
        ASSERT_TRUE(read.entities(polyline("L", c.header, {{0, 0, 0}, {1, 1, 1}})));
        const auto built = read.builder.built();
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].name, c.name);
    }
}

TEST(DxfPolylines, OriginalLineSizeDropsLeadingVerticesOf3DPolylines)
{
    DxfRead read;
    ASSERT_TRUE(read.entities(polyline("L", DxfText().code(70, 8).raw("999").raw("Original_Line_Size 2"),
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}})));
    const auto built = read.builder.built();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(coordinates(built[0]), (Points {{2, 0, 0}, {3, 0, 0}}));
}

TEST(DxfPolylines, FitVerticesAreReported)
{
    DxfRead read;
    ASSERT_TRUE(read.entities(DxfText()
                                  .append(polyline("L", DxfText().code(5, "1A").code(70, 2), {{0, 0, 0}}))
                                  .append(polyline("L", DxfText().code(70, 4 + 8), {{0, 0, 0}}))));
    EXPECT_EQ(read.report(),
        "Layer L not found\n"
        "Polyline 26 contained curve fit vertices\n"
        "Polyline contained spline fit vertices\n");
    EXPECT_EQ(read.builder.built().size(), 2u);
}

TEST(DxfPolylines, PolygonMeshIsTriangulatedRowByRow)
{
    DxfRead read;
    read.reader.setUseLayers(true);
    read.reader.setReadAs2DSection(true);
    Points grid;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            grid.push_back({double(column), double(row), double(row * column)});
    const std::string text = DxfText().layers({{"Mesh", 3}}).text()
        + DxfText()
              .section("ENTITIES")
              .append(polyline(
                  "Mesh", DxfText().code(70, 16).code(71, 3).code(72, 3).point3(210, 0, 0, -1), grid))
              .append(polyline("Mesh", DxfText().code(70, 16).code(71, 3).code(72, 2), grid))
              .append(polyline("Mesh", DxfText().code(70, 16).code(71, 9).code(72, 1), grid))
              .endSection()
              .eof()
              .text();
    ASSERT_TRUE(read.run(text));
    const auto surfaces = read.builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 3u);
    EXPECT_EQ(surfaces[0].triangles,
        (Triangles {{0, 1, 3}, {1, 3, 4}, {1, 2, 4}, {2, 4, 5}, {3, 4, 6}, {4, 6, 7}, {4, 5, 7}, {5, 7, 8}}));
    // Mesh vertices go in as the file gives them: no extrusion, no section mapping.
    EXPECT_EQ(coordinates(surfaces[0]), grid);
    EXPECT_EQ(surfaces[0].parent, read.builder.group("Mesh")->handle);
    EXPECT_EQ(surfaces[0].colour, 0x00FF00);
    EXPECT_EQ(surfaces[0].sets, std::vector<std::string> {"layer:Mesh"});
    EXPECT_TRUE(surfaces[0].finished);
    // Nine vertices are not 3 by 2, and a single row makes no triangle.
    EXPECT_TRUE(surfaces[1].triangles.empty());
    EXPECT_EQ(surfaces[1].vertices.size(), 9u);
    EXPECT_TRUE(surfaces[2].triangles.empty());
}

TEST(DxfPolylines, PolyfaceFaceRecordsBecomeOneLinePerVisibleEdge)
{
    DxfRead read;
    const Points records = {
        {0, 0, 0, 192},
        {1, 0, 0, 192},
        {1, 1, 0, 192},
        {0, 1, 0, 192},
    };
    DxfText text = polyline("L", DxfText().code(70, 64).point3(210, 0, 0, -1), records);
    // Face records follow the positions; SEQEND closes the entity.
    std::string all = text.text();
    all = all.substr(0, all.rfind("  0\nSEQEND"));
    DxfText faces;
    faces.entity("VERTEX").code(70, 128).code(71, 1).code(72, -2).code(73, 3).code(74, 4);
    faces.entity("VERTEX").code(70, 128).code(71, 1).code(72, 2).code(73, 3);
    faces.entity("VERTEX").code(70, 128).code(71, 1).code(72, 9).code(73, 0);
    faces.entity("SEQEND");
    ASSERT_TRUE(read.entities(DxfText().raw(all.substr(0, all.size() - 1)).append(faces)));
    std::vector<Points> lines;
    for (const auto& line : read.builder.ofKind("line"))
        lines.push_back(coordinates(line));
    // Positions go through the extrusion's axes: x is negated.
    EXPECT_EQ(lines,
        (std::vector<Points> {
            {{0, 0, 0}, {-1, 0, 0}}, // 1-2 (the edge from -2 is hidden)
            {{-1, 1, 0}, {0, 1, 0}}, // 3-4
            {{0, 1, 0}, {0, 0, 0}}, // 4-1
            {{0, 0, 0}, {-1, 0, 0}}, // 1-2 of the triangle
            {{-1, 0, 0}, {-1, 1, 0}}, // 2-3
        }));
}

TEST(DxfPolylines, CutOffPolylinesBuildNothing)
{
    struct Case
    {
        const char* what;
        std::string tail;
        std::size_t built;
    } cases[] = {
        {"end inside the vertices",
            DxfText().entity("POLYLINE").code(8, "L").entity("VERTEX").point3(10, 1, 1, 1).text(), 0},
        {"end inside the header", DxfText().entity("POLYLINE").code(8, "L").code(70, 1).text(), 0},
        {"ten empty lines inside the vertices",
            DxfText()
                .entity("POLYLINE")
                .code(8, "L")
                .entity("VERTEX")
                .code(10, 1.0)
                .raw(std::string(9, '\n'))
                .text(),
            0},
        {"mesh cut off keeps its vertices",
            DxfText()
                .entity("POLYLINE")
                .code(70, 16)
                .code(71, 2)
                .code(72, 1)
                .entity("VERTEX")
                .point3(10, 1, 1, 1)
                .entity("VERTEX")
                .code(10, 2.0)
                .text(),
            1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfRead read;
        EXPECT_FALSE(read.run(DxfText().section("ENTITIES").entity("LINE").text() + c.tail));
        const auto built = read.builder.built();
        ASSERT_EQ(built.size(), 1u + c.built);
        EXPECT_EQ(built[0].kind, "line");
        if (c.built == 1) {
            EXPECT_EQ(built[1].kind, "surface");
            EXPECT_EQ(built[1].vertices.size(), 1u);
            EXPECT_TRUE(built[1].triangles.empty());
        }
    }
}

// A POLYLINE without vertices must not swallow the entities that follow it
// while looking for a "VERTEX".
TEST(DxfPolylines, PolylineWithoutVerticesBuildsNothingAndKeepsWhatFollows)
{
    DxfRead read;
    ASSERT_TRUE(read.entities(DxfText()
                                  .entity("POLYLINE")
                                  .code(8, "L")
                                  .code(70, 1)
                                  .entity("SEQEND")
                                  .code(8, "L")
                                  .entity("LINE")
                                  .code(8, "A")
                                  .append(polyline("B", DxfText(), {{0, 0, 0}, {1, 1, 1}}))));
    const auto built = read.builder.built();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].kind, "line");
    EXPECT_EQ(built[1].vertices.size(), 2u);
}

} // namespace
