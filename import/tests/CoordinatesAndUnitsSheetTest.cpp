// The page that asks for the units and the z sense of imported data.

#include "import/CoordinatesAndUnitsSheetImpl.h"
#include "import/tests/QtPrinters.h"
#include "readers/gui/QImportUnitSelector.h"

#include <QComboBox>
#include <QLayout>

#include <gtest/gtest.h>

using nquarex::housekeeping::DataSource;
using nquarex::import::CoordinatesAndUnitsSheetImpl;

namespace {

// Shows text in the list (adding it when the list does not offer it).
void choose(QComboBox* list, const QString& text)
{
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentText(text);
}

TEST(CoordinatesAndUnitsSheet, IsFormedAsItsDesignSays)
{
    CoordinatesAndUnitsSheetImpl sheet;
    EXPECT_EQ(sheet.parent(), nullptr);
    EXPECT_EQ(sheet.objectName(), "CoordinatesAndUnitsSheet");
    EXPECT_EQ(sheet.size(), QSize(458, 153));
    EXPECT_EQ(sheet.windowTitle(), "CoordinatesAndUnitsSheet");
    ASSERT_TRUE(sheet.layout());
    EXPECT_EQ(sheet.layout()->objectName(), "vboxLayout");
    QImportUnitSelector* selector = sheet.unit_selector();
    EXPECT_EQ(selector->objectName(), "m_qUnitSelector");
    EXPECT_EQ(selector->minimumSize(), QSize(410, 54));
    EXPECT_TRUE(selector->showXYSelector());
    sheet.showXYSelector(false);
    EXPECT_FALSE(selector->showXYSelector());
    sheet.showXYSelector(true);
    EXPECT_TRUE(selector->showXYSelector());
}

TEST(CoordinatesAndUnitsSheet, AnswersInTheDataSourcesUnits)
{
    struct Case
    {
        QString text;
        DataSource::Units horizontal;
        DataSource::Units vertical;
    };
    const std::vector<Case> cases {{"Inches", DataSource::Inches, DataSource::Inches},
        {"Feet", DataSource::Feet, DataSource::Feet}, {"Miles", DataSource::Miles, DataSource::Miles},
        {"Kms", DataSource::Kilometres, DataSource::Kilometres},
        {"Milliseconds", DataSource::Metres, DataSource::Milliseconds},
        {"Seconds", DataSource::Metres, DataSource::Seconds},
        {"Metres", DataSource::Metres, DataSource::Metres}, {"feet", DataSource::Metres, DataSource::Metres},
        {"Decimetres", DataSource::Metres, DataSource::Metres}};
    CoordinatesAndUnitsSheetImpl sheet;
    QImportUnitSelector* selector = sheet.unit_selector();
    for (const Case& entry : cases) {
        choose(selector->xyUnitsCombo(), entry.text);
        choose(selector->zUnitCombo(), entry.text);
        EXPECT_EQ(sheet.xy_units(), entry.horizontal) << entry.text.toStdString();
        EXPECT_EQ(sheet.z_units(), entry.vertical) << entry.text.toStdString();
    }
}

TEST(CoordinatesAndUnitsSheet, TellsElevationFromDepth)
{
    CoordinatesAndUnitsSheetImpl sheet;
    QImportUnitSelector* selector = sheet.unit_selector();
    choose(selector->xyUnitsCombo(), "Feet");
    choose(selector->zUnitCombo(), "Feet");
    selector->setOrientation(QImportUnitSelector::Elevation);
    EXPECT_EQ(sheet.xy_units(), DataSource::Feet);
    EXPECT_EQ(sheet.z_units(), DataSource::Feet);
    EXPECT_EQ(sheet.sign(), DataSource::Elevation);
    selector->setOrientation(QImportUnitSelector::Depth);
    EXPECT_EQ(sheet.sign(), DataSource::Depth);
}

} // namespace
