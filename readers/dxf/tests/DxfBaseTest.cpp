#include "readers/dxf/impDxfBase.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "readers/CancelHook.h"
#include "readers/tests/DxfTestSupport.h"
#include "readers/tests/ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

using dxftest::DxfText;
using dxftest::WorkingFolder;

namespace {

const unsigned white = 0xFFFFFFu;
const unsigned red = 0x0000FFu;

// The reading core with a line source over a file, and access to its state.
class Core : public impDxfBase
{
public:
    impReader* clone() const override { return new Core; }
    const char* className() const override { return "Core"; }
    bool read(impGeoBuilder*) override { return false; }

    bool open(const std::string& path)
    {
        if (m_in.is_open())
            m_in.close();
        m_in.clear();
        m_in.open(path);
        m_endOfFile = false;
        m_emptyLines = 0;
        return m_in.is_open();
    }
    void setTwoCharacterCodes(bool on) { useTwoCharacterCodes = on; }
    void addLayer(const std::string& name, unsigned colour, int id = -1)
    {
        layerTable.push_back({name, colour, id});
    }
    std::string nextLine()
    {
        char line[lineSize];
        GetLine(line, lineSize);
        return line;
    }

protected:
    void GetLine(char* buffer, int size) override { rkStrUtils::getLine(m_in, buffer, size); }
};

class DxfCoreTest : public ::testing::Test
{
protected:
    // Opens the text as the core's input.
    void input(const std::string& text)
    {
        const std::string path = files.write("input.dxf", text);
        ASSERT_TRUE(core.open(path));
    }

