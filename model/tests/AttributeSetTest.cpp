#include "model/inc/AttributeSet.h"
#include "model/attribute/Real.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/AttributeTestKinds.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using attr_test::TestModel;
using nquarex::model::AttributeContainer;
using nquarex::model::AttributeName;
using nquarex::model::AttributeRegistry;
using nquarex::model::AttributeSet;

class AttributeSetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        attr_test::registerTestKinds();
        porosity = registry.property_index(AttributeName::POROSITY); // "Real"
        closed = registry.property_index(AttributeName::CLOSED); // "Boolean"
        name = registry.property_index(AttributeName::NAME); // "Text"
        visibility = registry.property_index(AttributeName::VISIBILITY); // "Boolean", hidden
    }

    TestModel model;
    AttributeRegistry& registry = model.attribute_registry();
    AttributeSet set {&registry};
    int porosity = -1;
    int closed = -1;
    int name = -1;
    int visibility = -1;
};

TEST_F(AttributeSetTest, ContainerIsMadeOnFirstUseAndNamedAfterItsProperty)
{
    const auto made = set.container(porosity);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "Porosity");
    EXPECT_EQ(made->displayName(), "Initial Porosity");
    EXPECT_EQ(made->qvariant_type(), QVariant::Double);
    EXPECT_EQ(set.container(porosity), made);
    EXPECT_EQ(set.container(std::string("POROSITY")), made);
    EXPECT_EQ(set.size(), 1);

    const AttributeSet& constSet = set;
    EXPECT_EQ(constSet.container(porosity), made);
    EXPECT_FALSE(constSet.container(closed));
    EXPECT_EQ(set.size(), 1);
}

TEST_F(AttributeSetTest, NoContainerForMinusOneUnknownNamesOrTypesWithoutContainerKind)
{
    EXPECT_FALSE(set.container(-1));
    EXPECT_FALSE(set.container(std::string("No such property")));
    EXPECT_TRUE(set.empty());

    const int map = registry.insert_property("Overlay", "Colormap").first->second;
    mdl_test::LogWatch log;
    EXPECT_FALSE(set.container(map));
    EXPECT_TRUE(log.contains("does not have the required product name 'Colormap'"));
    EXPECT_TRUE(set.empty());
}

TEST_F(AttributeSetTest, CopiesCloneContainersAndAssignmentsShareThem)
{
    set.container(porosity)->setValue(quint64(1), 0.2);

    AttributeSet copy(set);
    copy.container(porosity)->setValue(quint64(2), 0.3);
    EXPECT_FALSE(set.attribute_defined(porosity, 2));
    EXPECT_TRUE(copy.attribute_defined(porosity, 1));
    EXPECT_NE(copy.container(porosity), set.container(porosity));

    AttributeSet shared(&registry);
    shared.container(closed);
    shared = set;
    EXPECT_FALSE(shared.attribute_defined(closed));
    shared.container(porosity)->setValue(quint64(3), 0.4);
    EXPECT_TRUE(set.attribute_defined(porosity, 3));
}

TEST_F(AttributeSetTest, CopyOfARowFillsBooleansOnRequest)
{
    set.container(porosity)->setValue(quint64(5), 0.25);
    set.container(closed)->setValue(quint64(5), true);
    set.container(name)->setValue(quint64(5), QString("Top"));

    const auto filled = set.copy(5, true);
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_DOUBLE_EQ(filled.at(porosity).toDouble(), 0.25);
    EXPECT_EQ(filled.at(closed), QVariant(true));
    EXPECT_EQ(filled.at(name), QVariant(QString("Top")));

    const auto missingWithBooleans = set.copy(6, true);
    EXPECT_EQ(missingWithBooleans.at(closed), QVariant(false));
    EXPECT_EQ(missingWithBooleans.at(closed).type(), QVariant::Bool);
    EXPECT_FALSE(missingWithBooleans.at(porosity).isValid());
    const auto missing = set.copy(6, false);
    EXPECT_FALSE(missing.at(closed).isValid());
    EXPECT_FALSE(missing.at(porosity).isValid());
}

TEST_F(AttributeSetTest, PasteFillsMissingValuesAndSkipsNullsAndHiddenProperties)
{
    set.container(porosity)->setValue(quint64(1), 0.1);
    const AttributeSet::Row row
        = {{porosity, 0.9}, {closed, true}, {name, QVariant()}, {visibility, QVariant(true)}};

    set.paste(1, row, false, true);
    EXPECT_FLOAT_EQ(set.container(porosity)->value(quint64(1)).toFloat(), 0.1f);
    EXPECT_EQ(set.container(closed)->value(quint64(1)), QVariant(true));
    // A null value writes nothing, but its container is made.
    ASSERT_TRUE(set.attribute_defined(name));
    EXPECT_FALSE(set.attribute_defined(name, 1));
    // Hidden from users: made, not written.
    EXPECT_FALSE(set.attribute_defined(visibility, 1));

    set.paste(1, row, true, false);
    EXPECT_FLOAT_EQ(set.container(porosity)->value(quint64(1)).toFloat(), 0.9f);
    EXPECT_TRUE(set.attribute_defined(visibility, 1));
}

