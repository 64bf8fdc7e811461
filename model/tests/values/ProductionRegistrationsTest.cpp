// Runs on the kinds that the model library registers while it loads: no
// test here registers a value or column kind of its own.

#include "model/inc/AttributeContainerFactory.h"
#include "model/inc/AttributeFactory.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/tests/ModelTestSupport.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;

TEST(ProductionRegistrations, InsertedGeoGetsItsDefaultNameAndColour)
{
    Model model;
    auto geo = std::make_shared<Geo>(std::make_shared<geo::geo_shapes::GeoVertexCloud>(),
        std::make_shared<AttributeHandler>(&model.attribute_registry()));
    ASSERT_TRUE(model.insert(geo).second);
    EXPECT_EQ(geo->name(), "Geo_" + geo->id().getString());
    EXPECT_EQ(geo->color(), QColor(255, 255, 255));
}

TEST(ProductionRegistrations, HorizonSetsNamedAlikeKeepDistinctNames)
{
    Model model;
    auto first = model.geosets().create("Top", Set::HORIZON_SET_TYPE, GeoId::null());
    auto second = model.geosets().create("Top", Set::HORIZON_SET_TYPE, GeoId::null());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "Top");
    EXPECT_FALSE(second->name().empty());
    EXPECT_NE(first->name(), second->name());
}

TEST(ProductionRegistrations, SectionChildIndicesAreStored)
{
    Model model;
    auto section = model.geosets().create("Line 7", Set::SECTION_SET_TYPE, GeoId::null());
    ASSERT_TRUE(section);
    section->setChildIndexOrder(4);
    int index = -1;
    EXPECT_TRUE(section->getChildIndexOrder(index));
    EXPECT_EQ(index, 4);
}

TEST(ProductionRegistrations, EveryKindHasItsValueAndColumn)
{
    Model model;
    auto& registry = model.attribute_registry();
    AttributeHandler handler(&registry);
    const int real = handler.create_property("Porosity", "Real", QColor(), "");
    ASSERT_NE(real, -1);
    EXPECT_TRUE(handler.set_attribute(AttributeHandler::VERTEX_ATTACHMENT, 3, real, 0.25f));
    float value = 0.0f;
    EXPECT_TRUE(handler.attribute(AttributeHandler::VERTEX_ATTACHMENT, 3, real, value));
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(handler.set_object_attribute(AttributeName::NAME, std::string("Top sand")));
    std::string name;
    EXPECT_TRUE(handler.object_attribute(AttributeName::NAME, name));
    EXPECT_EQ(name, "Top sand");
}

TEST(ProductionRegistrations, KindsAreListedByKeyColumnsBeforeValues)
{
    const std::vector<std::string> values {"Boolean", "Color", "Colormap", "Dip", "Flag", "Integer", "MappedImage",
        "Pattern", "ProjectedImage", "Real", "RealVector2", "RealVector3", "Text", "VertexDisplay"};
    const std::vector<std::string> columns {
        "Boolean", "Color", "Dip", "Flag", "Integer", "Pattern", "Real", "RealVector2", "RealVector3", "Text",
        "VertexDisplay"};
    const auto valueKeys = AttributeFactory::products();
    const auto columnKeys = AttributeContainerFactory::products();
    ASSERT_GE(valueKeys.size(), values.size());
    ASSERT_GE(columnKeys.size(), columns.size());
    EXPECT_TRUE(std::equal(values.begin(), values.end(), valueKeys.begin()));
    EXPECT_TRUE(std::equal(columns.begin(), columns.end(), columnKeys.begin()));
}

TEST(ProductionRegistrations, AFailedObjectWriteIsLoggedAndAnswered)
{
    Model model;
    auto geo = std::make_shared<Geo>(std::make_shared<geo::geo_shapes::GeoVertexCloud>(),
        std::make_shared<AttributeHandler>(&model.attribute_registry()));
    geo->create_property("Sample count", "Integer", QColor(), "");
    mdl_test::LogWatch log;
    EXPECT_FALSE(geo->set_object_attribute("Sample count", std::string("many")));
    EXPECT_TRUE(log.contains("Object attribute 'Sample count'"));
    EXPECT_TRUE(geo->set_object_attribute("Sample count", 12));
    int count = 0;
    EXPECT_TRUE(geo->object_attribute("Sample count", count));
    EXPECT_EQ(count, 12);
}

TEST(ProductionRegistrations, TheModelForwardsItsTypedAttributes)
{
    Model model;
    const int index = model.attribute_registry().property_index(AttributeName::NAME);
    ASSERT_NE(index, -1);
    EXPECT_TRUE(model.set_attribute(index, std::string("North Sea")));
    QString name;
    EXPECT_TRUE(model.attribute(index, name));
    EXPECT_EQ(name, QStringLiteral("North Sea"));
    model.attribute(index, std::shared_ptr<Attribute>(AttributeFactory::create_unmanaged("Text")));
    std::string empty = "x";
    EXPECT_TRUE(model.attribute(index, empty));
    EXPECT_EQ(empty, "");
}
