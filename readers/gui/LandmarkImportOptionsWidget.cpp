#include "readers/gui/LandmarkImportOptionsWidget.h"

#include "readers/gui/ImportPageConventions.h"

#include <QFileDialog>
#include <QFileInfo>

#include <array>
#include <utility>
#include <vector>

namespace {

// Import type codes of the data type list, in list order.
constexpr std::array<int, 10> typeCodes {11, 10, 9, 8, 12, 1, 6, 13, 3, 2};
// Codes of the well curve list, in list order.
constexpr std::array<int, 5> wellCurveCodes {3, 4, 2, 1, 0};

} // namespace

LandmarkImportOptionsWidget::LandmarkImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    connect(m_type_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &LandmarkImportOptionsWidget::slot_type_change);
    connect(m_format_custom_check, &QCheckBox::toggled, this,
        &LandmarkImportOptionsWidget::slot_file_default_change);
    connect(m_format_button, &QPushButton::clicked, this, &LandmarkImportOptionsWidget::slot_format_button);
    connect(m_null_switch, &QCheckBox::toggled, this, &LandmarkImportOptionsWidget::slot_enable_null_value);
    connect(m_sampling_switch, &QCheckBox::toggled, this, &LandmarkImportOptionsWidget::slot_enable_sampling);
    ImportPageConventions::setUpSamplingSlider(m_sampling_slider);
    m_type_combo->addItem(QStringLiteral("3D Horizons (R2003 format)"));
    m_type_combo->addItem(QStringLiteral("2D Horizons (R2003 format)"));
    reset_options();
}

LandmarkImportOptionsWidget::~LandmarkImportOptionsWidget() = default;

void LandmarkImportOptionsWidget::reset_options()
{
    // Program changes of the controls must not run the page's reactions.
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    std::vector<std::pair<QWidget*, bool>> blocked;
    blocked.reserve(std::size_t(widgets.size()));
    for (QWidget* widget : widgets)
        blocked.emplace_back(widget, widget->blockSignals(true));

    const int code = type();
    const bool wells = isWellType(code);
    if (wells) {
        for (QWidget* widget : std::initializer_list<QWidget*> {m_format_custom_check, m_format_edit,
                 m_format_button, m_null_switch, m_null_edit, m_sampling_switch, m_sampling_slider})
            widget->setEnabled(false);
        m_fault_combo->setEnabled(false);
        m_object_group->hide();
        m_units->gdf_setZDirection(64);
        m_units->enableElevationDepth(false);
    } else {
        m_format_custom_check->setEnabled(true);
        m_null_switch->setEnabled(true);
        m_sampling_switch->setEnabled(true);
        m_format_edit->setEnabled(m_format_custom_check->isChecked());
        m_format_button->setEnabled(m_format_custom_check->isChecked());
        m_null_edit->setEnabled(m_null_switch->isChecked());
        m_sampling_slider->setEnabled(m_sampling_switch->isChecked());
        const bool faultFlags = code == 2 || code == 3 || code == 8 || code == 9;
        m_fault_combo->setEnabled(faultFlags);
        if (code == 8 || code == 9)
            set_fault(0);
        m_object_group->show();
        m_object_group->setEnabled(true);
        m_units->enableElevationDepth(true);
        m_units->gdf_setZDirection(m_options.zDirection);
    }

    // 2D horizons cannot become meshes.
    if (code == 2 || code == 8 || code == 10) {
        if (m_create_surface_radio->isChecked())
            m_create_lines_radio->setChecked(true);
        m_create_surface_radio->setEnabled(false);
    } else if (code == 1 || code == 3 || code == 9 || code == 11 || code == 12) {
        m_create_surface_radio->setEnabled(true);
    }

    m_sampling_switch->setVisible(!wells);
    m_sampling_slider->setVisible(!wells);
    m_null_group->setVisible(!wells);
    m_well_group->setVisible(wells);

    for (const auto& entry : blocked)
        entry.first->blockSignals(entry.second);
}

void LandmarkImportOptionsWidget::set_directory(const QString& path)
{
    m_directory = path;
}

int LandmarkImportOptionsWidget::type() const
{
    const int index = m_type_combo->currentIndex();
    if (index < 0 || index >= int(typeCodes.size()))
        return 11;
    return typeCodes[std::size_t(index)];
}

void LandmarkImportOptionsWidget::set_type(int code)
{
    int index = 0;
    for (std::size_t i = 0; i < typeCodes.size(); ++i) {
        if (typeCodes[i] == code)
            index = int(i);
    }
    m_type_combo->setCurrentIndex(index);
}

int LandmarkImportOptionsWidget::object_type() const
{
    return ImportPageConventions::objectType(m_create_datacloud_radio, m_create_lines_radio);
}

void LandmarkImportOptionsWidget::set_object_type(int code)
{
    if (code == 1)
        m_create_datacloud_radio->setChecked(true);
    else if (code == 2)
        m_create_lines_radio->setChecked(true);
    else
        m_create_surface_radio->setChecked(true);
}

int LandmarkImportOptionsWidget::fault() const
{
    const QString text = m_fault_combo->currentText();
    if (text == tr("Before"))
        return 0;
    if (text == tr("After"))
        return 1;
    return 2;
}

