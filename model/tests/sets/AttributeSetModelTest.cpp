#include "model/utilities/QAttributeSetModel.h"
#include "model/utilities/QAttributeSetProxyModel.h"
#include "model/utilities/RangeUtilities.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::mdl_utilities;

namespace {

// A vertex attribute set over the model's registry with, in ascending
// property index: "P" (Real), "$hidden" (Real), "Q" (Text), "Count"
// (Integer), "Share(%)" (Real, category fraction) and "Flagged" (Boolean).
class AttributeSetModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& registry = model.attribute_registry();
        const QColor white(Qt::white);
        registry.insert_property("P", "Real", 4, white, "length", -1, -1);
        registry.insert_property("$hidden", "Real", 4, white, "length", -1, -1);
        registry.insert_property("Q", "Text", 4, white, "", -1, -1);
        registry.insert_property("Count", "Integer", 4, white, "", -1, -1);
        registry.insert_property("Share(%)", "Real", 4, white, "fraction", -1, -1);
        registry.insert_property("Flagged", "Boolean", 4, white, "", -1, -1);
        set = std::make_shared<AttributeSet>(&registry);
        for (const char* name : {"P", "$hidden", "Q", "Count", "Share(%)", "Flagged"})
            ASSERT_TRUE(set->container(std::string(name))) << name;
    }

    static QStringList rows(const QAbstractItemModel& m)
    {
        QStringList names;
        for (int r = 0; r < m.rowCount(); ++r)
            names << m.data(m.index(r, 0)).toString();
        return names;
    }

    Model model;
    std::shared_ptr<AttributeSet> set;
};

} // namespace

TEST_F(AttributeSetModelTest, RowsAreTheVisibleProperties)
{
    QAttributeSetModel m(set);
    EXPECT_EQ(rows(m), (QStringList {"P", "Q", "Count", "Share(%)", "Flagged"}));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::ToolTipRole).toString(), "Real");
    EXPECT_EQ(m.data(m.index(1, 0), Qt::ToolTipRole).toString(), "Text");
    EXPECT_FALSE(m.data(m.index(0, 0), Qt::EditRole).isValid());
    EXPECT_FALSE(m.data(m.index(5, 0)).isValid()) << "past the last row";
    EXPECT_EQ(m.attributeIndex("q").row(), 1) << "names are looked up without regard to case";
    EXPECT_EQ(m.attributeIndex("$hidden").row(), 1) << "a hidden property gets the next row";
    EXPECT_FALSE(m.attributeIndex("unknown").isValid());
    EXPECT_FALSE(m.setData(m.index(0, 0), "x"));
    EXPECT_EQ(m.flags(m.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    QAttributeSetModel none(nullptr);
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_FALSE(none.data(none.index(0, 0)).isValid());
    EXPECT_FALSE(none.attributeIndex("P").isValid());
}

TEST_F(AttributeSetModelTest, ProxyFiltersByTypeAndCategory)
{
    QAttributeSetProxyModel proxy(set);
    proxy.setScalarFilter();
    EXPECT_EQ(rows(proxy), (QStringList {"P", "Count", "Share(%)"}));
    proxy.setTypeFilter("Boolean");
    EXPECT_EQ(rows(proxy), (QStringList {"Flagged"}));
    EXPECT_FALSE(proxy.attributeIndex("P").isValid()) << "filtered out";
    EXPECT_EQ(proxy.attributeIndex("Flagged").row(), 0);

    proxy.setCategoryFilter("fraction");
    EXPECT_EQ(rows(proxy), (QStringList {"Share(%)"})) << "the parentheses match literally";
    proxy.setCategoryFilter("no such category");
    EXPECT_EQ(proxy.rowCount(), 0);

    QAttributeSetProxyModel empty(nullptr);
    empty.setScalarFilter();
    empty.setCategoryFilter("fraction");
    EXPECT_EQ(empty.filterRole(), Qt::ToolTipRole) << "a proxy without set keeps its filter";
}

TEST_F(AttributeSetModelTest, ValueRangeOverTheModelsGeos)
{
    const double big = std::numeric_limits<double>::max();
    const double bigFloat = double(std::numeric_limits<float>::max());
    auto addGeo = [this](std::initializer_list<float> values) {
        auto cloud = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
        auto geo = std::make_shared<Geo>(cloud, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        for (float v : values) {
            const auto key = cloud->addVertex(Point3<double>(0, 0, 0));
            geo->attributes()->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, "P", v);
            geo->attributes()->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, "Count", int(v));
        }
        model.insert(geo);
        return geo;
    };
    EXPECT_EQ(RangeUtilities::model_property_range(model, "P"), std::make_pair(big, -big)) << "no geo";
    addGeo({1.5f, -2.25f});
    addGeo({10.0f});
    EXPECT_EQ(RangeUtilities::model_property_range(model, "P"), std::make_pair(-2.25, 10.0));
    EXPECT_EQ(RangeUtilities::model_property_range(model, "Count"), std::make_pair(-2.0, 10.0));
    EXPECT_EQ(RangeUtilities::model_property_range(model, "Q"), std::make_pair(big, -big)) << "a text";
    EXPECT_EQ(RangeUtilities::model_property_range(model, "unknown"), std::make_pair(big, -big));

    // Held only as an object attribute: the geo contributes float's extremes.
    Model other;
    other.attribute_registry().insert_property("P", "Real", 4, QColor(Qt::white), "length", -1, -1);
    auto geo = std::make_shared<Geo>(std::make_shared<geo::geo_shapes::GeoVertexCloud>(),
        std::make_shared<AttributeHandler>(&other.attribute_registry()));
    geo->attributes()->set_object_attribute("P", 3.0f);
    other.insert(geo);
    EXPECT_EQ(RangeUtilities::model_property_range(other, "P"), std::make_pair(bigFloat, -bigFloat));
}
