#include "readers/text/impGeosecReader.h"

#include "base/core/rkUnits.h"
#include "readers/CancelHook.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using readertest::ErrorCapture;
using readertest::fixture;
using readertest::FullRecordingBuilder;
using readertest::HookRecorder;
using readertest::joined;
using readertest::TempFiles;

namespace {

using Builder = FullRecordingBuilder;
using Attributes = std::map<std::string, std::string>;

// Coordinates that went through unit conversions: a micrometre is close enough.
constexpr double tolerance = 1e-6;

// A "PROJECT" record with Geosec unit codes and the declared map counts.
std::string project(int xy = 0, int z = 0, int segments = 0, int surfaces = 0, int regions = 0)
{
    return "PROJECT\n1 Demo 0 0 a b 1.0 x y z 0 0 0 " + std::to_string(segments) + " "
        + std::to_string(surfaces) + " " + std::to_string(regions) + " 0 " + std::to_string(xy) + " "
        + std::to_string(z) + "\n";
}

// A section line running east from the origin (section and map coordinates
// then agree), holding one section in metres with `declared` segments.
std::string section(const std::string& body, int declared, const std::string& lineName = "L")
{
    return "SECTION_LINE\n0 0 " + lineName
        + "\n0.0 0.0 1.5707963267948966 0.0 100.0 0 1\nSECTION\n0 0 A x S\n0 0 0 0 0 "
        + std::to_string(declared) + " 0 0 0 0 0\n" + body;
}

// A section segment of (x, z) points in the six-value layout.
std::string segment(const std::vector<std::pair<double, double>>& points, int number)
{
    std::string text = "SEGMENT\n";
    for (std::size_t i = 0; i < points.size(); ++i)
        text += Builder::num(points[i].first) + " " + Builder::num(points[i].second)
            + (i == 0 ? " 0.0 0 0 0\n" : " 0 0 0 0\n");
    return text + "12345.000000 " + std::to_string(number) + "\n";
}

// A stratigraphic unit record: name, thickness, pattern, colour, background, age.
std::string unit(const std::string& name, int pattern, int colour, int background, const std::string& age)
{
    return name + " 10.0 " + std::to_string(pattern) + " 0 " + std::to_string(colour) + " "
        + std::to_string(background) + " 0 w1 w2 " + age + " 0 0\n";
}

struct Run
{
    bool result = false;
    Builder builder;
    std::string errors;
};

std::unique_ptr<Run> readWith(impGeosecReader& reader, const std::string& path, CancelHook* hook = nullptr)
{
    auto run = std::make_unique<Run>();
    ErrorCapture errors;
    EXPECT_TRUE(reader.attachFile(path)) << path;
    run->result = reader.readWithCancel(&run->builder, hook);
    run->errors = errors.text();
    return run;
}

std::unique_ptr<Run> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    impGeosecReader reader;
    return readWith(reader, path, hook);
}

void expectVertex(const Builder::Vertex& v, double x, double y, double z, const std::string& where)
{
    EXPECT_NEAR(v.x, x, tolerance) << where;
    EXPECT_NEAR(v.y, y, tolerance) << where;
    EXPECT_NEAR(v.z, z, tolerance) << where;
}

double feet(double value)
{
    return value * rkUnits(2, 2, 1, rkUnits::ELEVATION).getXRatio();
}

} // namespace

// The database file

