// Vertex attributes carried from one geo to another, as line splitting does
// for the pieces it makes.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/NullKey.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/AttributeTestKinds.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using geo::geo_shapes::GeoPolylineCollection;

class VertexAttributeTransferTest : public testing::Test
{
protected:
    void SetUp() override
    {
        attr_test::registerTestKinds();
        porosity = model.attribute_registry().property_index(AttributeName::POROSITY);
        source = model.add_geo(1);
        destination = model.add_geo(2);
        auto sourceLine = std::make_shared<GeoPolylineCollection>();
        for (std::uint64_t key : {10, 11, 12})
            sourceLine->addVertex(key, Point3<double>(double(key), 0, 0));
        source->setShape(sourceLine);
        auto piece = std::make_shared<GeoPolylineCollection>();
        for (std::uint64_t key : {0, 1, 2})
            piece->addVertex(key, Point3<double>(double(key), 1, 0));
        destination->setShape(piece);
        for (std::uint64_t key : {10, 11, 12})
            vertices(source)->container(porosity)->setValue(quint64(key), 0.1 * double(key - 9));
    }

    static std::shared_ptr<AttributeSet> vertices(const std::shared_ptr<attr_test::TestGeo>& geo)
    {
        return geo->attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
    }
    QVariant porosityOf(std::uint64_t key) const
    {
        const auto row = vertices(destination)->copy(key, false);
        const auto it = row.find(porosity);
        return it == row.end() ? QVariant() : it->second;
    }

    attr_test::TestModel model;
    int porosity = -1;
    std::shared_ptr<attr_test::TestGeo> source;
    std::shared_ptr<attr_test::TestGeo> destination;
};

// Real attributes are stored in single precision, hence the float comparisons.
TEST_F(VertexAttributeTransferTest, ValuesFollowTheSourceKeys)
{
    GeoShapeUtilities::copyVertexAttributes(source, destination, {12, 10, 11}, {0, 1, 2});
    EXPECT_FLOAT_EQ(porosityOf(0).toDouble(), 0.3);
    EXPECT_FLOAT_EQ(porosityOf(1).toDouble(), 0.1);
    EXPECT_FLOAT_EQ(porosityOf(2).toDouble(), 0.2);
}

TEST_F(VertexAttributeTransferTest, CrossingVerticesWithoutSourceAreSkipped)
{
    GeoShapeUtilities::copyVertexAttributes(source, destination, {10, NULL_KEY, 12});
    EXPECT_FLOAT_EQ(porosityOf(0).toDouble(), 0.1);
    EXPECT_FALSE(porosityOf(1).isValid());
    EXPECT_FLOAT_EQ(porosityOf(2).toDouble(), 0.3);
    // A key list that does not match the destination's vertices copies nothing.
    auto other = model.add_geo(3);
    auto two = std::make_shared<GeoPolylineCollection>();
    two->addVertex(Point3<double>(0, 0, 0));
    other->setShape(two);
    GeoShapeUtilities::copyVertexAttributes(source, other, {10, 11, 12});
    const auto row = vertices(other)->copy(0, false);
    EXPECT_TRUE(row.find(porosity) == row.end() || !row.at(porosity).isValid());
}
} // namespace
