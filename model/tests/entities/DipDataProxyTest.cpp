#include "model/utilities/DipDataProxy.h"

#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Selection.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using mdl_utilities::DipDataProxy;

namespace {

class DipDataProxyTest : public ::testing::Test
{
protected:
    // A cloud of four vertices with the given data type (none when empty).
    std::shared_ptr<Geo> cloud(const QString& dataType)
    {
        auto shape = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
        for (int i = 0; i < 4; ++i)
            keys.push_back(shape->addVertex(Point3<double>(i, 0, 0)));
        auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        if (!dataType.isEmpty())
            geo->set_object_attribute(AttributeName::DATA_TYPE, dataType);
        return geo;
    }

    // The column of a property, registered with the given type when the
    // registry does not know it yet (as readers do for their own columns).
    std::shared_ptr<AttributeContainer> column(
        Geo& geo, const std::string& name, const std::string& type = std::string())
    {
        return geo.attributes()->create_vertex_attribute_container(name, type, QColor(), std::string());
    }

    static std::vector<std::uint64_t> itemKeys(const DipDataProxy& proxy)
    {
        std::vector<std::uint64_t> result;
        for (const auto& item : proxy)
            result.push_back(item.key);
        return result;
    }

    Model model;
    std::vector<std::uint64_t> keys;
};

} // namespace

TEST_F(DipDataProxyTest, GeosWithoutOrientationDataGiveNoItems)
{
    auto lines = std::make_shared<Geo>(std::make_shared<geo::geo_shapes::GeoPolylineCollection>(),
        std::make_shared<AttributeHandler>(&model.attribute_registry()));
    EXPECT_EQ(DipDataProxy(lines.get(), false).numberOfItems(), 0u);

    // A dip cloud is only walked when it has a dip, marker, horizon or
    // data-type column.
    auto bare = cloud(DIP_DATA_TYPE);
    EXPECT_EQ(DipDataProxy(bare.get(), false).numberOfItems(), 0u);
    column(*bare, AttributeName::HORIZON);
    EXPECT_EQ(itemKeys(DipDataProxy(bare.get(), false)), keys);
}

TEST_F(DipDataProxyTest, MarkersSelectVerticesOfAPlainCloud)
{
    auto geo = cloud(QString());
    const auto markers = column(*geo, AttributeName::MARKER, "Boolean");
    ASSERT_TRUE(markers);
    markers->setValue(keys[1], true);
    markers->setValue(keys[3], true);
    EXPECT_EQ(itemKeys(DipDataProxy(geo.get(), false)), (std::vector<std::uint64_t> {keys[1], keys[3]}));
}

TEST_F(DipDataProxyTest, ADipColumnTakesEveryVertexUnlessTheDecimatedOneIsAsked)
{
    auto geo = cloud(QString());
    column(*geo, AttributeName::DIP)->setValue(keys[0], 30.0);
    EXPECT_EQ(itemKeys(DipDataProxy(geo.get(), false)), keys);
    const DipDataProxy decimated(geo.get(), true);
    EXPECT_TRUE(decimated.isUsingDecimatedData());
    EXPECT_EQ(decimated.numberOfItems(), 0u);
}

TEST_F(DipDataProxyTest, InsertionKeepsItemsSortedAndReturnsExistingOnes)
{
    auto geo = cloud(QString());
    column(*geo, AttributeName::MARKER, "Boolean")->setValue(keys[2], true);
    DipDataProxy proxy(geo.get(), false);
    ASSERT_EQ(proxy.numberOfItems(), 1u);
    auto existing = proxy.insertItemByKey(keys[2]);
    EXPECT_EQ(existing->index, 2u);
    EXPECT_EQ(proxy.numberOfItems(), 1u);
    auto added = proxy.insertItemByKey(keys[0]);
    EXPECT_EQ(added->key, keys[0]);
    EXPECT_EQ(proxy.begin()->index, 0u);
    auto byIndex = proxy.insertItemByIndex(3);
    EXPECT_EQ(byIndex->key, keys[3]);
    EXPECT_EQ(itemKeys(proxy), (std::vector<std::uint64_t> {keys[0], keys[2], keys[3]}));
    EXPECT_TRUE(proxy.isDefinedByIndex(3));
    EXPECT_FALSE(proxy.isDefinedByKey(keys[1]));
}

TEST_F(DipDataProxyTest, ItemDataTypesAndTheirSymbolTables)
{
    auto dips = std::make_shared<geo::OrientationSymbolsContainer>(&model.attribute_registry());
    auto points = std::make_shared<geo::PointSymbolAttributeContainer>(&model.attribute_registry());
    auto geo = cloud(DIP_DATA_TYPE);
    ASSERT_TRUE(model.insert(dips).second);
    ASSERT_TRUE(model.insert(points).second);
    ASSERT_TRUE(model.insert(geo).second);
    const auto types = column(*geo, AttributeName::DATA_TYPE);
    types->setValue(keys[0], ORIGIN_DATA_TYPE);
    types->setValue(keys[1], POINT_DATA_TYPE);
    DipDataProxy proxy(geo.get(), false);
    ASSERT_EQ(proxy.numberOfItems(), 4u);
    const DipDataProxy& view = proxy;
    const auto origin = view.findByKey(keys[0]);
    const auto point = view.findByKey(keys[1]);
    const auto plain = view.findByKey(keys[2]);
    EXPECT_TRUE(proxy.isOriginData(origin));
    EXPECT_FALSE(proxy.isOriginData(point));
    EXPECT_TRUE(proxy.isPointData(point));
    EXPECT_TRUE(proxy.isDipData(plain));
    EXPECT_FALSE(proxy.isDipData(point));
    EXPECT_TRUE(proxy.isMarkerOnWell(plain));
    // The geo's type names the data type; the item's names the table.
    EXPECT_EQ(proxy.dataType(point), DIP_DATA_TYPE.toStdString());
    EXPECT_EQ(proxy.dataTypeSymbolTable(point), points);
    EXPECT_EQ(proxy.dataTypeSymbolTable(plain), dips);
    EXPECT_EQ(proxy.dataTypeSymbolTable(origin), nullptr);
}

TEST_F(DipDataProxyTest, SelectionProxiesTakeOnlySelectedVertices)
{
    auto geo = cloud(DIP_DATA_TYPE);
    ASSERT_TRUE(model.insert(geo).second);
    Selection& selection = *model.selection();
    EXPECT_EQ(DipDataProxy(geo.get(), selection, false).numberOfItems(), 0u);
    selection.select(geo->id(), Selection::PART_VERTEX, keys[2]);
    const DipDataProxy proxy(geo.get(), selection, false);
    EXPECT_EQ(itemKeys(proxy), std::vector<std::uint64_t> {keys[2]});
    EXPECT_EQ(proxy.begin()->index, 2u);
    EXPECT_EQ(DipDataProxy(geo.get(), 1ull, false).begin()->key, keys[1]);
}
