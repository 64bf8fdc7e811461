#include "readers/gui/GeoquestImportOptionsWidget.h"

#include "readers/gui/ImportPageConventions.h"

GeoquestImportOptionsWidget::GeoquestImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    ImportPageConventions::setUpSamplingSlider(m_sampling_slider);
    connect(
        m_create_lines_radio, &QRadioButton::toggled, this, &GeoquestImportOptionsWidget::slot_line_toggle);
}

GeoquestImportOptionsWidget::~GeoquestImportOptionsWidget() = default;

int GeoquestImportOptionsWidget::type() const
{
    const int index = m_type_combo->currentIndex();
    return index == 0 ? 4 : index == 1 ? 5 : 1;
}

void GeoquestImportOptionsWidget::set_type(int code)
{
    m_type_combo->setCurrentIndex(code == 4 ? 0 : code == 5 ? 1 : 2);
}

std::string GeoquestImportOptionsWidget::null_value() const
{
    return m_null_edit->text().toStdString();
}

void GeoquestImportOptionsWidget::set_null_value(bool on, const std::string& value)
{
    m_null_group->setChecked(on);
    m_null_edit->setText(QString::fromStdString(value));
}

bool GeoquestImportOptionsWidget::useSegmentIds() const
{
    return m_useSegmentIds->isChecked();
}

void GeoquestImportOptionsWidget::setUseSegmentIds(bool on)
{
    m_useSegmentIds->setChecked(on);
}

bool GeoquestImportOptionsWidget::useLineTraceValues() const
{
    return m_useLineTraceValues->isChecked();
}

void GeoquestImportOptionsWidget::setUseLineTraceValues(bool on)
{
    m_useLineTraceValues->setChecked(on);
}

void GeoquestImportOptionsWidget::slot_line_toggle(bool on)
{
    m_useSegmentIds->setEnabled(on);
    m_useLineTraceValues->setEnabled(on);
}

int GeoquestImportOptionsWidget::object_type() const
{
    return ImportPageConventions::objectType(m_create_datacloud_radio, m_create_lines_radio);
}

void GeoquestImportOptionsWidget::set_object_type(int code)
{
    QRadioButton* button = code == 1 ? m_create_datacloud_radio
        : code == 2                  ? m_create_lines_radio
                                     : m_create_surface_radio;
    if (button->isEnabled())
        button->setChecked(true);
}

void GeoquestImportOptionsWidget::disableMeshAndPointImports()
{
    m_create_datacloud_radio->setEnabled(false);
    m_create_surface_radio->setEnabled(false);
    m_create_lines_radio->setChecked(true);
}

bool GeoquestImportOptionsWidget::is_null_value() const
{
    return m_null_group->isChecked();
}

bool GeoquestImportOptionsWidget::is_sampling() const
{
    return m_sampling_group->isChecked();
}

int GeoquestImportOptionsWidget::sampling() const
{
    return m_sampling_slider->getValue();
}

void GeoquestImportOptionsWidget::set_sampling(bool on, int percent)
{
    m_sampling_group->setChecked(on);
    m_sampling_slider->setValue(percent);
}

int GeoquestImportOptionsWidget::get_xy_units() const
{
    return m_units->gdf_getXYUnit();
}

int GeoquestImportOptionsWidget::get_z_units() const
{
    return m_units->gdf_getZUnit();
}

int GeoquestImportOptionsWidget::get_z_direction() const
{
    return m_units->gdf_getZDirection();
}

void GeoquestImportOptionsWidget::set_xy_units(int code)
{
    m_units->gdf_setXYUnit(code);
}

void GeoquestImportOptionsWidget::set_z_units(int code)
{
    m_units->gdf_setZUnit(code);
}

void GeoquestImportOptionsWidget::set_z_direction(int code)
{
    m_units->gdf_setZDirection(code);
}

const impOptions& GeoquestImportOptionsWidget::get_options()
{
    m_options.importType = type();
    m_options.mode = object_type();
    m_options.xyUnits = get_xy_units();
    m_options.zUnits = get_z_units();
    m_options.zDirection = get_z_direction();
    m_options.useNullValue = is_null_value();
    m_options.nullValue = null_value();
    m_options.sampling = is_sampling();
    m_options.sampleRatio = ImportPageConventions::ratioOf(sampling());
    return m_options;
}

void GeoquestImportOptionsWidget::set_options(const impOptions& options)
{
    m_options = options;
    set_type(m_options.importType);
    set_object_type(m_options.mode);
    set_xy_units(m_options.xyUnits);
    set_z_units(m_options.zUnits);
    set_z_direction(m_options.zDirection);
    set_null_value(m_options.useNullValue, m_options.nullValue);
    set_sampling(m_options.sampling, ImportPageConventions::percentOf(m_options.sampleRatio));
}
