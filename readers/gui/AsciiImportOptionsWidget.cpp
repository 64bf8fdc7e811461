#include "readers/gui/AsciiImportOptionsWidget.h"

#include "readers/gui/AsciiImportStartImportAtDialog.h"
#include "readers/text/impXyzReader.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTextStream>

#include <algorithm>
#include <utility>

namespace {

// The most columns a preview shows.
constexpr int maximumColumns = 256;
const char* const latLong = "Lat Long";
constexpr int elevationCode = 64;
constexpr int depthCode = 128;
constexpr int seconds = 6;
constexpr int milliseconds = 7;

struct UnitItem
{
    const char* text;
    int code;
};

// The items of the unit lists and their unit codes.
const std::vector<UnitItem>& xyUnits()
{
    static const std::vector<UnitItem> items {
        {"Metres", 1}, {"Kms", 5}, {"Inches", 0}, {"Feet", 2}, {"Miles", 3}, {latLong, 1}};
    return items;
}

const std::vector<UnitItem>& zUnits()
{
    static const std::vector<UnitItem> items {{"Metres", 1}, {"Kms", 5}, {"Inches", 0}, {"Feet", 2},
        {"Miles", 3}, {"MilliSeconds", 7}, {"Seconds", 6}};
    return items;
}

int codeOf(const QComboBox* combo, const std::vector<UnitItem>& items)
{
    const int index = combo->currentIndex();
    return index >= 0 && index < int(items.size()) ? items[std::size_t(index)].code : 1;
}

// Selects the item of the code (never "Lat Long"); false when the list has none.
bool selectCode(QComboBox* combo, const std::vector<UnitItem>& items, int code)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].code == code && QLatin1String(items[i].text) != QLatin1String(latLong)) {
            combo->setCurrentIndex(int(i));
            return true;
        }
    }
    combo->setCurrentIndex(0);
    return false;
}

