#include "readers/tests/FormDriving.h"
#include "readers/tests/QtPrinters.h"
#include "readers/gui/QImportUnitSelector.h"
#include "readers/gui/QRestrictedImportUnitSelector.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// What the two selectors share, checked on both.
template<typename Selector>
class ImportUnitSelectors : public ::testing::Test
{
};

using SelectorTypes = ::testing::Types<QImportUnitSelector, QRestrictedImportUnitSelector>;
TYPED_TEST_SUITE(ImportUnitSelectors, SelectorTypes);

TYPED_TEST(ImportUnitSelectors, FreshSelectorIsMetresAndDepthWithTheFormShown)
{
    TypeParam selector;
    EXPECT_EQ(selector.title(), "Units");
    EXPECT_EQ(selector.gdf_getXYUnit(), 1);
    EXPECT_EQ(selector.gdf_getZUnit(), 1);
    EXPECT_EQ(selector.gdf_getZDirection(), 128);
    EXPECT_EQ(selector.getOrientation(), TypeParam::Depth);
    EXPECT_EQ(selector.getXYUnit(), "Metres");
    EXPECT_TRUE(selector.showXYSelector());
    EXPECT_TRUE(selector.depthButton()->isEnabled());

    const rkUnits units = selector.getUnits();
    EXPECT_EQ(units.getXUnits(), 1);
    EXPECT_EQ(units.getYUnits(), 1);
    EXPECT_EQ(units.getZUnits(), 1);
    EXPECT_EQ(units.getZDirection(), 128);

    EXPECT_EQ(selector.minimumSize(), QSize(410, 40));
    EXPECT_EQ(selector.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    for (const char* name : {"m_xyUnitsFrame", "m_xyUnitsLabel", "label_2", "m_elevationRB"})
        EXPECT_NE(selector.template findChild<QWidget*>(name), nullptr) << name;
}

TYPED_TEST(ImportUnitSelectors, UnitsAndDirectionBuildTheUnitsValue)
{
    TypeParam selector;
    selector.gdf_setXYUnit(2);
    selector.gdf_setZUnit(7);
    selector.gdf_setZDirection(64);
    const rkUnits units = selector.getUnits();
    EXPECT_EQ(units.getXUnits(), 2);
    EXPECT_EQ(units.getYUnits(), 2);
    EXPECT_EQ(units.getZUnits(), 7);
    EXPECT_EQ(units.getZDirection(), 64);
    EXPECT_EQ(selector.getZUnit(), "Milliseconds");
}

TYPED_TEST(ImportUnitSelectors, ChosenTimeUnitChecksDepthAndReportsItsPosition)
{
    for (const QString unit : {"Seconds", "Milliseconds"}) {
        TypeParam selector;
        selector.gdf_setZDirection(64);
        QSignalSpy zSpy(&selector, &TypeParam::zUnitChanged);
        choose(selector.zUnitCombo(), unit);
        EXPECT_EQ(selector.gdf_getZDirection(), 128) << unit.toStdString();
        ASSERT_EQ(zSpy.count(), 1);
        EXPECT_EQ(zSpy.at(0).at(0).toInt(), selector.zUnitCombo()->findText(unit));
    }
}

TYPED_TEST(ImportUnitSelectors, ChosenLengthUnitLeavesTheDirection)
{
    TypeParam selector;
    selector.gdf_setZDirection(64);
    choose(selector.zUnitCombo(), "Feet");
    EXPECT_EQ(selector.gdf_getZUnit(), 2);
    EXPECT_EQ(selector.gdf_getZDirection(), 64);
}

TYPED_TEST(ImportUnitSelectors, SettersSelectWithoutSignalsOrTheTimeRule)
{
    TypeParam selector;
    selector.gdf_setZDirection(64);
    QSignalSpy xySpy(&selector, &TypeParam::xyUnitChanged);
    QSignalSpy zSpy(&selector, &TypeParam::zUnitChanged);
    QSignalSpy depthSpy(selector.depthButton(), &QRadioButton::toggled);
    selector.gdf_setZUnit(6);
    EXPECT_EQ(selector.getZUnit(), "Seconds");
    EXPECT_EQ(selector.gdf_getZDirection(), 64);
    selector.gdf_setXYUnit(3);
    EXPECT_EQ(selector.getXYUnit(), "Miles");
    selector.gdf_setZDirection(128);
    EXPECT_EQ(xySpy.count(), 0);
    EXPECT_EQ(zSpy.count(), 0);
    EXPECT_EQ(depthSpy.count(), 0);
}

TYPED_TEST(ImportUnitSelectors, UnknownCodesSelectMetres)
{
    TypeParam selector;
    for (int code : {4, 8, 9, -1, 42}) {
        selector.gdf_setXYUnit(5);
        selector.gdf_setXYUnit(code);
        EXPECT_EQ(selector.gdf_getXYUnit(), 1) << code;
        selector.gdf_setZUnit(5);
        selector.gdf_setZUnit(code);
        EXPECT_EQ(selector.gdf_getZUnit(), 1) << code;
    }
    // Time units are z units only.
    selector.gdf_setXYUnit(6);
    EXPECT_EQ(selector.gdf_getXYUnit(), 1);
}

TYPED_TEST(ImportUnitSelectors, DirectionCodesOtherThanDepthCheckElevation)
{
    TypeParam selector;
    for (int code : {64, 0, 1, 129}) {
        selector.gdf_setZDirection(128);
        selector.gdf_setZDirection(code);
        EXPECT_TRUE(selector.elevationButton()->isChecked()) << code;
        EXPECT_EQ(selector.gdf_getZDirection(), 64) << code;
        EXPECT_EQ(selector.getOrientation(), TypeParam::Elevation);
    }
    selector.gdf_setZDirection(128);
    EXPECT_TRUE(selector.depthButton()->isChecked());
}

TYPED_TEST(ImportUnitSelectors, OrientationPropertyIgnoresValuesOutsideTheEnumeration)
{
    TypeParam selector;
    EXPECT_TRUE(selector.setProperty("orientation", QVariant::fromValue(TypeParam::Elevation)));
    EXPECT_EQ(selector.gdf_getZDirection(), 64);
    selector.setOrientation(static_cast<typename TypeParam::Orientation>(7));
    EXPECT_EQ(selector.getOrientation(), TypeParam::Elevation);
    selector.setOrientation(TypeParam::Depth);
    EXPECT_EQ(
        selector.property("orientation").template value<typename TypeParam::Orientation>(), TypeParam::Depth);
}

TYPED_TEST(ImportUnitSelectors, DecimetresComeFirstOnceAndKeepTheOtherCodes)
{
    TypeParam selector;
    selector.gdf_setZUnit(9);
    EXPECT_EQ(selector.gdf_getZUnit(), 1);

    selector.gdf_setXYUnit(5);
    selector.gdf_setZUnit(7);
    QSignalSpy xySpy(&selector, &TypeParam::xyUnitChanged);
    QSignalSpy zSpy(&selector, &TypeParam::zUnitChanged);
    const int xyCount = selector.xyUnitsCombo()->count();
    selector.setUseDecimetres();
    selector.setUseDecimetres();
    EXPECT_EQ(xySpy.count(), 0);
    EXPECT_EQ(zSpy.count(), 0);
    EXPECT_EQ(selector.xyUnitsCombo()->count(), xyCount + 1);
    EXPECT_EQ(selector.xyUnitsCombo()->itemText(0), "Decimetres");
    EXPECT_EQ(selector.zUnitCombo()->itemText(0), "Decimetres");
    EXPECT_EQ(selector.zUnitCombo()->findText("Decimetres", Qt::MatchExactly), 0);
    EXPECT_EQ(selector.xyUnitsCombo()->itemData(0), QVariant());
    // The unit that was current stays current, with its code.
    EXPECT_EQ(selector.gdf_getXYUnit(), 5);
    EXPECT_EQ(selector.gdf_getZUnit(), 7);

    selector.gdf_setZUnit(9);
    EXPECT_EQ(selector.gdf_getZUnit(), 9);
    selector.gdf_setXYUnit(9);
    EXPECT_EQ(selector.gdf_getXYUnit(), 9);
    EXPECT_EQ(selector.getXYUnit(), "Decimetres");
}

TYPED_TEST(ImportUnitSelectors, ZPositionsCountWithoutDecimetres)
{
    TypeParam selector;
    selector.setUseDecimetres();
    QSignalSpy zSpy(&selector, &TypeParam::zUnitChanged);
    QSignalSpy xySpy(&selector, &TypeParam::xyUnitChanged);

    choose(selector.zUnitCombo(), "Kms");
    ASSERT_FALSE(zSpy.isEmpty());
    EXPECT_EQ(zSpy.last().at(0).toInt(), 1);
    choose(selector.zUnitCombo(), "Metres");
    EXPECT_EQ(zSpy.last().at(0).toInt(), 0);
    choose(selector.zUnitCombo(), "Decimetres");
    EXPECT_EQ(zSpy.last().at(0).toInt(), -1);
    EXPECT_EQ(selector.gdf_getZUnit(), 9);

    // The xy signal counts "Decimetres" as an item.
    choose(selector.xyUnitsCombo(), "Kms");
    ASSERT_FALSE(xySpy.isEmpty());
    EXPECT_EQ(xySpy.last().at(0).toInt(), 2);
}

TYPED_TEST(ImportUnitSelectors, HiddenDirectionButtonsStillReportTheirChoice)
{
    TypeParam selector;
    selector.gdf_setZDirection(64);
    selector.enableElevationDepth(false);
    EXPECT_TRUE(selector.depthButton()->isHidden());
    EXPECT_TRUE(selector.elevationButton()->isHidden());
    EXPECT_FALSE(selector.elevationButton()->isEnabled());
    EXPECT_EQ(selector.gdf_getZDirection(), 64);
    selector.enableElevationDepth(true);
    EXPECT_FALSE(selector.depthButton()->isHidden());
    EXPECT_TRUE(selector.depthButton()->isEnabled());
}

TYPED_TEST(ImportUnitSelectors, XYPartShowsAndHidesThroughTheProperty)
{
    TypeParam selector;
    EXPECT_TRUE(selector.setProperty("showXYSelector", false));
    EXPECT_FALSE(selector.showXYSelector());
    EXPECT_TRUE(selector.xyUnitsCombo()->parentWidget()->isHidden());
    selector.showXYSelector(true);
    EXPECT_TRUE(selector.property("showXYSelector").toBool());
}

TYPED_TEST(ImportUnitSelectors, SettingsRoundTripAndMissingKeysGiveTheDefaults)
{
    const std::string key = std::string("units_round_trip_") + TypeParam::staticMetaObject.className();
    {
        TypeParam writer;
        writer.gdf_setXYUnit(3);
        writer.gdf_setZUnit(6);
        writer.gdf_setZDirection(64);
        writer.writeSettings(key);
    }
    QSettings settings;
    EXPECT_EQ(settings.value(QString::fromStdString(key) + "_units/xy_units").toInt(), 3);
    EXPECT_EQ(settings.value(QString::fromStdString(key) + "_units/z_direction").toInt(), 64);

    TypeParam reader;
    reader.readSettings(key);
    EXPECT_EQ(reader.gdf_getXYUnit(), 3);
    EXPECT_EQ(reader.gdf_getZUnit(), 6);
    EXPECT_EQ(reader.gdf_getZDirection(), 64);

    reader.readSettings(key + "_never_written");
    EXPECT_EQ(reader.gdf_getXYUnit(), 1);
    EXPECT_EQ(reader.gdf_getZUnit(), 1);
    EXPECT_EQ(reader.gdf_getZDirection(), 128);
}

TYPED_TEST(ImportUnitSelectors, StoredDecimetresReadWithoutDecimetresGiveMetres)
{
    const std::string key = std::string("units_decimetres_") + TypeParam::staticMetaObject.className();
    {
        TypeParam writer;
        writer.setUseDecimetres();
        writer.gdf_setXYUnit(9);
        writer.gdf_setZUnit(9);
        writer.writeSettings(key);
    }
    TypeParam plain;
    plain.readSettings(key);
    EXPECT_EQ(plain.gdf_getXYUnit(), 1);
    EXPECT_EQ(plain.gdf_getZUnit(), 1);
    EXPECT_EQ(plain.xyUnitsCombo()->findText("Decimetres"), -1);

    TypeParam withDecimetres;
    withDecimetres.setUseDecimetres();
    withDecimetres.readSettings(key);
    EXPECT_EQ(withDecimetres.gdf_getXYUnit(), 9);
    EXPECT_EQ(withDecimetres.gdf_getZUnit(), 9);
}

// What tells the two selectors apart: their lists.
TEST(ImportUnitSelectorLists, FullSelectorOffersInchesAndTheRestrictedOneDoesNot)
{
    QImportUnitSelector full;
    EXPECT_EQ(itemsOf(full.xyUnitsCombo()), QStringList({"Metres", "Kms", "Inches", "Feet", "Miles"}));
    EXPECT_EQ(itemsOf(full.zUnitCombo()),
        QStringList({"Metres", "Kms", "Inches", "Feet", "Miles", "Milliseconds", "Seconds"}));
    full.gdf_setXYUnit(0);
    EXPECT_EQ(full.getXYUnit(), "Inches");
    EXPECT_EQ(full.gdf_getXYUnit(), 0);

    QRestrictedImportUnitSelector restricted;
    EXPECT_EQ(itemsOf(restricted.xyUnitsCombo()), QStringList({"Metres", "Kms", "Feet", "Miles"}));
    EXPECT_EQ(itemsOf(restricted.zUnitCombo()),
        QStringList({"Metres", "Kms", "Feet", "Miles", "Milliseconds", "Seconds"}));
    restricted.gdf_setXYUnit(5);
    restricted.gdf_setXYUnit(0);
    EXPECT_EQ(restricted.getXYUnit(), "Metres");
    restricted.gdf_setZUnit(0);
    EXPECT_EQ(restricted.gdf_getZUnit(), 1);
    EXPECT_EQ(restricted.objectName(), "QRestrictedImportUnitSelector");
}

TEST(ImportUnitSelectorLists, TimeUnitPositionsDifferBetweenTheSelectors)
{
    QImportUnitSelector full;
    QSignalSpy fullSpy(&full, &QImportUnitSelector::zUnitChanged);
    choose(full.zUnitCombo(), "Seconds");
    ASSERT_FALSE(fullSpy.isEmpty());
    EXPECT_EQ(fullSpy.last().at(0).toInt(), 6);

    QRestrictedImportUnitSelector restricted;
    QSignalSpy restrictedSpy(&restricted, &QRestrictedImportUnitSelector::zUnitChanged);
    choose(restricted.zUnitCombo(), "Seconds");
    ASSERT_FALSE(restrictedSpy.isEmpty());
    EXPECT_EQ(restrictedSpy.last().at(0).toInt(), 5);
    EXPECT_EQ(restricted.gdf_getZUnit(), 6);
}

} // namespace
