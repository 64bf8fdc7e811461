#include "readers/gui/CheckshotOptionsWidget.h"

#include "readers/gui/AsciiImportStartImportAtDialog.h"
#include "readers/gui/DelimitedTextForms.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <utility>
#include <vector>

namespace {

// Items of the units group, by position.
constexpr int feetItem = 1;
constexpr int secondsItem = 1;
constexpr int twoWayItem = 1;
constexpr int feetPerSecondItem = 1;

} // namespace

CheckshotOptionsWidget::CheckshotOptionsWidget()
    : QWidget()
{
    setUp();
}

CheckshotOptionsWidget::CheckshotOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setUp();
}

CheckshotOptionsWidget::~CheckshotOptionsWidget() = default;

void CheckshotOptionsWidget::setUp()
{
    setupUi(this);

    m_start_dialog = new AsciiImportStartImportAtDialog(this);
    for (QCheckBox* box :
        {m_sep_tab_button, m_sep_comma_button, m_sep_semicolon_button, m_sep_multiple_checkbox})
        connect(box, &QCheckBox::toggled, this, &CheckshotOptionsWidget::slot_sep_changed);
    connect(m_sep_space_button, &QCheckBox::toggled, this, &CheckshotOptionsWidget::slot_space_sep_changed);
    // Lists reach the slot only through the user's choice (activation), which
    // program changes never cause.
    for (QComboBox* combo :
        {m_z_units_combo, m_time_units_combo, m_velocity_type_combo, m_velocity_units_combo})
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
            &CheckshotOptionsWidget::slot_units_changed);
    connect(m_start_button, &QPushButton::pressed, this, &CheckshotOptionsWidget::slot_start_button_pressed);
    connect(m_start_spinbox, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &CheckshotOptionsWidget::slot_start_spinbox_changed);
    connect(m_start_dialog, &QDialog::finished, this, &CheckshotOptionsWidget::slot_start_dialog_finished);
    connect(m_null_switch, &QCheckBox::toggled, this, &CheckshotOptionsWidget::slot_null_changed);
    connect(m_null_edit, &QLineEdit::editingFinished, this, &CheckshotOptionsWidget::slot_null_changed);
    connect(m_preview_table->horizontalHeader(), &QWidget::customContextMenuRequested, this,
        &CheckshotOptionsWidget::generate_header_menu);

    DelimitedTextForms::setUpPreviewTable(m_preview_table);
    set_interface_from_options();
    m_title = tr("Generic ASCII Import Options");
    setWindowTitle(m_title);
}

void CheckshotOptionsWidget::set_options(impOptions& options)
{
    const QSignalBlocker depthBlocker(m_z_units_combo);
    const QSignalBlocker timeBlocker(m_time_units_combo);
    const QSignalBlocker velocityBlocker(m_velocity_units_combo);
    const QSignalBlocker nullBlocker(m_null_switch);
    const QSignalBlocker nullEditBlocker(m_null_edit);
    const QSignalBlocker startBlocker(m_start_spinbox);

    m_z_units_combo->setCurrentIndex(options.xyUnits == 2 ? feetItem : 0);
    m_time_units_combo->setCurrentIndex(options.zUnits == 6 ? secondsItem : 0);
    m_velocity_type_combo->setCurrentIndex(options.zDirection == 128 ? twoWayItem : 0);
    m_velocity_units_combo->setCurrentIndex(options.useConstantZ ? feetPerSecondItem : 0);

    m_start_spinbox->setValue(1);
    m_line_options.lines_to_skip = 0;

    // The unit fields are kept as given, even where the lists show another
    // item: the record changes only when the user chooses.
    m_options = options;
    m_null_switch->setChecked(m_options.useNullValue);
    m_null_edit->setText(QString::fromStdString(m_options.nullValue));
}

void CheckshotOptionsWidget::set_line_options(impLineOptions& options)
{
    m_line_options = options;
    set_interface_from_options();
    update_preview();
}

void CheckshotOptionsWidget::set_interface_from_options()
{
    std::vector<std::pair<QObject*, bool>> blocked;
    for (QWidget* control : findChildren<QWidget*>())
        blocked.emplace_back(control, control->blockSignals(true));

    m_sep_multiple_checkbox->setChecked(m_line_options.multiple_delimiters);
    m_start_spinbox->setValue(m_line_options.lines_to_skip + 1);
    DelimitedTextForms::showDelimiters(
        {m_sep_tab_button, m_sep_comma_button, m_sep_space_button, m_sep_semicolon_button},
        m_line_options.delimiters);
    m_null_switch->setChecked(m_options.useNullValue);
    m_null_edit->setText(QString::fromStdString(m_options.nullValue));

    for (const auto& [control, wasBlocked] : blocked)
        control->blockSignals(wasBlocked);
}

void CheckshotOptionsWidget::urls(const QStringList& files)
{
    m_file_urls = files;
}

void CheckshotOptionsWidget::set_title(const QString& text)
{
    m_title = text;
}

void CheckshotOptionsWidget::setSupportAttributeAddAsType(bool on)
{
    m_support_add_as_type = on;
}

void CheckshotOptionsWidget::update_preview()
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

void CheckshotOptionsWidget::update_type_preview()
{
    if (!m_support_add_as_type)
        return;
    DelimitedTextForms::showTypeRow(m_preview_table, m_line_options,
        {tr("Vertex"), tr("Object"),
            tr("Controls if the attribute should be added to each vertex or each object")});
}

void CheckshotOptionsWidget::import_status_changed()
{
}

void CheckshotOptionsWidget::slot_start_button_pressed()
{
    if (m_file_urls.isEmpty())
        return;
    m_start_dialog->set_filename(m_file_urls.first());
    m_start_dialog->exec();
}

void CheckshotOptionsWidget::slot_start_spinbox_changed(int line)
{
    m_line_options.lines_to_skip = line - 1;
    update_preview();
}

void CheckshotOptionsWidget::slot_start_dialog_finished(int result)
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

void CheckshotOptionsWidget::slot_sep_changed(bool)
{
    m_line_options.delimiters = DelimitedTextForms::delimitersOf(
        {m_sep_tab_button, m_sep_comma_button, m_sep_space_button, m_sep_semicolon_button});
    m_line_options.multiple_delimiters = m_sep_multiple_checkbox->isChecked();
    update_preview();
}

void CheckshotOptionsWidget::slot_space_sep_changed(bool on)
{
    if (on) {
        const QSignalBlocker blocker(m_sep_multiple_checkbox);
        m_sep_multiple_checkbox->setChecked(true);
    }
    slot_sep_changed(on);
}

void CheckshotOptionsWidget::slot_units_changed()
{
    m_options.zUnits = m_time_units_combo->currentIndex() == secondsItem ? 6 : 7;
    m_options.zDirection = m_velocity_type_combo->currentIndex() == twoWayItem ? 128 : 64;
    m_options.xyUnits = m_z_units_combo->currentIndex() == feetItem ? 2 : 1;
    m_options.useConstantZ = m_velocity_units_combo->currentIndex() == feetPerSecondItem;
    m_options.usingLatLong = false;
}

void CheckshotOptionsWidget::generate_header_menu(QPoint)
{
}

void CheckshotOptionsWidget::slot_null_changed()
{
    if (m_null_switch->isChecked()) {
        m_options.useNullValue = true;
        m_options.nullValue = m_null_edit->text().toStdString();
    } else {
        m_options.useNullValue = false;
        m_options.nullValue = DelimitedTextForms::nullValueOff;
    }
}

bool CheckshotOptionsWidget::blankLabel(const QString& text)
{
    return DelimitedTextForms::blankLabel(text);
}