void selectText(QComboBox* combo, const char* text)
{
    const int index = combo->findText(QString::fromLatin1(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QTableWidgetItem* previewItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

AsciiImportOptionsWidget::AsciiImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    init();
    preview_line_limit = 500;
    preview_min_columns = 32;
    support_add_as_type = false;
}

AsciiImportOptionsWidget::~AsciiImportOptionsWidget() = default;

void AsciiImportOptionsWidget::init()
{
    start_dialog = new AsciiImportStartImportAtDialog(this);
    connect(start_dialog, &QDialog::finished, this, &AsciiImportOptionsWidget::slot_start_dialog_finished);
    connect(
        m_start_button, &QPushButton::pressed, this, &AsciiImportOptionsWidget::slot_start_button_pressed);
    connect(m_start_spinbox, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &AsciiImportOptionsWidget::slot_start_spinbox_changed);
    for (QCheckBox* box :
        {m_sep_tab_button, m_sep_comma_button, m_sep_semicolon_button, m_sep_multiple_checkbox})
        connect(box, &QCheckBox::toggled, this, &AsciiImportOptionsWidget::slot_sep_changed);
    connect(m_sep_space_button, &QCheckBox::toggled, this, &AsciiImportOptionsWidget::slot_space_sep_changed);
    connect(m_xy_units_combo, QOverload<int>::of(&QComboBox::activated), this,
        &AsciiImportOptionsWidget::slot_units_changed);
    connect(m_z_type_combo, QOverload<int>::of(&QComboBox::activated), this,
        &AsciiImportOptionsWidget::slot_units_changed);
    connect(m_z_units_constant_spinbox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &AsciiImportOptionsWidget::slot_units_changed);
    connect(m_z_units_constant_checkbox, &QCheckBox::toggled, this,
        &AsciiImportOptionsWidget::slot_units_changed);
    connect(
        m_z_units_constant_checkbox, &QCheckBox::toggled, m_z_units_constant_spinbox, &QWidget::setEnabled);
    connect(m_z_units_combo, QOverload<int>::of(&QComboBox::activated), this,
        &AsciiImportOptionsWidget::slot_zUnits_changed);
    connect(m_object_type_combo_box, &QComboBox::currentTextChanged, this,
        &AsciiImportOptionsWidget::slot_object_type_changed);
    connect(m_split_attribute_combo_box, &QComboBox::currentTextChanged, this,
        &AsciiImportOptionsWidget::slot_attribute_changed);
    connect(m_split_attribute_check_box, &QCheckBox::toggled, this,
        &AsciiImportOptionsWidget::slot_attribute_checkbox_changed);
    connect(m_survey_checkbox, &QCheckBox::toggled, this,
        &AsciiImportOptionsWidget::slot_survey_checkbox_changed);
    connect(m_null_switch, &QCheckBox::toggled, this, &AsciiImportOptionsWidget::slot_null_changed);
    connect(m_null_edit, &QLineEdit::editingFinished, this, &AsciiImportOptionsWidget::slot_null_changed);
    connect(m_sampling_switch, &QCheckBox::toggled, this, &AsciiImportOptionsWidget::slot_sampling_changed);
    connect(m_sampling_slider, &rkBase::QIntSpinBoxWithSlider::valueChanged, this,
        &AsciiImportOptionsWidget::slot_sampling_changed);

    m_preview_table->setDropIndicatorShown(false);
    m_preview_table->verticalHeader()->hide();
    m_preview_table->horizontalHeader()->setStretchLastSection(true);
    m_preview_table->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_preview_table->horizontalHeader(), &QWidget::customContextMenuRequested, this,
        &AsciiImportOptionsWidget::generate_header_menu);

    m_sampling_slider->setEnabled(m_sampling_switch->isChecked());
    m_sampling_slider->setTickPosition(QSlider::TicksAbove);
    m_sampling_slider->setSingleStep(5);
    m_sampling_slider->setMin(0);
    m_sampling_slider->setMax(100);
    m_sampling_slider->setValue(100);
    m_survey_list->hide();
    m_survey_checkbox->hide();

    set_interface_from_options();
    base_title = tr("Generic ASCII Import Options");
    setWindowTitle(base_title);
    m_z_units_constant_checkbox->setEnabled(true);
}

void AsciiImportOptionsWidget::set_options(impOptions& options)
{
    std::vector<QSignalBlocker> blockers;
    for (QObject* object : std::initializer_list<QObject*> {m_xy_units_combo, m_z_units_combo, m_null_switch,
             m_null_edit, m_sampling_switch, m_sampling_slider, m_object_type_combo_box})
        blockers.emplace_back(object);

    if (options.usingLatLong) {
        options.xyUnits = 1;
        selectText(m_xy_units_combo, latLong);
    } else if (!selectCode(m_xy_units_combo, xyUnits(), options.xyUnits)) {
        options.xyUnits = 1;
    }
    if (!selectCode(m_z_units_combo, zUnits(), options.zUnits))
        options.zUnits = 1;
    if (options.zDirection == depthCode) {
        m_z_type_combo->setCurrentIndex(1);
    } else {
        options.zDirection = elevationCode;
        m_z_type_combo->setCurrentIndex(0);
    }

    m_z_units_constant_checkbox->setChecked(options.useConstantZ);
    m_z_units_constant_spinbox->setValue(options.constantZ);

    switch (options.mode) {
    case 1:
        if (options.createFaultData)
            selectText(m_object_type_combo_box, "Fault Data");
        else if (options.createLineationData)
            selectText(m_object_type_combo_box, "Lineation Data");
        else if (options.createGeorefData)
            selectText(m_object_type_combo_box, "Points");
        else if (options.createFoldData)
            selectText(m_object_type_combo_box, "Fold Data");
        break;
    case 2:
        if (options.createClosedLines)
            selectText(m_object_type_combo_box, "Closed Lines");
        else if (options.createPositionLines)
            selectText(m_object_type_combo_box, "Section Traces");
        else
            selectText(m_object_type_combo_box, "Lines");
        break;
    case 3:
        selectText(m_object_type_combo_box, "Meshes");
        break;
    case 5:
        selectText(m_object_type_combo_box, "Dip Data / Markers");
        break;
    default:
        selectText(m_object_type_combo_box, "Points");
        options.mode = 1;
        break;
    }

    import_options = options;
    showSplitChoice();

    m_sampling_switch->setChecked(import_options.sampling);
    m_sampling_slider->setEnabled(m_sampling_switch->isChecked());
    m_sampling_slider->setValue(int(import_options.sampleRatio * 100.0));
    m_null_switch->setChecked(import_options.useNullValue);
    m_null_edit->setText(QString::fromStdString(import_options.nullValue));
}

impOptions& AsciiImportOptionsWidget::get_options()
{
    import_options.useSurvey = false;
    const int chosen = m_survey_list->currentIndex();
    if (m_survey_checkbox->isChecked() && chosen > 0 && chosen <= int(surveys.size())) {
        import_options.useSurvey = true;
        import_options.survey = surveys[std::size_t(chosen - 1)];
    }
    return import_options;
}

void AsciiImportOptionsWidget::set_line_options(impLineOptions& options)
{
    line_options = options;
    set_interface_from_options();
    update_preview();
}

void AsciiImportOptionsWidget::set_interface_from_options()
{
    const QList<QWidget*> children = findChildren<QWidget*>();
    std::vector<std::pair<QWidget*, bool>> blocked;
    for (QWidget* child : children)
        blocked.emplace_back(child, child->blockSignals(true));

    m_sep_multiple_checkbox->setChecked(line_options.multiple_delimiters);
    for (QCheckBox* box : {m_sep_space_button, m_sep_tab_button, m_sep_comma_button, m_sep_semicolon_button})
        box->setChecked(false);
    for (const char c : line_options.delimiters) {
        if (c == ' ')
            m_sep_space_button->setChecked(true);
        else if (c == '\t')
            m_sep_tab_button->setChecked(true);
        else if (c == ',')
            m_sep_comma_button->setChecked(true);
        else if (c == ';')
            m_sep_semicolon_button->setChecked(true);
    }

    slot_attribute_checkbox_changed(false);

    m_sampling_switch->setChecked(import_options.sampling);
    m_sampling_slider->setEnabled(m_sampling_switch->isChecked());
    m_sampling_slider->setValue(int(import_options.sampleRatio * 100.0));
    m_null_switch->setChecked(import_options.useNullValue);
    m_null_edit->setText(QString::fromStdString(import_options.nullValue));

    // A start line is never carried over from a shown record.
    m_start_spinbox->setValue(1);
    line_options.lines_to_skip = 0;

    for (const auto& entry : blocked)
        entry.first->blockSignals(entry.second);
}

void AsciiImportOptionsWidget::setSurveys(const std::vector<rkSurveyCoordinates>& newSurveys)
{
    surveys = newSurveys;
    m_survey_list->clear();
    const bool any = !surveys.empty();
    if (any) {
        m_survey_list->addItem(QString());
        for (const rkSurveyCoordinates& survey : surveys)
            m_survey_list->addItem(QString::fromStdString(survey.name()));
    }
    m_survey_list->setEnabled(any);
    m_survey_checkbox->setEnabled(any);
}

bool AsciiImportOptionsWidget::needs_projection() const
{
    return m_xy_units_combo->currentText() == QLatin1String(latLong);
}

bool AsciiImportOptionsWidget::isComplete()
{
    get_options();
    if (import_options.useSurvey) {
        const auto numbers
            = std::count_if(line_options.line_attributes.begin(), line_options.line_attributes.end(),
                [](const impAttribute& a) { return a.name == "Line Number" || a.name == "Trace Number"; });
        if (numbers < 2)
            return false;
    }
    return complete;
}

void AsciiImportOptionsWidget::urls(const QStringList& files)
{
    file_urls = files;
}

void AsciiImportOptionsWidget::set_title(const QString& text)
{
    base_title = text;
}

void AsciiImportOptionsWidget::setSupportAttributeAddAsType(bool on)
{
    support_add_as_type = on;
}

void AsciiImportOptionsWidget::update_preview()
{
    QString title = base_title;
    m_preview_table->setRowCount(0);

    std::vector<std::vector<std::string>> rows;
    int columns = preview_min_columns;
    for (const QString& path : file_urls) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        impXyzReader reader;
        reader.setOptions(import_options);
        reader.setOptions(line_options);
        QTextStream stream(&file);
        impLineOptions lineOptions = reader.lineOptions();
        columns = reader.previewDelimited(stream, reader.options(), lineOptions, rows, preview_line_limit);
        file.close();
        if (columns > 0) {
            title += QLatin1Char(' ') + QFileInfo(path).fileName();
            break;
        }
    }

    const int shown = std::min(std::max(columns, preview_min_columns), maximumColumns);
    m_preview_table->setColumnCount(shown);
    m_preview_table->setRowCount(int(rows.size()) + 2);
    for (int c = 0; c < shown; ++c)
        m_preview_table->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    setWindowTitle(title);
    complete = true;

    for (const impAttribute& attribute : line_options.line_attributes) {
        if (attribute.type == "int" || attribute.type == "string")
            split_attributes.emplace(attribute.name, attribute.type);
        const int column = attribute.order - 1;
        if (column >= 0 && column < shown) {
            QTableWidgetItem* header = m_preview_table->horizontalHeaderItem(column);
            header->setText(QString::fromStdString(attribute.name));
            header->setToolTip(QString::fromStdString(attribute.type));
        }
    }

    update_type_preview();

    const int offset = support_add_as_type ? 2 : 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        const int cells = std::min(int(row.size()), shown);
        for (int c = 0; c < cells; ++c)
            m_preview_table->setItem(
                int(r) + offset, c, previewItem(QString::fromStdString(row[std::size_t(c)])));
    }

    m_preview_table->resizeRowsToContents();
    import_status_changed();
    update_attributes();
}

