#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/AttributeTestKinds.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>

#include <memory>
#include <string>

namespace {

using attr_test::TestBoolean;
using attr_test::TestColor;
using attr_test::TestModel;
using attr_test::TestReal;
using attr_test::TestText;
using nquarex::model::AttributeHandler;
using nquarex::model::AttributeName;
using nquarex::model::AttributeRegistry;

constexpr auto VERTEX = AttributeHandler::VERTEX_ATTACHMENT;
constexpr auto FACE = AttributeHandler::FACE_ATTACHMENT;
constexpr auto CELL = AttributeHandler::CELL_ATTACHMENT;
constexpr auto LINE = AttributeHandler::LINE_ATTACHMENT;

class AttributeHandlerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        attr_test::registerTestKinds();
        porosity = registry.property_index(AttributeName::POROSITY);
        name = registry.property_index(AttributeName::NAME);
    }

    std::shared_ptr<TestText> text(const std::string& value) { return std::make_shared<TestText>(value); }
    const std::string& nameOf(const AttributeHandler& h, int index)
    {
        return h.object_attribute<TestText>(index).value;
    }

    TestModel model;
    AttributeRegistry& registry = model.attribute_registry();
    AttributeHandler handler {&registry};
    int porosity = -1;
    int name = -1;
};

TEST_F(AttributeHandlerTest, NewHandlerIsEmptyAndChanged)
{
    EXPECT_TRUE(handler.empty());
    EXPECT_FALSE(handler.has_attributes(VERTEX));
    EXPECT_TRUE(handler.dirty());
    handler.clearDirty();
    EXPECT_FALSE(handler.dirty());
    // Storing an object attribute does not make the handler changed...
    handler.set_object_attribute(name, text("Top"));
    EXPECT_FALSE(handler.dirty());
    // ...a part value written through a container does.
    handler.get_attribute_container(VERTEX, porosity);
    handler.clearDirty();
    handler.get_attribute_container(VERTEX, porosity)->setValue(quint64(1), 0.3);
    EXPECT_TRUE(handler.dirty());
    handler.clearDirty();
    handler.setDirty();
    EXPECT_TRUE(handler.dirty());
}

TEST_F(AttributeHandlerTest, AnEmptySetMakesTheHandlerNonEmpty)
{
    const auto face = handler.get_attribute_set(FACE);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->empty());
    EXPECT_EQ(handler.get_attribute_set(FACE), face);
    EXPECT_FALSE(handler.empty());
    EXPECT_TRUE(handler.has_attributes(FACE));
    EXPECT_FALSE(handler.has_attributes(VERTEX));
    const AttributeHandler& constHandler = handler;
    EXPECT_FALSE(constHandler.get_attribute_set(CELL));
    EXPECT_FALSE(handler.has_attributes(CELL));
}

TEST_F(AttributeHandlerTest, CopiesShareValuesAndCopySets)
{
    handler.set_object_attribute(name, text("Top"));
    handler.get_attribute_container(VERTEX, porosity)->setValue(quint64(1), 0.3);
    handler.clearDirty();

    AttributeHandler copy(handler);
    EXPECT_TRUE(copy.dirty());
    EXPECT_EQ(copy.object_attribute_ptr(name), handler.object_attribute_ptr(name));
    copy.set_object_attribute(name, text("Base"));
    EXPECT_EQ(nameOf(handler, name), "Top");
    EXPECT_EQ(nameOf(copy, name), "Base");

    copy.get_attribute_container(VERTEX, porosity)->setValue(quint64(2), 0.4);
    EXPECT_FALSE(handler.get_attribute_set(VERTEX)->attribute_defined(porosity, 2));
    EXPECT_TRUE(copy.get_attribute_set(VERTEX)->attribute_defined(porosity, 1));
}

TEST_F(AttributeHandlerTest, AssignmentTakesOnlyTheObjectAttributes)
{
    TestModel otherModel;
    AttributeHandler target(&otherModel.attribute_registry());
    target.get_attribute_set(LINE);
    target.set_object_attribute(porosity, std::make_shared<TestReal>(0.1f));
    target.clearDirty();
    handler.set_object_attribute(name, text("Top"));
    handler.get_attribute_set(FACE);

    target = handler;
    EXPECT_EQ(&target.registry(), &otherModel.attribute_registry());
    EXPECT_FALSE(target.object_attribute_defined(porosity));
    EXPECT_EQ(nameOf(target, name), "Top");
    EXPECT_TRUE(target.has_attributes(LINE));
    EXPECT_FALSE(target.has_attributes(FACE));
    EXPECT_FALSE(target.dirty());
}

