#include "readers/gui/QImportUnitSelector.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(QImportUnitSelector, FreshSelectorReportsMetresAndDepth)
{
    QImportUnitSelector selector;
    EXPECT_EQ(selector.gdf_getXYUnit(), 1);
    EXPECT_EQ(selector.gdf_getZUnit(), 1);
    EXPECT_EQ(selector.gdf_getZDirection(), 128);
    EXPECT_EQ(selector.getOrientation(), QImportUnitSelector::Depth);
    EXPECT_EQ(selector.title(), "Units");
}

TEST(QImportUnitSelector, CodesSelectTheirItemsAndUnknownCodesSelectMetres)
{
    QImportUnitSelector selector;
    QSignalSpy xySpy(&selector, &QImportUnitSelector::xyUnitChanged);
    for (int code : {0, 1, 2, 3, 5}) {
        selector.gdf_setXYUnit(code);
        EXPECT_EQ(selector.gdf_getXYUnit(), code);
    }
    for (int code : {4, 6, 9, 42}) {
        selector.gdf_setXYUnit(code);
        EXPECT_EQ(selector.gdf_getXYUnit(), 1) << code;
    }
    selector.gdf_setZUnit(6);
    EXPECT_EQ(selector.getZUnit(), "Seconds");
    EXPECT_EQ(xySpy.count(), 0);

    selector.setUseDecimetres();
    selector.setUseDecimetres();
    EXPECT_EQ(selector.xyUnitsCombo()->findText("Decimetres"), 0);
    EXPECT_EQ(selector.xyUnitsCombo()->count(), 6);
    selector.gdf_setZUnit(9);
    EXPECT_EQ(selector.gdf_getZUnit(), 9);
}

TEST(QImportUnitSelector, TimeUnitChosenByTheUserChecksDepth)
{
    QImportUnitSelector selector;
    selector.gdf_setZDirection(64);
    QSignalSpy zSpy(&selector, &QImportUnitSelector::zUnitChanged);
    selector.zUnitCombo()->setCurrentIndex(selector.zUnitCombo()->findText("Milliseconds"));
    EXPECT_EQ(selector.gdf_getZDirection(), 128);
    ASSERT_EQ(zSpy.count(), 1);
    EXPECT_EQ(zSpy.at(0).at(0).toInt(), 5);

    selector.gdf_setZDirection(0);
    EXPECT_EQ(selector.gdf_getZDirection(), 64);
    selector.enableElevationDepth(false);
    EXPECT_TRUE(selector.depthButton()->isHidden());
    EXPECT_EQ(selector.gdf_getZDirection(), 64);
}

TEST(QImportUnitSelector, SettingsRoundTripAndEmptyGroupGivesMetresAndDepth)
{
    QImportUnitSelector writer;
    writer.gdf_setXYUnit(2);
    writer.gdf_setZUnit(7);
    writer.gdf_setZDirection(64);
    writer.writeSettings("selector_test");

    QImportUnitSelector reader;
    reader.readSettings("selector_test");
    EXPECT_EQ(reader.gdf_getXYUnit(), 2);
    EXPECT_EQ(reader.gdf_getZUnit(), 7);
    EXPECT_EQ(reader.gdf_getZDirection(), 64);

    reader.readSettings("selector_test_empty");
    EXPECT_EQ(reader.gdf_getXYUnit(), 1);
    EXPECT_EQ(reader.gdf_getZUnit(), 1);
    EXPECT_EQ(reader.gdf_getZDirection(), 128);
}

} // namespace
