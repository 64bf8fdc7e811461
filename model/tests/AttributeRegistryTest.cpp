#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/AttributeTestKinds.h"
#include "model/tests/ModelTestSupport.h"

#include "utilities/Exception.h"

#include <gtest/gtest.h>

#include <QColor>

#include <memory>
#include <string>

namespace {

using attr_test::MessageRecorder;
using attr_test::OpenDocument;
using attr_test::TestModel;
using nquarex::model::AttributeName;
using nquarex::model::AttributeRegistry;
using nquarex::model::ModelMessage;
using nquarex::model::PropertyMessage;
using Info = rkBase::UnitRegistry::AttributeInfo;

class AttributeRegistryTest : public testing::Test
{
protected:
    void SetUp() override { attr_test::registerTestKinds(); }

    TestModel model;
    AttributeRegistry& registry = model.attribute_registry();
    const Info& info(const std::string& name) { return registry.property_info(name); }
};

TEST_F(AttributeRegistryTest, NewModelHoldsTheStandardSetAtFixedIndices)
{
    EXPECT_EQ(registry.properties_size(), 225);
    EXPECT_EQ(registry.property_index(AttributeName::MEASURED_DEPTH), 0);
    EXPECT_EQ(registry.property_name(0), "Measured Depth");
    EXPECT_EQ(registry.property_index(AttributeName::SECTION_IN_ANIMATION_PATH), 12);
    EXPECT_EQ(registry.property_index(AttributeName::DZ), 224);
    EXPECT_EQ(registry.property_index("note"), 187);
    EXPECT_EQ(std::distance(registry.properties_begin(), registry.properties_end()), 225);
    EXPECT_TRUE(registry.is_default_property(AttributeName::MEASURED_DEPTH));
    EXPECT_FALSE(registry.is_default_property(AttributeName::GAP));
}

TEST_F(AttributeRegistryTest, StandardDefinitionsFollowTheNameTables)
{
    // The type table wins over the type the set passes.
    EXPECT_EQ(info(AttributeName::DFN_SET_TYPE).system_type, "Integer");
    EXPECT_EQ(info("note").system_type, "Text");
    EXPECT_EQ(info(AttributeName::COLOUR).system_type, "Color");
    EXPECT_EQ(info(AttributeName::PATTERN).system_type_id, rkBase::UnitRegistry::PatternSystemType);

    EXPECT_EQ(info(AttributeName::DIP).category, "orientation");
    EXPECT_EQ(info(AttributeName::DIP).display_name, "Dip");
    EXPECT_EQ(info(AttributeName::SECTION_IN_ANIMATION_PATH).usage_flag, 1u);
    EXPECT_EQ(info(AttributeName::LINE_STYLE).usage_flag, 36u);
    EXPECT_EQ(info(AttributeName::GAP).color, QColor(Qt::white));
    EXPECT_EQ(info(AttributeName::GAP).category, "area");
    EXPECT_EQ(info(AttributeName::SLIP).color, QColor(Qt::blue));
    EXPECT_EQ(info(AttributeName::DX).color, QColor(Qt::red));
    EXPECT_EQ(info(AttributeName::POISSON_RATIO).precision, 2);
    EXPECT_EQ(info(AttributeName::YOUNG_MODULUS).precision, 0);

    // An empty category is derived from the name by the unit registry.
    EXPECT_EQ(info(AttributeName::SIZE_SCALE_MIN).category, "dimension");
    EXPECT_EQ(info(AttributeName::SIZE_SCALE_MIN).precision, 2);
    EXPECT_EQ(info(AttributeName::SIZE_SCALING_EQUATION).category, "dimension");
    EXPECT_EQ(info(AttributeName::SIZE_SCALING_EQUATION).precision, -1);
    EXPECT_EQ(info(AttributeName::SIZE_FROM_ATTRIBUTE).category, "");
    EXPECT_EQ(info(AttributeName::SIZE_FROM_ATTRIBUTE).precision, -1);
    EXPECT_EQ(info(AttributeName::SIZE_ATTRIBUTE).category, "");
    EXPECT_EQ(info(AttributeName::SIZE_ATTRIBUTE).model_unit, -1);
}

TEST_F(AttributeRegistryTest, HiddenPropertiesAreNotVisibleToUsers)
{
    EXPECT_FALSE(registry.visible_to_user(AttributeName::PROJECTION)); // flag 32
    EXPECT_FALSE(registry.visible_to_user(AttributeName::LINE_STYLE)); // flag 36
    EXPECT_FALSE(registry.visible_to_user(AttributeName::VISIBILITY)); // "$V", flag 4
    EXPECT_TRUE(registry.visible_to_user(AttributeName::SECTION_IN_ANIMATION_PATH)); // flag 1
    EXPECT_TRUE(registry.visible_to_user(AttributeName::DIP));
}

TEST_F(AttributeRegistryTest, RockGroupsAreTheAllowedValuesOfTheRockGroup)
{
    const auto& constraints = info(AttributeName::ROCK_GROUP).constraints;
    const char* groups[] = {"Sand", "Silt", "Shale", "Limestone", "Salt", "Basement"};
    ASSERT_EQ(constraints.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(constraints[i].key, QVariant(QString(groups[i])));
        EXPECT_EQ(constraints[i].value, QVariant(QString(groups[i])));
    }
}

TEST_F(AttributeRegistryTest, NamesAreLookedUpWithoutCaseAndWithTheColourAndTimeAliases)
{
    const int colour = registry.property_index(AttributeName::COLOUR);
    ASSERT_NE(colour, -1);
    EXPECT_EQ(registry.property_index("Color"), colour);
    EXPECT_EQ(registry.property_index("color"), colour);
    EXPECT_EQ(registry.property_index("COLOUR"), colour);
    EXPECT_EQ(registry.property_index("Time_or_depth"), registry.property_index(AttributeName::IN_TIME));
    // The aliases compare exactly.
    EXPECT_EQ(registry.property_index("time_or_depth"), -1);
    EXPECT_EQ(registry.property_index("COLOR"), -1);
    EXPECT_EQ(registry.property_index("DIP"), registry.property_index(AttributeName::DIP));
    // The unit registry's by-name queries reach the aliases too.
    EXPECT_EQ(registry.visible_to_user("Color"), registry.visible_to_user(colour));
}

TEST_F(AttributeRegistryTest, RegisteredNamesKeepTheirFirstDefinition)
{
    const auto colour = registry.insert_property("color", "Text");
    EXPECT_FALSE(colour.second);
    EXPECT_EQ(colour.first->second, registry.property_index(AttributeName::COLOUR));
    EXPECT_EQ(info(AttributeName::COLOUR).system_type, "Color");

    const auto dip = registry.insert_property("Dip", "Text", 32, QColor(Qt::red), "", 5, 5);
    EXPECT_FALSE(dip.second);
    EXPECT_EQ(registry.property_name(dip.first->second), "dip");
    EXPECT_EQ(info(AttributeName::DIP).usage_flag, 4u);
    EXPECT_EQ(registry.properties_size(), 225);
}

TEST_F(AttributeRegistryTest, NewPropertiesTakeTheirDefaultsFromTheTablesThenTheUnitRegistry)
{
    // A user property known to no table.
    const auto user = registry.insert_property("Bed quality", "Real");
    ASSERT_TRUE(user.second);
    EXPECT_EQ(user.first->second, 225);
    const Info& mine = registry.property_info(225);
    EXPECT_EQ(mine.name, "Bed quality");
    EXPECT_EQ(mine.system_type, "Real");
    EXPECT_EQ(mine.usage_flag, 4u);
    EXPECT_EQ(mine.category, "dimensionless");
    // The precision configured for the dimensionless category.
    EXPECT_EQ(mine.precision, registry.displayUnitManager()->displayPrecision(std::string("dimensionless")));
    EXPECT_EQ(mine.color, QColor(Qt::white));

    // The type table wins over the type asked for; names it does not list
    // take the type asked for.
    ASSERT_TRUE(registry.insert_property(AttributeName::SLIP_TENDENCY, "Text").second);
    EXPECT_EQ(info(AttributeName::SLIP_TENDENCY).system_type, "Text");
    registry.insert_property(AttributeName::SHALE_GOUGE_RATIO, "Text");
    EXPECT_EQ(info(AttributeName::SHALE_GOUGE_RATIO).system_type, "Real");
    EXPECT_EQ(info(AttributeName::SHALE_GOUGE_RATIO).category, "fraction");

    // The form without a type takes the table's, empty for unknown names.
    registry.insert_property(AttributeName::OPENING_MAGNITUDE, 4u, QColor(), std::string(), -1, -1);
    EXPECT_EQ(info(AttributeName::OPENING_MAGNITUDE).system_type, "");
    registry.insert_property("Untyped", 4u, QColor(Qt::red), std::string(), -1, -1);
    EXPECT_EQ(info("Untyped").system_type, "");
    EXPECT_EQ(info("Untyped").system_type_id, 0);
}

TEST_F(AttributeRegistryTest, EmptyNameIsRefusedAndLogged)
{
    mdl_test::LogWatch log;
    const auto byName = registry.insert_property("", "Real", 4, QColor(), "", -1, -1);
    EXPECT_FALSE(byName.second);
    EXPECT_EQ(byName.first, registry.properties_end());
    const auto byIndex = registry.insert_property(3, "", "Real", 4, QColor(), "", -1, -1);
    EXPECT_FALSE(byIndex.second);
    EXPECT_EQ(log.count("ASSERT FAILED"), 2);
    EXPECT_TRUE(log.contains(": false"));
    EXPECT_EQ(registry.properties_size(), 225);
}

TEST_F(AttributeRegistryTest, IndicesStayWhenPropertiesAreErased)
{
    OpenDocument document(model);
    const int first = registry.insert_property("First", "Real").first->second;
    const int second = registry.insert_property("Second", "Real").first->second;
    const int third = registry.insert_property("Third", "Real").first->second;
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);