TEST(ImpGeosecReader, ReadsADatabaseWithColumnsWellsMapDataAndSections)
{
    auto run = readFile(fixture("geosec/project.db"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    const Builder& b = run->builder;

    // Attributes first, in their order.
    EXPECT_EQ(std::vector<std::string>(b.calls.begin(), b.calls.begin() + 3),
        (std::vector<std::string> {"setAttribute Dip double -> 0", "setAttribute Dip_Azimuth double -> 1",
            "setAttribute Colour colour -> 2"}));

    // The stratigraphic column: one row per unit.
    const auto columns = b.ofKind("stratcolumn");
    ASSERT_EQ(columns.size(), 1u);
    ASSERT_EQ(columns[0].vertices.size(), 2u);
    EXPECT_EQ(columns[0].vertexAttributes[0],
        (Attributes {{"Horizon", "Sand"}, {"Colour", "int 255"}, {"Pattern", "int 0"}, {"Thickness", "100"},
            {"Age", "25.5"}}));
    EXPECT_EQ(columns[0].vertexAttributes[1],
        (Attributes {{"Horizon", "Shale"}, {"Colour", "int 32768"}, {"Background_colour", "int 13882323"},
            {"Thickness", "50"}}));

    // The 3D well in feet (x, y) and metres (z).
    const auto* well3D = b.byName("well", "W3");
    ASSERT_NE(well3D, nullptr);
    ASSERT_EQ(well3D->vertices.size(), 2u);
    expectVertex(well3D->vertices[0], feet(100), feet(200), -50, "W3 first");
    EXPECT_EQ(well3D->vertexAttributes[0],
        (Attributes {{"Horizon", "Sand"}, {"Type", "Top"}, {"Dip", "30"}, {"Dip_Azimuth", "90"},
            {"Colour", "int 255"}}));
    // Dip 400 is out of range: no dip attributes.
    EXPECT_EQ(well3D->vertexAttributes[1],
        (Attributes {{"Horizon", "Shale"}, {"Type", "IntraFormational"}, {"Colour", "int 32768"}}));

    // Map data: segments joined into a line and a polygon.
    EXPECT_EQ(b.names("group"), (std::vector<std::string> {"Map_data", "SecA"}));
    const auto* mapLine = b.byName("line", "line-1");
    ASSERT_NE(mapLine, nullptr);
    ASSERT_EQ(mapLine->vertices.size(), 4u);
    expectVertex(mapLine->vertices[0], 0, 0, 10, "map line 0");
    expectVertex(mapLine->vertices[1], feet(100), 0, 20, "map line 1");
    expectVertex(mapLine->vertices[2], feet(100), feet(50), 30, "map line 2");
    expectVertex(mapLine->vertices[3], feet(100), feet(100), 40, "map line 3");
    EXPECT_EQ(mapLine->colour, 0x0000FF);
    EXPECT_EQ(b.setsOf(impGeoBuilder::HorizonSet, mapLine->handle), std::vector<std::string> {"Sand"});
    // Before any section line there is no section set.
    EXPECT_TRUE(b.setsOf(impGeoBuilder::SectionSet, mapLine->handle).empty());
    const auto polygons = b.ofKind("polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].name, "polygon-1");
    EXPECT_EQ(polygons[0].colour, 0x008000);
    ASSERT_EQ(polygons[0].vertices.size(), 4u);
    expectVertex(polygons[0].vertices[0], 0, 0, 10, "polygon 0");

    // The 2D well stands in the section plane, placed along the line.
    const auto* well2D = b.byName("well", "W2D");
    ASSERT_NE(well2D, nullptr);
    ASSERT_EQ(well2D->vertices.size(), 1u);
    expectVertex(well2D->vertices[0], feet(1000) + feet(10), feet(2000), -100, "W2D");
    EXPECT_EQ(well2D->vertexAttributes[0],
        (Attributes {{"Horizon", "Sand"}, {"Type", "Top"}, {"Dip", "-30"}, {"Dip_Azimuth", "270"},
            {"Colour", "int 255"}}));
    EXPECT_EQ(b.setsOf(impGeoBuilder::SectionSet, well2D->handle), std::vector<std::string> {"LineA-SecA"});

    // The section, in metres, placed along the section line.
    const auto lines = b.ofKind("line");
    ASSERT_EQ(lines.size(), 2u);
    const auto& fault = lines[1];
    EXPECT_EQ(fault.name, "line-1");
    ASSERT_EQ(fault.vertices.size(), 2u);
    expectVertex(fault.vertices[0], feet(1000), feet(2000), -100, "section line 0");
    expectVertex(fault.vertices[1], feet(1000) + 100, feet(2000), -150, "section line 1");
    EXPECT_EQ(b.setsOf(impGeoBuilder::FaultSet, fault.handle), std::vector<std::string> {"Faults"});
    EXPECT_EQ(b.setsOf(impGeoBuilder::SectionSet, fault.handle), std::vector<std::string> {"LineA-SecA"});

    // Texts of the section's text block.
    const auto texts = b.ofKind("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].texts, std::vector<std::string> {"Top of"});
    EXPECT_EQ(texts[1].texts, std::vector<std::string> {"sand"});
    EXPECT_DOUBLE_EQ(texts[0].textHeight, 0.0);
    EXPECT_DOUBLE_EQ(texts[1].textHeight, -1.0);
    EXPECT_EQ(texts[0].colour, 0xFFFFFF);
    EXPECT_EQ(texts[0].justification, 2);
    expectVertex(texts[0].vertices[0], feet(1000) + 50, feet(2000), -20, "text anchor");
    EXPECT_NEAR(texts[0].textDirection.x, 1.0, tolerance);
    EXPECT_NEAR(texts[0].textDirection.y, 0.0, tolerance);
    EXPECT_NEAR(texts[0].textNormal.y, 1.0, tolerance);
    EXPECT_EQ(b.setsOf(impGeoBuilder::SectionSet, texts[1].handle), std::vector<std::string> {"LineA-SecA"});

    EXPECT_NE(run->errors.find("SECTION LINE: \"LineA\"\nwells 1\nsections 1\n"), std::string::npos);
    EXPECT_NE(run->errors.find("Section: SecA\n"), std::string::npos);
    EXPECT_EQ(b.calls.back(), "finishObj");
}

TEST(ImpGeosecReader, TheSuffixTellsTheFileKindExactly)
{
    TempFiles files;
    const std::string text = project() + "STRATIGRAPHIC_COLUMN\nMain 1\n" + unit("Sand", 0, 1, 1, "0");
    auto lower = readFile(files.write("kind.db", text));
    ASSERT_TRUE(lower->result);
    EXPECT_EQ(lower->builder.ofKind("stratcolumn").size(), 1u);

    auto upper = readFile(files.write("kind.DB", text));
    EXPECT_FALSE(upper->result);
    EXPECT_TRUE(upper->builder.objects.empty());
    EXPECT_EQ(upper->errors, "GeoSec import did not reconize file type\n");
    EXPECT_EQ(upper->builder.getErrorString(),
        "\"kind.DB\": the file name ends in \"DB\", which is not a Geosec file kind (\"db\", \"ihf\" or "
        "\"idf\"); "
        "nothing was read.\n");
    EXPECT_EQ(upper->builder.calls, std::vector<std::string> {"finishObj"});

    impGeosecReader missing;
    EXPECT_FALSE(missing.attachFile(files.path("missing.db")));
    Builder builder;
    EXPECT_FALSE(missing.read(&builder));
    EXPECT_TRUE(builder.calls.empty());
}

TEST(ImpGeosecReader, ProjectUnitsConvertCoordinates)
{
    TempFiles files;
    const struct
    {
        int xy, z;
        double xRatio, zRatio;
    } cases[] = {
        {10, 0, rkUnits(2, 2, 1, 64).getXRatio(), 1.0},
        {3, 3, 1000.0, 1000.0},
        {0, 35, 1.0, rkUnits(1, 1, 7, 64).getZRatio()},
    };
    for (const auto& c : cases) {
        const std::string text
            = project(c.xy, c.z) + "WELL_3D\n1\nW\n0\ntext\nWELL_POINT_3D 2.0 3.0 -4.0 0 0 0 x\n";
        impGeosecReader reader;
        auto run = readWith(reader, files.write("units.db", text));
        ASSERT_TRUE(run->result);
        const auto* well = run->builder.byName("well", "W");
        ASSERT_NE(well, nullptr);
        expectVertex(well->vertices[0], 2 * c.xRatio, 3 * c.xRatio, -4 * c.zRatio, std::to_string(c.xy));
    }
}

TEST(ImpGeosecReader, StratigraphicUnitsCarryColoursPatternsAndAges)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string record;
        Attributes attributes;
    } cases[] = {
        {"colour 1 is black, pattern 0 none", unit("A", 0, 1, 1, "0"),
            {{"Horizon", "A"}, {"Colour", "int 0"}, {"Thickness", "10"}}},
        {"colour 49 is black", unit("A", 0, 49, 49, "x"),
            {{"Horizon", "A"}, {"Colour", "int 0"}, {"Thickness", "10"}}},
        {"-1 and 0 are white", unit("A", 0, -1, 0, "abc"),
            {{"Horizon", "A"}, {"Colour", "int 16777215"}, {"Background_colour", "int 16777215"},
                {"Thickness", "10"}}},
        {"pattern 7 gives 0", unit("A", 7, 25, 25, "12abc"),
            {{"Horizon", "A"}, {"Colour", "int 8388352"}, {"Pattern", "int 0"}, {"Thickness", "10"},
                {"Age", "12"}}},
        {"pattern 13 gives 0", unit("A", 13, 48, 48, "0.5"),
            {{"Horizon", "A"}, {"Colour", "int 16776960"}, {"Pattern", "int 0"}, {"Thickness", "10"},
                {"Age", "0.5"}}},
        {"pattern 6 gives 5, 8 gives 1", unit("A", 6, 4, 4, "-3"),
            {{"Horizon", "A"}, {"Colour", "int 3100495"}, {"Pattern", "int 5"}, {"Thickness", "10"}}},
        {"pattern 8 gives 1", unit("A", 8, 37, 37, "0"),
            {{"Horizon", "A"}, {"Colour", "int 864404"}, {"Pattern", "int 1"}, {"Thickness", "10"}}},
        {"the smallest int gives none", unit("A", INT_MIN, 1, 1, "0"),
            {{"Horizon", "A"}, {"Colour", "int 0"}, {"Thickness", "10"}}},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write("units.db", "STRATIGRAPHIC_COLUMN\nMain 1\n" + c.record));
        EXPECT_TRUE(run->result) << c.title;
        const auto columns = run->builder.ofKind("stratcolumn");
        ASSERT_EQ(columns.size(), 1u) << c.title;
        ASSERT_EQ(columns[0].vertexAttributes.size(), 1u) << c.title;
        EXPECT_EQ(columns[0].vertexAttributes[0], c.attributes) << c.title;
    }
}

TEST(ImpGeosecReader, LaterColumnsGoIntoTheFirstColumnObjectWhenTheBuilderReopensIt)
{
    TempFiles files;
    const std::string path = files.write("columns.db",
        "STRATIGRAPHIC_COLUMN\nOne 1\n" + unit("A", 0, 2, 2, "0") + "STRATIGRAPHIC_COLUMN\nTwo 1\n"
            + unit("B", 0, 3, 3, "0"));
    impGeosecReader reader;
    auto run = readWith(reader, path);
    ASSERT_TRUE(run->result);
    ASSERT_EQ(run->builder.ofKind("stratcolumn").size(), 1u);
    EXPECT_EQ(run->builder.ofKind("stratcolumn")[0].vertices.size(), 2u);
    EXPECT_TRUE(run->builder.hasCall("setCurrentObject 1"));
    ASSERT_EQ(reader.stratColumns().size(), 2u);
    EXPECT_EQ(reader.stratColumns()[1].units[0].name, "B");

    impGeosecReader refused;
    Builder builder;
    builder.reopens = false;
    ASSERT_TRUE(refused.attachFile(path));
    {
        ErrorCapture errors;
        EXPECT_TRUE(refused.read(&builder));
    }
    EXPECT_EQ(builder.ofKind("stratcolumn").size(), 2u);
}

TEST(ImpGeosecReader, EmptyLinesAndEmptyFiles)
{
    TempFiles files;
    // An empty file, of any kind, is an error with a message.
    auto empty = readFile(files.write("empty.db", ""));
    EXPECT_FALSE(empty->result);
    EXPECT_TRUE(empty->builder.objects.empty());
    EXPECT_EQ(empty->builder.getErrorString(), "\"empty.db\": the file is empty.\n");

    // Ten empty lines end the file: the column after them is not read.
    auto ten = readFile(files.write(
        "ten.db", std::string(10, '\n') + "STRATIGRAPHIC_COLUMN\nMain 1\n" + unit("A", 0, 1, 1, "0")));
    EXPECT_FALSE(ten->result);
    EXPECT_TRUE(ten->builder.objects.empty());
    auto nine = readFile(files.write(
        "nine.db", std::string(9, '\n') + "STRATIGRAPHIC_COLUMN\nMain 1\n" + unit("A", 0, 1, 1, "0")));
    EXPECT_EQ(nine->builder.ofKind("stratcolumn").size(), 1u);

    auto emptyWells = readFile(files.write("empty.idf", " \n\n"));
    EXPECT_FALSE(emptyWells->result);
    EXPECT_EQ(emptyWells->builder.getErrorString(), "\"empty.idf\": the file is empty.\n");

    auto noHeader = readFile(files.write("noheader.idf", "WELL_3D\n"));
    EXPECT_FALSE(noHeader->result);
    EXPECT_NE(noHeader->errors.find("Unable to read header for file: "), std::string::npos);
    EXPECT_EQ(noHeader->builder.getErrorString(),
        "\"noheader.idf\": the file holds no \"IMPORT_DATA_HEADER\" record; it is not a Geosec well "
        "export.\n");
}

// Wells

TEST(ImpGeosecReader, WellFilesOfVersionThreeNineHandBackAMissingFormation)
{
    auto run = readFile(fixture("geosec/wells.idf"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    const auto wells = run->builder.ofKind("well");
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_EQ(wells[0].name, "NoName_1");
    ASSERT_EQ(wells[0].vertices.size(), 3u);
    expectVertex(wells[0].vertices[2], 1, 2, -30, "third point");
    EXPECT_EQ(wells[0].vertexAttributes[0],
        (Attributes {{"Horizon", "Sand"}, {"Type", "Topography"}, {"Dip", "45"}, {"Dip_Azimuth", "90"},
            {"Colour", "int 3329330"}}));
    // Boundary code 0: no attributes at all.
    EXPECT_TRUE(wells[0].vertexAttributes[1].empty());
    EXPECT_EQ(wells[0].vertexAttributes[2].at("Type"), "Unconformity");
    EXPECT_NE(run->errors.find("Reading well NoName_1\n"), std::string::npos);
}

TEST(ImpGeosecReader, UnnamedWellsAreCountedForTheLifeOfTheReader)
{
    TempFiles files;
    const std::string well = "WELL_3D\n1\n\n0\ntext\nWELL_POINT_3D 1.0 2.0 3.0 0 0 0 x\n";
    impGeosecReader reader;
    auto first = readWith(reader, files.write("one.db", well + well));
    EXPECT_EQ(first->builder.names("well"), (std::vector<std::string> {"NoName_1", "NoName_2"}));
    auto second = readWith(reader, files.write("two.idf", "IMPORT_DATA_HEADER\n0 0 0 0 0 0 0\n" + well));
    ASSERT_TRUE(second->result);
    EXPECT_EQ(second->builder.names("well"), std::vector<std::string> {"NoName_3"});
}

TEST(ImpGeosecReader, WellPointAttributesFollowCodesAndDipRanges)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string record;
        Attributes attributes;
    } cases[] = {
        {"3D dip 300 kept", "WELL_POINT_3D 0 0 0 300 45 900 F",
            {{"Horizon", "F"}, {"Type", "Top"}, {"Dip", "300"}, {"Dip_Azimuth", "45"},
                {"Colour", "int 255"}}},
        {"3D dip 400 dropped", "WELL_POINT_3D 0 0 0 400 45 900 F",
            {{"Horizon", "F"}, {"Type", "Top"}, {"Colour", "int 255"}}},
        {"unknown code 123", "WELL_POINT_3D 0 0 0 10 45 123 F",
            {{"Horizon", "F"}, {"Type", ""}, {"Dip", "10"}, {"Dip_Azimuth", "45"}, {"Colour", "int 255"}}},
        {"code 0", "WELL_POINT_3D 0 0 0 10 45 0 F", {}},
        {"2D dip 30 negated", "WELL_POINT_2D 0 0 30 900 F",
            {{"Horizon", "F"}, {"Type", "Top"}, {"Dip", "-30"}, {"Dip_Azimuth", "0"}, {"Colour", "int 255"}}},
        {"2D dip 200 dropped", "WELL_POINT_2D 0 0 200 900 F",
            {{"Horizon", "F"}, {"Type", "Top"}, {"Colour", "int 255"}}},
    };
    for (const auto& c : cases) {
        // No section line was read: the section azimuth is 0.
        const std::string text = "STRATIGRAPHIC_COLUMN\nMain 1\n" + unit("F", 0, 14, 14, "0")
            + "WELL_3D\n1\nW\n0\ntext\n" + c.record + "\n";
        auto run = readFile(files.write("points.db", text));
        EXPECT_TRUE(run->result) << c.title;
        const auto* well = run->builder.byName("well", "W");
        ASSERT_NE(well, nullptr) << c.title;
        ASSERT_EQ(well->vertexAttributes.size(), 1u) << c.title;
        EXPECT_EQ(well->vertexAttributes[0], c.attributes) << c.title;
    }
}

TEST(ImpGeosecReader, PointValuesStandOnTheKeywordLineOrFollowIt)
{
    TempFiles files;
    const std::string text = project() + "WELL_3D\n3\nW\n0\ntext\nWELL_POINT_3D 10 20 30 45 90 500 Sand\n"
        + "WELL_POINT_3D\n11 21 31 45 90 500 Sand\nWELL_POINT_3D 1 2 200000 0 0 0 x\nWELL_POINT_3D 12 22 32 "
          "0 0 0 x\n";
    auto run = readFile(files.write("versions.db", text));
    ASSERT_TRUE(run->result);
    const auto* well = run->builder.byName("well", "W");
    ASSERT_NE(well, nullptr);
    // The point with value 3 beyond 100000 is passed over.
    ASSERT_EQ(well->vertices.size(), 3u);
    expectVertex(well->vertices[0], 10, 20, 30, "on the keyword line");
    expectVertex(well->vertices[1], 11, 21, 31, "on the next line");
    expectVertex(well->vertices[2], 12, 22, 32, "after the skipped one");
    EXPECT_EQ(well->vertexAttributes[1].at("Horizon"), "Sand");
}

TEST(ImpGeosecReader, DepthAndDeviationWellsWalkTheirPath)
{
    TempFiles files;
    // A section line running east from (1000, 0): 2D wells stand in its plane.
    const std::string text = "IMPORT_DATA_HEADER\n0 0 0 0 0 0 0\nWELL_DATA_FORMAT\nDEPTH_AND_DEVIATION\n"
                             "WELL_3D\n4\nD\n0\ntext\n"
                             "WELL_POINT_3D 0 0 0 0 0\n"
                             "WELL_POINT_3D 100 0 0 0 0 0 x\n"
                             "WELL_POINT_3D 100 0 0 0 0 0 x\n"
                             "WELL_POINT_3D 200 90 90 0 0 0 x\n";
    auto run = readFile(files.write("deviated.idf", text));
    ASSERT_TRUE(run->result);
    const auto* well = run->builder.byName("well", "D");
    ASSERT_NE(well, nullptr);
    ASSERT_EQ(well->vertices.size(), 4u);
    expectVertex(well->vertices[0], 0, 0, 0, "head");
    expectVertex(well->vertices[1], 0, 0, -100, "100 down");
    expectVertex(well->vertices[2], 0, 0, -100, "same depth, same place");
    // Horizontal towards east (inclination 90, azimuth 90) for 100 more.
    expectVertex(well->vertices[3], 100, 0, -100, "east");

    const std::string twoD = "SECTION_LINE\n0 0 L\n1000.0 0.0 1.5707963267948966 0.0 100.0 1 0\n"
                             "WELL_2D\n0\n2\nD2\n0\ntext\nWELL_POINT_2D 0 0 0\nWELL_POINT_2D 100 0 0 0 x\n";
    impGeosecReader reader;
    auto wellFile = readWith(reader,
        files.write("format.idf",
            "IMPORT_DATA_HEADER\n0 0 0 0 0 0 0\nWELL_DATA_FORMAT\n"
            "DEPTH_AND_DEVIATION\n"));
    auto section = readWith(reader, files.write("twod.db", twoD));
    const auto* well2D = section->builder.byName("well", "D2");
    ASSERT_NE(well2D, nullptr);
    ASSERT_EQ(well2D->vertices.size(), 2u);
    expectVertex(well2D->vertices[0], 1000, 0, 0, "2D head");
    expectVertex(well2D->vertices[1], 1000, 0, -100, "2D 100 down");
}

TEST(ImpGeosecReader, AWellWithFewerPointsThanDeclaredHandsOnTheNextWell)
{
    TempFiles files;
    const std::string text = "WELL_3D\n5\nA\n0\ntext\nWELL_POINT_3D 1 1 1 0 0 0 x\n"
                             "WELL_3D\n1\nB\n0\ntext\nWELL_POINT_3D 2 2 2 0 0 0 x\n";
    auto run = readFile(files.write("short.db", text));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.names("well"), (std::vector<std::string> {"A", "B"}));
    EXPECT_EQ(run->builder.getErrorString(), "");
}

