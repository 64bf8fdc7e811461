#include "model/utilities/PropertyMemo.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/attribute/Text.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/tests/edit/EditTestSupport.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::model::mdl_utilities::PropertyMemo;

namespace {

class PropertyMemoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        geo = edit_test::cloudGeo(model(), "g", 3);
        ASSERT_TRUE(model().insert(geo).second);
        porosity = model().attribute_registry().property_index(AttributeName::POROSITY);
        ASSERT_NE(porosity, -1);
    }
    Model& model() { return document.model(); }
    AttributeHandler& handler() { return *geo->attributes(); }
    std::uint64_t key(std::uint64_t index) const
    {
        return std::dynamic_pointer_cast<geo::geo_shapes::GeoVertexShape>(geo->shape())->getVertexKeyFromIndex(index);
    }

    edit_test::ModelDocument document;
    std::shared_ptr<Geo> geo;
    int porosity = -1;
};

} // namespace

TEST_F(PropertyMemoTest, APropertyTheGeoDidNotHaveIsRemovedEntirely)
{
    const std::string before = edit_test::dump(model());
    PropertyMemo memo(&model(), geo->id(), AttributeName::POROSITY);
    EXPECT_FALSE(memo.propertyExisted());
    ASSERT_TRUE(handler().set_object_attribute(porosity, 0.3f));
    ASSERT_TRUE(handler().set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key(0), porosity, 0.1f));
    ASSERT_TRUE(handler().set_attribute(AttributeHandler::FACE_ATTACHMENT, 7, porosity, 0.2f));
    memo.restore();
    EXPECT_FALSE(handler().property_exists(porosity));
    EXPECT_FALSE(handler().has_attributes(AttributeHandler::VERTEX_ATTACHMENT, porosity));
    EXPECT_FALSE(handler().has_attributes(AttributeHandler::FACE_ATTACHMENT, porosity));
    EXPECT_EQ(edit_test::dump(model()), before);
}

TEST_F(PropertyMemoTest, ObjectValueAndColumnsComeBackAndNewColumnsGo)
{
    ASSERT_TRUE(handler().set_object_attribute(porosity, 0.3f));
    ASSERT_TRUE(handler().set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key(1), porosity, 0.1f));
    PropertyMemo memo(&model(), geo->id(), AttributeName::POROSITY);
    EXPECT_TRUE(memo.propertyExisted());

    ASSERT_TRUE(handler().set_object_attribute(porosity, 0.9f));
    ASSERT_TRUE(handler().set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key(1), porosity, 0.8f));
    ASSERT_TRUE(handler().set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key(2), porosity, 0.7f));
    ASSERT_TRUE(handler().set_attribute(AttributeHandler::FACE_ATTACHMENT, 4, porosity, 0.5f));
    memo.restore();

    float value = 0;
    ASSERT_TRUE(handler().object_attribute(porosity, value));
    EXPECT_FLOAT_EQ(value, 0.3f);
    ASSERT_TRUE(handler().attribute(AttributeHandler::VERTEX_ATTACHMENT, key(1), porosity, value));
    EXPECT_FLOAT_EQ(value, 0.1f);
    EXPECT_FALSE(handler().attribute(AttributeHandler::VERTEX_ATTACHMENT, key(2), porosity, value));
    EXPECT_FALSE(handler().has_attributes(AttributeHandler::FACE_ATTACHMENT, porosity));
    // Restoring a property that existed leaves a (possibly empty) set per part.
    EXPECT_TRUE(handler().has_attributes(AttributeHandler::CELL_ATTACHMENT));
}

TEST_F(PropertyMemoTest, AnUnknownPropertyRecordsAndRestoresNothing)
{
    ASSERT_TRUE(handler().set_object_attribute(porosity, 0.3f));
    PropertyMemo memo(&model(), geo->id(), "No Such Property");
    EXPECT_EQ(memo.propertyIndex(), -1);
    const std::string before = edit_test::dump(model());
    memo.restore();
    EXPECT_EQ(edit_test::dump(model()), before);
}

TEST_F(PropertyMemoTest, AMemoOfAMissingGeoLeavesAGeoThatAppearsLaterAlone)
{
    auto late = edit_test::cloudGeo(model(), "late", 1);
    late->setId(GeoId::build(900));
    PropertyMemo memo(&model(), late->id(), AttributeName::POROSITY);
    ASSERT_TRUE(model().insert(late, nullptr, true).second);
    // Property 0 is what an index left at its initial value would name.
    late->attributes()->set_object_attribute(0, std::make_shared<attribute::Text>("kept"));
    ASSERT_TRUE(late->attributes()->property_exists(0));
    const std::string before = edit_test::dump(model());
    memo.restore();
    EXPECT_EQ(edit_test::dump(model()), before);
    EXPECT_TRUE(late->attributes()->property_exists(0));
}

TEST_F(PropertyMemoTest, AGeoGoneAtRestoreIsLeftAndTheMemoKept)
{
    PropertyMemo memo(&model(), geo->id(), AttributeName::POROSITY);
    ASSERT_TRUE(handler().set_object_attribute(porosity, 0.3f));
    model().erase(geo->id(), nullptr);
    memo.restore();
    EXPECT_TRUE(handler().property_exists(porosity));
    ASSERT_TRUE(model().insert(geo, nullptr, true).second);
    memo.restore();
    EXPECT_FALSE(handler().property_exists(porosity));
}