void AsciiImportOptionsWidget::update_type_preview()
{
    if (!support_add_as_type)
        return;
    const int columns = m_preview_table->columnCount();
    for (std::size_t i = 0; i < line_options.line_attributes.size() && int(i) < columns; ++i) {
        const impAttribute::AddAsType kind = line_options.line_attributes[i].addAs;
        const QString text = kind == impAttribute::AddAsVertex ? tr("Vertex")
            : kind == impAttribute::AddAsObject                ? tr("Object")
                                                               : QString();
        auto* item = previewItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(tr("Controls if the attribute should be added to each vertex or each object"));
        m_preview_table->setItem(0, int(i), item);
    }
}

void AsciiImportOptionsWidget::update_attribute(std::string name, std::string type)
{
    const bool splits = type == "int" || type == "string"
        || (type == "double" && name != "X" && name != "Y" && name != "Z");
    if (splits)
        split_attributes.emplace(name, type);
    else
        split_attributes.erase(name);
    update_attributes();
}

void AsciiImportOptionsWidget::update_attributes()
{
    {
        const QSignalBlocker listBlocker(m_split_attribute_combo_box);
        const QSignalBlocker checkBlocker(m_split_attribute_check_box);
        m_split_attribute_combo_box->clear();
        for (const auto& entry : split_attributes) {
            const QString name = QString::fromStdString(entry.first);
            for (int c = 0; c < m_preview_table->columnCount(); ++c) {
                const QTableWidgetItem* header = m_preview_table->horizontalHeaderItem(c);
                if (header && header->text() == name)
                    m_split_attribute_combo_box->addItem(name);
            }
        }
    }
    showSplitChoice();
}