    EXPECT_TRUE(registry.erase_property("second"));
    EXPECT_EQ(registry.property_index("Second"), -1);
    EXPECT_EQ(registry.property_index("First"), first);
    EXPECT_EQ(registry.property_index("Third"), third);

    // Insertion by name appends; only the index form reuses a free slot.
    EXPECT_EQ(registry.insert_property("Fourth", "Real").first->second, first + 3);
    EXPECT_EQ(
        registry.insert_property(second, "Fifth", "Real", 4, QColor(), "", -1, -1).first->second, second);
    // A slot in use sends the index form to the end.
    EXPECT_EQ(
        registry.insert_property(first, "Sixth", "Real", 4, QColor(), "", -1, -1).first->second, first + 4);
}

TEST_F(AttributeRegistryTest, ChangesAreAnnouncedToTheOpenDocument)
{
    MessageRecorder recorder;
    // No document yet: nothing is announced.
    registry.insert_property("Quiet", "Real");
    EXPECT_TRUE(recorder.properties.empty());

    OpenDocument document(model);
    registry.insert_property("color", "Text"); // "Colour" exists: no message
    registry.insert_property("Loud", "Integer");
    const int loud = registry.property_index("Loud");
    registry.add_constraint(loud, 1, QString("one"));
    registry.add_constraints(loud, {});
    registry.erase_property("Loud");

    ASSERT_EQ(recorder.properties.size(), 4u);
    EXPECT_EQ(
        recorder.properties[0], PropertyMessage::PropertyChange("Loud", PropertyMessage::PropertyInserted));
    EXPECT_EQ(recorder.properties[1].second, PropertyMessage::PropertyConstraintsChanged);
    EXPECT_EQ(recorder.properties[2].second, PropertyMessage::PropertyConstraintsChanged);
    EXPECT_EQ(
        recorder.properties[3], PropertyMessage::PropertyChange("Loud", PropertyMessage::PropertyErased));
    for (const auto& id : recorder.propertyDocuments)
        EXPECT_EQ(id, document.id());
    // The erasure of a registered property announces the geos first.
    EXPECT_EQ(recorder.models.size(), 1u);
}