void LandmarkImportOptionsWidget::set_fault(int code)
{
    m_fault_combo->setCurrentIndex(code == 0 ? 0 : code == 1 ? 1 : 2);
}

QString LandmarkImportOptionsWidget::format_file() const
{
    return m_format_edit->text();
}

void LandmarkImportOptionsWidget::set_format_file(const QString& name)
{
    m_format_edit->setText(name);
    const bool builtIn = name.isEmpty() || name.trimmed().toLower() == QLatin1String("default");
    if (builtIn) {
        m_format_custom_check->setChecked(false);
        m_format_edit->setEnabled(false);
        m_format_button->setEnabled(!isWellType(type()));
    } else {
        m_format_custom_check->setChecked(true);
        m_format_edit->setEnabled(true);
        m_format_button->setEnabled(true);
    }
}

bool LandmarkImportOptionsWidget::is_null_value_used() const
{
    return m_null_switch->isChecked();
}

QString LandmarkImportOptionsWidget::null_value() const
{
    return m_null_edit->text();
}

void LandmarkImportOptionsWidget::set_null_value(bool on, const QString& value)
{
    m_null_switch->setChecked(on);
    m_null_edit->setText(value);
}

void LandmarkImportOptionsWidget::set_null_value(bool on, double value)
{
    set_null_value(on, ImportPageConventions::generalNumber(value));
}

bool LandmarkImportOptionsWidget::is_sampling() const
{
    return m_sampling_switch->isChecked();
}

int LandmarkImportOptionsWidget::sampling() const
{
    return m_sampling_slider->getValue();
}

void LandmarkImportOptionsWidget::set_sampling(bool on, int percent)
{
    m_sampling_switch->setChecked(on);
    m_sampling_slider->setValue(percent);
}

int LandmarkImportOptionsWidget::get_xy_units() const
{
    return m_units->gdf_getXYUnit();
}

int LandmarkImportOptionsWidget::get_z_units() const
{
    return m_units->gdf_getZUnit();
}

int LandmarkImportOptionsWidget::get_z_direction() const
{
    return m_units->gdf_getZDirection();
}

void LandmarkImportOptionsWidget::set_xy_units(int code)
{
    m_units->gdf_setXYUnit(code);
}

void LandmarkImportOptionsWidget::set_z_units(int code)
{
    m_units->gdf_setZUnit(code);
}

void LandmarkImportOptionsWidget::set_z_direction(int code)
{
    m_units->gdf_setZDirection(code);
}

const impOptions& LandmarkImportOptionsWidget::get_options()
{
    m_options.importType = type();
    m_options.mode = object_type();
    m_options.formatFileName
        = m_format_custom_check->isChecked() ? format_file().toStdString() : std::string();
    m_options.faultFlags = fault();
    m_options.xyUnits = get_xy_units();
    m_options.zUnits = get_z_units();
    m_options.zDirection = get_z_direction();
    m_options.useNullValue = is_null_value_used();
    m_options.nullValue = null_value().toStdString();
    m_options.sampling = is_sampling();
    m_options.sampleRatio = ImportPageConventions::ratioOf(sampling());
    const int curve = m_well_curve_combo->currentIndex();
    if (curve >= 0 && curve < int(wellCurveCodes.size()))
        m_options.wellCurveConvention = wellCurveCodes[std::size_t(curve)];
    return m_options;
}

void LandmarkImportOptionsWidget::set_options(const impOptions& options)
{
    m_options = options;
    set_type(m_options.importType);
    set_object_type(m_options.mode);
    set_fault(m_options.faultFlags);
    set_format_file(QString::fromStdString(m_options.formatFileName));
    set_xy_units(m_options.xyUnits);
    set_z_units(m_options.zUnits);
    set_z_direction(m_options.zDirection);
    set_null_value(m_options.useNullValue, QString::fromStdString(m_options.nullValue));
    set_sampling(m_options.sampling, ImportPageConventions::percentOf(m_options.sampleRatio));
    for (std::size_t i = 0; i < wellCurveCodes.size(); ++i) {
        if (wellCurveCodes[i] == m_options.wellCurveConvention)
            m_well_curve_combo->setCurrentIndex(int(i));
    }
}

void LandmarkImportOptionsWidget::slot_type_change(int)
{
    reset_options();
}

void LandmarkImportOptionsWidget::slot_file_default_change(bool on)
{
    m_format_edit->setEnabled(on);
    m_format_button->setEnabled(on);
}

void LandmarkImportOptionsWidget::slot_format_button()
{
    const QString filter = tr("Format files (*.fmt);;") + tr("All Files (*.*)");
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Select Format File"), m_directory, filter);
    if (chosen.isEmpty())
        return;
    m_directory = QFileInfo(chosen).absoluteFilePath();
    m_format_edit->setText(chosen);
}

void LandmarkImportOptionsWidget::slot_enable_null_value(bool on)
{
    m_null_edit->setEnabled(on);
}

void LandmarkImportOptionsWidget::slot_enable_sampling(bool on)
{
    m_sampling_slider->setEnabled(on);
}