    readertest::TempFiles files;
    Core core;
};

// ---- Group codes ----------------------------------------------------------------

// Writers pad group codes differently: three columns, four, or none at all.
// A code is the number its line spells, with or without the old switch.
TEST_F(DxfCoreTest, CodesAreRecognisedWhateverTheirPadding)
{
    for (bool twoCharacterCodes : {false, true}) {
        SCOPED_TRACE(twoCharacterCodes ? "switch on" : "switch off");
        core.setTwoCharacterCodes(twoCharacterCodes);
        input(" 10\n1.5\n  20\n2.5\n30\n3.5\n11 \n4.5\n0\nLINE\n");
        std::string layer, comment;
        unsigned colour = 0;
        int handle = 0;
        impVertex start, end;
        ASSERT_TRUE(core.ReadDxfLine(layer, colour, handle, start, end, comment));
        EXPECT_DOUBLE_EQ(start.x, 1.5);
        EXPECT_DOUBLE_EQ(start.y, 2.5);
        EXPECT_DOUBLE_EQ(start.z, 3.5);
        EXPECT_DOUBLE_EQ(end.x, 4.5);
        // The bare "0" ended the entity: the next entity's name follows.
        EXPECT_EQ(core.nextLine(), "LINE");
    }
}

// The value of a code that a parser does not use is passed over with it, so
// a layer named "0" or a value 0 of an unknown code never ends an entity.
TEST_F(DxfCoreTest, ValuesOfUnusedCodesAreNeverTakenForCodes)
{
    input("5\n1F\n330\n0\n100\nAcDbEntity\n8\n0\n370\n0\n100\nAcDbLine\n"
          "10\n1\n20\n2\n30\n3\n11\n4\n21\n5\n31\n6\n0\nPOINT\n");
    std::string layer, comment;
    unsigned colour = 0;
    int handle = 0;
    impVertex start, end;
    ASSERT_TRUE(core.ReadDxfLine(layer, colour, handle, start, end, comment));
    EXPECT_EQ(handle, 0x1F);
    EXPECT_EQ(layer, "0");
    EXPECT_DOUBLE_EQ(start.z, 3.0);
    EXPECT_DOUBLE_EQ(end.x, 4.0);
    EXPECT_DOUBLE_EQ(end.z, 6.0);
    EXPECT_EQ(core.nextLine(), "POINT");

    // The same in a face, a vertex, a layer entry and a passed-over entity.
    input("8\n0\n39\n0\n10\n1\n13\n4\n0\nVERTEX\n100\nAcDbVertex\n8\n0\n10\n7\n70\n32\n0\n"
          "LAYER\n330\n0\n2\nrivers\n370\n0\n62\n3\n0\nARC\n8\n0\n40\n0\n0\nEND\n");
    std::string faceLayer;
    int flags = 0;
    impVertex p1, p2, p3, p4;
    ASSERT_TRUE(core.ReadDxf3DFace(faceLayer, colour, handle, p1, p2, p3, p4, false, flags, comment));
    EXPECT_DOUBLE_EQ(p4.x, 4.0);
    EXPECT_EQ(core.nextLine(), "VERTEX");
    impVertex vertex;
    ASSERT_TRUE(core.ReadVertex(vertex, flags));
    EXPECT_DOUBLE_EQ(vertex.x, 7.0);
    EXPECT_EQ(flags, 32);
    EXPECT_EQ(core.nextLine(), "LAYER");
    DxfLayer entry;
    ASSERT_TRUE(core.ReadLayer(entry, nullptr));
    EXPECT_EQ(entry.name, "rivers");
    EXPECT_EQ(core.nextLine(), "ARC");
    core.ReadToNextZero();
    EXPECT_EQ(core.nextLine(), "END");
}

TEST_F(DxfCoreTest, LineReadsHexadecimalHandleLayerCommentAndBothPoints)
{
    input(DxfText()
              .code(5, "1A")
              .code(8, "Faults")
              .raw("999")
              .raw("   fault trace")
              .point3(10, 1, 2, 3)
              .point3(11, 4, 5, 6)
              .code(62, 1)
              .entity("LINE")
              .text());
    std::string layer, comment;
    unsigned colour = 0;
    int handle = 0;
    impVertex start, end;
    ASSERT_TRUE(core.ReadDxfLine(layer, colour, handle, start, end, comment));
    EXPECT_EQ(handle, 26);
    EXPECT_EQ(layer, "Faults");
    EXPECT_EQ(comment, "fault trace");
    EXPECT_EQ(colour, red);
    EXPECT_DOUBLE_EQ(end.x, 4.0);
    EXPECT_DOUBLE_EQ(end.z, 6.0);
    // The next entity's name is what comes next.
    EXPECT_EQ(core.nextLine(), "LINE");
}

TEST_F(DxfCoreTest, LineColourComesFromTheIndexOrTheLayer)
{
    struct Case
    {
        const char* layer;
        int colourNumber; // 0: no " 62"
        unsigned expected;
    } cases[] = {{"A", 256, 0x00FF00u}, {"A", 1, red}, {"A", 0, 0x00FF00u},
        // An unknown layer, and a black one, come out white.
        {"Unknown", 0, white}, {"Black", 256, white}};
    core.addLayer("A", 0x00FF00u);
    core.addLayer("Black", 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + " " + std::to_string(c.colourNumber));
        DxfText text;
        text.code(8, c.layer);
        if (c.colourNumber != 0)
            text.code(62, c.colourNumber);
        input(text.entity("ENDSEC").text());
        std::string layer, comment;
        unsigned colour = 0;
        int handle = 0;
        impVertex start, end;
        ASSERT_TRUE(core.ReadDxfLine(layer, colour, handle, start, end, comment));
        EXPECT_EQ(colour, c.expected);
    }
}

TEST_F(DxfCoreTest, LineCutOffByTheEndOfTheFileIsFalse)
{
    input(" 10\n1.0\n 39\n");
    std::string layer, comment;
    unsigned colour = 0;
    int handle = 0;
    impVertex start, end;
    EXPECT_FALSE(core.ReadDxfLine(layer, colour, handle, start, end, comment));
    EXPECT_TRUE(core.EndOfDxfFile());
}

