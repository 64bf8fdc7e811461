// The tetrahedral-volume builder: vertices in insertion order, cells by
// insertion index or by vertex key, and finished shapes wrapped whole.
#include "model/builder/TetraVolumeBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "housekeeping/DataSource.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace nquarex;
using namespace nquarex::model;
using namespace nquarex::model::builder;
using namespace nquarex::model::geo::geo_shapes;

class TetraVolumes : public ::testing::Test
{
protected:
    builder_test::OpenModel open;
    Model& model = open.model();

    static std::array<std::uint64_t, 4> corners(const GeoTetraVolume& shape, std::uint64_t cell)
    {
        const auto& t = shape.keyTetrahedron(cell);
        return {t.getV0Key(), t.getV1Key(), t.getV2Key(), t.getV3Key()};
    }
};

TEST_F(TetraVolumes, CellsByIndexFollowTheVerticesOfTheirOwnBuild)
{
    auto builder = TetraVolumeBuilder::create(open.id());
    builder->start(GeoId());
    builder->xy_units(housekeeping::DataSource::Kilometres);
    std::vector<std::uint64_t> keys;
    for (int n = 0; n < 5; ++n)
        keys.push_back(builder->insert_vertex(n, 2 * n, 3 * n));
    EXPECT_EQ(builder->tetraShape()->getVertexByKey(keys[1]), Point3<double>(1000, 2000, 3));
    EXPECT_FALSE(builder->valid()) << "no cell yet";

    const auto cell = builder->insert_cell(3, 1, 4, 0);
    ASSERT_NE(cell, NULL_KEY);
    EXPECT_TRUE(builder->valid());
    EXPECT_EQ(corners(*builder->tetraShape(), cell), (std::array<std::uint64_t, 4> {keys[3], keys[1], keys[4], keys[0]}));
    // An index the build never gave adds no cell.
    EXPECT_EQ(builder->insert_cell(0, 1, 2, 5), NULL_KEY);
    EXPECT_EQ(builder->tetraShape()->numberTetrahedra(), 1u);
    // By key: the leading cell key of the long form is not used.
    const auto byKey = builder->insert_cell_by_key(99, keys[0], keys[1], keys[2], keys[3]);
    EXPECT_NE(byKey, 99u);
    EXPECT_EQ(corners(*builder->tetraShape(), byKey), (std::array<std::uint64_t, 4> {keys[0], keys[1], keys[2], keys[3]}));
    EXPECT_EQ(builder->insert_cell_by_key(keys[0], keys[1], keys[2], 12345), NULL_KEY) << "no such vertex";

    const GeoId id = builder->finish();
    auto geo = model.findGeo(id);
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->geoType(), Geo::eTypeTetraVolume);
    EXPECT_EQ(geo->typedShape<GeoTetraVolume>()->numberTetrahedra(), 2u);

    // A second build counts its indices from 0 again.
    builder->start(GeoId());
    for (int n = 0; n < 4; ++n)
        builder->insert_vertex(10 + n, 0, 0);
    EXPECT_NE(builder->insert_cell(0, 1, 2, 3), NULL_KEY);
    EXPECT_EQ(builder->insert_cell(0, 1, 2, 4), NULL_KEY);
    builder->clear();
    EXPECT_FALSE(builder->valid());
}

TEST_F(TetraVolumes, AWrappedShapeKeepsItsCoordinatesAndAttributes)
{
    auto shape = std::make_shared<GeoTetraVolume>();
    const auto a = shape->addVertex(Point3<double>(1, 2, 3));
    const auto b = shape->addVertex(Point3<double>(2, 2, 3));
    const auto c = shape->addVertex(Point3<double>(1, 3, 3));
    const auto d = shape->addVertex(Point3<double>(1, 2, 4));
    shape->addTetrahedron(a, b, c, d);
    auto attributes = std::make_shared<AttributeHandler>(&model.attribute_registry());

    auto builder = TetraVolumeBuilder::create(open.id(), shape, attributes);
    EXPECT_TRUE(builder->is_started());
    builder->xy_units(housekeeping::DataSource::Feet);
    auto geo = builder->finish_unattached();
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->attributes(), attributes);
    EXPECT_EQ(geo->typedShape<GeoTetraVolume>()->getVertexByKey(b), Point3<double>(2, 2, 3));
    EXPECT_EQ(model.size(), 0u);

    // Without a shape: started on an empty one.
    auto empty = TetraVolumeBuilder::create(open.id(), nullptr, nullptr);
    EXPECT_TRUE(empty->is_started());
    EXPECT_FALSE(empty->valid());
}

TEST_F(TetraVolumes, OutsideABuildNothingIsStored)
{
    auto builder = TetraVolumeBuilder::create(open.id());
    EXPECT_EQ(builder->insert_vertex(1, 2, 3), NULL_KEY);
    EXPECT_EQ(builder->insert_cell(0, 1, 2, 3), NULL_KEY);
    EXPECT_EQ(builder->insert_cell_by_key(0, 1, 2, 3), NULL_KEY);
    EXPECT_FALSE(builder->valid());
}

} // namespace
