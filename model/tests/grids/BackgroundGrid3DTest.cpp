#include "model/geo/geo_shapes/GeoShapeBackgroundGrid3D.h"

#include "model/builder/VertexCloudBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <vector>

using nquarex::model::AttributeHandler;
using nquarex::model::AttributeName;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::BackgroundGridCell3D;
using nquarex::model::geo::geo_shapes::GeoShapeBackgroundGrid3D;
using nquarex::model::geo::geo_shapes::GeoShapeBackgroundGridCell3D;

namespace {

// Centre 0, widths 10, 11 points per axis: spacing 1, box -5..5.
GeoShapeBackgroundGrid3D unitGrid()
{
    return GeoShapeBackgroundGrid3D(11, 11, 11, Point3<double>(0, 0, 0), 10, 10, 10);
}

} // namespace

TEST(BackgroundGrid3DTest, HashKeysRunIFastest)
{
    GeoShapeBackgroundGrid3D grid(3, 3, 3, Point3<double>(0, 0, 0), 2, 2, 2);
    EXPECT_EQ(grid.numberCells(), 8u);
    EXPECT_EQ(grid.hashKey(1, 0, 1), 5);
    int i = -1;
    int j = -1;
    int k = -1;
    ASSERT_TRUE(grid.cellIJKFromHashKey(5, i, j, k));
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 0);
    EXPECT_EQ(k, 1);
    EXPECT_FALSE(grid.cellIJKFromHashKey(-1, i, j, k));
    for (int key = 0; key < 8; ++key) {
        const BackgroundGridCell3D* cell = grid.gridCellFromHashKey(key);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(grid.hashKey(*cell), key);
        EXPECT_EQ(cell->getMaxi(), cell->getMini() + 1);
    }
    EXPECT_EQ(grid.gridCellFromHashKey(8), nullptr);
    EXPECT_FALSE(grid.isValidHashKey(8));
}

TEST(BackgroundGrid3DTest, PointsFindTheirCells)
{
    GeoShapeBackgroundGrid3D grid = unitGrid();
    struct Case
    {
        Point3<double> p;
        int i;
        int j;
        int k;
    };
    // Inner boundaries belong to the upper cell, the maximum face and less
    // than a spacing beyond it to the last cell.
    for (const Case& c : {Case {{-5, -5, -5}, 0, 0, 0}, Case {{0, 0, 0}, 5, 5, 5}, Case {{5, 5, 5}, 9, 9, 9},
             Case {{5.5, 0, 0}, 9, 5, 5}}) {
        const BackgroundGridCell3D* cell = grid.gridCellFromXYZ(c.p);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getCellI(), c.i);
        EXPECT_EQ(cell->getCellJ(), c.j);
        EXPECT_EQ(cell->getCellK(), c.k);
    }
    EXPECT_EQ(grid.gridCellFromXYZ(6, 0, 0), nullptr);
    EXPECT_EQ(grid.gridCellFromXYZ(-5.01, 0, 0), nullptr);
    EXPECT_EQ(grid.hashKeyFromXYZ(5.5, 0, 0), -1);
    EXPECT_EQ(grid.hashKeyFromXYZ(0, 0, 0), grid.hashKey(5, 5, 5));
    EXPECT_EQ(grid.gridCellFromCellIndices(10, 0, 0), nullptr);

    const BackgroundGridCell3D* cell = grid.gridCellFromCellIndices(2, 3, 4);
    ASSERT_NE(cell, nullptr);
    const auto box = grid.cellBox(*cell);
    EXPECT_EQ(box.min, Point3<double>(-3, -2, -1));
    EXPECT_EQ(box.max, Point3<double>(-2, -1, 0));
}

