#include "readers/gui/WellImportOptionsWidget.h"

#include "readers/gui/AsciiImportStartImportAtDialog.h"
#include "readers/gui/DelimitedTextForms.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The unit code of each item, by position; the xy list ends with "Lat Long",
// which stands for unit 1 with usingLatLong.
constexpr std::array<int, 5> xyCodes {1, 5, 0, 2, 3};
constexpr int latLongItem = 5;
constexpr std::array<int, 7> zCodes {1, 5, 0, 2, 3, 7, 6};
// "Elevation", "Depth".
constexpr std::array<int, 2> directionCodes {64, 128};
// "Minimum Curvature", "Radius of Curvature", "Balanced Tangential",
// "Average Angle", "Tangential".
constexpr std::array<int, 5> curveCodes {3, 4, 2, 1, 0};
constexpr int tangential = 0;

template<std::size_t N>
int codeAt(const std::array<int, N>& codes, int index)
{
    return index >= 0 && index < int(N) ? codes[std::size_t(index)] : codes[0];
}

// The item of a code; -1 when no item stands for it.
template<std::size_t N>
int itemOf(const std::array<int, N>& codes, int code)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (codes[i] == code)
            return int(i);
    }
    return -1;
}

} // namespace

WellImportOptionsWidget::WellImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);

    m_start_dialog = new AsciiImportStartImportAtDialog(this);
    connect(m_start_dialog, &QDialog::finished, this, &WellImportOptionsWidget::slot_start_dialog_finished);
    connect(m_start_button, &QPushButton::pressed, this, &WellImportOptionsWidget::slot_start_button_pressed);
    connect(m_start_spinbox, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &WellImportOptionsWidget::slot_start_spinbox_changed);
    for (QCheckBox* box :
        {m_sep_tab_button, m_sep_comma_button, m_sep_semicolon_button, m_sep_multiple_checkbox})
        connect(box, &QCheckBox::toggled, this, &WellImportOptionsWidget::slot_sep_changed);
    connect(m_sep_space_button, &QCheckBox::toggled, this, &WellImportOptionsWidget::slot_space_sep_changed);
    // Lists reach the slot only through the user's choice (activation), which
    // program changes never cause.
    for (QComboBox* combo : {m_xy_units_combo, m_z_units_combo, m_z_type_combo, m_well_curve_combo})
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
            &WellImportOptionsWidget::slot_units_changed);
    for (QRadioButton* button :
        {m_deviation_zero_button, m_deviation_minus_90_button, m_deviation_plus_90_button})
        connect(button, &QRadioButton::toggled, this, &WellImportOptionsWidget::slot_units_changed);
    connect(m_well_top_checkbox, &QCheckBox::toggled, this, &WellImportOptionsWidget::slot_units_changed);
    connect(m_preview_table->horizontalHeader(), &QWidget::customContextMenuRequested, this,
        &WellImportOptionsWidget::generate_header_menu);
    connect(m_null_switch, &QCheckBox::toggled, this, &WellImportOptionsWidget::slot_null_changed);
    connect(m_null_edit, &QLineEdit::editingFinished, this, &WellImportOptionsWidget::slot_null_changed);

    DelimitedTextForms::setUpPreviewTable(m_preview_table);
    set_interface_from_options();
    m_title = tr("Generic ASCII Import Options");
    setWindowTitle(m_title);
}

WellImportOptionsWidget::~WellImportOptionsWidget() = default;

void WellImportOptionsWidget::set_options(impOptions& options)
{
    const QSignalBlocker xyBlocker(m_xy_units_combo);
    const QSignalBlocker zBlocker(m_z_units_combo);
    const QSignalBlocker nullBlocker(m_null_switch);
    const QSignalBlocker nullEditBlocker(m_null_edit);
    const QSignalBlocker startBlocker(m_start_spinbox);

    if (options.usingLatLong) {
        options.xyUnits = 1;
        m_xy_units_combo->setCurrentIndex(latLongItem);
    } else {
        const int item = itemOf(xyCodes, options.xyUnits);
        if (item < 0)
            options.xyUnits = 1;
        m_xy_units_combo->setCurrentIndex(std::max(item, 0));
    }

    const int zItem = itemOf(zCodes, options.zUnits);
    if (zItem < 0)
        options.zUnits = 1;
    m_z_units_combo->setCurrentIndex(std::max(zItem, 0));

    const int curveItem = itemOf(curveCodes, options.wellCurveConvention);
    if (curveItem >= 0)
        m_well_curve_combo->setCurrentIndex(curveItem);

    const int directionItem = itemOf(directionCodes, options.zDirection);
    if (directionItem < 0)
        options.zDirection = directionCodes[0];
    m_z_type_combo->setCurrentIndex(std::max(directionItem, 0));

    // Setting options restarts the import at the first line.
    m_start_spinbox->setValue(1);
    m_line_options.lines_to_skip = 0;

    options.mode = 4;
    m_options = options;

    m_null_switch->setChecked(m_options.useNullValue);
    m_null_edit->setText(QString::fromStdString(m_options.nullValue));
}