TEST_F(AttributeHandlerTest, SwitchingRegistriesMovesValuesToTheirNewIndices)
{
    TestModel otherModel;
    AttributeRegistry& other = otherModel.attribute_registry();
    other.insert_property("Padding", "Real");
    other.insert_property("Mine", "Text");
    const int mine = registry.insert_property("Mine", "Text").first->second;
    const int lost = registry.insert_property("Lost", "Text").first->second;
    handler.set_object_attribute(mine, text("kept"));
    handler.set_object_attribute(lost, text("lost"));
    handler.get_attribute_container(VERTEX, mine);

    handler.setRegistry(&other);
    const int moved = other.property_index("Mine");
    ASSERT_NE(moved, mine);
    EXPECT_EQ(nameOf(handler, moved), "kept");
    EXPECT_EQ(nameOf(handler, -1), "lost");
    EXPECT_EQ(handler.get_attribute_set(VERTEX)->registry(), &other);
    EXPECT_TRUE(handler.get_attribute_set(VERTEX)->attribute_defined(moved));
}

TEST_F(AttributeHandlerTest, UndefinedObjectValueThrows)
{
    try {
        (void)handler.object_attribute<TestText>(name);
        ADD_FAILURE() << "no exception";
    } catch (const nquarex::model::UndefinedAttributeValueException& e) {
        EXPECT_EQ(e.number(), 5010u);
        EXPECT_STREQ(e.what(), "Undefined attribute object value");
    }
    handler.set_object_attribute(name, nullptr);
    EXPECT_FALSE(handler.object_attribute_defined(name));
    EXPECT_THROW((void)handler.object_attribute<TestText>(name), nquarex::Exception);

    // A value of another class is reported and not handed out.
    handler.set_object_attribute(name, std::make_shared<TestReal>(1.0f));
    mdl_test::LogWatch log;
    EXPECT_THROW((void)handler.object_attribute<TestText>(name), nquarex::Exception);
    EXPECT_TRUE(log.contains("dynamic_cast<const A *>(base_attribute) == base_attribute"));
}

TEST_F(AttributeHandlerTest, CopyingObjectAttributesWithinOneRegistry)
{
    const int visible3D
        = registry.insert_property(AttributeName::DISPLAY_VISIBLE_3D, "Boolean").first->second;
    const int flags3D = registry.insert_property(AttributeName::DISPLAY_FLAGS_3D, "Text").first->second;
    const int visibleMap
        = registry.insert_property(AttributeName::DISPLAY_VISIBLE_MAP, "Boolean").first->second;
    auto source = std::make_shared<AttributeHandler>(&registry);
    source->set_object_attribute(visible3D, std::make_shared<TestBoolean>(true));
    source->set_object_attribute(flags3D, text("7"));
    source->set_object_attribute(name, text("Source"));
    source->set_object_attribute(porosity, std::make_shared<TestReal>(0.2f));
    handler.set_object_attribute(name, text("Mine"));
    handler.set_object_attribute(visibleMap, std::make_shared<TestBoolean>(false));

    handler.copy_object_attributes(source, false);
    EXPECT_FALSE(handler.object_attribute_defined(visible3D));
    EXPECT_EQ(nameOf(handler, flags3D), "7");
    EXPECT_EQ(nameOf(handler, name), "Mine");
    EXPECT_FLOAT_EQ(handler.object_attribute<TestReal>(porosity).value, 0.2f);
    // Clones, not shared values.
    EXPECT_NE(handler.object_attribute_ptr(porosity), source->object_attribute_ptr(porosity));

    handler.copy_object_attributes(source, true);
    EXPECT_EQ(nameOf(handler, name), "Source");
}