void AsciiImportOptionsWidget::showSplitChoice()
{
    const bool offered = import_options.mode == 1 || import_options.mode == 5;
    m_split_attribute_check_box->setVisible(offered);
    m_split_attribute_combo_box->setVisible(offered);
}

void AsciiImportOptionsWidget::slot_start_button_pressed()
{
    if (file_urls.isEmpty())
        return;
    start_dialog->set_filename(file_urls.first());
    start_dialog->exec();
}

void AsciiImportOptionsWidget::slot_start_spinbox_changed(int line)
{
    line_options.lines_to_skip = line - 1;
    update_preview();
}

void AsciiImportOptionsWidget::slot_start_dialog_finished(int result)
{
    if (result != QDialog::Accepted)
        return;
    const int line = int(start_dialog->get_start_at_line());
    {
        const QSignalBlocker blocker(m_start_spinbox);
        m_start_spinbox->setValue(line);
    }
    line_options.lines_to_skip = line - 1;
    update_preview();
}

void AsciiImportOptionsWidget::slot_sep_changed(bool)
{
    std::string delimiters;
    if (m_sep_tab_button->isChecked())
        delimiters += '\t';
    if (m_sep_comma_button->isChecked())
        delimiters += ',';
    if (m_sep_space_button->isChecked())
        delimiters += ' ';
    if (m_sep_semicolon_button->isChecked())
        delimiters += ';';
    line_options.delimiters = delimiters;
    line_options.multiple_delimiters = m_sep_multiple_checkbox->isChecked();
    update_preview();
}

void AsciiImportOptionsWidget::slot_space_sep_changed(bool checked)
{
    if (checked) {
        // Columns lined up with blanks are the common case.
        const QSignalBlocker blocker(m_sep_multiple_checkbox);
        m_sep_multiple_checkbox->setChecked(true);
    }
    slot_sep_changed(checked);
}

