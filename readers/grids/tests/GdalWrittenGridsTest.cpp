// Grids written by GDAL's ZMap and Surfer writers read to the nodes and
// values that GDAL itself reads from them (tests/data/gdal-grids, made by
// its make-grids.py), and GDAL's binary Surfer grids are refused by name.

#include "readers/grids/impSurferReader.h"
#include "readers/grids/impZmapReader.h"

#include "readers/tests/GridReaderTestSupport.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using readertest::GridTestBuilder;

namespace {

std::string fixture(const std::string& name)
{
    return quarex_test::dataPath(QString::fromStdString("gdal-grids/" + name)).toStdString();
}

struct Node
{
    double x, y, value;
};

// GDAL's reading: the grid's size, then every node with a value.
struct Expected
{
    int columns = 0;
    int rows = 0;
    std::vector<Node> nodes;
};

Expected expected(const std::string& name)
{
    Expected result;
    std::ifstream in(fixture(name + ".expected"));
    in >> result.columns >> result.rows;
    Node node {};
    while (in >> node.x >> node.y >> node.value)
        result.nodes.push_back(node);
    return result;
}

// Records the grid's geometry so that node indices become coordinates.
class GeometryBuilder : public GridTestBuilder
{
public:
    double x0 = 0.0, y0 = 0.0, dx = 0.0, dy = 0.0;
    int columns = 0, rows = 0;

    int newGrid(double x, double y, double sx, double sy, int c, int r) override
    {
        x0 = x;
        y0 = y;
        dx = sx;
        dy = sy;
        columns = c;
        rows = r;
        return GridTestBuilder::newGrid(x, y, sx, sy, c, r);
    }
};

} // namespace

TEST(GdalWrittenGrids, ReadToTheNodesAndValuesGdalReads)
{
    const char* const names[] = {"point.zmap", "area.zmap", "wide.zmap", "no-nodata.zmap", "blank.grd",
        "negative.grd", "float32.grd", "wide.grd"};
    impOptions options;
    options.mode = 0;
    for (const std::string name : names) {
        std::unique_ptr<impDataReader> reader;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".zmap") == 0)
            reader = std::make_unique<impZmapReader>();
        else
            reader = std::make_unique<impSurferReader>();
        reader->setOptions(options);
        reader->attachFile(fixture(name));
        GeometryBuilder builder;
        ASSERT_TRUE(reader->readWithCancel(&builder, nullptr)) << name << ": " << builder.getErrorString();
        EXPECT_TRUE(builder.getErrorString().empty()) << name << ": " << builder.getErrorString();

        const Expected gdal = expected(name);
        EXPECT_EQ(builder.columns, gdal.columns) << name;
        EXPECT_EQ(builder.rows, gdal.rows) << name;
        ASSERT_EQ(builder.nodeValues.size(), gdal.nodes.size()) << name;
        for (const Node& node : gdal.nodes) {
            // Coordinates come from the same header numbers by one division
            // and one product each; a millimetre is far below any spacing.
            const int column = int(std::lround((node.x - builder.x0) / builder.dx));
            const int row = int(std::lround((node.y - builder.y0) / builder.dy));
            EXPECT_NEAR(builder.x0 + column * builder.dx, node.x, 1e-3) << name;
            EXPECT_NEAR(builder.y0 + row * builder.dy, node.y, 1e-3) << name;
            const auto found = builder.nodeValues.find({column, row});
            ASSERT_NE(found, builder.nodeValues.end()) << name << " node " << column << " " << row;
            // Both read the same decimal text; float32 grids are widened by
            // GDAL, so allow single precision there.
            EXPECT_NEAR(found->second, node.value, std::fabs(node.value) * 1e-6 + 1e-9) << name;
        }
    }
}

TEST(GdalWrittenGrids, BinarySurferGridsAreRefusedByName)
{
    const struct
    {
        const char* name;
        const char* tag;
    } cases[] = {{"binary6.grd", "(DSBB)"}, {"binary7.grd", "(DSRB)"}};
    for (const auto& c : cases) {
        impSurferReader reader;
        reader.attachFile(fixture(c.name));
        GridTestBuilder builder;
        EXPECT_FALSE(reader.readWithCancel(&builder, nullptr)) << c.name;
        EXPECT_NE(builder.getErrorString().find(c.tag), std::string::npos) << builder.getErrorString();
        EXPECT_TRUE(builder.objects.empty()) << c.name;
    }
}