TEST(ImpGeosecReader, TruncatedAndMalformedRecordsStopWithAMessage)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string name;
        std::string text;
        std::string message;
    } cases[] = {
        {"a well cut off", "cut.db", "WELL_3D\n3\nW\n0\ntext\nWELL_POINT_3D 1 1 1 0 0 0 x\n",
            "\"cut.db\": the well \"W\" declares 3 point records, but the file ends after 1.\n"},
        {"a column cut off", "column.db", "STRATIGRAPHIC_COLUMN\nMain 1000000000\n" + unit("A", 0, 1, 1, "0"),
            "\"column.db\": the stratigraphic column \"Main\" declares 1000000000 units, but the file ends "
            "after "
            "1.\n"},
        {"text for a number", "text.db", "WELL_3D\n1\nW\n0\ntext\nWELL_POINT_3D\n1 one 1 0 0 0 x\n",
            "\"text.db\": the text \"one\" stands where a number was expected (byte 35); reading stopped "
            "there.\n"},
        {"a segment cut off", "segment.db", project(0, 0, 1, 0, 0) + "SEGMENT\n1 2 3 0 0 0 3 4 5 6",
            "\"segment.db\": a segment is cut off by the end of the file.\n"},
        {"an overlong line", "long.idf", "IMPORT_DATA_HEADER" + std::string(1100, ' ') + "x\n",
            "\"long.idf\": a line is longer than 1023 characters; reading stopped there (it begins "
            "\"IMPORT_DATA_HEADER\").\n"},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write(c.name, c.text));
        EXPECT_FALSE(run->result) << c.title;
        EXPECT_EQ(run->builder.getErrorString(), c.message) << c.title;
        EXPECT_EQ(run->builder.calls.back(), "finishObj") << c.title;
    }
}