void WellImportOptionsWidget::set_line_options(impLineOptions& options)
{
    m_line_options = options;
    set_interface_from_options();
    update_preview();
}

void WellImportOptionsWidget::showDeviation()
{
    const QSignalBlocker zeroBlocker(m_deviation_zero_button);
    const QSignalBlocker minusBlocker(m_deviation_minus_90_button);
    const QSignalBlocker plusBlocker(m_deviation_plus_90_button);
    switch (m_line_options.well_deviation_type) {
    case 0:
        m_deviation_zero_button->setChecked(true);
        break;
    case 1:
        m_deviation_minus_90_button->setChecked(true);
        m_options.wellCurveConvention = tangential;
        break;
    case 2:
        m_deviation_plus_90_button->setChecked(true);
        m_options.wellCurveConvention = tangential;
        break;
    default:
        break;
    }
}

void WellImportOptionsWidget::set_interface_from_options()
{
    showDeviation();
    set_options(m_options);

    std::vector<std::pair<QObject*, bool>> blocked;
    for (QWidget* control : findChildren<QWidget*>())
        blocked.emplace_back(control, control->blockSignals(true));

    m_options.mode = 4;
    m_sep_multiple_checkbox->setChecked(m_line_options.multiple_delimiters);
    m_start_spinbox->setValue(m_line_options.lines_to_skip + 1);
    DelimitedTextForms::showDelimiters(
        {m_sep_tab_button, m_sep_comma_button, m_sep_space_button, m_sep_semicolon_button},
        m_line_options.delimiters);
    m_null_switch->setChecked(m_options.useNullValue);
    m_null_edit->setText(QString::fromStdString(m_options.nullValue));
    m_well_top_checkbox->setChecked(m_line_options.first_vertex_is_well_top);

    // Which well controls the kind of well data needs.
    auto showWellControls = [this](bool wellTop, bool deviationAndCurve) {
        m_well_top_checkbox->setVisible(wellTop);
        m_well_group->setVisible(deviationAndCurve);
        m_well_curve_label->setVisible(deviationAndCurve);
        m_well_curve_combo->setVisible(deviationAndCurve);
    };
    switch (m_options.wellImportType) {
    case 0:
        showWellControls(true, true);
        break;
    case 2:
    case 6:
    case 7:
        showWellControls(false, true);
        break;
    case 1:
    case 3:
    case 4:
    case 5:
    case 8:
        showWellControls(false, false);
        break;
    default:
        break;
    }

    const int deviation = m_line_options.well_deviation_type;
    if (deviation == 0)
        m_well_curve_combo->setEnabled(true);
    else if (deviation == 1 || deviation == 2)
        m_well_curve_combo->setEnabled(false);

    for (const auto& [control, wasBlocked] : blocked)
        control->blockSignals(wasBlocked);
}

void WellImportOptionsWidget::urls(const QStringList& files)
{
    m_file_urls = files;
}

void WellImportOptionsWidget::set_title(const QString& text)
{
    m_title = text;
}

void WellImportOptionsWidget::setSupportAttributeAddAsType(bool on)
{
    m_support_add_as_type = on;
}

void WellImportOptionsWidget::wellCurveOption(bool on)
{
    m_well_curve = on;
}

bool WellImportOptionsWidget::needs_projection() const
{
    return m_xy_units_combo->currentIndex() == latLongItem;
}

