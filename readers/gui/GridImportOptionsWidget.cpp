#include "readers/gui/GridImportOptionsWidget.h"

#include "readers/gui/ImportPageConventions.h"

GridImportOptionsWidget::GridImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    for (QNumberLineEdit* edit : {m_origin_x_edit, m_origin_y_edit, m_interval_x_edit, m_interval_y_edit})
        edit->set_format(2);
    m_number_cols_edit->set_format(0);
    m_number_rows_edit->set_format(0);
    ImportPageConventions::setUpSamplingSlider(m_sampling_slider);
}

GridImportOptionsWidget::~GridImportOptionsWidget() = default;

double GridImportOptionsWidget::origin_x() const
{
    return m_origin_x_edit->double_value();
}

double GridImportOptionsWidget::origin_y() const
{
    return m_origin_y_edit->double_value();
}

double GridImportOptionsWidget::interval_x() const
{
    return m_interval_x_edit->double_value();
}

double GridImportOptionsWidget::interval_y() const
{
    return m_interval_y_edit->double_value();
}

void GridImportOptionsWidget::set_origin_x(double value)
{
    m_origin_x_edit->set_value(value);
}

void GridImportOptionsWidget::set_origin_y(double value)
{
    m_origin_y_edit->set_value(value);
}

void GridImportOptionsWidget::set_interval_x(double value)
{
    m_interval_x_edit->set_value(value);
}

void GridImportOptionsWidget::set_interval_y(double value)
{
    m_interval_y_edit->set_value(value);
}

int GridImportOptionsWidget::columns() const
{
    return m_number_cols_edit->int_value();
}

int GridImportOptionsWidget::rows() const
{
    return m_number_rows_edit->int_value();
}

void GridImportOptionsWidget::set_column(int count)
{
    m_number_cols_edit->set_value(count);
}

void GridImportOptionsWidget::set_rows(int count)
{
    m_number_rows_edit->set_value(count);
}

int GridImportOptionsWidget::get_xy_units() const
{
    return m_units->gdf_getXYUnit();
}

int GridImportOptionsWidget::get_z_units() const
{
    return m_units->gdf_getZUnit();
}

int GridImportOptionsWidget::get_z_direction() const
{
    return m_units->gdf_getZDirection();
}

void GridImportOptionsWidget::set_xy_units(int code)
{
    m_units->gdf_setXYUnit(code);
}

void GridImportOptionsWidget::set_z_units(int code)
{
    m_units->gdf_setZUnit(code);
}

void GridImportOptionsWidget::set_z_direction(int code)
{
    m_units->gdf_setZDirection(code);
}

bool GridImportOptionsWidget::is_null_value() const
{
    return m_null_group->isChecked();
}

double GridImportOptionsWidget::null_value() const
{
    return m_null_edit->text().toDouble();
}

void GridImportOptionsWidget::set_null_value(bool on, double value)
{
    m_null_group->setChecked(on);
    m_null_edit->setText(ImportPageConventions::generalNumber(value));
}

bool GridImportOptionsWidget::is_sampling() const
{
    return m_sampling_group->isChecked();
}

int GridImportOptionsWidget::sampling() const
{
    return m_sampling_slider->getValue();
}

void GridImportOptionsWidget::set_sampling(bool on, int percent)
{
    m_sampling_group->setChecked(on);
    m_sampling_slider->setValue(percent);
}
