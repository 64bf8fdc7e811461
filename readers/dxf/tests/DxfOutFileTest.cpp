#include "readers/dxf/DxfOutFile.h"

#include "base/core/rkUtils.h"
#include "readers/tests/DxfOgrComparison.h"
#include "readers/tests/ReaderTestSupport.h"

#include <QColor>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using dxftest::DxfRead;

namespace {

const int red = 0x0000FF;

// The writer with its protected records reachable.
class Writer : public DxfOutFile
{
public:
    using DxfOutFile::convertVertex;
    using DxfOutFile::write2DVertex;
    using DxfOutFile::write3DFace;
    using DxfOutFile::write3DMeshVertex;
    using DxfOutFile::write3DVertex;
    using DxfOutFile::writePoint;

    // As a deriving exporter does: the stream opened without open().
    bool openStream(const std::string& path)
    {
        m_out.open(path);
        return m_out.good();
    }
    void closeStream() { m_out.close(); }
};

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The lines a writer call adds between "ENTITIES" and the end of the file.
std::string entitiesOf(const std::string& file)
{
    const std::string start = "ENTITIES\n";
    const std::size_t from = file.find(start);
    const std::size_t to = file.rfind("  0\nENDSEC\n  0\nEOF\n");
    if (from == std::string::npos || to == std::string::npos)
        return "<no frame>";
    return file.substr(from + start.size(), to - from - start.size());
}

class DxfOutFileTest : public ::testing::Test
{
protected:
    // Opens a 3D drawing (2D when asked), lets `write` add its records,
    // closes it and returns the entity lines.
    template <typename Write>
    std::string records(Write write, bool twoDimensional = false)
    {
        Writer writer;
        const std::string path = files.path("records.dxf");
        EXPECT_TRUE(writer.open(path, {}, gdfVertex(0, 0, 0), gdfVertex(1, 1, 0), twoDimensional));
        write(writer);
        EXPECT_TRUE(writer.close());
        return entitiesOf(contents(path));
    }