TEST(ImpGeosecReader, StopsWhenCancelled)
{
    TempFiles files;
    std::string text = "STRATIGRAPHIC_COLUMN\nMain 3\n" + unit("A", 0, 1, 1, "0") + unit("B", 0, 1, 1, "0")
        + unit("C", 0, 1, 1, "0");
    HookRecorder cancelling;
    cancelling.cancelAt = 2;
    CancelHook hook = cancelling.hook();
    auto run = readFile(files.write("cancel.db", text), &hook);
    // The column asks at every unit; the second question stops it, and the
    // whole read fails.
    EXPECT_FALSE(run->result);
    ASSERT_EQ(run->builder.ofKind("stratcolumn").size(), 1u);
    EXPECT_EQ(run->builder.ofKind("stratcolumn")[0].vertices.size(), 1u);

    std::string lines;
    for (int i = 0; i < 250; ++i)
        lines += "comment\n";
    HookRecorder watching;
    CancelHook watch = watching.hook();
    auto many = readFile(files.write("many.db", lines), &watch);
    // Comments alone hold no record.
    EXPECT_FALSE(many->result);
    EXPECT_EQ(many->builder.getErrorString(), "\"many.db\": the file holds no Geosec records.\n");
    EXPECT_EQ(watching.progress.size(), 2u);
}