TEST_F(AttributeRegistryTest, InsertionAnnouncesTheNameTheCallerGave)
{
    OpenDocument document(model);
    registry.erase_property(AttributeName::IN_TIME); // a default property stays
    MessageRecorder recorder;
    registry.insert_property("Time_or_depth", "Boolean");
    EXPECT_TRUE(recorder.properties.empty());

    registry.insert_property(-1, "New one", "Text", 4, QColor(), "", -1, -1);
    ASSERT_EQ(recorder.properties.size(), 1u);
    EXPECT_EQ(recorder.properties[0].first, "New one");
}

TEST_F(AttributeRegistryTest, ErasingADefaultPropertyRemovesGeoValuesButKeepsTheDefinition)
{
    auto holder = model.add_geo(3);
    auto other = model.add_geo(7);
    auto bystander = model.add_geo(5);
    const int dip = registry.property_index(AttributeName::DIP);
    holder->attributes()->set_object_attribute(dip, std::make_shared<attr_test::TestReal>(30.0f));
    other->attributes()->get_attribute_container(nquarex::model::AttributeHandler::FACE_ATTACHMENT, dip);
    ASSERT_TRUE(registry.is_property_used(dip));

    OpenDocument document(model);
    MessageRecorder recorder;
    EXPECT_FALSE(registry.erase_property("Dip"));
    EXPECT_EQ(registry.property_index(AttributeName::DIP), dip);
    EXPECT_FALSE(holder->property_exists(dip));
    EXPECT_FALSE(other->property_exists(dip));
    EXPECT_FALSE(registry.is_property_used(dip));

    ASSERT_EQ(recorder.models.size(), 1u);
    const ModelMessage::GeoChangeMap expected
        = {{nquarex::model::GeoId::build(3), ModelMessage::GeoPropertiesChanged},
            {nquarex::model::GeoId::build(7), ModelMessage::GeoPropertiesChanged}};
    EXPECT_EQ(recorder.models[0], expected);
    EXPECT_TRUE(recorder.properties.empty());
    (void)bystander;
}