TEST_F(AttributeSetTest, EraseKeepsTheListedContainersByExactName)
{
    for (int index : {porosity, closed})
        set.container(index)->setValue(quint64(4), QVariant(1));
    set.erase(4, QStringList({"Porosity", "CLOSED"}));
    EXPECT_TRUE(set.attribute_defined(porosity, 4));
    EXPECT_FALSE(set.attribute_defined(closed, 4));
    set.erase(4);
    EXPECT_FALSE(set.attribute_defined(porosity, 4));
    EXPECT_EQ(set.size(), 2);
}

TEST_F(AttributeSetTest, RowsAndContainersAreReKeyedByNameAcrossRegistries)
{
    TestModel otherModel;
    AttributeRegistry& other = otherModel.attribute_registry();
    other.insert_property("Second", "Real");
    other.insert_property("First", "Real");
    registry.insert_property("First", "Real");
    registry.insert_property("Second", "Real");
    registry.insert_property("Only here", "Real");
    const int first = registry.property_index("First");
    const int second = registry.property_index("Second");
    ASSERT_NE(other.property_index("First"), first);

    AttributeSet::Row row = {{first, 1.0}, {second, 2.0}, {registry.property_index("Only here"), 3.0}};
    AttributeSet::Row same = row;
    set.map(same, &registry);
    EXPECT_EQ(same, row);

    AttributeSet target(&other);
    target.map(row, &registry);
    const AttributeSet::Row expected
        = {{other.property_index("First"), 1.0}, {other.property_index("Second"), 2.0}};
    EXPECT_EQ(row, expected);

    const auto firstContainer = set.container(first);
    set.container(second);
    set.container(std::string("Only here"));
    set.registry(&other);
    EXPECT_EQ(set.registry(), &other);
    EXPECT_EQ(set.size(), 2);
    EXPECT_EQ(set.container(other.property_index("First")), firstContainer);
    EXPECT_EQ(firstContainer->name(), "First");
}

TEST_F(AttributeSetTest, SetContainerRefusesNegativeIndicesAndEmptyContainers)
{
    mdl_test::LogWatch log;
    auto c = std::make_shared<attr_test::TestRealContainer>("Porosity");
    set.set_container(-3, c);
    set.set_container(porosity, nullptr);
    EXPECT_TRUE(set.empty());
    EXPECT_TRUE(log.contains("index >= 0"));
    EXPECT_TRUE(log.contains("utilities::valid_pointer(container)"));

    set.set_container(c);
    EXPECT_EQ(set.container(porosity), c);
    auto replacement = std::make_shared<attr_test::TestRealContainer>();
    set.set_container(AttributeName::POROSITY, replacement);
    EXPECT_EQ(set.container(porosity), replacement);
    set.erase_container(porosity);
    EXPECT_FALSE(set.attribute_defined(porosity));
}

TEST_F(AttributeSetTest, ValueObjectsAreStoredThroughTheContainer)
{
    set.set_attribute(9, porosity, std::make_shared<nquarex::model::attribute::Real>(0.5f));
    EXPECT_DOUBLE_EQ(set.container(porosity)->value(quint64(9)).toDouble(), 0.5);

    mdl_test::LogWatch log;
    set.set_attribute(9, -1, std::make_shared<nquarex::model::attribute::Real>(0.5f));
    EXPECT_TRUE(log.contains("utilities::valid_pointer(container)"));
}

TEST_F(AttributeSetTest, DirtyFollowsTheContainers)
{
    EXPECT_FALSE(set.dirty());
    set.container(porosity);
    EXPECT_TRUE(set.dirty());
    set.clearDirty();
    EXPECT_FALSE(set.dirty());
    set.container(porosity)->setValue(quint64(1), 1.0);
    EXPECT_TRUE(set.dirty());
    set.clearDirty();
    set.setDirty();
    EXPECT_TRUE(set.container(porosity)->dirty());
}

TEST_F(AttributeSetTest, TypesNamesAndCoverage)
{
    set.container(porosity);
    set.container(closed);
    set.container(std::string(AttributeName::DIP));
    const AttributeSet::TypeNameMap expected
        = {{"Real", {"dip", "Porosity"}}, {"Boolean", {AttributeName::CLOSED}}};
    EXPECT_EQ(set.get_type_name_map(), expected);
    EXPECT_EQ(set.property_name(porosity), "Porosity");
    EXPECT_EQ(set.property_to_system_type(closed), "Boolean");
    EXPECT_EQ(set.property_to_system_type(std::string("closed")), "Boolean");
    EXPECT_EQ(set.property_to_system_type_id(porosity), rkBase::UnitRegistry::RealSystemType);
    EXPECT_TRUE(set.visible_to_user(porosity));
    EXPECT_FALSE(set.visible_to_user(visibility));

    AttributeSet wider(&registry);
    for (int index : {porosity, closed, name})
        wider.container(index);
    EXPECT_FALSE(set.hasAllAttributes(wider));
    wider.container(std::string(AttributeName::DIP));
    EXPECT_TRUE(set.hasAllAttributes(wider));
    EXPECT_FALSE(wider.hasAllAttributes(set));
}

} // namespace
