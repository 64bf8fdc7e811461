#include "readers/gui/CharismaImportOptionsWidget.h"

#include "readers/gui/ImportPageConventions.h"

CharismaImportOptionsWidget::CharismaImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    ImportPageConventions::setUpSamplingSlider(m_sampling_slider);
}

CharismaImportOptionsWidget::~CharismaImportOptionsWidget() = default;

int CharismaImportOptionsWidget::type() const
{
    // The words as the list was built, whatever its translation.
    const QString text = m_type_combo->currentText();
    if (text == QLatin1String("Horizons"))
        return 2;
    if (text == QLatin1String("Faults"))
        return 1;
    return 7;
}

void CharismaImportOptionsWidget::set_type(int code)
{
    if (m_type_combo->count() == 3)
        m_type_combo->setCurrentIndex(code == 1 ? 1 : code == 7 ? 2 : 0);
    else
        m_type_combo->setCurrentIndex(code == 7 ? 1 : 0);
}

void CharismaImportOptionsWidget::disableHorizonImports()
{
    if (m_type_combo->count() == 3)
        m_type_combo->removeItem(0);
}

QString CharismaImportOptionsWidget::null_value() const
{
    return m_null_edit->text().trimmed();
}

void CharismaImportOptionsWidget::set_null_value(bool on, const QString& value)
{
    m_null_group->setChecked(on);
    m_null_edit->setText(value);
}

int CharismaImportOptionsWidget::object_type() const
{
    return ImportPageConventions::objectType(m_create_datacloud_radio, m_create_lines_radio);
}

void CharismaImportOptionsWidget::set_object_type(int code)
{
    QRadioButton* button = code == 1 ? m_create_datacloud_radio
        : code == 2                  ? m_create_lines_radio
                                     : m_create_surface_radio;
    if (button->isEnabled())
        button->setChecked(true);
}

void CharismaImportOptionsWidget::disableMeshAndPointImports()
{
    m_create_datacloud_radio->setEnabled(false);
    m_create_surface_radio->setEnabled(false);
    m_create_lines_radio->setChecked(true);
}

bool CharismaImportOptionsWidget::is_null_value() const
{
    return m_null_group->isChecked();
}

bool CharismaImportOptionsWidget::is_sampling() const
{
    return m_sampling_group->isChecked();
}

int CharismaImportOptionsWidget::sampling() const
{
    return m_sampling_slider->getValue();
}

void CharismaImportOptionsWidget::set_sampling(bool on, int percent)
{
    m_sampling_group->setChecked(on);
    m_sampling_slider->setValue(percent);
}

int CharismaImportOptionsWidget::get_xy_units() const
{
    return m_units->gdf_getXYUnit();
}

int CharismaImportOptionsWidget::get_z_units() const
{
    return m_units->gdf_getZUnit();
}

int CharismaImportOptionsWidget::get_z_direction() const
{
    return m_units->gdf_getZDirection();
}

void CharismaImportOptionsWidget::set_xy_units(int code)
{
    m_units->gdf_setXYUnit(code);
}

void CharismaImportOptionsWidget::set_z_units(int code)
{
    m_units->gdf_setZUnit(code);
}

void CharismaImportOptionsWidget::set_z_direction(int code)
{
    m_units->gdf_setZDirection(code);
}

const impOptions& CharismaImportOptionsWidget::get_options()
{
    m_options.importType = type();
    m_options.mode = object_type();
    m_options.xyUnits = get_xy_units();
    m_options.zUnits = get_z_units();
    m_options.zDirection = get_z_direction();
    m_options.useNullValue = is_null_value();
    m_options.nullValue = null_value().toStdString();
    m_options.sampling = is_sampling();
    m_options.sampleRatio = ImportPageConventions::ratioOf(sampling());
    return m_options;
}

void CharismaImportOptionsWidget::set_options(const impOptions& options)
{
    m_options = options;
    set_type(m_options.importType);
    set_object_type(m_options.mode);
    set_xy_units(m_options.xyUnits);
    set_z_units(m_options.zUnits);
    set_z_direction(m_options.zDirection);
    set_null_value(m_options.useNullValue, QString::fromStdString(m_options.nullValue));
    set_sampling(m_options.sampling, ImportPageConventions::percentOf(m_options.sampleRatio));
}
