#include "readers/gui/CPS3ImportOptionsWidget.h"
#include "readers/tests/FormDriving.h"
#include "readers/tests/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CPS3ImportOptionsWidget, FreshFormGivesMetresDepthAndNoSampling)
{
    CPS3ImportOptionsWidget form;
    EXPECT_EQ(form.windowTitle(), "CPS3 Import Options");
    EXPECT_EQ(form.size(), QSize(454, 216));
    EXPECT_FALSE(form.project_polygons());
    EXPECT_EQ(form.m_sampling_slider->getMin(), 1);
    EXPECT_EQ(form.m_sampling_slider->getMax(), 200);
    EXPECT_EQ(form.m_sampling_slider->getTickPosition(), QSlider::NoTicks);
    EXPECT_EQ(form.sampling(), 100);

    const impOptions& options = form.get_options();
    EXPECT_EQ(options.xyUnits, 1);
    EXPECT_EQ(options.zUnits, 1);
    EXPECT_EQ(options.zDirection, 128);
    EXPECT_FALSE(options.sampling);
    EXPECT_DOUBLE_EQ(options.sampleRatio, 1.0);
}

TEST(CPS3ImportOptionsWidget, ShownRecordComesBackWithItsUnitsAndSampling)
{
    impOptions given;
    given.xyUnits = 2;
    given.zUnits = 6;
    given.zDirection = 64;
    given.sampling = true;
    given.sampleRatio = 0.25;
    CPS3ImportOptionsWidget form;
    form.set_options(given);
    EXPECT_EQ(form.m_units->getXYUnit(), "Feet");
    EXPECT_EQ(form.m_units->getZUnit(), "Seconds");
    EXPECT_TRUE(form.is_sampling());
    EXPECT_EQ(form.sampling(), 25);

    const impOptions& options = form.get_options();
    EXPECT_EQ(options.xyUnits, 2);
    EXPECT_EQ(options.zUnits, 6);
    EXPECT_EQ(options.zDirection, 64);
    EXPECT_TRUE(options.sampling);
    EXPECT_DOUBLE_EQ(options.sampleRatio, 0.25);
}

TEST(CPS3ImportOptionsWidget, SampleRatiosAreTruncatedAndClampedByTheSlider)
{
    struct Case
    {
        double ratio;
        int shown;
        double returned;
    };
    const double huge = std::numeric_limits<double>::max();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case {0.555, 55, 0.55}, Case {0.019, 1, 0.01}, Case {2.0, 200, 2.0},
             Case {3.0, 200, 2.0}, Case {0.0, 1, 0.01}, Case {-4.0, 1, 0.01}, Case {huge, 200, 2.0},
             Case {-huge, 1, 0.01}, Case {notANumber, 1, 0.01}}) {
        impOptions given;
        given.sampleRatio = c.ratio;
        CPS3ImportOptionsWidget form;
        form.set_options(given);
        EXPECT_EQ(form.sampling(), c.shown) << c.ratio;
        EXPECT_DOUBLE_EQ(form.get_options().sampleRatio, c.returned) << c.ratio;
    }
}

TEST(CPS3ImportOptionsWidget, FieldsTheFormDoesNotShowPassThrough)
{
    impOptions given;
    given.useNullValue = false;
    given.nullValue = "-999.25";
    given.mode = 2;
    given.formatFileName = "layout.xml";
    given.wellCurveConvention = 1;
    given.usingLatLong = true;
    CPS3ImportOptionsWidget form;
    form.set_options(given);
    form.set_xy_units(5);

    const impOptions& options = form.get_options();
    EXPECT_FALSE(options.useNullValue);
    EXPECT_EQ(options.nullValue, "-999.25");
    EXPECT_EQ(options.mode, 2);
    EXPECT_EQ(options.formatFileName, "layout.xml");
    EXPECT_EQ(options.wellCurveConvention, 1);
    EXPECT_TRUE(options.usingLatLong);
    EXPECT_EQ(options.xyUnits, 5);
}

TEST(CPS3ImportOptionsWidget, UnknownUnitCodesAreShownAndReturnedAsMetres)
{
    impOptions given;
    given.xyUnits = 9;
    given.zUnits = 4;
    given.zDirection = 0;
    CPS3ImportOptionsWidget form;
    form.set_options(given);
    const impOptions& options = form.get_options();
    EXPECT_EQ(options.xyUnits, 1);
    EXPECT_EQ(options.zUnits, 1);
    EXPECT_EQ(options.zDirection, 64);
}

TEST(CPS3ImportOptionsWidget, UserChoicesReachTheRecord)
{
    CPS3ImportOptionsWidget form;
    choose(form.m_units->zUnitCombo(), "Milliseconds");
    choose(form.m_units->xyUnitsCombo(), "Kms");
    form.m_sampling_group->setChecked(true);
    form.m_sampling_slider->setValue(150);
    form.m_project_check->click();

    const impOptions& options = form.get_options();
    EXPECT_EQ(options.xyUnits, 5);
    EXPECT_EQ(options.zUnits, 7);
    EXPECT_EQ(options.zDirection, 128);
    EXPECT_TRUE(options.sampling);
    EXPECT_DOUBLE_EQ(options.sampleRatio, 1.5);
    EXPECT_TRUE(form.project_polygons());
}

TEST(CPS3ImportOptionsWidget, HiddenControlsKeepReportingTheirState)
{
    CPS3ImportOptionsWidget form;
    form.set_sampling(true, 40);
    form.set_project_polygons(true);
    form.disable_sampling();
    form.hide_project_polygons();
    EXPECT_TRUE(form.m_sampling_group->isHidden());
    EXPECT_TRUE(form.m_project_check->isHidden());
    EXPECT_TRUE(form.is_sampling());
    EXPECT_EQ(form.sampling(), 40);
    EXPECT_TRUE(form.project_polygons());
    EXPECT_TRUE(form.get_options().sampling);
    EXPECT_DOUBLE_EQ(form.get_options().sampleRatio, 0.4);
}

TEST(CPS3ImportOptionsWidget, UnitSettersReachTheSelector)
{
    CPS3ImportOptionsWidget form;
    form.set_xy_units(3);
    form.set_z_units(7);
    form.set_z_direction(64);
    EXPECT_EQ(form.get_xy_units(), 3);
    EXPECT_EQ(form.get_z_units(), 7);
    EXPECT_EQ(form.get_z_direction(), 64);
    EXPECT_EQ(form.m_units->gdf_getZUnit(), 7);
}

} // namespace
