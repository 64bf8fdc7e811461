#include "model/geo/RockPropertiesContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using geo::RockPropertiesContainer;

namespace {

class RockPropertiesContainerTest : public ::testing::Test
{
protected:
    Model model;
    RockPropertiesContainer rocks {&model.attribute_registry()};

    // A row as a loader writes it: a new row with the given id (or none).
    std::uint64_t loadedRow(const QString& name, int id)
    {
        const std::uint64_t index = rocks.GeoAttributeContainer::new_row(-1, true);
        rocks.setTextProperty(AttributeName::ROCK_TYPE, index, name);
        if (id >= 0)
            rocks.setIntProperty(AttributeName::ROCK_PROPERTY_ID, index, id);
        rocks.setRealProperty(AttributeName::DENSITY, index, 2000.0 + index);
        return index;
    }
};

} // namespace

TEST_F(RockPropertiesContainerTest, DefaultMaterialsAreNamedFromTheirIndex)
{
    EXPECT_EQ(rocks.addDefaultMaterial(QString()), 0);
    EXPECT_EQ(rocks.addDefaultMaterial(QString()), 1);
    QString name;
    ASSERT_TRUE(rocks.getRockType(0, name));
    EXPECT_EQ(name, "RockType_01");
    ASSERT_TRUE(rocks.getRockType(1, name));
    EXPECT_EQ(name, "RockType_02");
    double vShale = 0.0;
    EXPECT_TRUE(rocks.getVShale(1, vShale));
    EXPECT_DOUBLE_EQ(vShale, 0.5);
    QColor colour;
    EXPECT_TRUE(rocks.getColorProperty(AttributeName::BACKGROUND_COLOUR, 1, colour));
    EXPECT_EQ(colour, QColor("#663333"));
    EXPECT_EQ(RockPropertiesContainer::compaction_curve_vals(),
        (QStringList {"Default", "Sclater-Christie", "Baldwin-Butler", "Dickinson", "None"}));
}

TEST_F(RockPropertiesContainerTest, CompositesMixTheirEndMembers)
{
    const int sand = rocks.addRockPropertyMaterial(
        0, "Sandstone", "Sand", 0.49, 0.27, 3500, 0.5, 2650, 0.375, 15000, 0.295, "Default", 9, Qt::yellow, 0);
    const int shale = rocks.addRockPropertyMaterial(
        0, "Shale", "Shale", 0.63, 0.51, 2500, 0.5, 2700, 0.047, 32500, 0.3, "Default", 10, Qt::red, 1);
    const int composite = rocks.addCompositeMaterial(0, "Mix", 50.0, 50.0, 0.0);
    EXPECT_EQ(sand, 0);
    EXPECT_EQ(shale, 1);
    double density = 0.0;
    ASSERT_TRUE(rocks.getRealProperty(AttributeName::DENSITY, composite, density));
    EXPECT_DOUBLE_EQ(density, 2675.0);
    double sandPercent = 0.0;
    ASSERT_TRUE(rocks.getRealProperty(AttributeName::SAND_PERCENT, composite, sandPercent));
    EXPECT_DOUBLE_EQ(sandPercent, 50.0);
    double vShale = 0.0;
    ASSERT_TRUE(rocks.getVShale(composite, vShale));
    EXPECT_DOUBLE_EQ(vShale, 0.5);
    std::uint64_t id = 0;
    EXPECT_FALSE(rocks.getRockTypeId("shale", id));
    EXPECT_TRUE(rocks.getRockTypeId("Shale", id));
    EXPECT_EQ(id, 1u);
}

TEST_F(RockPropertiesContainerTest, LoadRenumbersRowsToTheirIdsAndDropsRepeatedIds)
{
    loadedRow("A", 0);
    loadedRow("B", 3);
    loadedRow("C", 7);
    loadedRow("D", 3);
    rocks.cleanUpAfterLoad({0, 3, 7});
    EXPECT_EQ(rocks.row_indices(), (QList<std::uint64_t> {0, 3, 7}));
    double density = 0.0;
    ASSERT_TRUE(rocks.getRealProperty(AttributeName::DENSITY, 7, density));
    EXPECT_DOUBLE_EQ(density, 2002.0);
    QString name;
    ASSERT_TRUE(rocks.getRockType(3, name));
    EXPECT_EQ(name, "B");
}

TEST_F(RockPropertiesContainerTest, LoadGivesMissingIdsWithoutRenumbering)
{
    loadedRow("A", -1);
    loadedRow("B", -1);
    loadedRow("C", 1);
    rocks.row_indices({2, 0, 1});
    rocks.cleanUpAfterLoad({});
    int id = -1;
    EXPECT_TRUE(rocks.getIntProperty(AttributeName::ROCK_PROPERTY_ID, 0, id));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(rocks.getIntProperty(AttributeName::ROCK_PROPERTY_ID, 1, id));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(rocks.row_indices(), (QList<std::uint64_t> {2, 0, 1}));
}

TEST_F(RockPropertiesContainerTest, LoadDropsUnusedDuplicatesAndRenamesUsedOnes)
{
    loadedRow("Shale", 0);
    loadedRow("Shale", 1);
    loadedRow("Sand", 2);
    loadedRow("Sand", 3);
    rocks.cleanUpAfterLoad({0, 2, 3});
    EXPECT_EQ(rocks.rockTypeNames(), (QStringList {"Shale", "Sand", "Sand_1"}));
    EXPECT_FALSE(rocks.valid_id(1));
    // Filled in after load.
    QString group;
    EXPECT_TRUE(rocks.rockGroup(0, group));
    EXPECT_EQ(group, "Shale");
    double friction = 0.0;
    EXPECT_TRUE(rocks.getRealProperty(AttributeName::FRICTION_ANGLE, 0, friction));
    EXPECT_DOUBLE_EQ(friction, 30.0);
}

TEST_F(RockPropertiesContainerTest, LoadDerivesRockGroupsFromNames)
{
    loadedRow("ShalySand", 0);
    loadedRow("Chalk", 1);
    loadedRow("", 2);
    rocks.cleanUpAfterLoad({});
    QString group;
    EXPECT_TRUE(rocks.rockGroup(0, group));
    EXPECT_EQ(group, "Silt");
    EXPECT_TRUE(rocks.rockGroup(1, group));
    EXPECT_EQ(group, "Limestone");
    EXPECT_TRUE(rocks.rockGroup(2, group));
    EXPECT_EQ(group, "Sand");
}
