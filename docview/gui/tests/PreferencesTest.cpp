// The bounding-box page of the preferences dialog.
#include "docview/gui/tests/GuiTestSupport.h"

#include "docview/BoxPreferences.h"
#include "docview/ViewerMousePreferences.h"
#include "housekeeping/gui/PreferencesDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>

using nquarex::docview::BoxPreferences;

namespace {

void clearSettings()
{
    QSettings settings;
    settings.remove(QStringLiteral("viewer_options"));
}

TEST(BoxPreferencesTest, AnEmptyStoreGivesTheDefaults)
{
    clearSettings();
    BoxPreferences page;
    EXPECT_EQ(BoxPreferences::instance(), &page);
    EXPECT_EQ(page.label(), QStringLiteral("UTM && Survey Box"));
    EXPECT_EQ(page.weight(), 3);
    EXPECT_TRUE(page.boundingBox().shown);
    EXPECT_TRUE(page.boundingBox().grid);
    EXPECT_FALSE(page.boundingBox().direction);
    EXPECT_EQ(page.boundingBox().colour, QColor(QStringLiteral("#656565")));
    EXPECT_EQ(page.surveyBox().colour, QColor(QStringLiteral("#00ffff")));
    EXPECT_EQ(page.surveyBox().lineStyle, 3);
    EXPECT_EQ(page.grid2DLineWidth(), 1);
    EXPECT_TRUE(page.show2DNavigator());
    EXPECT_TRUE(page.useElevation());
    EXPECT_EQ(page.get_bb_style(), 23u);
}

TEST(BoxPreferencesTest, ApplyingASurveyStyleChangeTellsOnlyTheSurveyBoxAndStoresIt)
{
    clearSettings();
    {
        BoxPreferences page;
        page.aboutToShow();
        QSignalSpy survey(&page, &BoxPreferences::survey_grid_settings_changed);
        QSignalSpy box(&page, &BoxPreferences::utm_grid_settings_changed);
        QSignalSpy map(&page, &BoxPreferences::map_section_grid_settings_changed);
        page.surveyStyleCombo()->setCurrentIndex(page.surveyStyleCombo()->findData(4));
        emit page.surveyStyleCombo()->activated(page.surveyStyleCombo()->currentIndex());
        page.accept();
        EXPECT_EQ(survey.count(), 1);
        EXPECT_EQ(box.count(), 0);
        EXPECT_EQ(map.count(), 0);
        page.accept();
        EXPECT_EQ(survey.count(), 1);
    }
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("viewer_options/survey_grid_line_style")).toInt(), 4);
    BoxPreferences reloaded;
    EXPECT_EQ(reloaded.surveyBox().lineStyle, 4);
}

TEST(BoxPreferencesTest, TheSurveyStyleWordFollowsTheBox)
{
    clearSettings();
    BoxPreferences page;
    page.aboutToShow();
    EXPECT_EQ(page.get_sb_style(), 23u);
    page.surveyGroup()->setChecked(false);
    page.accept();
    EXPECT_EQ(page.get_sb_style(), 22u);
}

TEST(BoxPreferencesTest, DepthIsTakenAtOnceAndTheRulersToggleTellsTheMapViews)
{
    clearSettings();
    BoxPreferences page;
    page.aboutToShow();
    page.depthRadioButton()->click();
    EXPECT_FALSE(page.useElevation());
    QSignalSpy vertical(&page, &BoxPreferences::elevation_depth_setting_changed);
    QSignalSpy map(&page, &BoxPreferences::map_section_grid_settings_changed);
    page.rulersCheckBox()->click();
    page.accept();
    EXPECT_EQ(vertical.count(), 1);
    EXPECT_EQ(map.count(), 1);
    EXPECT_FALSE(page.show2DRulers());
}

TEST(BoxPreferencesTest, ThePreferencesDialogOffersThePage)
{
    dvgui_test::startApplication();
    auto* dialog = dvgui_test::presentation()->preferencesDialog();
    ASSERT_NE(dialog, nullptr);
    bool found = false;
    for (auto* page : dialog->pages())
        found = found || dynamic_cast<BoxPreferences*>(page) != nullptr;
    EXPECT_TRUE(found);
}

} // namespace

namespace {

using nquarex::docview::ViewerMousePreferences;

TEST(ViewerMousePreferencesTest, DefaultsAndTheSampleCountOfTheAntiAliasingChoice)
{
    clearSettings();
    ViewerMousePreferences page;
    EXPECT_EQ(ViewerMousePreferences::instance(), &page);
    EXPECT_EQ(page.label(), QStringLiteral("Viewer && Display"));
    EXPECT_TRUE(page.horizontalColourMap());
    EXPECT_FALSE(page.zoomInOnMousePosition());
    EXPECT_EQ(page.guideLineColour(), QColor(Qt::black));
    EXPECT_EQ(page.guideLineStyle(), 3);
    EXPECT_FLOAT_EQ(page.zExaggerationMax(), 25.0f);
    EXPECT_EQ(page.msaaIndex(), 2);
    EXPECT_EQ(page.getMSAASamples(), 4);
    page.msaaBox()->setCurrentIndex(0);
    EXPECT_EQ(page.getMSAASamples(), 1);
}

TEST(ViewerMousePreferencesTest, ControlsChangeTheValuesAtOnceAndApplyStoresThem)
{
    clearSettings();
    {
        ViewerMousePreferences page;
        page.aboutToShow();
        page.zoomOnMouseBox()->click();
        EXPECT_TRUE(page.zoomInOnMousePosition());
        QSignalSpy planes(&page, &ViewerMousePreferences::sectionPlaneSettingsChanged);
        page.sectionPlaneBox()->click();
        EXPECT_EQ(planes.count(), 1);
        EXPECT_FALSE(page.showTempSectionPlane());
        page.zExaggerationBox()->setValue(40);
        EXPECT_FLOAT_EQ(page.zExaggerationMax(), 25.0f);
        page.accept();
        EXPECT_FLOAT_EQ(page.zExaggerationMax(), 40.0f);
    }
    QSettings settings;
    EXPECT_TRUE(settings.value(QStringLiteral("viewer_options/zoom_in_on_mouse_position")).toBool());
    ViewerMousePreferences reloaded;
    EXPECT_TRUE(reloaded.zoomInOnMousePosition());
    EXPECT_FLOAT_EQ(reloaded.zExaggerationMax(), 40.0f);
}

} // namespace