// Sections and segments

TEST(ImpGeosecReader, SurfacesJoinTheSegmentsTheyName)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string segments;
        int declared;
        std::string numbers;
        std::vector<std::pair<double, double>> points;
    } cases[] = {
        {"repeats in a row are dropped",
            segment({{10, 0}}, 1) + segment({{20, 0}}, 2) + segment({{30, 0}}, 3) + segment({{40, 0}}, 4)
                + segment({{50, 0}}, 5) + segment({{60, 0}}, 6) + segment({{70, 0}}, 7),
            7, "2 5 5 7", {{20, 0}, {70, 0}}},
        {"numbers beyond the segments are ignored", segment({{10, 0}}, 1) + segment({{20, 0}}, 2), 2,
            "0 1 9 2", {{10, 0}, {20, 0}}},
        {"a segment starting at the first point goes reversed in front",
            segment({{0, 0}, {10, 0}}, 1) + segment({{0, 0}, {0, -10}}, 2), 2, "1 2",
            {{0, -10}, {0, 0}, {10, 0}}},
        {"a segment ending at the first point goes in front in order",
            segment({{0, 0}, {10, 0}}, 1) + segment({{0, -10}, {0, 0}}, 2), 2, "1 2",
            {{0, -10}, {0, 0}, {10, 0}}},
        {"a segment ending at the last point is appended reversed",
            segment({{0, 0}, {10, 0}}, 1) + segment({{20, 0}, {10, 0}}, 2), 2, "1 2",
            {{0, 0}, {10, 0}, {20, 0}}},
        {"one point and a segment whose last point is nearer",
            segment({{0, 0}}, 1) + segment({{100, 0}, {5, 0}}, 2), 2, "1 2", {{0, 0}, {5, 0}, {100, 0}}},
        {"the first point at z 1123500 is dropped, later ones are not",
            segment({{1, 1123500}, {2, 1123500}, {3, 0}}, 1), 1, "1", {{2, 1123500}, {3, 0}}},
    };
    for (const auto& c : cases) {
        const std::string text
            = section(c.segments + "SURFACE\nU 0.0 C 800 " + c.numbers + " -1\n", c.declared);
        auto run = readFile(files.write("join.db", text));
        EXPECT_TRUE(run->result) << c.title;
        const auto lines = run->builder.ofKind("line");
        ASSERT_EQ(lines.size(), 1u) << c.title;
        ASSERT_EQ(lines[0].vertices.size(), c.points.size()) << c.title;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            expectVertex(lines[0].vertices[i], c.points[i].first, 0, c.points[i].second, c.title);
    }
}