void AsciiImportOptionsWidget::slot_units_changed()
{
    import_options.xyUnits = codeOf(m_xy_units_combo, xyUnits());
    // Latitude and longitude reach the reader as their own switch.
    import_options.usingLatLong = needs_projection();
    import_options.zUnits = codeOf(m_z_units_combo, zUnits());
    import_options.zDirection
        = m_z_type_combo->currentText() == QLatin1String("Depth") ? depthCode : elevationCode;
    import_options.useConstantZ = m_z_units_constant_checkbox->isChecked();
    import_options.constantZ = m_z_units_constant_spinbox->value();
}

void AsciiImportOptionsWidget::slot_zUnits_changed()
{
    const int before = import_options.zUnits;
    const int chosen = codeOf(m_z_units_combo, zUnits());
    import_options.zUnits = chosen;
    const bool wasTime = before == seconds || before == milliseconds;
    if ((chosen == seconds || chosen == milliseconds) && !wasTime) {
        // Times are measured downwards.
        import_options.zDirection = depthCode;
        const QSignalBlocker blocker(m_z_type_combo);
        m_z_type_combo->setCurrentIndex(1);
    }
}

void AsciiImportOptionsWidget::slot_object_type_changed(const QString& text)
{
    m_sampling_switch->setEnabled(true);
    m_sampling_slider->setEnabled(m_sampling_switch->isChecked());
    import_options.createClosedLines = false;
    import_options.createPositionLines = false;
    import_options.createFaultData = false;
    import_options.createFoldData = false;
    import_options.createLineationData = false;
    import_options.createGeorefData = false;

    if (text == QLatin1String("Lines")) {
        import_options.mode = 2;
    } else if (text == QLatin1String("Closed Lines")) {
        import_options.mode = 2;
        import_options.createClosedLines = true;
    } else if (text == QLatin1String("Section Traces")) {
        import_options.mode = 2;
        import_options.createPositionLines = true;
    } else if (text == QLatin1String("Meshes")) {
        import_options.mode = 3;
    } else if (text == QLatin1String("Dip Data / Markers")) {
        import_options.mode = 5;
    } else if (text == QLatin1String("Points")) {
        import_options.mode = 1;
        import_options.createGeorefData = true;
    } else if (text == QLatin1String("Fault Data") || text == QLatin1String("Fold Data")
        || text == QLatin1String("Lineation Data")) {
        import_options.mode = 1;
        import_options.createFaultData = text == QLatin1String("Fault Data");
        import_options.createFoldData = text == QLatin1String("Fold Data");
        import_options.createLineationData = text == QLatin1String("Lineation Data");
        // Orientation data are never thinned.
        m_sampling_switch->setEnabled(false);
        m_sampling_slider->setEnabled(false);
    } else {
        import_options.mode = 1;
    }
    showSplitChoice();
}

bool AsciiImportOptionsWidget::blankLabel(const QString& text)
{
    return text.isEmpty() || text.at(0) == QLatin1Char(' ');
}

void AsciiImportOptionsWidget::generate_header_menu(QPoint)
{
}

void AsciiImportOptionsWidget::slot_null_changed()
{
    if (m_null_switch->isChecked()) {
        import_options.useNullValue = true;
        import_options.nullValue = m_null_edit->text().toStdString();
    } else {
        import_options.useNullValue = false;
        import_options.nullValue = "1.0E37";
    }
}

void AsciiImportOptionsWidget::slot_sampling_changed()
{
    m_sampling_slider->setEnabled(m_sampling_switch->isChecked());
    if (m_sampling_switch->isChecked()) {
        import_options.sampling = true;
        import_options.sampleRatio = double(m_sampling_slider->getValue()) / 100.0;
    } else {
        import_options.sampling = false;
        import_options.sampleRatio = 1.0;
    }
}

void AsciiImportOptionsWidget::slot_attribute_changed(const QString& text)
{
    import_options.splitAttribute
        = m_split_attribute_check_box->isChecked() ? text.toStdString() : std::string();
}

void AsciiImportOptionsWidget::slot_attribute_checkbox_changed(bool on)
{
    m_split_attribute_combo_box->setEnabled(on);
    import_options.splitAttribute
        = on ? m_split_attribute_combo_box->currentText().toStdString() : std::string();
}

void AsciiImportOptionsWidget::attributeSelected_Slot(QString)
{
}

void AsciiImportOptionsWidget::slot_survey_checkbox_changed(bool on)
{
    m_survey_list->setEnabled(on);
}