TEST_F(DxfCoreTest, TenEmptyLinesEndTheEntityAndTheFile)
{
    input(" 10\n1.0\n" + std::string(10, '\n') + " 20\n2.0\n  0\n");
    std::string layer, comment;
    unsigned colour = 0;
    int handle = 0;
    impVertex start, end;
    EXPECT_TRUE(core.ReadDxfLine(layer, colour, handle, start, end, comment));
    EXPECT_DOUBLE_EQ(start.y, 0.0);
    EXPECT_TRUE(core.EndOfDxfFile());
}

// A value that is not a number, and a line longer than the buffer, fail the
// stream; the read then ends through the empty lines that follow instead of
// hanging or reading on.
TEST_F(DxfCoreTest, UnreadableValueOrOverlongLineEndsTheInput)
{
    for (const std::string& bad : {std::string(" 10\nabc\n"), " 10\n1\n" + std::string(300, '9') + "\n"}) {
        input(bad + " 20\n2.0\n  0\nLINE\n  0\n");
        std::string layer, comment;
        unsigned colour = 0;
        int handle = 0;
        impVertex start, end;
        core.ReadDxfLine(layer, colour, handle, start, end, comment);
        EXPECT_DOUBLE_EQ(start.y, 0.0);
        EXPECT_TRUE(core.EndOfDxfFile());
        EXPECT_TRUE(core.ReadToNextZero());
    }
}

// ---- TEXT -----------------------------------------------------------------------

