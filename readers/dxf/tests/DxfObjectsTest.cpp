#include "readers/dxf/impDxfReader.h"

#include "readers/tests/DxfTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using dxftest::DxfRead;
using dxftest::DxfTestBuilder;
using dxftest::DxfText;

namespace {

// A POLYLINE on the layer with the given header groups and vertices.
DxfText polyline(
    const std::string& layer, const DxfText& header, const std::vector<std::vector<double>>& points)
{
    DxfText text;
    text.entity("POLYLINE").code(8, layer).append(header);
    for (const auto& p : points)
        text.entity("VERTEX").code(8, layer).point3(10, p[0], p[1], p.size() > 2 ? p[2] : 0.0);
    return text.entity("SEQEND");
}

const std::vector<std::vector<double>> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(DxfObjects, ClosedShapesByPattern)
{
    struct Case
    {
        const char* what;
        DxfText header;
        bool usePatterns;
        const char* kind;
        int pattern;
        std::vector<std::string> sets;
    } cases[] = {
        {"open", DxfText().code(70, 0), true, "line", -99, {}},
        {"closed without pattern", DxfText().code(70, 1), true, "closed line", -99, {}},
        {"pattern 0", DxfText().code(1000, "VulcanPattern=0").code(70, 1), true, "closed line", -99, {}},
        {"pattern 1", DxfText().code(1000, "VulcanPattern=1").code(70, 1), true, "polygon", -1, {"set:P_01"}},
        {"pattern 7", DxfText().code(1000, "VulcanPattern=7").code(70, 1), true, "polygon", 2, {"set:P_07"}},
        {"pattern 13", DxfText().code(1000, "VulcanPattern=13").code(70, 1), true, "polygon", 110,
            {"set:P_13"}},
        {"pattern 134", DxfText().code(1000, "VulcanPattern=134").code(70, 1), true, "polygon", 4,
            {"set:P_134"}},
        {"pattern 13, sets off", DxfText().code(1000, "VulcanPattern=13").code(70, 1), false, "polygon", 110,
            {}},
        // A negative pattern keeps the number "none": a polygon without a pattern set.
        {"pattern -1", DxfText().code(1000, "VulcanPattern=-1").code(70, 1), true, "polygon", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfRead read;
        read.reader.setUsePatterns(c.usePatterns);
        ASSERT_TRUE(read.entities(polyline("L", c.header, square)));
        const auto built = read.builder.built();
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].kind, c.kind);
        EXPECT_EQ(built[0].pattern, c.pattern);
        EXPECT_EQ(built[0].sets, c.sets);
        EXPECT_EQ(built[0].vertices.size(), std::string(c.kind) == "line" ? 4u : 5u);
    }
}

TEST(DxfObjects, SetsAreJoinedInOrder)
{
    DxfRead read;
    read.reader.setUseSections(true);
    read.reader.setUseFiles(true);
    read.reader.setUseFaults(true);
    read.reader.setUseLayers(true);
    ASSERT_TRUE(
        read.entities(DxfText().entity("LINE").code(8, "Top sand").point3(11, 1, 1, 1), "section_a.dxf"));
    const auto lines = read.builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].sets,
        (std::vector<std::string> {
            "section:section_a", "file:section_a", "fault:section_a", "layer:Top sand"}));
}

TEST(DxfObjects, LayerNameWithBlanksIsNotFoundAndGoesToTheFileGroup)
{
    DxfRead read;
    read.reader.setUseLayers(true);
    const std::string text = DxfText().layers({{"faults 2", 1}, {"Top", 2}}).text()
        + DxfText()
              .section("ENTITIES")
              .entity("LINE")
              .code(8, "faults 2")
              .entity("LINE")
              .code(8, "Top")
              .endSection()
              .eof()
              .text();
    ASSERT_TRUE(read.run(text));
    EXPECT_EQ(read.report(), "Layer faults_2 not found\n");
    const auto lines = read.builder.ofKind("line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].parent, read.fileGroup());
    EXPECT_EQ(lines[0].sets, std::vector<std::string> {"layer:faults 2"});
    EXPECT_EQ(lines[1].parent, read.builder.group("Top")->handle);
}

TEST(DxfObjects, NamesFromFileNameTextOrNumber)
{
    const DxfText body = DxfText()
                             .entity("LINE")
                             .code(5, "1A")
                             .raw("999")
                             .raw("Fault F1")
                             .entity("LINE")
                             .code(5, "1A")
                             .entity("LINE")
                             .code(5, "0")
                             // Only spline frame points: nothing to build, no number used.
                             .entity("POLYLINE")
                             .code(8, "L")
                             .entity("VERTEX")
                             .code(70, 16)
                             .entity("SEQEND")
                             .entity("POLYLINE")
                             .code(8, "L")
                             .code(70, 16)
                             .code(71, 2)
                             .code(72, 1)
                             .entity("VERTEX")
                             .point3(10, 0, 0, 0)
                             .entity("VERTEX")
                             .point3(10, 1, 0, 0)
                             .entity("SEQEND");
    {
        DxfRead read;
        ASSERT_TRUE(read.entities(body, "section_a.dxf"));
        const auto built = read.builder.built();
        ASSERT_EQ(built.size(), 4u);
        EXPECT_EQ(built[0].name, "Fault F1");
        EXPECT_EQ(built[1].name, "026");
        EXPECT_EQ(built[2].name, "");
        EXPECT_EQ(built[3].kind, "surface");
        EXPECT_EQ(built[3].name, "");
    }
    {
        DxfRead read;
        read.reader.setUseFilenamesAsObjectNames(true);
        ASSERT_TRUE(read.entities(body, "section_a.dxf"));
        const auto built = read.builder.built();
        ASSERT_EQ(built.size(), 4u);
        // The file-based name wins over the object's own; lines and mesh
        // surfaces share the count.
        EXPECT_EQ(built[0].name, "section_a-001");
        EXPECT_EQ(built[1].name, "section_a-002");
        EXPECT_EQ(built[2].name, "section_a-003");
        EXPECT_EQ(built[3].name, "section_a-004");
    }
}

TEST(DxfObjects, SectionDrawingMapsYToDepthExceptForWells)
{
    DxfRead read;
    read.reader.setReadAs2DSection(true);
    ASSERT_TRUE(read.entities(DxfText()
                                  .append(polyline("L", DxfText().code(70, 8), {{10, 20, 5}}))
                                  .append(polyline("WELLS", DxfText().code(70, 8), {{10, 20, 5}}))));
    const auto line = read.builder.ofKind("line");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].vertices[0].x, 10.0);
    EXPECT_EQ(line[0].vertices[0].y, 0.0);
    EXPECT_EQ(line[0].vertices[0].z, 20.0);
    const auto wells = read.builder.ofKind("well");
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_EQ(wells[0].vertices[0].y, 20.0);
    EXPECT_EQ(wells[0].vertices[0].z, 5.0);
}