TEST(ImpGeosecReader, SegmentLayoutsAreToldByADecimalPoint)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string text;
        bool map;
        std::vector<std::vector<double>> points;
    } cases[] = {
        {"section, 12.5: six values", "SEGMENT\n1 2 12.5 0 0 0\n3 4 0 0 0 0\n12345.000000 1\n", false,
            {{1, 0, 2}, {3, 0, 4}}},
        {"section, 12: four values", "SEGMENT\n1 2 12 0 3\n4 0 0\n12345.000000 1\n", false,
            {{1, 0, 2}, {3, 0, 4}}},
        {"map, 3: eight values", "SEGMENT\n1 2 3 0 0 0 3 0\n4 5 6 0 0 0 0 0\n12345.000000 1\n", true,
            {{1, 2, 3}, {4, 5, 6}}},
        {"map, 3.0: six values", "SEGMENT\n1 2 3 0 0 0 3.0\n5 6 0 0 0\n12345.000000 1\n", true,
            {{1, 2, 3}, {3.0, 5, 6}}},
    };
    for (const auto& c : cases) {
        const std::string surface = "SURFACE\nU 0.0 C 800 1 -1\n";
        const std::string text
            = c.map ? project(0, 0, 1, 1, 0) + c.text + surface : section(c.text + surface, 1);
        auto run = readFile(files.write("layout.db", text));
        EXPECT_TRUE(run->result) << c.title;
        const auto lines = run->builder.ofKind("line");
        ASSERT_EQ(lines.size(), 1u) << c.title;
        ASSERT_EQ(lines[0].vertices.size(), c.points.size()) << c.title;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            expectVertex(lines[0].vertices[i], c.points[i][0], c.points[i][1], c.points[i][2], c.title);
    }
}

TEST(ImpGeosecReader, ASegmentNumberedZeroEndsTheSegments)
{
    TempFiles files;
    const std::string text = section(
        segment({{1, 0}, {2, 0}}, 0) + segment({{5, 0}, {6, 0}}, 2) + "SURFACE\nU 0.0 C 800 1 2 -1\n", 2);
    auto run = readFile(files.write("zero.db", text));
    ASSERT_TRUE(run->result);
    const auto lines = run->builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    // The second segment was never read as one: only the first is joined.
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    expectVertex(lines[0].vertices[1], 2, 0, 0, "second point");
}

TEST(ImpGeosecReader, ASurfaceAfterFewerSegmentsThanDeclaredIsStillRead)
{
    TempFiles files;
    const std::string surface = "SURFACE\nU 0.0 C 800 1 -1\n";
    auto inSection = readFile(files.write("few.db", section(segment({{1, 0}, {2, 0}}, 1) + surface, 3)));
    EXPECT_EQ(inSection->builder.names("line"), std::vector<std::string> {"line-1"});

    auto inMap = readFile(files.write("fewmap.db",
        project(0, 0, 3, 1, 0) + "SEGMENT\n1 2 3 0 0 0 3.0\n5 6 0 0 0\n12345.000000 1\n" + surface));
    EXPECT_EQ(inMap->builder.names("line"), std::vector<std::string> {"line-1"});
}

TEST(ImpGeosecReader, SurfacesAndRegionsGetNamesSetsAndTypes)
{
    TempFiles files;
    const std::string column = "STRATIGRAPHIC_COLUMN\nMain 1\n" + unit("Sand", 0, 14, 14, "0");
    const std::string text = column
        + section(segment({{0, 0}, {10, 0}}, 1)
                + "SURFACE\nSand 0.0 Main 500 1 -1\nSURFACE\nSand 0.0 Other 400 1 -1\nSURFACE\nX 0.0 Main "
                  "700 1 -1\n"
                  "REGION\nSand 0.0 Main 1 -1\n",
            1);
    auto run = readFile(files.write("kinds.db", text));
    ASSERT_TRUE(run->result);
    const Builder& b = run->builder;
    EXPECT_EQ(b.names("line"), (std::vector<std::string> {"line-1", "line-2", "line-3"}));
    const auto lines = b.ofKind("line");
    EXPECT_EQ(lines[0].objectAttributes, (Attributes {{"Type", "Topography"}}));
    EXPECT_EQ(lines[0].colour, 0x0000FF);
    EXPECT_EQ(b.setsOf(impGeoBuilder::HorizonSet, lines[0].handle), std::vector<std::string> {"Sand"});
    EXPECT_EQ(b.setsOf(impGeoBuilder::SectionSet, lines[0].handle), std::vector<std::string> {"L-S"});
    // Another column: default colour, no horizon set.
    EXPECT_EQ(lines[1].objectAttributes, (Attributes {{"Type", "Sea Level"}}));
    EXPECT_EQ(lines[1].colour, -1);
    EXPECT_TRUE(b.setsOf(impGeoBuilder::HorizonSet, lines[1].handle).empty());
    EXPECT_EQ(b.setsOf(impGeoBuilder::FaultSet, lines[2].handle), std::vector<std::string> {"Faults"});
    EXPECT_TRUE(lines[2].objectAttributes.empty());
    EXPECT_EQ(b.names("polygon"), std::vector<std::string> {"polygon-1"});
}