TEST_F(DxfCoreTest, TextIsPlacedAtItsInsertionOrAlignmentPoint)
{
    struct Case
    {
        const char* what;
        std::string groups;
        double x, y, z;
    } cases[] = {
        {"insertion point", DxfText().point3(10, 1, 2, 3).code(11, 7.0).code(21, 8.0).text(), 1, 2, 3},
        {"alignment point", DxfText().point3(10, 1, 2, 3).point3(11, 7, 8, 9).text(), 7, 8, 9},
        {"justification 6", DxfText().point3(10, 1, 2, 3).code(72, 6).text(), 0, 0, 0},
        {"extrusion (0, 0, -1)", DxfText().point3(10, 1, 2, 3).point3(210, 0, 0, -1).text(), -1, 2, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input(DxfText().code(1, "Label").text() + c.groups + DxfText().entity("EOF").text());
        std::string layer, text;
        unsigned colour = 0;
        int handle = 0;
        impVertex position;
        double height = -1, rotation = -1, oblique = -1;
        ASSERT_TRUE(core.ReadDxfText(layer, colour, handle, position, text, height, rotation, oblique));
        EXPECT_EQ(text, "Label");
        EXPECT_DOUBLE_EQ(position.x, c.x);
        EXPECT_DOUBLE_EQ(position.y, c.y);
        EXPECT_DOUBLE_EQ(position.z, c.z);
        EXPECT_EQ(height, 0.0);
    }
}

TEST_F(DxfCoreTest, TextValueMayBeLongerThanOtherLines)
{
    const std::string label(400, 'x');
    input(DxfText().code(1, label).code(40, 2.5).code(50, 30.0).code(51, 15.0).entity("EOF").text());
    std::string layer, text;
    unsigned colour = 0;
    int handle = 0;
    impVertex position;
    double height = 0, rotation = 0, oblique = 0;
    ASSERT_TRUE(core.ReadDxfText(layer, colour, handle, position, text, height, rotation, oblique));
    EXPECT_EQ(text, label);
    EXPECT_DOUBLE_EQ(height, 2.5);
    EXPECT_DOUBLE_EQ(rotation, 30.0);
    EXPECT_DOUBLE_EQ(oblique, 15.0);
    EXPECT_FALSE(core.EndOfDxfFile());
}

// ---- POINT, 3DFACE and VERTEX ---------------------------------------------------

TEST_F(DxfCoreTest, PointTakesTheKeyedCommentsOfTheSystemsWriter)
{
    input(DxfText()
              .code(8, "Picks")
              .point3(10, 1, 2, 3)
              .raw("999")
              .raw("Horizon Name Top Reservoir")
              .raw("999")
              .raw("Dip 45")
              .raw("999")
              .raw("Azimuth 120.5")
              .raw("999")
              .raw("Boundary_Name  North block")
              .raw("999")
              .raw("Original_Point 7 8 9")
              .raw("999")
              .raw("Parent_Id 12")
              .raw("999")
              .raw("  a free note")
              .code(62, 1)
              .entity("POINT")
              .text());
    std::string layer, parent, a1, a2, a3;
    int handle = 0, projection = 0, parentId = 0;
    impVertex point, original;
    ASSERT_TRUE(core.ReadDxfPoint(layer, handle, point, original, parent, projection, parentId, a1, a2, a3));
    EXPECT_EQ(layer, "Picks");
    EXPECT_DOUBLE_EQ(point.z, 3.0);
    EXPECT_EQ(point.horizon, "Top Reservoir");
    EXPECT_DOUBLE_EQ(point.dip, 45.0);
    EXPECT_DOUBLE_EQ(point.azimuth, 120.5);
    EXPECT_EQ(point.type, "North block");
    EXPECT_EQ(point.name, "a free note");
    EXPECT_DOUBLE_EQ(original.y, 8.0);
    EXPECT_EQ(parentId, 12);
    EXPECT_EQ(point.colour, int(red));
}

TEST_F(DxfCoreTest, FaceCodesWithoutBlanksAreRead)
{
    input("5\n2F\n10\n1\n20\n2\n30\n3\n13\n4\n62\n1\n 70\n3\n0\n");
    std::string layer, comment;
    unsigned colour = 0;
    int handle = 0, flags = 0;
    impVertex p1, p2, p3, p4;
    ASSERT_TRUE(core.ReadDxf3DFace(layer, colour, handle, p1, p2, p3, p4, false, flags, comment));
    EXPECT_EQ(handle, 0x2F);
    EXPECT_DOUBLE_EQ(p1.z, 3.0);
    EXPECT_DOUBLE_EQ(p4.x, 4.0);
    EXPECT_EQ(colour, red);
    EXPECT_EQ(flags, 3);
}

TEST_F(DxfCoreTest, VertexParsersReadCoordinatesFlagsAndFaceIndices)
{
    input(DxfText()
              .code(8, "L")
              .code(10, 1.0)
              .code(20, 2.0)
              .code(38, 5.0)
              .code(70, 128)
              .entity("VERTEX")
              .text());
    impVertex vertex;
    vertex.name = "kept";
    int flags = 0;
    ASSERT_TRUE(core.Read2DVertex(vertex, flags));
    EXPECT_DOUBLE_EQ(vertex.z, 5.0);
    EXPECT_EQ(flags, 128);
    EXPECT_EQ(vertex.name, "kept");

    input(
        DxfText().point3(10, 1, 2, 3).code(70, 128).code(71, 1).code(72, -2).code(73, 3).entity("X").text());
    int indices[4] = {0, 0, 0, 9};
    ASSERT_TRUE(core.ReadFaceVertex(vertex, flags, indices));
    EXPECT_EQ(indices[0], 1);
    EXPECT_EQ(indices[1], -2);
    EXPECT_EQ(indices[2], 3);
    EXPECT_EQ(indices[3], 9); // absent: left as it was

    // ReadVertex starts from a cleared record; a record cut off is false.
    input(" 10\n4.0\n");
    EXPECT_FALSE(core.ReadVertex(vertex, flags));
    EXPECT_TRUE(vertex.name.empty());
}

// ---- Polylines, axes ------------------------------------------------------------

TEST(DxfCoreStatic, PolylineKindFollowsTheFlags)
{
    EXPECT_EQ(impDxfBase::ProcessPolyLineFlags(8 + 16), 2);
    EXPECT_EQ(impDxfBase::ProcessPolyLineFlags(64 + 16), 3);
    EXPECT_EQ(impDxfBase::ProcessPolyLineFlags(16), 4);
    EXPECT_EQ(impDxfBase::ProcessPolyLineFlags(0), 1);
    EXPECT_EQ(impDxfBase::ProcessPolyLineFlags(1), 1);
}

TEST(DxfCoreStatic, ArbitraryAxisRule)
{
    struct Case
    {
        double nx, ny, nz;
        double ax[3], ay[3];
    } cases[] = {
        {0, 0, 0, {1, 0, 0}, {0, 1, 0}},
        {0, 0, -1, {-1, 0, 0}, {0, 1, 0}},
        // Near the z axis the world y axis makes ax: (0,1,0) x n.
        {0.01, 0.01, 1, {1, 0, -0.01}, {-0.0001, 1.0001, -0.01}},
        // Otherwise the world z axis: (0,0,1) x n.
        {0.02, 0, 1, {0, 1, 0}, {-1, 0, 0.02}},
    };
    for (const Case& c : cases) {
        impVertex ax, ay, n;
        n.x = c.nx, n.y = c.ny, n.z = c.nz;
        impDxfBase::DxfAxisAlgorithm(ax, ay, n);
        // The expected axes are given before normalising.
        auto unit = [](const double(&v)[3], int i) {
            return v[i] / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        };
        const double tolerance = 1e-12;
        EXPECT_NEAR(ax.x, unit(c.ax, 0), tolerance);
        EXPECT_NEAR(ax.y, unit(c.ax, 1), tolerance);
        EXPECT_NEAR(ax.z, unit(c.ax, 2), tolerance);
        EXPECT_NEAR(ay.x, unit(c.ay, 0), tolerance);
        EXPECT_NEAR(ay.y, unit(c.ay, 1), tolerance);
        EXPECT_NEAR(ay.z, unit(c.ay, 2), tolerance);
    }
    impVertex ax, ay, n;
    impDxfBase::DxfAxisAlgorithm(ax, ay, n);
    EXPECT_EQ(n.z, 1.0);
    impVertex p;
    p.x = 2, p.y = 3, p.z = 4;
    p.name = "dropped";
    impDxfBase::Convert2DVertex(ax, ay, n, p);
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.z, 4.0);
    EXPECT_TRUE(p.name.empty());
}