    readertest::TempFiles files;
};

TEST_F(DxfOutFileTest, OpenWritesTheFrameWithSortedExtents)
{
    Writer writer;
    const std::string path = files.path("frame.dxf");
    ASSERT_TRUE(writer.open(path, {"Top"}, gdfVertex(10, 50, 0), gdfVertex(20, 40, 0), true));
    EXPECT_TRUE(writer.isOpen());
    EXPECT_TRUE(writer.close());
    EXPECT_FALSE(writer.isOpen());
    const std::string file = contents(path);
    const std::string header = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1006\n  9\n$EXTMIN\n"
                               " 10\n        10.00000\n 20\n        40.00000\n  9\n$EXTMAX\n"
                               " 10\n        20.00000\n 20\n        50.00000\n  9\n$HANDLING\n 70\n1\n  0\nENDSEC\n";
    EXPECT_EQ(file.substr(0, header.size()), header);
    // The standard layers, then the caller's, then empty blocks and the entities.
    EXPECT_NE(file.find("  0\nLAYER\n  2\nDIPS\n 62\n7\n  6\nCONTINUOUS\n 70\n0\n"
                        "  0\nLAYER\n  2\nTop\n 62\n7\n  6\nCONTINUOUS\n 70\n0\n  0\nENDTAB\n  0\nENDSEC\n"
                        "  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n"),
        std::string::npos)
        << file;

    // Closing again writes nothing more.
    EXPECT_TRUE(writer.close());
    EXPECT_EQ(contents(path), file);
}

TEST_F(DxfOutFileTest, HeaderOfA2DDrawingStartsAtTheOrigin)
{
    Writer writer;
    ASSERT_TRUE(writer.open(files.path("frame.dxf"), {}, gdfVertex(10, 50, 0), gdfVertex(20, 40, 0), true));
    writer.write2DHeader();
    EXPECT_TRUE(writer.close());
    const std::string file = contents(files.path("frame.dxf"));
    EXPECT_NE(file.find("$EXTMIN\n 10\n         0.00000\n 20\n         0.00000\n  9\n$EXTMAX\n"
                        " 10\n        10.00000\n 20\n        10.00000\n"),
        std::string::npos);
}

TEST_F(DxfOutFileTest, EntityRecords)
{
    struct Case
    {
        const char* what;
        std::function<void(Writer&)> write;
        bool twoDimensional;
        std::string expected;
    } cases[] = {
        {"closed 2D polyline, handle in hexadecimal",
            [](Writer& w) { w.write2DPolylineStart(255, "L", red, true); }, false,
            "  0\nPOLYLINE\n  5\nFF\n  8\nL\n 62\n1\n 66\n1\n 70\n1\n"},
        {"open 2D polyline without a layer",
            [](Writer& w) { w.write2DPolylineStart(0, "", red, false); }, false,
            "  0\nPOLYLINE\n  5\n0\n 62\n1\n 66\n1\n 70\n0\n"},
        {"closed and open 3D polylines",
            [](Writer& w) {
                w.write3DPolylineStart(1, "L", "not written", red, true);
                w.write3DPolylineStart(2, "L", "", red, false);
            },
            false,
            "  0\nPOLYLINE\n  5\n1\n  8\nL\n 62\n1\n 66\n1\n 70\n9\n"
            "  0\nPOLYLINE\n  5\n2\n  8\nL\n 62\n1\n 66\n1\n 70\n8\n"},
        {"3D vertex, mesh start and mesh vertex, end",
            [](Writer& w) {
                w.write3DVertex(3, gdfVertex(1, 2, 3), "L");
                w.write3DMeshStart(4, "M", red);
                w.write3DMeshVertex(5, gdfVertex(12.5, -1, 0), "M");
                w.writePolylineEnd();
            },
            false,
            "  0\nVERTEX\n  5\n3\n  8\nL\n 10\n         1.00000\n 20\n         2.00000\n 30\n         3.00000\n 70\n32\n"
            "  0\nPOLYLINE\n  5\n4\n  8\nM\n 62\n1\n 66\n1\n 70\n16\n"
            "  0\nVERTEX\n  5\n5\n  8\nM\n 10\n        12.50000\n 20\n        -1.00000\n 30\n         0.00000\n 70\n64\n"
            "  0\nSEQEND\n"},
        {"2D drawing: no z, 2D vertex",
            [](Writer& w) {
                w.write3DVertex(1, gdfVertex(1, 2, 3), "");
                w.write2DVertex(2, gdfVertex(4, 5, 6), "");
            },
            true,
            "  0\nVERTEX\n  5\n1\n 10\n         1.00000\n 20\n         2.00000\n 70\n32\n"
            "  0\nVERTEX\n  5\n2\n 10\n         4.00000\n 20\n         5.00000\n"},
        {"face with its third corner twice",
            [](Writer& w) { w.write3DFace(gdfVertex(0, 0, 0), gdfVertex(1, 0, 0), gdfVertex(0, 1, 2), 7, "F", red); },
            false,
            "  0\n3DFACE\n  5\n7\n  8\nF\n"
            " 10\n         0.00000\n 20\n         0.00000\n 30\n         0.00000\n"
            " 11\n         1.00000\n 21\n         0.00000\n 31\n         0.00000\n"
            " 12\n         0.00000\n 22\n         1.00000\n 32\n         2.00000\n"
            " 13\n         0.00000\n 23\n         1.00000\n 33\n         2.00000\n"
            " 62\n1\n 70\n0\n"},
        {"vertical text: layer before handle, 7 decimals",
            [](Writer& w) {
                w.writeDxfText(16, "T", QColor(255, 0, 0), "Top", 2.5, gdfVertex(1, 2, 3), gdfVertex(4, 5, 6), 1, true);
            },
            false,
            "  0\nTEXT\n  8\nT\n  5\n10\n 62\n1\n  1\nTop\n 51\n90\n 40\n     2.5000000\n"
            " 10\n     1.0000000\n 20\n     2.0000000\n 30\n     3.0000000\n 72\n1\n"
            " 11\n     4.0000000\n 21\n     5.0000000\n 31\n     6.0000000\n"},
        {"points under the next handles",
            [](Writer& w) {
                w.setNextHandle(254);
                w.writePoint(gdfVertex(1, 2, 3), red, "P");
                w.writePoint(gdfVertex(4, 5, 6), red, "");
            },
            false,
            "  0\nPOINT\n  5\nFF\n  8\nP\n 62\n1\n 10\n         1.00000\n 20\n         2.00000\n 30\n         3.00000\n"
            "  0\nPOINT\n  5\n100\n 62\n1\n 10\n         4.00000\n 20\n         5.00000\n 30\n         6.00000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(records(c.write, c.twoDimensional), c.expected);
    }
}

TEST_F(DxfOutFileTest, PointsAreTransformedThenConvertedToTheFileUnits)
{
    Writer writer;
    // The file in feet; the model in metres.
    writer.setUnits(2, 2, 2, 64);
    gdfVertex point(0.3048, 0.6096, -0.3048);
    writer.convertVertex(point);
    // The foot of the units module is not exactly 0.3048 m.
    EXPECT_NEAR(point.x(), 1.0, 1e-6);
    EXPECT_NEAR(point.y(), 2.0, 1e-6);
    EXPECT_NEAR(point.z(), -1.0, 1e-6);

    // A quarter turn about z, then the lower corner (10, 20) to the origin.
    Writer turned;
    ASSERT_TRUE(turned.open(files.path("t.dxf"), {}, gdfVertex(10, 20, 0), gdfVertex(30, 40, 0), false));
    turned.setTransMatrix(std::acos(-1.0) / 2, 0.0);
    gdfVertex p(1, 0, 5);
    turned.convertVertex(p);
    EXPECT_NEAR(p.x(), -10.0, 1e-9);
    EXPECT_NEAR(p.y(), -19.0, 1e-9);
    EXPECT_NEAR(p.z(), 5.0, 1e-9);
    EXPECT_TRUE(turned.close());

    // A 2D drawing is not converted to other units.
    Writer flat;
    flat.setUnits(2, 2, 2, 64);
    flat.set2d(true);
    gdfVertex q(1, 2, 3);
    flat.convertVertex(q);
    EXPECT_DOUBLE_EQ(q.x(), 1.0);
}

// An exporter opens the stream itself and writes the identification first;
// the system's reader then takes the file's units from it.
TEST_F(DxfOutFileTest, IdentificationTellsTheReaderItsUnits)
{
    Writer writer;
    const std::string path = files.path("own.dxf");
    writer.setUnits(2, 2, 2, 64);
    writer.setSectionType1("MapSection");
    ASSERT_TRUE(writer.openStream(path));
    writer.writeID();
    writer.writeHeader();
    writer.writeLayers();
    writer.writeNoBlocks();
    writer.writeEntitiesStart();
    writer.write3DPolylineStart(1, "LINES", "", red, false);
    writer.write3DVertex(2, gdfVertex(0, 0, 0), "LINES");
    writer.write3DVertex(3, gdfVertex(1, 1, 1), "LINES");
    writer.writePolylineEnd();
    writer.writeEof();
    EXPECT_TRUE(writer.good());
    writer.closeStream();
    const std::string identification = "999\nKestrane Dxf File\n999\nVersion 2016.1\n999\n"
                                       "SectionType= MapSection Model\n999\nOrientation= 3D\n999\nUnits= Feet Feet\n";
    EXPECT_EQ(contents(path).substr(0, identification.size()), identification);

    DxfRead read;
    ASSERT_TRUE(read.runFile(path));
    EXPECT_TRUE(read.builder.called("setXUnits 2")) << ::testing::PrintToString(read.builder.calls);
    EXPECT_TRUE(read.builder.called("setZUnits 2"));
    EXPECT_EQ(read.builder.ofKind("line").size(), 1u);
}

// A write that fails after the file was opened (here: a full device) must
// not be taken for a saved drawing.
TEST_F(DxfOutFileTest, WriteFailuresAreReportedByClose)
{
    Writer writer;
    EXPECT_FALSE(writer.open(files.path("no/such/folder/a.dxf"), {}, gdfVertex(), gdfVertex(), false));
    EXPECT_FALSE(writer.isOpen());

    std::ifstream full("/dev/full");
    if (!full.is_open())
        GTEST_SKIP() << "no /dev/full here";
    Writer onFull;
    // The first records may still fit the stream's buffer.
    if (onFull.open("/dev/full", {}, gdfVertex(), gdfVertex(1, 1, 0), false)) {
        for (int i = 0; i < 10000; ++i)
            onFull.writePoint(gdfVertex(i, i, i), red, "POINTS");
        EXPECT_FALSE(onFull.close());
    }
    EXPECT_FALSE(onFull.good());
}

// The writer's drawings read the same with the system's DXF reader and with
// GDAL's DXF driver: the same things on the same layers at the same places.
TEST_F(DxfOutFileTest, DrawingsReadBackTheSameByTheReaderAndByGdal)
{
    if (!ogrtest::ogrAvailable())
        GTEST_SKIP() << "ogr2ogr (gdal-bin) is not installed";
    const std::string path = files.path("model.dxf");
    {
        Writer writer;
        ASSERT_TRUE(writer.open(path, {"Top", "Fault 1"}, gdfVertex(-10, -10, -200), gdfVertex(500, 300, 0), false));
        writer.write3DPolylineStart(1, "Top", "", red, false);
        writer.write3DVertex(2, gdfVertex(0, 0, -100), "Top");
        writer.write3DVertex(3, gdfVertex(100.25, 0, -110.5), "Top");
        writer.write3DVertex(4, gdfVertex(100, 50.125, -120), "Top");
        writer.writePolylineEnd();
        writer.write3DPolylineStart(5, "Fault 1", "", red, true);
        writer.write3DVertex(6, gdfVertex(10, 10, -10), "Fault 1");
        writer.write3DVertex(7, gdfVertex(20, 10, -10), "Fault 1");
        writer.write3DVertex(8, gdfVertex(20, 30, -40), "Fault 1");
        writer.writePolylineEnd();
        writer.setNextHandle(100);
        writer.writePoint(gdfVertex(5, 6, -7), red, "POINTS");
        writer.writePoint(gdfVertex(-5.5, 6, 0.00001), red, "POINTS");
        writer.write3DFace(gdfVertex(0, 0, -1), gdfVertex(10, 0, -2), gdfVertex(0, 10, -3), 200, "Top", red);
        writer.writeDxfText(201, "Top", QColor(Qt::red), "Top reservoir", 2.5, gdfVertex(1, 2, 3),
            gdfVertex(1, 2, 3), 0, false);
        ASSERT_TRUE(writer.close());
    }

    DxfRead read;
    read.reader.setUseLayers(true);
    ASSERT_TRUE(read.runFile(path)) << read.builder.getErrorString();
    const auto ours = dxfogr::fromReader(read.builder);

    std::vector<ogrtest::Feature> features;
    std::string error;
    ASSERT_TRUE(ogrtest::readWithOgr(path, features, error)) << error;
    const auto gdal = dxfogr::fromOgr(features);

    EXPECT_EQ(gdal.size(), 6u) << ::testing::PrintToString(gdal);
    EXPECT_EQ(ours, gdal);
}

} // namespace
