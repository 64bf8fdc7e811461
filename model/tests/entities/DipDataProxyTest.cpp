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

namespace {

// A dip-data cloud of four vertices whose first vertex has a dip.
class DipDataProxyValuesTest : public DipDataProxyTest
{
protected:
    void SetUp() override
    {
        geo = cloud(QString());
        column(*geo, AttributeName::DIP)->setValue(keys[0], 30.0);
        column(*geo, AttributeName::AZIMUTH)->setValue(keys[0], 120.0);
    }

    DipDataProxy::const_iterator item(const DipDataProxy& proxy, int i) const
    {
        return proxy.findByKey(keys[std::size_t(i)]);
    }

    std::shared_ptr<Geo> geo;
};

} // namespace

TEST_F(DipDataProxyValuesTest, ValuesFallBackToTheirDefaults)
{
    const DipDataProxy proxy(geo.get(), false);
    const auto dipped = item(proxy, 0);
    const auto bare = item(proxy, 1);
    float value = -1;
    EXPECT_TRUE(proxy.dip(dipped, value));
    EXPECT_EQ(value, 30.0f);
    EXPECT_FALSE(proxy.dip(bare, value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(proxy.metricSize(bare), 50.0f);
    EXPECT_EQ(proxy.pixelSize(bare), 5);
    EXPECT_EQ(proxy.lineWidth(bare), 2.0f);
    EXPECT_EQ(proxy.vertexAttributeSize(bare), 50.0f);
    EXPECT_EQ(proxy.labelPixelSize(bare), 10);
    EXPECT_EQ(proxy.symbolStyleKey(bare), NULL_KEY);
    EXPECT_EQ(proxy.direction(bare), "North");
    EXPECT_TRUE(proxy.visible(bare));
    EXPECT_FALSE(proxy.showText(bare));
    EXPECT_EQ(proxy.vertex(bare), Point3<double>(1, 0, 0));
    EXPECT_EQ(proxy.vertexFromMeasuredDepth(bare), Point3<double>(1, 0, 0));
    // Symbol colours without a table for the data type are black.
    geo->colourSetting(Geo::eColourSymbol);
    EXPECT_EQ(proxy.color(dipped), QColor(0, 0, 0, 255));
}

TEST_F(DipDataProxyValuesTest, StylesFollowDipOverturningAndPlaneType)
{
    {
        const DipDataProxy proxy(geo.get(), false);
        EXPECT_EQ(proxy.style2DMap(item(proxy, 0)), 0);
        EXPECT_EQ(proxy.style2DSection(item(proxy, 0)), 9);
        // No dip, style, marker or horizon: the plain defaults.
        EXPECT_EQ(proxy.style2DMap(item(proxy, 1)), 9);
        EXPECT_EQ(proxy.style2DSection(item(proxy, 1)), 0);
        EXPECT_EQ(proxy.style3D(item(proxy, 1)), 28);
    }
    column(*geo, AttributeName::OVERTURNED, "Boolean")->setValue(keys[0], true);
    const auto types = column(*geo, AttributeName::TYPE);
    DipDataProxy proxy(geo.get(), false);
    EXPECT_EQ(proxy.style2DMap(item(proxy, 0)), 1);
    EXPECT_EQ(proxy.style2DSection(item(proxy, 0)), 11);
    EXPECT_EQ(proxy.style3D(item(proxy, 0)), 21);

    const struct
    {
        const char* type;
        int style;
    } planes[] = {{"Axial_Plane", 22}, {"Crestal_Plane", 22}, {"Fault", 23}, {"fault", 20}, {"axial_plane", 20}};
    column(*geo, AttributeName::DIP)->setValue(keys[2], 10.0);
    const DipDataProxy fresh(geo.get(), false);
    for (const auto& plane : planes) {
        types->setValue(keys[2], QString(plane.type));
        EXPECT_EQ(fresh.style3D(item(fresh, 2)), plane.style) << plane.type;
    }
    types->setValue(keys[3], QString("TOP"));
    EXPECT_TRUE(fresh.isTop(item(fresh, 3)));
    types->setValue(keys[3], QString(" top"));
    EXPECT_FALSE(fresh.isTop(item(fresh, 3)));
}

TEST_F(DipDataProxyValuesTest, SizesScaleIntoTheRangeOfTheSizingAttribute)
{
    const auto ages = column(*geo, AttributeName::AGE);
    ages->setValue(keys[0], 10.0);
    ages->setValue(keys[1], 20.0);
    ASSERT_TRUE(geo->set_object_attribute(AttributeName::SIZE_ATTRIBUTE, AttributeName::AGE));
    const DipDataProxy proxy(geo.get(), false);
    const struct
    {
        float value, expected;
    } cases[] = {{15, 3}, {10, 2}, {20, 4}, {40, 4}};
    for (const auto& c : cases) {
        float value = c.value;
        proxy.scaleToRange(value, 4.0f, 2.0f);
        EXPECT_FLOAT_EQ(value, c.expected) << c.value;
    }
    // Negative ranges work on their mirror; the value is not negated.
    ages->setValue(keys[0], -20.0);
    ages->setValue(keys[1], -10.0);
    float value = 15.0f;
    proxy.scaleToRange(value, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(DipDataProxyValuesTest, AVertexSymbolSizeComesFromItsOwnAttributeValue)
{
    const auto ages = column(*geo, AttributeName::AGE);
    ages->setValue(keys[0], -10.0);
    ages->setValue(keys[1], 20.0);
    ASSERT_TRUE(geo->set_object_attribute(AttributeName::SIZE_ATTRIBUTE, AttributeName::AGE));
    ASSERT_TRUE(geo->set_object_attribute(AttributeName::SIZE_SCALE_MIN, 2.0f));
    ASSERT_TRUE(geo->set_object_attribute(AttributeName::SIZE_SCALE_MAX, 4.0f));
    // The magnitude is mapped from the column's range [-10, 20] into [2, 4].
    EXPECT_FLOAT_EQ(geo->sizeFromVertexAttribute(keys[0]), 2.0f + 2.0f * 20.0f / 30.0f);
    EXPECT_FLOAT_EQ(geo->sizeFromVertexAttribute(keys[1]), 4.0f);
}

TEST_F(DipDataProxyValuesTest, SettersMakeMissingColumnsButColourNeedsOne)
{
    DipDataProxy proxy(geo.get(), false);
    auto it = proxy.findByKey(keys[1]);
    proxy.setColor(it, Qt::red);
    EXPECT_FALSE(geo->attributes()->vertex_attribute_container_exists(AttributeName::VERTEX_COLOUR));
    proxy.setVisible(it, false);
    ASSERT_TRUE(geo->attributes()->vertex_attribute_container_exists(AttributeName::VISIBILITY));
    EXPECT_FALSE(proxy.visible(it));
    proxy.setType(it, "Bedding");
    EXPECT_EQ(proxy.type(it), "Bedding");
    proxy.setPixelSize(it, 12);
    EXPECT_EQ(proxy.pixelSize(it), 12);
}

TEST_F(DipDataProxyValuesTest, LineationsWithoutValuesHaveAZeroPlunge)
{
    geo->set_object_attribute(AttributeName::DATA_TYPE, LINEATION_DATA_TYPE);
    const DipDataProxy proxy(geo.get(), false);
    float plunge = -1, azimuth = -1;
    EXPECT_TRUE(proxy.plunge(item(proxy, 1), plunge, azimuth));
    EXPECT_EQ(plunge, 0.0f);
    EXPECT_EQ(azimuth, 0.0f);
}

TEST_F(DipDataProxyValuesTest, LabelTextListsTheChosenColumns)
{
    ASSERT_TRUE(model.insert(geo).second);
    const auto remarks = column(*geo, AttributeName::REMARKS);
    remarks->setValue(keys[0], QString("steep"));
    remarks->setDisplayOnLabels(true);
    const auto hidden = column(*geo, AttributeName::HORIZON);
    hidden->setValue(keys[0], QString("Top"));
    const int remarksIndex = geo->attributes()->property_to_index(AttributeName::REMARKS);
    const int hiddenIndex = geo->attributes()->property_to_index(AttributeName::HORIZON);
    const auto labels = column(*geo, AttributeName::POINT_LABEL_ATTRIBUTES);
    labels->setValue(keys[0], QString("%1,%2,999").arg(hiddenIndex).arg(remarksIndex));
    labels->setValue(keys[1], QString("empty"));
    const DipDataProxy proxy(geo.get(), false);
    EXPECT_EQ(proxy.label(item(proxy, 0)), "steep");
    EXPECT_EQ(proxy.label(item(proxy, 1)), "");
}
