#include "base/qt/units/DisplayUnitManager.h"

#include "base/qt/tests/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using rkBase::DisplayUnitManager;

class DisplayUnitManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { manager.registerUnit("length", 0, 2, {"metre", "kilometre", "foot", "mile"}); }

    DisplayUnitManager manager;
};

TEST_F(DisplayUnitManagerTest, UnregisteredCategoryAnswersNeutralValuesAndIgnoresSetters)
{
    QSignalSpy units(&manager, &DisplayUnitManager::unitChanged);
    QSignalSpy precisions(&manager, &DisplayUnitManager::precisionChanged);

    EXPECT_EQ(manager.displayUnit(std::string("unknown")), 0);
    EXPECT_EQ(manager.displayPrecision(QString("unknown")), 2);
    EXPECT_EQ(manager.getUnitDisplay("unknown", 0), -1);
    EXPECT_EQ(manager.getPrecisionDisplay("unknown", 0), -1);
    EXPECT_TRUE(manager.getCategoryDisplayName("unknown").isEmpty());
    EXPECT_EQ(manager.find(QString("unknown")), manager.end());

    manager.setUnit(std::string("unknown"), 3);
    manager.setPrecision(std::string("unknown"), 3);
    manager.update("unknown", 3, 3);
    manager.setUnitList("unknown", 1, 1, 1);
    manager.setCategoryDisplayName("unknown", "Unknown");
    EXPECT_EQ(manager.size(), 1);
    EXPECT_EQ(units.count(), 0);
    EXPECT_EQ(precisions.count(), 0);
}

TEST_F(DisplayUnitManagerTest, RegistrationKeepsTheFirstEntryAndAnnouncesOnlyNewCategories)
{
    QSignalSpy registered(&manager, &DisplayUnitManager::unitRegistered);

    manager.registerUnit("length", 3, 5, {"other"});
    EXPECT_EQ(registered.count(), 0);
    EXPECT_EQ(manager.displayUnit(std::string("length")), 0);
    EXPECT_EQ(manager.displayPrecision(std::string("length")), 2);
    EXPECT_EQ(manager.find(std::string("length"))->second.unitNames.size(), 4);

    manager.registerUnit("Length", 1, 4, {"x"});
    ASSERT_EQ(registered.count(), 1);
    EXPECT_EQ(registered.at(0).at(0).toString(), "Length");
    EXPECT_EQ(manager.size(), 2);
    EXPECT_EQ(manager.displayUnit(QString("Length")), 1);
}

TEST_F(DisplayUnitManagerTest, SettersEmitOnlyOnChange)
{
    QSignalSpy units(&manager, &DisplayUnitManager::unitChanged);
    QSignalSpy precisions(&manager, &DisplayUnitManager::precisionChanged);

    manager.setUnit(std::string("length"), 0);
    manager.setPrecision(QString("length"), 2);
    EXPECT_EQ(units.count(), 0);
    EXPECT_EQ(precisions.count(), 0);

    manager.setUnit(QString("length"), 2);
    ASSERT_EQ(units.count(), 1);
    EXPECT_EQ(units.at(0).at(0).toString(), "length");
    EXPECT_EQ(units.at(0).at(1).toInt(), 2);
    EXPECT_EQ(manager.displayUnit(std::string("length")), 2);

    manager.setPrecision(std::string("length"), 4);
    ASSERT_EQ(precisions.count(), 1);
    EXPECT_EQ(precisions.at(0).at(1).toInt(), 4);
}

TEST_F(DisplayUnitManagerTest, UpdateSetsPrecisionBeforeUnitAndSkipsMinusOne)
{
    std::vector<std::string> order;
    QObject::connect(&manager, &DisplayUnitManager::precisionChanged,
        [&order](const QString&, int p) { order.push_back("precision " + std::to_string(p)); });
    QObject::connect(&manager, &DisplayUnitManager::unitChanged,
        [&order](const QString&, int u) { order.push_back("unit " + std::to_string(u)); });

    manager.update("length", -1, -1);
    EXPECT_TRUE(order.empty());

    manager.update("length", 3, -1);
    EXPECT_EQ(order, std::vector<std::string>({"unit 3"}));
    EXPECT_EQ(manager.displayPrecision(std::string("length")), 2);

    order.clear();
    manager.update("length", 1, 5);
    EXPECT_EQ(order, std::vector<std::string>({"precision 5", "unit 1"}));
}

TEST_F(DisplayUnitManagerTest, UnitListRecordsATableWithoutChangingTheCurrentUnit)
{
    QSignalSpy units(&manager, &DisplayUnitManager::unitChanged);

    manager.setUnitList("length", 2, 1, 1);
    EXPECT_EQ(manager.getUnitDisplay("length", 1), 2);
    EXPECT_EQ(manager.getPrecisionDisplay("length", 1), 1);
    EXPECT_EQ(manager.getUnitDisplay("length", 0), -1);
    EXPECT_EQ(manager.displayUnit(std::string("length")), 0);
    ASSERT_EQ(units.count(), 1);
    EXPECT_EQ(units.at(0).at(1).toInt(), 2);

    manager.setUnitList("length", 3, 0, 1);
    EXPECT_EQ(manager.getUnitDisplay("length", 1), 3);
    EXPECT_EQ(manager.getPrecisionDisplay("length", 1), 0);
}

TEST_F(DisplayUnitManagerTest, DisplayNameLookUpTakesTheFirstKeyAndIsCaseSensitive)
{
    manager.registerUnit("zlength", 0, 2, {});
    manager.registerUnit("alength", 0, 2, {});
    manager.setCategoryDisplayName("zlength", "Length");
    manager.setCategoryDisplayName("alength", "Length");

    EXPECT_EQ(manager.getCategoryFromDisplayName("Length"), "alength");
    EXPECT_EQ(manager.getCategoryFromDisplayName("length"), "");
    EXPECT_EQ(manager.getCategoryDisplayName("zlength"), "Length");
}

TEST_F(DisplayUnitManagerTest, RefreshRequestsEmitTheirSignals)
{
    QSignalSpy display(&manager, &DisplayUnitManager::displayChanged);
    QSignalSpy attributes(&manager, &DisplayUnitManager::updateAllAttributes);

    manager.updateAll();
    ASSERT_EQ(display.count(), 1);
    EXPECT_TRUE(display.at(0).at(0).toString().isEmpty());

    manager.updateUnitManager("length");
    ASSERT_EQ(attributes.count(), 1);
    EXPECT_EQ(attributes.at(0).at(0).toString(), "length");
    ASSERT_EQ(display.count(), 2);
    EXPECT_EQ(display.at(1).at(0).toString(), "length");
}

} // namespace