TEST_F(AttributeRegistryTest, ErasingAnUnknownNameChangesNothing)
{
    OpenDocument document(model);
    MessageRecorder recorder;
    EXPECT_FALSE(registry.erase_property("No such property"));
    EXPECT_TRUE(recorder.models.empty());
    EXPECT_TRUE(recorder.properties.empty());
}

TEST_F(AttributeRegistryTest, ErasingWithoutAnOpenDocumentFailsBeforeAnythingIsRemoved)
{
    registry.insert_property("Mine", "Real");
    auto geo = model.add_geo(1);
    const int mine = registry.property_index("Mine");
    geo->attributes()->set_object_attribute(mine, std::make_shared<attr_test::TestReal>(1.0f));
    mdl_test::LogWatch log;
    try {
        registry.erase_property("Mine");
        ADD_FAILURE() << "no exception";
    } catch (const nquarex::Exception& e) {
        EXPECT_EQ(e.number(), 1014u);
    }
    EXPECT_EQ(registry.property_index("Mine"), mine);
    EXPECT_TRUE(geo->property_exists(mine));
    // The lock is free again.
    EXPECT_TRUE(registry.insert_property("After", "Real").second);
}

TEST_F(AttributeRegistryTest, UseOfAPropertyIsAskedOfTheGeos)
{
    EXPECT_FALSE(registry.is_property_used(-1));
    const int dip = registry.property_index(AttributeName::DIP);
    EXPECT_FALSE(registry.is_property_used(dip));
    auto geo = model.add_geo(2);
    geo->attributes()->set_object_attribute(dip, std::make_shared<attr_test::TestReal>(1.0f));
    EXPECT_TRUE(registry.is_property_used(dip));
    EXPECT_TRUE(registry.is_property_used(std::string("DIP")));
}

