#include "readers/gui/EarthvisionImportOptionsWidget.h"
#include "readers/tests/FormDriving.h"
#include "readers/tests/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(EarthvisionImportOptionsWidget, FreshFormIsMetresDepthWithoutSampling)
{
    EarthvisionImportOptionsWidget form;
    EXPECT_EQ(form.windowTitle(), "EarthvisionImportOptionsWidget");
    EXPECT_EQ(form.size(), QSize(363, 172));
    EXPECT_EQ(form.getXY(), 1);
    EXPECT_EQ(form.getZ(), 1);
    EXPECT_EQ(form.getZDirection(), 128);
    EXPECT_FALSE(form.isSampleDensity());
    EXPECT_EQ(form.getSampleDensity(), 100);
    EXPECT_EQ(form.m_sample_slider->getValue(), 100);
    EXPECT_EQ(form.m_sample_slider->getMin(), 1);
    EXPECT_EQ(form.m_sample_slider->getMax(), 200);
    EXPECT_EQ(form.m_sample_slider->getSingleStep(), 20);
    EXPECT_EQ(form.m_sample_slider->getSpinBoxWidth(), 58);

    EXPECT_EQ(
        itemsOf(form.m_xy_units_combo), QStringList({"Metres", "Kilometres", "Inches", "Feet", "Miles"}));
    EXPECT_EQ(itemsOf(form.m_z_units_combo),
        QStringList({"Metres", "Kilometres", "Inches", "Feet", "Miles", "Seconds", "Milliseconds"}));
    EXPECT_EQ(itemsOf(form.m_z_direction_combo), QStringList({"Depth", "Elevation"}));

    QWidget parent;
    EarthvisionImportOptionsWidget child(&parent);
    EXPECT_EQ(child.parentWidget(), &parent);
}

TEST(EarthvisionImportOptionsWidget, EveryItemStandsForItsUnitCode)
{
    EarthvisionImportOptionsWidget form;
    const std::vector<std::pair<QString, int>> xyItems {
        {"Metres", 1}, {"Kilometres", 5}, {"Inches", 0}, {"Feet", 2}, {"Miles", 3}};
    for (const auto& [text, code] : xyItems) {
        form.setXY(code);
        EXPECT_EQ(form.m_xy_units_combo->currentText(), text);
        EXPECT_EQ(form.getXY(), code);
    }
    const std::vector<std::pair<QString, int>> zItems {{"Metres", 1}, {"Kilometres", 5}, {"Inches", 0},
        {"Feet", 2}, {"Miles", 3}, {"Seconds", 6}, {"Milliseconds", 7}};
    for (const auto& [text, code] : zItems) {
        form.setZ(code);
        EXPECT_EQ(form.m_z_units_combo->currentText(), text);
        EXPECT_EQ(form.getZ(), code);
    }
    // The user's choice is read the same way.
    choose(form.m_z_units_combo, "Inches");
    EXPECT_EQ(form.getZ(), 0);
}

TEST(EarthvisionImportOptionsWidget, CodesWithoutAnItemSelectMetres)
{
    EarthvisionImportOptionsWidget form;
    for (int code : {4, 6, 7, 8, 9, -1}) {
        form.setXY(5);
        form.setXY(code);
        EXPECT_EQ(form.getXY(), 1) << code;
    }
    for (int code : {4, 8, 9, 100}) {
        form.setZ(5);
        form.setZ(code);
        EXPECT_EQ(form.getZ(), 1) << code;
    }
}

TEST(EarthvisionImportOptionsWidget, DirectionSetterTakesOneForElevation)
{
    EarthvisionImportOptionsWidget form;
    form.setZDirection(1);
    EXPECT_EQ(form.m_z_direction_combo->currentText(), "Elevation");
    EXPECT_EQ(form.getZDirection(), 64);
    for (int value : {64, 128, 0, 2}) {
        form.setZDirection(1);
        form.setZDirection(value);
        EXPECT_EQ(form.m_z_direction_combo->currentText(), "Depth") << value;
        EXPECT_EQ(form.getZDirection(), 128) << value;
    }
    choose(form.m_z_direction_combo, "Elevation");
    EXPECT_EQ(form.getZDirection(), 64);
}

TEST(EarthvisionImportOptionsWidget, SampleDensityCountsOnlyWhileTheGroupIsChecked)
{
    EarthvisionImportOptionsWidget form;
    form.setSampleDensity(true, 40);
    EXPECT_TRUE(form.isSampleDensity());
    EXPECT_EQ(form.getSampleDensity(), 40);

    form.setSampleDensity(false, 40);
    EXPECT_FALSE(form.isSampleDensity());
    EXPECT_EQ(form.m_sample_slider->getValue(), 100);
    EXPECT_EQ(form.getSampleDensity(), 100);

    // Checked again, the slider still holds 100 until the user moves it.
    form.m_sample_group->setChecked(true);
    EXPECT_EQ(form.getSampleDensity(), 100);
    form.m_sample_slider->setValue(60);
    EXPECT_EQ(form.getSampleDensity(), 60);
    form.m_sample_group->setChecked(false);
    EXPECT_EQ(form.getSampleDensity(), 100);

    form.setSampleDensity(true, 500);
    EXPECT_EQ(form.getSampleDensity(), 200);
}

} // namespace