// ---- Layers, header, report -----------------------------------------------------

TEST_F(DxfCoreTest, LayerEntryTakesNameAndColourOfASwitchedOffLayer)
{
    input(
        DxfText().code(2, "Horizons").code(70, 0).code(62, -5).code(6, "CONTINUOUS").entity("LAYER").text());
    DxfLayer layer;
    ASSERT_TRUE(core.ReadLayer(layer, nullptr));
    EXPECT_EQ(layer.name, "Horizons");
    EXPECT_EQ(layer.colour, rkUtils::AcadToColorRef(5));

    input(DxfText().code(70, 0).code(62, 3).entity("LAYER").text());
    DxfLayer unnamed;
    EXPECT_FALSE(core.ReadLayer(unnamed, nullptr));
}

TEST_F(DxfCoreTest, LayerLookUpGivesIdOrPositionAndWhiteForBlack)
{
    core.addLayer("A", 0u, 17);
    core.addLayer("B", red);
    EXPECT_EQ(core.FindLayerId("A"), 17);
    EXPECT_EQ(core.FindLayerId("B"), 1);
    EXPECT_EQ(core.FindLayerId("b"), -1);
    EXPECT_EQ(core.FindLayerColor("A"), white);
    EXPECT_EQ(core.FindLayerColor("B"), red);
    core.DeleteLayers();
    EXPECT_EQ(core.FindLayerId("A"), -1);
}

