#include "model/geo/RockPropertiesContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using geo::StratColumnContainer;

namespace {

class StratColumnContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().remove(QStringLiteral("StratColumnContainer"));
    }
    void TearDown() override
    {
        QSettings().remove(QStringLiteral("StratColumnContainer"));
    }

    Model model;
    StratColumnContainer column {&model.attribute_registry(), true};
};

} // namespace

// The model's own registry and nothing registered by the test.
TEST(EntitiesProductionRegistrations, NewColumnHasTheStandardRockTypesAndItsMapping)
{
    Model model;
    StratColumnContainer column(&model.attribute_registry(), true);
    EXPECT_EQ(column.rockProperties()->rockTypeNames(),
        (QStringList {"Sandstone", "Shale", "Limestone", "Default", "ShalySand", "Salt", "Chalk"}));
    const auto mapping = column.foreignKeyMapping(AttributeName::ROCK_PROPERTY_ID);
    ASSERT_TRUE(mapping);
    EXPECT_EQ(mapping->foreignContainer, column.rockProperties());
    EXPECT_EQ(mapping->foreignAttribute, AttributeName::ROCK_TYPE);
    EXPECT_EQ(column.attributeNames().size(), 6);

    StratColumnContainer bare(&model.attribute_registry(), false);
    EXPECT_TRUE(bare.rockProperties()->empty());
    EXPECT_TRUE(bare.hasForeignKeyMapping(AttributeName::ROCK_PROPERTY_ID));
}

TEST_F(StratColumnContainerTest, HorizonsTakeTheDefaultRockTypeAndRefuseUnknownOnes)
{
    ASSERT_TRUE(column.insert_horizon("Top", Qt::red, -1, 10.0, 0.0, true));
    std::uint64_t index = 0;
    ASSERT_TRUE(column.getHorizonId("Top", index));
    std::uint64_t id = 0;
    ASSERT_TRUE(column.horizonRockPropertyId(index, id));
    EXPECT_EQ(id, 3u);
    // Thickness 0 is not stored and the rock type has none either.
    double thickness = 0.0;
    EXPECT_FALSE(column.getRealProperty(AttributeName::THICKNESS, index, thickness));
    EXPECT_FALSE(column.insert_horizon("Bad", Qt::red, 42, 10.0, 1.0, true));
    EXPECT_EQ(column.size(), 1u);

    StratColumnContainer bare(&model.attribute_registry(), false);
    ASSERT_TRUE(bare.insert_horizon("Top", Qt::red, -1, 10.0, 0.0, true));
    EXPECT_FALSE(bare.horizonRockPropertyId(bare.row_index(0), id));
}

TEST_F(StratColumnContainerTest, HorizonsReadTheValuesOfTheirRockType)
{
    ASSERT_TRUE(column.insert_horizon("Clay", Qt::red, 1, 5.0, 100.0, true));
    const std::uint64_t index = column.row_index(0);
    double porosity = 0.0;
    ASSERT_TRUE(column.getRealProperty(AttributeName::POROSITY, index, porosity));
    EXPECT_DOUBLE_EQ(porosity, double(0.63f));
    double density = 0.0;
    ASSERT_TRUE(column.getROCKProperty(AttributeName::DENSITY, "Clay", density));
    EXPECT_DOUBLE_EQ(density, 2720.0);
    QString horizon = "Clay";
    EXPECT_EQ(column.horizonPattern(horizon), 10);
    EXPECT_EQ(column.horizonPatternColour(horizon), QColor("#660000"));
    QString missing = "Nowhere";
    EXPECT_EQ(column.horizonPattern(missing), 16);
    EXPECT_FALSE(column.horizonPatternColour(missing).isValid());
    EXPECT_TRUE(column.is_horizon_attribute(AttributeName::AGE));
    EXPECT_FALSE(column.is_horizon_attribute("v0"));
    EXPECT_FALSE(column.is_horizon_name_attribute("horizon"));
}

TEST_F(StratColumnContainerTest, DefaultColumnIsMadeOnceFromAtMostTenNames)
{
    QStringList names;
    for (int i = 0; i < 50; ++i)
        names.append(QStringLiteral("H%1").arg(i));
    column.createDefaultStratColumn(names);
    ASSERT_EQ(column.size(), 10u);
    double age = 0.0;
    ASSERT_TRUE(column.horizonAge(column.row_index(9), age));
    EXPECT_DOUBLE_EQ(age, 90.0);
    double thickness = 0.0;
    ASSERT_TRUE(column.getRealProperty(AttributeName::THICKNESS, column.row_index(9), thickness));
    EXPECT_DOUBLE_EQ(thickness, 200.0);
    for (const std::uint64_t index : column.keys())
        column.remove_row(index);
    column.createDefaultStratColumn(names);
    EXPECT_EQ(column.size(), 0u);
}

TEST_F(StratColumnContainerTest, SettingCanForbidTheDefaultColumn)
{
    QSettings().setValue(QStringLiteral("StratColumnContainer/createDefaultStratColumn"), false);
    column.createDefaultStratColumn({"A", "B"});
    EXPECT_EQ(column.size(), 0u);
    EXPECT_FALSE(StratColumnContainer::m_bCreateDefaultStartColumn);
    QSettings().remove(QStringLiteral("StratColumnContainer"));
    column.createDefaultStratColumn({"A", "B"});
    EXPECT_EQ(column.size(), 0u);
}

TEST_F(StratColumnContainerTest, DefaultColumnIsRecognisedUntilChanged)
{
    EXPECT_TRUE(column.isDefaultStratColumn(&model));
    column.createDefaultStratColumn(model.defaultHorizonNames());
    ASSERT_FALSE(column.empty());
    EXPECT_TRUE(column.isDefaultStratColumn(&model));
    column.setRealProperty(AttributeName::AGE, column.row_index(1), 11.0);
    EXPECT_FALSE(column.isDefaultStratColumn(&model));
}

TEST_F(StratColumnContainerTest, KeysSortedByAgePutsEqualAgesInReverseAndAgelessLast)
{
    const double ages[] = {30, 10, -1, 10, 20};
    for (const double age : ages) {
        const std::uint64_t index = column.new_row(-1, true);
        if (age >= 0)
            column.setRealProperty(AttributeName::AGE, index, age);
    }
    EXPECT_EQ(column.keysSortedByAge(), (QList<std::uint64_t> {3, 1, 4, 0, 2}));
}

TEST_F(StratColumnContainerTest, CopyHasItsOwnRockTypes)
{
    column.insert_horizon("Top", Qt::red, 1, 0.0, 0.0, true);
    std::unique_ptr<StratColumnContainer> copy(static_cast<StratColumnContainer*>(column.clone()));
    ASSERT_NE(copy->rockProperties(), column.rockProperties());
    copy->rockProperties()->setTextProperty(AttributeName::ROCK_TYPE, 1, "Mudstone");
    EXPECT_EQ(column.rockPropertyName(1), "Shale");
    EXPECT_EQ(copy->rockPropertyName(1), "Mudstone");
    EXPECT_EQ(column.foreignKeyMapping(AttributeName::ROCK_PROPERTY_ID)->foreignContainer, column.rockProperties());
    EXPECT_EQ(copy->foreignKeyMapping(AttributeName::ROCK_PROPERTY_ID)->foreignContainer, copy->rockProperties());
}