TEST_F(AttributeHandlerTest, CopyingObjectAttributesAcrossRegistries)
{
    TestModel otherModel;
    AttributeRegistry& other = otherModel.attribute_registry();
    other.insert_property("Clash", "Real");
    const int clash = registry.insert_property("Clash", "Text").first->second;
    const int extra
        = registry.insert_property("Extra", "Real", 4, QColor(Qt::cyan), "dimension", -1, -1).first->second;
    auto source = std::make_shared<AttributeHandler>(&registry);
    source->set_object_attribute(clash, text("word"));
    source->set_object_attribute(extra, std::make_shared<TestReal>(2.5f));
    source->set_object_attribute(name, text("Source"));

    AttributeHandler target(&other);
    target.set_object_attribute(other.property_index(AttributeName::NAME), text("Kept"));
    target.copy_object_attributes(source, false);

    // Created in the target's registry with the source's definition.
    const int created = other.property_index("Extra");
    ASSERT_NE(created, -1);
    EXPECT_EQ(other.property_info(created).system_type, "Real");
    EXPECT_EQ(other.property_info(created).color, QColor(Qt::cyan));
    EXPECT_EQ(other.property_info(created).category, "dimension");
    EXPECT_FLOAT_EQ(target.object_attribute<TestReal>(created).value, 2.5f);
    // Another system type in the target: skipped.
    EXPECT_FALSE(target.object_attribute_defined(other.property_index("Clash")));
    // The index of "Name" is the same in both registries: an existing entry
    // stays without overwrite.
    EXPECT_EQ(nameOf(target, other.property_index(AttributeName::NAME)), "Kept");
}

TEST_F(AttributeHandlerTest, CreatePropertyRegistersOnceAndGivesADefaultValue)
{
    const int index = handler.create_property("Grade", "Real", QColor(), "");
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.property_info(index).color, QColor(Qt::green));
    // A default value of the property's kind, whichever class makes it.
    ASSERT_TRUE(handler.object_attribute_defined(index));
    EXPECT_EQ(handler.object_attribute_ptr(index)->key(), "Real");

    handler.set_object_attribute(index, std::make_shared<TestReal>(4.0f));
    EXPECT_EQ(handler.create_property("GRADE", "Text", QColor(Qt::red), ""), index);
    EXPECT_FLOAT_EQ(handler.object_attribute<TestReal>(index).value, 4.0f);
    EXPECT_EQ(registry.property_info(index).system_type, "Real");

    AttributeHandler fresh(&registry);
    EXPECT_EQ(fresh.create_property("Grade", "Real", QColor(), ""), index);
    EXPECT_TRUE(fresh.object_attribute_defined(index));

    // The form without a type takes the name's table entry and the colour as given.
    const int dip = handler.create_property(AttributeName::DIP, QColor(), "");
    EXPECT_EQ(dip, registry.property_index(AttributeName::DIP));
    const int untyped = handler.create_property("Untyped note", QColor(), "");
    ASSERT_NE(untyped, -1);
    EXPECT_FALSE(registry.property_info(untyped).color == QColor(Qt::green));
    EXPECT_FALSE(handler.object_attribute_defined(untyped));

    mdl_test::LogWatch log;
    EXPECT_EQ(handler.create_property("", "Real", QColor(), ""), -1);
    EXPECT_TRUE(log.contains("pqAttIter.second"));
}

TEST_F(AttributeHandlerTest, ErasingAPropertyReportsWhetherAnythingWent)
{
    EXPECT_FALSE(handler.erase_property(porosity));
    handler.get_attribute_container(FACE, porosity);
    EXPECT_TRUE(handler.property_exists(porosity));
    EXPECT_TRUE(handler.property_exists(std::string("porosity")));
    EXPECT_TRUE(handler.erase_property(porosity));
    EXPECT_FALSE(handler.property_exists(porosity));
    EXPECT_TRUE(handler.has_attributes(FACE));

    handler.set_object_attribute(name, text("x"));
    EXPECT_TRUE(handler.erase_property(name));
    EXPECT_FALSE(handler.object_attribute_defined(name));
    EXPECT_FALSE(handler.property_exists(std::string("No such property")));
}

TEST_F(AttributeHandlerTest, PartCoverageLeavesOutTheLines)
{
    AttributeHandler other(&registry);
    handler.get_attribute_container(LINE, porosity);
    other.get_attribute_set(LINE);
    EXPECT_TRUE(handler.hasAllPartAttributes(other));
    EXPECT_FALSE(handler.hasAllPartAttributes(other, LINE));

    handler.get_attribute_container(CELL, porosity);
    EXPECT_FALSE(handler.hasAllPartAttributes(other));
    other.get_attribute_container(CELL, porosity);
    EXPECT_TRUE(handler.hasAllPartAttributes(other));

    handler.set_object_attribute(name, text("x"));
    EXPECT_FALSE(handler.hasAllObjectAttributes(other));
    other.set_object_attribute(name, text("y"));
    EXPECT_TRUE(handler.hasAllObjectAttributes(other));
    EXPECT_TRUE(AttributeHandler(&registry).hasAllObjectAttributes(other));
}