void WellImportOptionsWidget::update_preview()
{
    const DelimitedTextForms::PreviewRows preview
        = DelimitedTextForms::readPreview(m_file_urls, m_options, m_line_options, m_preview_line_limit);
    QString title = m_title;
    if (!preview.fileName.isEmpty())
        title += QLatin1Char(' ') + preview.fileName;
    setWindowTitle(title);
    DelimitedTextForms::layOutPreview(
        m_preview_table, preview, m_preview_min_columns, m_support_add_as_type, m_line_options);
    update_type_preview();
    DelimitedTextForms::fillPreview(m_preview_table, preview, m_support_add_as_type);
    import_status_changed();
}

void WellImportOptionsWidget::update_type_preview()
{
    if (!m_support_add_as_type)
        return;
    DelimitedTextForms::showTypeRow(m_preview_table, m_line_options,
        {tr("Vertex"), tr("Object"),
            tr("Controls if the attribute should be added to each vertex or each object")});
}

void WellImportOptionsWidget::import_status_changed()
{
}

void WellImportOptionsWidget::slot_start_button_pressed()
{
    if (m_file_urls.isEmpty())
        return;
    m_start_dialog->set_filename(m_file_urls.first());
    m_start_dialog->exec();
}

void WellImportOptionsWidget::slot_start_spinbox_changed(int line)
{
    m_line_options.lines_to_skip = line - 1;
    update_preview();
}

void WellImportOptionsWidget::slot_start_dialog_finished(int result)
{
    if (result != QDialog::Accepted)
        return;
    const int line = int(m_start_dialog->get_start_at_line());
    {
        const QSignalBlocker blocker(m_start_spinbox);
        m_start_spinbox->setValue(line);
    }
    m_line_options.lines_to_skip = line - 1;
    update_preview();
}

void WellImportOptionsWidget::slot_sep_changed(bool)
{
    m_line_options.delimiters = DelimitedTextForms::delimitersOf(
        {m_sep_tab_button, m_sep_comma_button, m_sep_space_button, m_sep_semicolon_button});
    m_line_options.multiple_delimiters = m_sep_multiple_checkbox->isChecked();
    update_preview();
}

void WellImportOptionsWidget::slot_space_sep_changed(bool on)
{
    if (on) {
        // Columns lined up with blanks are the common case.
        const QSignalBlocker blocker(m_sep_multiple_checkbox);
        m_sep_multiple_checkbox->setChecked(true);
    }
    slot_sep_changed(on);
}

void WellImportOptionsWidget::slot_units_changed()
{
    const int xyItem = m_xy_units_combo->currentIndex();
    m_options.usingLatLong = xyItem == latLongItem;
    m_options.xyUnits = m_options.usingLatLong ? 1 : codeAt(xyCodes, xyItem);
    m_options.zUnits = codeAt(zCodes, m_z_units_combo->currentIndex());
    m_options.zDirection = codeAt(directionCodes, m_z_type_combo->currentIndex());

    int deviation = 2;
    if (m_deviation_zero_button->isChecked())
        deviation = 0;
    else if (m_deviation_minus_90_button->isChecked())
        deviation = 1;
    m_line_options.well_deviation_type = deviation;
    // A vertical well defined at -90 or +90 degrees is computed tangentially.
    if (deviation != 0) {
        m_well_curve_combo->setCurrentIndex(itemOf(curveCodes, tangential));
        m_well_curve_combo->setEnabled(false);
    } else {
        m_well_curve_combo->setEnabled(true);
    }
    m_options.wellCurveConvention = codeAt(curveCodes, m_well_curve_combo->currentIndex());

    m_options.useConstantZ = false;
    m_options.constantZ = 0.0;
    m_line_options.first_vertex_is_well_top = m_well_top_checkbox->isChecked();
}

void WellImportOptionsWidget::generate_header_menu(QPoint)
{
}

void WellImportOptionsWidget::slot_null_changed()
{
    if (m_null_switch->isChecked()) {
        m_options.useNullValue = true;
        m_options.nullValue = m_null_edit->text().toStdString();
    } else {
        m_options.useNullValue = false;
        m_options.nullValue = DelimitedTextForms::nullValueOff;
    }
}

bool WellImportOptionsWidget::blankLabel(const QString& text)
{
    return DelimitedTextForms::blankLabel(text);
}