TEST_F(AttributeRegistryTest, ValuesAreMadeByTheTypeOfTheProperty)
{
    const auto text = registry.create_attribute_from_property(AttributeName::NAME);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->key(), "Text");
    EXPECT_EQ(registry.create_attribute("Real")->key(), "Real");
    EXPECT_FALSE(registry.create_attribute_from_property("No such property"));
    EXPECT_THROW(registry.create_attribute("Nothing"), std::runtime_error);
}

TEST_F(AttributeRegistryTest, CloneCopiesTheDefinitionsOverTheSameModel)
{
    registry.insert_property("Mine", "Real");
    std::unique_ptr<AttributeRegistry> copy(registry.clone());
    EXPECT_EQ(copy->properties_size(), registry.properties_size());
    EXPECT_EQ(copy->property_index("Mine"), registry.property_index("Mine"));
    EXPECT_TRUE(copy->is_default_property(AttributeName::DIP));
    // Independent definitions.
    copy->insert_property("Only in the copy", "Real");
    EXPECT_EQ(registry.property_index("Only in the copy"), -1);
    EXPECT_FALSE(copy->is_property_used(registry.property_index(AttributeName::DIP)));
}

TEST_F(AttributeRegistryTest, RestorationStrainSetIsAnnouncedOnceAndRepeatsNothing)
{
    OpenDocument document(model);
    MessageRecorder recorder;
    registry.populate_4DKarvel_properties();
    EXPECT_EQ(recorder.properties.size(), 73u);
    EXPECT_EQ(registry.properties_size(), 225 + 73);
    EXPECT_EQ(info(AttributeName::FE1).color, QColor(Qt::red));
    EXPECT_EQ(info(AttributeName::EXX).color, QColor(255, 100, 100));
    EXPECT_EQ(info(AttributeName::INF_ERROR_MAX).category, "percent");

    recorder.properties.clear();
    registry.populate_4DKarvel_properties();
    EXPECT_TRUE(recorder.properties.empty());
    EXPECT_EQ(registry.properties_size(), 225 + 73);
}

TEST_F(AttributeRegistryTest, ProductSetsKeepEarlierDefinitions)
{
    registry.populate_FaultAnalysis_properties();
    // The standard set registered these first.
    EXPECT_EQ(info(AttributeName::SLIP).color, QColor(Qt::blue));
    EXPECT_EQ(info(AttributeName::APPARENT_DISPLACEMENT).color, QColor(Qt::white));
    const auto& sides = info(AttributeName::SIDE_OF_FAULT).constraints;
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[0].key, QVariant(0));
    EXPECT_EQ(sides[0].value, QVariant(QString("Hanging Wall")));
    EXPECT_EQ(sides[1].key, QVariant(1));
    EXPECT_EQ(sides[1].value, QVariant(QString("Footwall")));
    const int before = registry.properties_size();
    registry.populate_FaultAnalysis_properties();
    EXPECT_EQ(registry.properties_size(), before);
    EXPECT_EQ(info(AttributeName::SIDE_OF_FAULT).constraints.size(), 2u);

    registry.populate_FaultResponseModelling_properties();
    EXPECT_EQ(info(AttributeName::APPARENT_DISPLACEMENT).color, QColor(Qt::white));
    EXPECT_EQ(info(AttributeName::S1).color, QColor(Qt::red));
    registry.populate_StressAnalysis_properties();
    EXPECT_EQ(info(AttributeName::S1).color, QColor(Qt::red));

    registry.populate_4DLomira_properties();
    EXPECT_EQ(info(AttributeName::LOG_MEAN_SAND_THICKNESS).category, "dimensionless");
    EXPECT_EQ(info(AttributeName::MEAN_GRAIN_SIZE).category, "grain size");
    EXPECT_EQ(info(AttributeName::MINIMUM_SAND_THICKNESS).category, "physical size");
}

} // namespace