TEST_F(DxfCoreTest, HeaderGivesReleaseAndHandles)
{
    struct Case
    {
        const char* text;
        const char* release;
        bool full;
    } cases[] = {{"AC1009", "R12", true}, {"AC1013", "R14", true}, {"AC1015", "2000", false},
        {"AC1024", "2010", false}, {"AC1027", "2013", false}, {"AC9999", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        input(DxfText()
                  .code(9, "$ACADVER")
                  .code(1, c.text)
                  .code(9, "$DIMSCALE")
                  .code(40, 1.0)
                  .code(9, "$HANDLING")
                  .code(70, 1)
                  .endSection()
                  .text());
        ASSERT_TRUE(core.ReadHeader(nullptr));
        EXPECT_EQ(core.version(), c.release);
        EXPECT_EQ(core.fullySupportedVersion(), c.full);
        EXPECT_TRUE(core.handlesEnabled());
    }
    Core fresh;
    EXPECT_EQ(fresh.version(), "");
    EXPECT_FALSE(fresh.fullySupportedVersion());
    EXPECT_FALSE(fresh.handlesEnabled());
}

TEST_F(DxfCoreTest, HeaderWithoutEndIsFalse)
{
    input(DxfText().code(9, "$ACADVER").code(1, "AC1009").text());
    EXPECT_FALSE(core.ReadHeader(nullptr));
}

TEST_F(DxfCoreTest, WholeFileIsReadSectionBySectionWithReports)
{
    WorkingFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string path = files.write("drawing.dxf",
        DxfText()
            .section("HEADER")
            .code(9, "$ACADVER")
            .code(1, "AC1012")
            .endSection()
            .section("BLOCKS")
            .entity("BLOCK")
            .code(8, "0")
            .entity("ENDBLK")
            .endSection()
            .section("ENTITIES")
            .entity("ARC")
            .code(8, "A")
            .point3(10, 0, 0, 0)
            .entity("POLYLINE")
            .code(5, "1A")
            .code(70, 2)
            .entity("VERTEX")
            .point3(10, 0, 0, 0)
            .entity("SEQEND")
            .endSection()
            .eof()
            .text());
    core.OpenReportFile();
    EXPECT_TRUE(core.ReadFile(path));
    core.CloseReportFile();
    EXPECT_EQ(core.version(), "R13");
    EXPECT_TRUE(core.ReportStatus());
    EXPECT_STREQ(core.ReportFile(), "dxflog.txt");
    std::ifstream log(folder.path("dxflog.txt"));
    std::stringstream written;
    written << log.rdbuf();
    EXPECT_EQ(written.str(),
        "ARC was not loaded\n"
        "Layer  not found\n"
        "Polyline 26 contained curve fit vertices\n"
        "2D Polyline 26 not loaded\n");
}

TEST_F(DxfCoreTest, WholeFileFailsAtTenEmptyLinesBetweenSections)
{
    const std::string path = files.write(
        "gap.dxf", DxfText().section("ENTITIES").endSection().raw(std::string(9, '\n')).eof().text());
    EXPECT_FALSE(core.ReadFile(path));
    EXPECT_FALSE(core.ReadFile(files.path("missing.dxf")));
}

TEST_F(DxfCoreTest, PolygonMeshWithoutHandleIsReportedWithoutNumber)
{
    WorkingFolder folder;
    core.OpenReportFile();
    input(DxfText()
              .code(70, 16)
              .code(71, 2)
              .code(72, 2)
              .entity("VERTEX")
              .point3(10, 0, 0, 0)
              .entity("VERTEX")
              .point3(10, 1, 0, 0)
              .entity("SEQEND")
              .entity("LINE")
              .text());
    EXPECT_TRUE(core.ReadPolyLine());
    core.CloseReportFile();
    // The vertices were passed over up to SEQEND.
    EXPECT_EQ(core.nextLine(), "  0");
    std::ifstream log(folder.path("dxflog.txt"));
    std::string first, second;
    std::getline(log, first);
    std::getline(log, second);
    // The polyline names no layer, and the table is empty.
    EXPECT_EQ(first, "Layer  not found");
    EXPECT_EQ(second, "A polygon Mesh not loaded");
}

} // namespace