TEST(BackgroundGrid3DTest, IndexConversionsAtTheEnds)
{
    GeoShapeBackgroundGrid3D grid = unitGrid();
    EXPECT_EQ(grid.cellI(10, true), 9);
    EXPECT_EQ(grid.cellI(0, false), 0);
    EXPECT_EQ(grid.cellI(4, false), 3);
    EXPECT_EQ(grid.gridi(9, true), 10);
    EXPECT_EQ(grid.gridi(0, false), 0);
    EXPECT_EQ(grid.gridi(3, false), 4);
    EXPECT_EQ(grid.gridi(-7.5), 0);
    EXPECT_EQ(grid.cellI(-7.5), -3);
    EXPECT_EQ(grid.gridCellFromGridIndices(10, 10, 10, true), grid.gridCellFromCellIndices(9, 9, 9));

    EXPECT_TRUE(grid.isValidX(-5.0));
    EXPECT_TRUE(grid.isValidX(5.0));
    EXPECT_FALSE(grid.isValidX(5.0000000001));
    EXPECT_TRUE(grid.isGridPlaneX(2.0000001, 0.001));
    EXPECT_FALSE(grid.isGridPlaneX(1.9999999, 0.001));

    GeoShapeBackgroundGrid3D shifted(11, 2, 2, Point3<double>(5.5, 0, 0), 10, 1, 1);
    EXPECT_FALSE(shifted.isGridPlaneX(1.5, 0.001));
    EXPECT_TRUE(shifted.isGridPlaneX(2.0, 0.001));
}

TEST(BackgroundGrid3DTest, SpacingsAndWidths)
{
    GeoShapeBackgroundGrid3D grid(3, 3, 5, Point3<double>(0, 0, 0), 20, 20, 20);
    EXPECT_EQ(grid.iSpacing(), 10.0);
    EXPECT_EQ(grid.kCellWidth(), 5.0);
    EXPECT_EQ(grid.maximumCellWidth(), 10.0);
    EXPECT_EQ(grid.minimumCellWidth(), 5.0);
    grid.setCentre(Point3<double>(1, 2, 3));
    EXPECT_EQ(grid.boundingBox().min, Point3<double>(-9, -8, -7));
    grid.setZWidth(40);
    EXPECT_EQ(grid.boundingBox().max.z(), 23.0);

    // Axes of 0 or 1 point have no cells: every look-up finds nothing.
    GeoShapeBackgroundGrid3D flat(1, 5, 5, Point3<double>(0, 0, 0), 0, 4, 4);
    EXPECT_EQ(flat.numberCells(), 0u);
    EXPECT_EQ(flat.maxICellIndex(), -1);
    EXPECT_EQ(flat.gridCellFromXYZ(0, 0, 0), nullptr);
    EXPECT_EQ(flat.hashKeyFromXYZ(0, 0, 0), -1);
    EXPECT_EQ(flat.percentageEmpty(), 0);
    EXPECT_EQ(GeoShapeBackgroundGrid3D().numberCells(), 0u);
}

TEST(BackgroundGrid3DTest, CellsHoldVertexKeysOnce)
{
    GeoShapeBackgroundGrid3D grid = unitGrid();
    EXPECT_TRUE(grid.addVertexKeyToCell(7, Point3<double>(0.5, 0.5, 0.5)));
    EXPECT_TRUE(grid.addVertexKeyToCell(3, Point3<double>(0.2, 0.9, 0.1)));
    EXPECT_FALSE(grid.addVertexKeyToCell(7, Point3<double>(0.5, 0.5, 0.5)));
    EXPECT_FALSE(grid.addVertexKeyToCell(8, Point3<double>(50, 0, 0)));
    EXPECT_EQ(grid.cellVertexKeys(Point3<double>(0.1, 0.1, 0.1)), (std::vector<std::uint64_t> {7, 3}));
    EXPECT_TRUE(grid.cellVertexKeys(Point3<double>(50, 0, 0)).empty());

    GeoShapeBackgroundGridCell3D* cell = grid.vertexCell(Point3<double>(0.5, 0.5, 0.5));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->inCell(3));
    EXPECT_FALSE(cell->removeVertexKey(99));
    EXPECT_TRUE(cell->removeVertexKey(7));
    EXPECT_EQ(cell->getVertexKeys(), (std::vector<std::uint64_t> {3}));
    EXPECT_EQ(grid.numberGridObjects(), 1u);
    grid.clear();
    EXPECT_EQ(grid.numberGridObjects(), 0u);
    EXPECT_EQ(grid.numberCells(), 1000u);

    // Regenerating after a count change keeps key lists of surviving cells.
    grid.addVertexKeyToCell(1, Point3<double>(-4.5, -4.5, -4.5));
    grid.setKPoints(6);
    grid.generateCells();
    EXPECT_EQ(grid.numberCells(), 500u);
    EXPECT_EQ(grid.gridCellFromCellIndices(0, 0, 0)->numberCellObjects(), 1u);
}

