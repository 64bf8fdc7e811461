#include "readers/gui/GridImportOptionsWidget.h"
#include "readers/tests/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(GridImportOptionsWidget, StartsWithNullValuesOnAndSamplingOff)
{
    GridImportOptionsWidget page;
    EXPECT_EQ(page.windowTitle(), "Grid Import Options");
    EXPECT_TRUE(page.is_null_value());
    EXPECT_FALSE(page.is_sampling());
    EXPECT_EQ(page.sampling(), 100);
    EXPECT_EQ(page.m_sampling_slider->getMin(), 1);
    EXPECT_EQ(page.m_sampling_slider->getMax(), 200);
    EXPECT_EQ(page.m_origin_x_edit->precision(), 2);
    EXPECT_EQ(page.m_number_rows_edit->precision(), 0);
    EXPECT_TRUE(page.m_null_edit->text().isEmpty());
}

TEST(GridImportOptionsWidget, NullValueIsShownInTheGeneralFormatAndReadAsNumber)
{
    GridImportOptionsWidget page;
    page.set_null_value(false, 1.0e37);
    EXPECT_EQ(page.m_null_edit->text(), "1e+37");
    EXPECT_DOUBLE_EQ(page.null_value(), 1.0e37);
    EXPECT_FALSE(page.is_null_value());
    page.set_null_value(true, -999.25);
    EXPECT_EQ(page.m_null_edit->text(), "-999.25");
    EXPECT_TRUE(page.is_null_value());
    page.m_null_edit->setText("none");
    EXPECT_EQ(page.null_value(), 0.0);
}

TEST(GridImportOptionsWidget, GeometryAndCountsRoundTrip)
{
    GridImportOptionsWidget page;
    page.set_origin_x(1250.5);
    page.set_origin_y(-40.25);
    page.set_interval_x(12.5);
    page.set_interval_y(25);
    page.set_column(120);
    page.set_rows(80);
    EXPECT_DOUBLE_EQ(page.origin_x(), 1250.5);
    EXPECT_DOUBLE_EQ(page.origin_y(), -40.25);
    EXPECT_DOUBLE_EQ(page.interval_x(), 12.5);
    EXPECT_DOUBLE_EQ(page.interval_y(), 25.0);
    EXPECT_EQ(page.columns(), 120);
    EXPECT_EQ(page.rows(), 80);

    page.m_number_cols_edit->setText("10.6");
    page.m_number_rows_edit->setText("10.4");
    EXPECT_EQ(page.columns(), 11);
    EXPECT_EQ(page.rows(), 10);
    page.m_interval_x_edit->setText("abc");
    EXPECT_EQ(page.interval_x(), 0.0);
}

TEST(GridImportOptionsWidget, UnitsAndSamplingChangeQuietly)
{
    GridImportOptionsWidget page;
    QSignalSpy xy(page.m_units, &QImportUnitSelector::xyUnitChanged);
    QSignalSpy z(page.m_units, &QImportUnitSelector::zUnitChanged);
    page.set_xy_units(2);
    page.set_z_units(7);
    page.set_z_direction(128);
    EXPECT_EQ(page.get_xy_units(), 2);
    EXPECT_EQ(page.get_z_units(), 7);
    EXPECT_EQ(page.get_z_direction(), 128);
    page.set_z_direction(64);
    EXPECT_EQ(page.get_z_direction(), 64);
    EXPECT_EQ(xy.count() + z.count(), 0);

    page.set_sampling(true, 25);
    EXPECT_TRUE(page.is_sampling());
    EXPECT_EQ(page.sampling(), 25);
}

} // namespace