TEST_F(AttributeHandlerTest, RemovingAValueMakesTheContainerOnTheWay)
{
    handler.remove_attribute(VERTEX, 3, porosity);
    const auto made = handler.get_vertex_attribute_container(AttributeName::POROSITY);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->empty());
    EXPECT_TRUE(handler.vertex_attribute_container_exists(AttributeName::POROSITY));

    handler.remove_attribute(FACE, 3, -1);
    EXPECT_TRUE(handler.has_attributes(FACE));
    EXPECT_TRUE(handler.get_attribute_set(FACE)->empty());

    handler.remove_attributes(VERTEX, porosity);
    EXPECT_FALSE(handler.vertex_attribute_container_exists(AttributeName::POROSITY));
}

TEST_F(AttributeHandlerTest, ContainerLookUps)
{
    mdl_test::LogWatch log;
    EXPECT_FALSE(handler.has_attributes(VERTEX, porosity));
    handler.get_attribute_set(VERTEX);
    EXPECT_FALSE(handler.has_attributes(VERTEX, -1));
    EXPECT_TRUE(log.contains("property_index != -1"));

    EXPECT_FALSE(handler.get_attribute_container(CELL, std::string("No such property")));
    EXPECT_TRUE(handler.has_attributes(CELL));
    const AttributeHandler& constHandler = handler;
    EXPECT_FALSE(constHandler.get_attribute_container(FACE, porosity));
    EXPECT_FALSE(handler.has_attributes(FACE));

    // A new property is registered on the way.
    const auto made
        = handler.create_vertex_attribute_container("Facies code", "Text", QColor(Qt::yellow), "");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "Facies code");
    EXPECT_EQ(registry.property_info("Facies code").color, QColor(Qt::yellow));
    EXPECT_TRUE(handler.has_attributes(VERTEX, std::string("FACIES CODE")));
    EXPECT_EQ(handler.create_attribute_container(VERTEX, "Facies code", "Real", QColor(), ""), made);
    EXPECT_FALSE(handler.create_attribute_container(VERTEX, -1));
    EXPECT_EQ(handler.create_attribute_container(VERTEX, registry.property_index("Facies code")), made);

    const auto types = handler.attributes_type_name(VERTEX);
    ASSERT_EQ(types.count("Text"), 1u);
    EXPECT_TRUE(handler.attributes_type_name(LINE).empty());
}

TEST_F(AttributeHandlerTest, ColourContainerPrefersAFilledVertexColour)
{
    const int vertexColour = registry.property_index(AttributeName::VERTEX_COLOUR);
    const int colour = registry.property_index(AttributeName::COLOUR);
    handler.get_attribute_container(VERTEX, vertexColour);
    handler.get_attribute_container(VERTEX, colour)->setValue(quint64(1), QColor(Qt::red));

    EXPECT_EQ(
        handler.get_colour_attribute_container(VERTEX), handler.get_attribute_container(VERTEX, colour));
    const AttributeHandler& constHandler = handler;
    EXPECT_EQ(constHandler.get_colour_attribute_container(VERTEX),
        constHandler.get_attribute_container(VERTEX, vertexColour));

    // The creating form makes the colour containers on the way.
    EXPECT_TRUE(handler.get_colour_attribute_container(FACE)->empty());
    EXPECT_TRUE(handler.has_attributes(FACE, vertexColour));
    EXPECT_TRUE(handler.has_attributes(FACE, colour));
    EXPECT_FALSE(constHandler.get_colour_attribute_container(CELL));
}

TEST_F(AttributeHandlerTest, PartValuesAreCopiedBetweenHandlers)
{
    auto source = std::make_shared<AttributeHandler>(&registry);
    source->get_attribute_container(VERTEX, porosity)->setValue(quint64(4), 0.5);
    source->get_attribute_container(VERTEX, name)->setValue(quint64(4), QString("Top"));
    handler.get_attribute_container(VERTEX, name)->setValue(quint64(9), QString("Mine"));

    EXPECT_TRUE(handler.copy_attributes(CELL, 4).empty());
    handler.copy_attributes(VERTEX, 9, source, 4, false);
    EXPECT_FLOAT_EQ(handler.get_attribute_container(VERTEX, porosity)->value(quint64(9)).toFloat(), 0.5f);
    EXPECT_EQ(handler.get_attribute_container(VERTEX, name)->value(quint64(9)), QVariant(QString("Mine")));
    handler.copy_attributes(VERTEX, 9, source, 4, true);
    EXPECT_EQ(handler.get_attribute_container(VERTEX, name)->value(quint64(9)), QVariant(QString("Top")));
}

} // namespace
