// DXF drawings written by other programs: GDAL's DXF writer (made at test
// time) and a drawing in the shape of a DXF 2007 file of a CAD program, whose
// group codes carry no padding. Each is read by the system's reader and by
// GDAL's driver, and both must read the same things.
#include "readers/dxf/impDxfReader.h"

#include "readers/tests/DxfOgrComparison.h"
#include "readers/tests/ReaderTestSupport.h"

#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

using dxftest::DxfRead;

namespace {

std::string fixture(const std::string& name)
{
    return quarex_test::dataPath(QString::fromStdString("dxf/" + name)).toStdString();
}

std::vector<dxfogr::Drawn> gdalReading(const std::string& path)
{
    std::vector<ogrtest::Feature> features;
    std::string error;
    EXPECT_TRUE(ogrtest::readWithOgr(path, features, error)) << error;
    return dxfogr::fromOgr(features);
}

TEST(DxfFieldFiles, DrawingWithUnpaddedCodesReadsLikeGdalReadsIt)
{
    const std::string path = fixture("drawing-2007-bare-codes.dxf");
    DxfRead read;
    read.reader.setUseLayers(true);
    ASSERT_TRUE(read.runFile(path)) << read.builder.getErrorString();
    EXPECT_EQ(read.reader.version(), "2007");
    EXPECT_EQ(read.builder.getErrorString(), "");

    // The layer named "0" is a layer, not the end of the entity.
    const auto lines = read.builder.ofKind("line");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].vertices[1].x, 100.0);
    EXPECT_EQ(lines[0].parent, read.builder.group("0")->handle);
    // Colours: by layer (white for 7), by index 1 (red) and by layer again.
    EXPECT_EQ(lines[0].colour, 0xFFFFFF);
    EXPECT_EQ(lines[1].colour, 0x0000FF);
    EXPECT_EQ(lines[2].colour, 0xFFFFFF);
    // Every layer the entities use is in the table: nothing reported.
    EXPECT_EQ(read.report(), "");

    if (!ogrtest::ogrAvailable())
        GTEST_SKIP() << "ogr2ogr (gdal-bin) is not installed";
    const auto gdal = gdalReading(path);
    EXPECT_EQ(gdal.size(), 6u);
    EXPECT_EQ(dxfogr::fromReader(read.builder), gdal);
}

// GDAL writes 3D lines as 3D POLYLINEs and points as POINTs, in the DXF 2000
// template it carries, with subclass markers between the codes.
TEST(DxfFieldFiles, DrawingWrittenByGdalReadsLikeGdalReadsIt)
{
    if (!ogrtest::ogrAvailable())
        GTEST_SKIP() << "ogr2ogr (gdal-bin) is not installed";
    readertest::TempFiles files;
    const std::string csv = files.write("source.csv",
        "Layer,WKT\n"
        "rivers,\"LINESTRING Z (1 2 3,4 5 6,7 8 9.5)\"\n"
        "0,\"LINESTRING Z (0 0 0,10 0 -5)\"\n"
        "faults,\"LINESTRING Z (100 200 -300,110 210 -320)\"\n"
        "rivers,\"POINT Z (3 4 5)\"\n"
        "0,\"POINT Z (-3.25 0 0)\"\n");
    const std::string path = files.path("gdal.dxf");
    const std::string failure = ogrtest::runOgr2ogr({"-f", "DXF", QString::fromStdString(path),
        QString::fromStdString(csv), "-oo", "GEOM_POSSIBLE_NAMES=WKT", "-oo", "KEEP_GEOM_COLUMNS=NO"});
    ASSERT_EQ(failure, "");

    DxfRead read;
    read.reader.setUseLayers(true);
    ASSERT_TRUE(read.runFile(path)) << read.builder.getErrorString();
    EXPECT_EQ(read.builder.getErrorString(), "");
    const auto gdal = gdalReading(path);
    EXPECT_EQ(gdal.size(), 5u);
    EXPECT_EQ(dxfogr::fromReader(read.builder), gdal);
}

} // namespace