TEST(ImpGeosecReader, SectionTextsAreSplitAtBackslashes)
{
    TempFiles files;
    const std::string block = "TEXT_BLOCK\n1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5.0 -7.0 0 0 0 0 "
                              "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    const auto record
        = [](const std::string& word) { return "TEXT_RECORD\n0 0 0 0 0 0 0.0 0.0 0 0 " + word + "\n"; };
    const struct
    {
        const char* title;
        std::string records;
        std::vector<std::string> lines;
    } cases[] = {
        {"carets and a new line", block + "1\n" + record("X^Y\\nZ"), {"X Y", "Z"}},
        {"a leading backslash stays", block + "1\n" + record("\\x"), {"\\x"}},
        {"records joined", block + "3\n" + record("PQ") + record("R\\n") + record("S"), {"PQR", "S"}},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write("texts.db", section(c.records, 0, "\"\"")));
        EXPECT_TRUE(run->result) << c.title;
        const auto texts = run->builder.ofKind("text");
        ASSERT_EQ(texts.size(), c.lines.size()) << c.title;
        for (std::size_t j = 0; j < texts.size(); ++j) {
            EXPECT_EQ(texts[j].texts, std::vector<std::string> {c.lines[j]}) << c.title;
            EXPECT_DOUBLE_EQ(texts[j].textHeight, -static_cast<double>(j)) << c.title;
            // A section line without a name: the set is "-" and the section.
            EXPECT_EQ(run->builder.setsOf(impGeoBuilder::SectionSet, texts[j].handle),
                std::vector<std::string> {"-S"})
                << c.title;
        }
        ASSERT_FALSE(texts.empty()) << c.title;
        expectVertex(texts[0].vertices[0], 5, 0, -7, c.title);
    }
}

TEST(ImpGeosecReader, TextsWithoutAPlaceAreDropped)
{
    TempFiles files;
    const std::string block = "TEXT_BLOCK\n1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1123580 -7.0 0 0 0 0 "
                              "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1\n"
                              "TEXT_RECORD\n0 0 0 0 0 0 0.0 0.0 0 0 word\n";
    auto run = readFile(files.write("noplace.db", section(block, 0)));
    ASSERT_TRUE(run->result);
    EXPECT_TRUE(run->builder.ofKind("text").empty());
}