// A reader that runs a probe in the middle of its read, when it meets a LINE.
class ProbeReader : public impDxfReader
{
public:
    std::function<void(ProbeReader&)> probe;
    bool ReadLine() override
    {
        if (probe)
            probe(*this);
        return impDxfReader::ReadLine();
    }
};

TEST(DxfObjects, WellsTakeTheirPointAttributesAndAreFoundByNameAndNumber)
{
    dxftest::WorkingFolder folder;
    DxfTestBuilder builder;
    builder.newGroup();
    ProbeReader reader;
    reader.setUseSections(true);
    reader.setUseLayers(true);
    reader.setUseFiles(true);
    int wellA = -1;
    std::vector<int> found;
    reader.probe = [&](ProbeReader& r) {
        impVertex top;
        top.x = 1, top.y = 2, top.z = 3;
        top.dip = 45.0;
        top.azimuth = 400.0; // out of range: not given
        top.type = "Pick";
        top.name = "W1 top";
        top.colour = 255;
        top.horizon = "Top sand";
        impVertex base;
        base.z = -100;
        r.AddWell({top, base}, "W1", 65280, 7);
        wellA = builder.getCurrentObject();
        r.AddWell({base}, "W2", 0, 8);
        r.AddWell({base}, "W2", 0, 9);
        found = {r.findWellName("W1"), r.findWellName("W2"), r.findWellName("W3"), r.findWellId(8),
            r.findWellId(5)};
    };
    const std::string path = folder.path("wells.dxf");
    std::ofstream(path) << DxfText().section("ENTITIES").entity("LINE").endSection().eof().text();
    reader.attachFile(path);
    ASSERT_TRUE(reader.read(&builder));

    EXPECT_EQ(found, (std::vector<int> {wellA, -1, -1, 8, -1}));
    const auto wells = builder.ofKind("well");
    ASSERT_EQ(wells.size(), 3u);
    EXPECT_EQ(wells[0].parent, 1);
    EXPECT_EQ(wells[0].name, "W1");
    EXPECT_EQ(wells[0].colour, 65280);
    EXPECT_EQ(wells[0].sets, std::vector<std::string> {"section:wells"});
    // Attribute indices in the order the read declared them: Type 0, Dip 1,
    // Dip_Azimuth 2, Colour 3, Name 4, Horizon 5.
    EXPECT_EQ(wells[0].vertexAttributes,
        (std::vector<std::string> {"1 45", "0 Pick", "4 W1 top", "3 255", "5 Top sand"}));
    EXPECT_TRUE(wells[0].finished);
    // After the read the well lists are empty.
    EXPECT_EQ(reader.findWellId(8), -1);
}

TEST(DxfObjects, PatternTranslation)
{
    impDxfReader reader;
    const std::vector<std::pair<int, int>> cases = {{0, -2}, {1, -1}, {2, 2}, {3, 3}, {4, 5}, {5, 5}, {6, 1},
        {10, 5}, {11, 1}, {13, 110}, {34, 3}, {40, 5}, {41, 4}, {-7, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(reader.mapVulcanPatternToRkx(c.first), c.second) << c.first;
}

class NameReader : public impDxfReader
{
public:
    bool open(const std::string& path)
    {
        m_in.open(path);
        return m_in.is_open();
    }
};

TEST(DxfObjects, NameLinesExceptHeadings)
{
    dxftest::WorkingFolder folder;
    const std::string path = folder.path("names.txt");
    std::ofstream(path) << "Horizon Name: A\nBed Name: B\nBed Name X\nBed Name\nHorizon Name\nFault 7\n\n";
    NameReader reader;
    ASSERT_TRUE(reader.open(path));
    std::vector<std::string> names;
    for (int i = 0; i < 7; ++i) {
        std::string name = "kept";
        reader.GetName(name);
        names.push_back(name);
    }
    EXPECT_EQ(names,
        (std::vector<std::string> {"kept", "kept", "kept", "Bed Name", "Horizon Name", "Fault 7", ""}));
}

} // namespace