TEST(BackgroundGrid3DTest, OccupancyStatistics)
{
    GeoShapeBackgroundGrid3D grid(11, 11, 2, Point3<double>(0, 0, 0), 10, 10, 1);
    ASSERT_EQ(grid.numberCells(), 100u);
    std::uint64_t key = 0;
    for (int c = 0; c < 100; ++c) {
        if (c < 29)
            continue;
        static_cast<GeoShapeBackgroundGridCell3D*>(grid.gridCellFromHashKey(c))->addVertexKey(key++);
    }
    EXPECT_EQ(grid.numberOfEmptyCells(), 29u);
    EXPECT_EQ(grid.numberOfNonEmptyCells(), 71u);
    // 29 / 100 * 100 falls just below 29 in double arithmetic.
    EXPECT_EQ(grid.percentageEmpty(), 28);
    EXPECT_EQ(grid.percentageNonEmpty(), 71);
    EXPECT_EQ(grid.numberGridObjects(), 71u);
}

TEST(BackgroundGrid3DTest, OccupiedCellsBecomeCloudVerticesCarryingTheirCounts)
{
    builder_test::OpenModel open;
    // 2 x 2 x 1 cells of spacing 1 over [-1, 1] x [-1, 1] x [0, 1]; keys 0
    // and 2 stay empty, key 1 holds two vertices and key 3 three, so that a
    // count attached by cell key instead of by vertex would land wrongly.
    GeoShapeBackgroundGrid3D grid(3, 3, 2, Point3<double>(0, 0, 0.5), 2, 2, 1);
    ASSERT_EQ(grid.numberCells(), 4u);
    for (std::uint64_t key = 0; key < 2; ++key)
        ASSERT_TRUE(grid.addVertexKeyToCell(key, Point3<double>(0.5, -0.5, 0.5)));
    for (std::uint64_t key = 2; key < 5; ++key)
        ASSERT_TRUE(grid.addVertexKeyToCell(key, Point3<double>(0.2, 0.7, 0.1)));

    auto builder = grid.generateVertexCloud(open.id());
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(&builder->model(), &open.model());
    const auto cloud = builder->vertexCloudShape();
    ASSERT_NE(cloud, nullptr) << "the builder comes back started";
    const int sorting = open.model().attribute_registry().property_index(AttributeName::SORTING_INDEX);
    struct Expected
    {
        Point3<double> centre;
        float count;
    };
    const std::vector<Expected> expected = {{{0.5, -0.5, 0.5}, 2.0f}, {{0.5, 0.5, 0.5}, 3.0f}};
    ASSERT_EQ(cloud->numberVertices(), expected.size());
    std::size_t seen = 0;
    cloud->visitVertices([&](quint64 index, quint64 key, const Point3<double>& p) {
        EXPECT_EQ(p, expected[index].centre) << "vertex " << index;
        float count = 0;
        EXPECT_TRUE(
            builder->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, key, sorting, count));
        EXPECT_EQ(count, expected[index].count) << "vertex " << index;
        ++seen;
        return false;
    });
    EXPECT_EQ(seen, expected.size());
}

TEST(BackgroundGrid3DTest, CloudOfEmptyCellsHasNoVerticesAndAGridWithoutCellsNoBuilder)
{
    builder_test::OpenModel open;
    GeoShapeBackgroundGrid3D empty(3, 3, 3, Point3<double>(0, 0, 0), 2, 2, 2);
    auto builder = empty.generateVertexCloud(open.id());
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(builder->vertexCloudShape(), nullptr);
    EXPECT_EQ(builder->vertexCloudShape()->numberVertices(), 0u);

    GeoShapeBackgroundGrid3D flat(3, 3, 1, Point3<double>(0, 0, 0), 2, 2, 0);
    ASSERT_EQ(flat.numberCells(), 0u);
    EXPECT_EQ(flat.generateVertexCloud(open.id()), nullptr);
}