TEST(ImpGeosecReader, MapTextsStandAsRead)
{
    TempFiles files;
    // One surface is declared and never comes: the texts are read up to the
    // end of the file.
    const std::string text = project(10, 0, 1, 1, 0) + "SEGMENT\n1 2 3 0 0 0 3.0\n5 6 0 0 0\n12345.000000 1\n"
        + "TEXT_BLOCK\n1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5.0 -7.0 0 0 0 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1\nTEXT_RECORD\n0 0 0 0 0 0 0.0 0.0 0 0 Label\n";
    auto run = readFile(files.write("map.db", text));
    const auto texts = run->builder.ofKind("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].texts, std::vector<std::string> {"Label"});
    // No units and no transform; black, facing up.
    expectVertex(texts[0].vertices[0], 5, 0, -7, "map text");
    EXPECT_EQ(texts[0].colour, 0);
    EXPECT_DOUBLE_EQ(texts[0].textNormal.z, 1.0);
    EXPECT_TRUE(run->builder.setsOf(impGeoBuilder::SectionSet, texts[0].handle).empty());
}

TEST(ImpGeosecReader, AWellAfterTheMapDataIsRead)
{
    TempFiles files;
    const std::string text = project(0, 0, 1, 1, 0) + "SEGMENT\n1 2 3 0 0 0 3.0\n5 6 0 0 0\n12345.000000 1\n"
        + "WELL_3D\n1\nW\n0\ntext\nWELL_POINT_3D 1 1 1 0 0 0 x\n";
    auto run = readFile(files.write("mapwell.db", text));
    EXPECT_EQ(run->builder.names("well"), std::vector<std::string> {"W"});
}

TEST(ImpGeosecReader, SectionWellsGoIntoTheSectionSet)
{
    TempFiles files;
    const std::string text = "SECTION_LINE\n0 0 L\n0.0 0.0 1.5707963267948966 0.0 100.0 2 1\n"
                             "WELL_2D\n0\n1\nA\n0\ntext\nWELL_POINT_2D 1 1 0 0 x\n"
                             "WELL_2D\n0\n1\nB\n0\ntext\nWELL_POINT_2D 1 1 0 0 x\n"
                             "SECTION\n0 0 A x S\n0 0 0 0 0 0 0 0 0 0 3 2 7 0\n";
    auto run = readFile(files.write("wells.db", text));
    ASSERT_TRUE(run->result);
    const auto* b = run->builder.byName("well", "B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(run->builder.setsOf(impGeoBuilder::SectionSet, b->handle), std::vector<std::string> {"L-S"});
    EXPECT_TRUE(
        run->builder.setsOf(impGeoBuilder::SectionSet, run->builder.byName("well", "A")->handle).empty());
}

// Horizon files

TEST(ImpGeosecReader, HorizonFilesMakeNamedLinesInOneGroup)
{
    auto run = readFile(fixture("geosec/horizons.ihf"));
    ASSERT_TRUE(run->result);
    EXPECT_EQ(run->builder.getErrorString(), "");
    const Builder& b = run->builder;
    EXPECT_EQ(b.names("group"), std::vector<std::string> {"horizons"});
    EXPECT_EQ(b.names("line"), (std::vector<std::string> {"Top Sand", "Sea", "Top Sand"}));
    const auto lines = b.ofKind("line");
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    // Feet in x and y, milliseconds (a millisecond counts as a metre) in z.
    expectVertex(lines[0].vertices[1], feet(4), feet(5), 6, "first surface");
    EXPECT_EQ(b.setsOf(impGeoBuilder::HorizonSet, lines[0].handle), std::vector<std::string> {"Top Sand"});
    EXPECT_EQ(b.setsOf(impGeoBuilder::SectionSet, lines[0].handle), std::vector<std::string> {"horizons"});
    // No count: the null point ends the surface.
    ASSERT_EQ(lines[1].vertices.size(), 1u);
    EXPECT_EQ(lines[1].colour, 0xFF0000);
    EXPECT_EQ(lines[1].objectAttributes, (Attributes {{"Type", "Sea Level"}}));
    // SXYZ-: a leading value, then x, y and z counted downwards.
    ASSERT_EQ(lines[2].vertices.size(), 1u);
    expectVertex(lines[2].vertices[0], feet(10), feet(20), -30, "depth surface");
    EXPECT_EQ(lines[2].colour, 0xFFFFFF);
    EXPECT_EQ(b.setsOf(impGeoBuilder::FaultSet, lines[2].handle), std::vector<std::string> {"Faults"});
    // One name keeps one colour.
    EXPECT_TRUE(b.hasCall("setColour " + std::to_string(lines[0].colour)));
    EXPECT_EQ(b.countCalls("setColour " + std::to_string(lines[0].colour)), 2);
}

TEST(ImpGeosecReader, HorizonLayoutsAndNullPoints)
{
    TempFiles files;
    const struct
    {
        const char* title;
        std::string text;
        std::vector<std::vector<double>> points;
    } cases[] = {
        {"XZ- in metres",
            "IMPORT_HORIZON_HEADER\n-999 0 0\nSURFACE_DATA_FORMAT\nXZ-\nSURFACE\nA\n0 1\n100 -250\n",
            {{100, 0, 250}}},
        {"SXYZ", "SURFACE_DATA_FORMAT\nSXYZ\nSURFACE\nA\n0 1\n7 1 2 3\n", {{1, 2, 3}}},
        {"MXYZ has three values", "SURFACE_DATA_FORMAT\nMXYZ\nSURFACE\nA\n0 2\n1 2 3 4 5 6\n",
            {{1, 2, 3}, {4, 5, 6}}},
        {"an unknown layout keeps XYZ", "SURFACE_DATA_FORMAT\nQQ\nSURFACE\nA\n0 1\n1 2 3\n", {{1, 2, 3}}},
        {"a null point ends a surface without count",
            "IMPORT_HORIZON_HEADER\n-999 0 0\nSURFACE\nA\n0 0\n1 2 3\n-999 -999 5\n4 5 6\n", {{1, 2, 3}}},
        {"in XZ only a null of 0 can end it",
            "IMPORT_HORIZON_HEADER\n-999 0 0\nSURFACE_DATA_FORMAT\nXZ\nSURFACE\nA\n0 0\n1 3\n-999 -999\n",
            {{1, 0, 3}, {-999, 0, -999}}},
    };
    for (const auto& c : cases) {
        auto run = readFile(files.write("layout.ihf", c.text));
        EXPECT_TRUE(run->result) << c.title;
        const auto lines = run->builder.ofKind("line");
        ASSERT_EQ(lines.size(), 1u) << c.title;
        ASSERT_EQ(lines[0].vertices.size(), c.points.size()) << c.title;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            expectVertex(lines[0].vertices[i], c.points[i][0], c.points[i][1], c.points[i][2], c.title);
    }
}

TEST(ImpGeosecReader, HorizonCodesAndEmptyFiles)
{
    TempFiles files;
    auto stars
        = readFile(files.write("stars.ihf", "SURFACE\n****\n900 1\n1 2 3\nSURFACE\nTopo\n500 1\n1 2 3\n"));
    ASSERT_TRUE(stars->result);
    EXPECT_TRUE(stars->builder.recordedSets(impGeoBuilder::HorizonSet).empty());
    const auto lines = stars->builder.ofKind("line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].objectAttributes, (Attributes {{"Type", "Topography"}}));
    EXPECT_EQ(lines[1].colour, 0xFFFFFF);

    // An empty file is an error with a message.
    auto empty = readFile(files.write("nothing.ihf", ""));
    EXPECT_FALSE(empty->result);
    EXPECT_TRUE(empty->builder.ofKind("line").empty());
    EXPECT_EQ(empty->builder.getErrorString(), "\"nothing.ihf\": the file is empty.\n");

    auto cut = readFile(files.write("cut.ihf", "SURFACE\nA\n0 3\n1 2 3\n4 5\n"));
    EXPECT_FALSE(cut->result);
    ASSERT_EQ(cut->builder.ofKind("line").size(), 1u);
    EXPECT_EQ(cut->builder.ofKind("line")[0].vertices.size(), 1u);
    EXPECT_EQ(cut->builder.getErrorString(),
        "\"cut.ihf\": the surface \"A\" declares 3 points, but the file ends after 1.\n");
}

TEST(ImpGeosecReader, CloneIsANewReader)
{
    impGeosecReader reader;
    reader.attachFile(fixture("geosec/project.db"));
    Builder builder;
    {
        ErrorCapture errors;
        reader.read(&builder);
    }
    EXPECT_EQ(reader.projectName(), "Demo");
    EXPECT_EQ(reader.stratColumns().size(), 1u);
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impGeosecReader");
    const auto* fresh = dynamic_cast<impGeosecReader*>(copy.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->fileName(), "");
    EXPECT_TRUE(fresh->stratColumns().empty());
    EXPECT_EQ(fresh->projectName(), "");
    EXPECT_EQ(fresh->units().getXUnits(), 1);
    EXPECT_EQ(fresh->units().getZDirection(), rkUnits::ELEVATION);
}
