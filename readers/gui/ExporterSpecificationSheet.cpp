#include "readers/gui/ExporterSpecificationSheet.h"

#include "readers/text/FormatFile.h"
#include "readers/gui/ExporterAttributeTableWidget.h"
#include "readers/gui/ExporterSpecificationTableWidget.h"
#include "readers/gui/QExporterWizard.h"
#include "readers/gui/SpinBoxColumnDelegate.h"
#include "readers/gui/SpinBoxDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Item flags of the tables: selectable, draggable and enabled (37),
// selectable and enabled (33), selectable and draggable but greyed (5).
constexpr Qt::ItemFlags movableFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags fixedFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags greyFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
constexpr int kindRole = Qt::UserRole;
constexpr int fullNameRole = Qt::UserRole + 1;

QString text(const char* source)
{
    return QCoreApplication::translate("ExportSpecification", source);
}

QString folderOf(const QString& path)
{
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator()));
    return path.left(slash + 1);
}

} // namespace

ExporterSpecificationSheet::ExporterSpecificationSheet(QExporterWizard* wizard)
    : QExporterWizardSheet(wizard)
{
    setupUi(this);
    m_gridIndices = false;
    // The headers stay untranslated.
    m_fieldTable->setHorizontalHeaderLabels(
        {QStringLiteral("Field"), QStringLiteral("Width"), QStringLiteral("Precision")});
    m_columnTable->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Start Column"),
        QStringLiteral("End Column"), QStringLiteral("Precision")});

    m_attributeTable->setSheet(this);
    m_attributeTable->setSource(m_fieldTable);
    m_attributeTable->viewport()->setAcceptDrops(false);
    m_attributeTable->setDropIndicatorShown(true);

    m_fieldTable->setSheet(this);
    m_fieldTable->setSource(m_attributeTable);
    m_fieldTable->ignoreColumns(QSet<int> {1});
    auto* widthDelegate = new SpinBoxDelegate(this, m_fieldTable);
    widthDelegate->maximum = 20;
    m_fieldTable->setItemDelegateForColumn(1, widthDelegate);
    m_fieldTable->setItemDelegateForColumn(2, new SpinBoxDelegate(this, m_fieldTable));

    m_columnTable->setSheet(this);
    m_columnTable->setSource(m_attributeTable);
    m_columnTable->ignoreColumns(QSet<int> {1, 2});
    auto* rangeDelegate = new SpinBoxColumnDelegate(this, m_columnTable);
    m_columnTable->setItemDelegateForColumn(1, rangeDelegate);
    m_columnTable->setItemDelegateForColumn(2, rangeDelegate);
    m_columnTable->setItemDelegateForColumn(3, new SpinBoxDelegate(this, m_columnTable));

    connect(
        m_fieldTable, &QTableWidget::cellChanged, this, &ExporterSpecificationSheet::columnTableCellChanged);
    connect(
        m_columnTable, &QTableWidget::cellChanged, this, &ExporterSpecificationSheet::columnTableCellChanged);
    connect(m_fieldTable, &QTableWidget::itemSelectionChanged, this,
        &ExporterSpecificationSheet::onFieldSelectionChanged);
    connect(m_columnTable, &QTableWidget::itemSelectionChanged, this,
        &ExporterSpecificationSheet::onColumnSelectionChanged);
    connect(m_fieldRadio, &QRadioButton::toggled, this, &ExporterSpecificationSheet::onFieldToggle);
    connect(m_columnRadio, &QRadioButton::toggled, this, &ExporterSpecificationSheet::onColumnToggle);
    connect(m_attributeTable, &QTableWidget::itemSelectionChanged, this,
        &ExporterSpecificationSheet::onAttributeSelectionChanged);
    connect(m_attributeTable, &QTableWidget::itemDoubleClicked, this,
        &ExporterSpecificationSheet::onAttributeDoubleClicked);
    connect(m_toFieldButton, &QToolButton::clicked, this, &ExporterSpecificationSheet::onToFieldClicked);
    connect(
        m_toAttributeButton, &QToolButton::clicked, this, &ExporterSpecificationSheet::onToAttributeClicked);
    connect(m_nullCheck, &QCheckBox::toggled, this, &ExporterSpecificationSheet::onNullChecked);
    connect(
        m_loadFormatButton, &QToolButton::clicked, this, &ExporterSpecificationSheet::onLoadFormatClicked);
    connect(
        m_saveFormatButton, &QToolButton::clicked, this, &ExporterSpecificationSheet::onSaveFormatClicked);

    m_nullCheck->setChecked(false);
    m_nullEdit->setEnabled(false);
}

ExporterSpecificationSheet::~ExporterSpecificationSheet() = default;

void ExporterSpecificationSheet::activate()
{
    if (wizard)
        wizard->set_next_mode();
    getModelAttributes();
    populateFields();
    populateAttributes(m_currentParent);
}

void ExporterSpecificationSheet::deactivate()
{
    populateMap();
    QExporterWizardSheet::deactivate();
}

void ExporterSpecificationSheet::addAttribute(const impAttribute& attribute)
{
    m_attributes.insert(QString::fromStdString(attribute.name), attribute);
}

void ExporterSpecificationSheet::deleteAttribute(const QString& name)
{
    m_attributes.remove(name);
}

void ExporterSpecificationSheet::deleteAttribute(const impAttribute& attribute)
{
    deleteAttribute(QString::fromStdString(attribute.name));
}

void ExporterSpecificationSheet::clearAttribute()
{
    {
        const QSignalBlocker blocker(m_attributeTable);
        m_attributeTable->setRowCount(0);
    }
    m_attributes.clear();
}

void ExporterSpecificationSheet::addField(const impAttribute& attribute)
{
    m_fields.insert(QString::fromStdString(attribute.name), attribute);
}

void ExporterSpecificationSheet::deleteField(const QString& name)
{
    m_fields.remove(name);
}

void ExporterSpecificationSheet::deleteField(const impAttribute& attribute)
{
    deleteField(QString::fromStdString(attribute.name));
}

void ExporterSpecificationSheet::clearFields()
{
    {
        const QSignalBlocker fieldBlocker(m_fieldTable);
        const QSignalBlocker columnBlocker(m_columnTable);
        m_fieldTable->setRowCount(0);
        m_columnTable->setRowCount(0);
    }
    m_rows.clear();
    m_fields.clear();
}

void ExporterSpecificationSheet::clear()
{
    clearFields();
    clearAttribute();
}

bool ExporterSpecificationSheet::hasAttribute(const QString& name) const
{
    return m_fields.contains(name);
}

bool ExporterSpecificationSheet::hasAttribute(const impAttribute& attribute) const
{
    return hasAttribute(QString::fromStdString(attribute.name));
}

int ExporterSpecificationSheet::size() const
{
    return m_rows.size();
}

impAttribute ExporterSpecificationSheet::field(int row) const
{
    const auto entry = m_rows.constFind(row);
    if (entry == m_rows.constEnd() || !m_fields.contains(entry->name()))
        return impAttribute();
    impAttribute result = m_fields.value(entry->name());
    result.order = row;
    result.width = entry->width();
    result.start = entry->start();
    result.end = entry->end();
    result.precision = entry->precision();
    return result;
}

ExporterSpecificationSheet::Mode ExporterSpecificationSheet::mode() const
{
    return m_fieldRadio->isChecked() ? FieldBased : ColumnBased;
}

void ExporterSpecificationSheet::setMode(Mode newMode)
{
    if (newMode != FieldBased)
        m_columnRadio->setChecked(true);
    else
        m_fieldRadio->setChecked(true);
}

ExporterSpecificationSheet::Separator ExporterSpecificationSheet::separator() const
{
    const int index = m_separatorCombo->currentIndex();
    return index >= 1 && index <= 3 ? Separator(index) : TabSeparator;
}

void ExporterSpecificationSheet::setSeparator(Separator value)
{
    const int index = int(value);
    m_separatorCombo->setCurrentIndex(index >= 1 && index <= 3 ? index : 0);
}

bool ExporterSpecificationSheet::isNull() const
{
    return m_nullCheck->isChecked();
}

QString ExporterSpecificationSheet::null() const
{
    return m_nullCheck->isChecked() ? m_nullEdit->text() : QString();
}

void ExporterSpecificationSheet::getNonAttribute(const QString& name, impAttribute& attribute) const
{
    struct Coordinate
    {
        const char* name;
        const char* type;
        int typeId;
        int order;
        int start;
        int end;
        int precision;
    };
    static const Coordinate coordinates[]
        = {{"X", "double", -1, 0, 1, 10, 4}, {"Y", "double", -2, 1, 11, 20, 4},
            {"Z", "double", -3, 2, 21, 30, 4}, {"i", "int", -4, 3, 1, 10, 0}, {"j", "int", -5, 4, 11, 20, 0}};
    for (const Coordinate& c : coordinates) {
        if (name != QLatin1String(c.name))
            continue;
        attribute.value = c.name;
        attribute.name = c.name;
        attribute.type = c.type;
        attribute.typeId = c.typeId;
        attribute.order = c.order;
        attribute.start = c.start;
        attribute.end = c.end;
        attribute.width = 9;
        attribute.precision = c.precision;
        return;
    }
}

bool ExporterSpecificationSheet::isCompoundAttribute(const QString& name)
{
    return name.contains(QLatin1Char(':'));
}

QString ExporterSpecificationSheet::getParentName(const QString& name)
{
    const int colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.left(colon);
}

QString ExporterSpecificationSheet::getChildName(const QString& name)
{
    const int colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

void ExporterSpecificationSheet::populateAttributes()
{
    populateAttributes(m_currentParent);
}

void ExporterSpecificationSheet::populateAttributes(const QString& parent)
{
    const QSignalBlocker blocker(m_attributeTable);
    QSet<QString> used;
    for (const SpecificationAttribute& row : qAsConst(m_rows))
        used.insert(row.name());
    m_attributeTable->setRowCount(0);

    if (parent.isEmpty()) {
        if (m_gridIndices) {
            populateNonAttribute(QStringLiteral("i"), used);
            populateNonAttribute(QStringLiteral("j"), used);
        }
        for (const char* name : {"X", "Y", "Z"})
            populateNonAttribute(QString::fromLatin1(name), used);
        QSet<QString> parents;
        for (auto it = m_attributes.constBegin(); it != m_attributes.constEnd(); ++it) {
            const QString& name = it.key();
            if (used.contains(name))
                continue;
            if (isCompoundAttribute(name)) {
                const QString folder = getParentName(name);
                if (parents.contains(folder))
                    continue;
                parents.insert(folder);
                addRowToAttribute(m_attributeTable->rowCount(), folder, CompoundParent);
            } else {
                addRowToAttribute(m_attributeTable->rowCount(), name, PlainAttribute);
            }
        }
    } else {
        addRowToAttribute(0, parent, BackToTop);
        for (auto it = m_attributes.constBegin(); it != m_attributes.constEnd(); ++it) {
            const QString& name = it.key();
            if (!used.contains(name) && isCompoundAttribute(name) && getParentName(name) == parent)
                addRowToAttribute(m_attributeTable->rowCount(), name, CompoundChild);
        }
    }
    m_currentParent = parent;
}

void ExporterSpecificationSheet::populateNonAttribute(const QString& name, QSet<QString>& used)
{
    if (used.contains(name) || !m_attributes.contains(name))
        return;
    addRowToAttribute(m_attributeTable->rowCount(), name, NonAttribute);
    used.insert(name);
}

void ExporterSpecificationSheet::addRowToAttribute(int row, const QString& name, AttributeType kind)
{
    QString shown = name;
    if (kind == CompoundParent)
        shown = getParentName(name) + QStringLiteral("...");
    else if (kind == CompoundChild)
        shown = getChildName(name);
    else if (kind == BackToTop)
        shown = QStringLiteral("..");
    auto* item = new QTableWidgetItem(shown);
    item->setData(kindRole, int(kind));
    item->setData(fullNameRole, name);
    item->setFlags(kind == CompoundParent || kind == BackToTop ? fixedFlags : movableFlags);
    m_attributeTable->insertRow(row);
    m_attributeTable->setItem(row, 0, item);
}

void ExporterSpecificationSheet::populateFields()
{
    const QSignalBlocker fieldBlocker(m_fieldTable);
    const QSignalBlocker columnBlocker(m_columnTable);
    m_fieldTable->setRowCount(0);
    m_columnTable->setRowCount(0);
    m_rows.clear();

    // Of equal orders the one entered later (later in name order) goes first.
    std::multimap<int, SpecificationAttribute> byOrder;
    for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it) {
        if (!m_attributes.contains(it.key()))
            continue;
        const int order = it->order;
        byOrder.emplace_hint(byOrder.lower_bound(order), order, SpecificationAttribute(*it));
    }
    QList<SpecificationAttribute> ordered;
    for (const auto& entry : byOrder) {
        if (entry.first >= 0)
            ordered.append(entry.second);
    }
    for (const auto& entry : byOrder) {
        if (entry.first < 0)
            ordered.append(entry.second);
    }

    int next = 0;
    for (SpecificationAttribute attribute : ordered) {
        if (attribute.start() == 0 && attribute.end() == 0) {
            attribute.setStart(next);
            attribute.setEnd(next + attribute.width());
        } else if (attribute.start() < next) {
            int span = attribute.end() - attribute.start();
            if (span <= 0)
                span = attribute.width();
            attribute.setStart(next);
            attribute.setEnd(next + span);
        }
        const int row = m_fieldTable->rowCount();
        m_fieldTable->insertRow(row);
        m_columnTable->insertRow(row);
        addRowToField(row, attribute);
        addRowToColumn(row, attribute);
        m_rows.insert(row, attribute);
        next = attribute.end() + 1;
    }
}

void ExporterSpecificationSheet::addRowToField(int row, const SpecificationAttribute& attribute)
{
    auto* name = new QTableWidgetItem(attribute.name());
    name->setFlags(movableFlags);
    m_fieldTable->setItem(row, 0, name);
    changeTableCell(m_fieldTable, row, 1, attribute.width());
    changeTableCell(m_fieldTable, row, 2, attribute.precision());
}

void ExporterSpecificationSheet::addRowToColumn(int row, const SpecificationAttribute& attribute)
{
    auto* name = new QTableWidgetItem(attribute.name());
    name->setFlags(greyFlags);
    m_columnTable->setItem(row, 0, name);
    changeTableCell(m_columnTable, row, 1, attribute.start());
    changeTableCell(m_columnTable, row, 2, attribute.end());
    changeTableCell(m_columnTable, row, 3, attribute.precision());
}

void ExporterSpecificationSheet::changeTableCell(
    QTableWidget* table, int row, int column, const QString& value)
{
    const QSignalBlocker blocker(table);
    if (QTableWidgetItem* item = table->item(row, column)) {
        item->setText(value);
        return;
    }
    auto* item = new QTableWidgetItem(value);
    if (column > 0)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

void ExporterSpecificationSheet::changeTableCell(QTableWidget* table, int row, int column, int value)
{
    changeTableCell(table, row, column, QString::number(value));
}

QString ExporterSpecificationSheet::cellText(QTableWidget* table, int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

int ExporterSpecificationSheet::cellNumber(QTableWidget* table, int row, int column) const
{
    return cellText(table, row, column).toInt();
}

void ExporterSpecificationSheet::addAttributeToSpec(int row, const impAttribute& attribute)
{
    const QSignalBlocker fieldBlocker(m_fieldTable);
    const QSignalBlocker columnBlocker(m_columnTable);
    row = std::clamp(row, 0, m_fieldTable->rowCount());
    const QString name = QString::fromStdString(attribute.name);
    for (const SpecificationAttribute& existing : qAsConst(m_rows)) {
        if (existing.name() == name)
            return;
    }

    SpecificationAttribute entry(attribute);
    const int start = row == 0 ? 0 : cellNumber(m_columnTable, row - 1, 2) + 1;
    entry.setStart(start);
    entry.setEnd(start + entry.width());
    m_fieldTable->insertRow(row);
    m_columnTable->insertRow(row);
    addRowToField(row, entry);
    addRowToColumn(row, entry);
    // Kept beside the entry that had this row before, which moved down.
    QList<SpecificationAttribute> previous = m_rows.values();
    previous.append(entry);

    // Later rows that would overlap move right, keeping their spans.
    int next = entry.end() + 1;
    for (int later = row + 1; later < m_columnTable->rowCount(); ++later) {
        const int oldStart = cellNumber(m_columnTable, later, 1);
        const int oldEnd = cellNumber(m_columnTable, later, 2);
        if (oldStart >= next)
            break;
        changeTableCell(m_columnTable, later, 1, next);
        changeTableCell(m_columnTable, later, 2, next + (oldEnd - oldStart));
        next = next + (oldEnd - oldStart) + 1;
    }
    remapAttributesMap(previous);
}

void ExporterSpecificationSheet::deleteAttributeFromSpec(const impAttribute& attribute)
{
    const QSignalBlocker fieldBlocker(m_fieldTable);
    const QSignalBlocker columnBlocker(m_columnTable);
    const QString name = QString::fromStdString(attribute.name);
    for (int row = 0; row < m_fieldTable->rowCount(); ++row) {
        if (cellText(m_fieldTable, row, 0) != name)
            continue;
        m_fieldTable->removeRow(row);
        m_columnTable->removeRow(row);
        m_rows.remove(row);
        break;
    }
    remapAttributesMap();
}

void ExporterSpecificationSheet::remapAttributesMap()
{
    remapAttributesMap(m_rows.values());
}

void ExporterSpecificationSheet::remapAttributesMap(const QList<SpecificationAttribute>& previous)
{
    const QSignalBlocker fieldBlocker(m_fieldTable);
    const QSignalBlocker columnBlocker(m_columnTable);
    m_rows.clear();
    int row = 0;
    while (row < m_fieldTable->rowCount()) {
        const QString name = cellText(m_fieldTable, row, 0);
        const bool known = std::any_of(previous.begin(), previous.end(),
            [&name](const SpecificationAttribute& entry) { return entry.name() == name; });
        if (!known) {
            m_fieldTable->removeRow(row);
            m_columnTable->removeRow(row);
            continue;
        }
        m_rows.insert(row,
            SpecificationAttribute(name, cellNumber(m_columnTable, row, 1), cellNumber(m_columnTable, row, 2),
                cellNumber(m_fieldTable, row, 1), cellNumber(m_columnTable, row, 3)));
        ++row;
    }
}

void ExporterSpecificationSheet::populateMap()
{
    QSet<QString> named;
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it) {
        const QString& name = it->name();
        named.insert(name);
        if (!m_fields.contains(name))
            m_fields.insert(name, m_attributes.value(name, impAttribute()));
        impAttribute& target = m_fields[name];
        target.order = it.key();
        target.width = it->width();
        target.start = it->start();
        target.end = it->end();
        target.precision = it->precision();
    }
    for (auto it = m_fields.begin(); it != m_fields.end();) {
        if (named.contains(it.key()))
            ++it;
        else
            it = m_fields.erase(it);
    }
}

void ExporterSpecificationSheet::columnTableCellChanged(int row, int column)
{
    auto* table = qobject_cast<QTableWidget*>(sender());
    const auto entry = m_rows.find(row);
    // A cell without item is being moved by a drop; its new item follows.
    if (!table || entry == m_rows.end() || !table->item(row, column))
        return;
    if (column == 0) {
        const QString name = cellText(table, row, 0);
        entry->setName(name);
        changeTableCell(m_fieldTable, row, 0, name);
        changeTableCell(m_columnTable, row, 0, name);
        return;
    }
    const int value = cellNumber(table, row, column);
    if (table == m_fieldTable) {
        if (column == 1) {
            entry->setWidth(value);
        } else if (column == 2) {
            entry->setPrecision(value);
            changeTableCell(m_columnTable, row, 3, value);
        }
    } else if (table == m_columnTable) {
        if (column == 1) {
            entry->setStart(value);
        } else if (column == 2) {
            entry->setEnd(value);
        } else if (column == 3) {
            entry->setPrecision(value);
            changeTableCell(m_fieldTable, row, 2, value);
        }
    }
    changeTableCell(table, row, column, value);
}

void ExporterSpecificationSheet::onFieldToggle(bool checked)
{
    if (!checked)
        return;
    m_stackedWidget->setCurrentIndex(0);
    m_separatorCombo->setEnabled(true);
    m_attributeTable->setSource(m_fieldTable);
}

void ExporterSpecificationSheet::onColumnToggle(bool checked)
{
    if (!checked)
        return;
    m_stackedWidget->setCurrentIndex(1);
    m_separatorCombo->setEnabled(false);
    m_attributeTable->setSource(m_columnTable);
}

void ExporterSpecificationSheet::onToFieldClicked()
{
    QList<int> handled;
    {
        const QSignalBlocker blocker(m_attributeTable);
        int next = m_fieldTable->rowCount();
        for (QTableWidgetItem* item : m_attributeTable->selectedItems()) {
            const int kind = item->data(kindRole).toInt();
            if (kind == CompoundParent || kind == BackToTop || handled.contains(item->row()))
                continue;
            const QString name = item->data(fullNameRole).toString();
            if (!m_attributes.contains(name))
                continue;
            addAttributeToSpec(next++, m_attributes.value(name));
            handled.append(item->row());
        }
        std::sort(handled.begin(), handled.end(), std::greater<int>());
        for (int row : qAsConst(handled))
            m_attributeTable->removeRow(row);
    }
    onTableSelectionChanged(m_stackedWidget->currentIndex() == 1 ? m_columnTable : m_fieldTable);
    onAttributeSelectionChanged();
}

void ExporterSpecificationSheet::onToAttributeClicked()
{
    QTableWidget* table = m_stackedWidget->currentIndex() == 1 ? static_cast<QTableWidget*>(m_columnTable)
                                                               : static_cast<QTableWidget*>(m_fieldTable);
    QList<int> rows;
    for (const QTableWidgetItem* item : table->selectedItems()) {
        if (!rows.contains(item->row()))
            rows.append(item->row());
    }
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows)) {
        const QString name = cellText(table, row, 0);
        if (m_attributes.contains(name))
            deleteAttributeFromSpec(m_attributes.value(name));
    }
    populateAttributes(m_currentParent);
    onTableSelectionChanged(table);
    onAttributeSelectionChanged();
}

void ExporterSpecificationSheet::onAttributeDoubleClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int kind = item->data(kindRole).toInt();
    if (kind == BackToTop)
        m_currentParent.clear();
    else if (kind == CompoundParent)
        m_currentParent = item->data(fullNameRole).toString();
    else
        return;
    populateAttributes(m_currentParent);
}

void ExporterSpecificationSheet::onFieldSelectionChanged()
{
    onTableSelectionChanged(m_fieldTable);
}

void ExporterSpecificationSheet::onColumnSelectionChanged()
{
    onTableSelectionChanged(m_columnTable);
}

void ExporterSpecificationSheet::onAttributeSelectionChanged()
{
    m_attributeTable->setEnabled(true);
    const QList<QTableWidgetItem*> selected = m_attributeTable->selectedItems();
    const bool movable = std::any_of(selected.begin(), selected.end(), [](const QTableWidgetItem* item) {
        const int kind = item->data(kindRole).toInt();
        return kind != CompoundParent && kind != BackToTop;
    });
    m_toFieldButton->setEnabled(movable);
}

void ExporterSpecificationSheet::onTableSelectionChanged(QTableWidget* table)
{
    bool removable = false;
    for (const QTableWidgetItem* item : table->selectedItems()) {
        if (m_attributes.contains(cellText(table, item->row(), 0)))
            removable = true;
    }
    m_toAttributeButton->setEnabled(removable);
}

void ExporterSpecificationSheet::onNullChecked(bool checked)
{
    m_nullEdit->setEnabled(checked);
}

QString ExporterSpecificationSheet::getFormatFile(bool load)
{
    const QString group
        = QStringLiteral("ExporterSpecificationSheet") + (wizard ? wizard->settings_key() : QString());
    QString directory;
    {
        QSettings settings;
        settings.beginGroup(group);
        directory = settings.value(QStringLiteral("directory")).toString();
        settings.endGroup();
    }
    if (directory.isEmpty())
        directory = QDir::homePath();

    QString path;
    if (load) {
        const QStringList filters {text("Format File (*.rkf *.fmt)"), text("RKX Format (*.rkf)"),
            text("Landmark Format (*.fmt)"), text("All Files (*.*)")};
        path = QFileDialog::getOpenFileName(
            this, text("Load Format File"), directory, filters.join(QStringLiteral(";;")));
    } else {
        path = QFileDialog::getSaveFileName(
            this, text("Save Format File"), directory, text("RKX Format (*.rkf)"));
    }
    if (!path.isEmpty()) {
        QSettings settings;
        settings.beginGroup(group);
        settings.setValue(QStringLiteral("directory"), folderOf(path));
        settings.endGroup();
    }
    return path;
}

void ExporterSpecificationSheet::onLoadFormatClicked()
{
    const QString path = getFormatFile(true);
    if (path.isEmpty())
        return;
    std::unique_ptr<FormatFile> format;
    if (path.endsWith(QLatin1String(".rkf")))
        format.reset(FormatFile::read(path));
    else if (path.endsWith(QLatin1String(".fmt")))
        format.reset(FormatFile::readLandmark(path));
    else {
        format.reset(FormatFile::read(path));
        if (!format)
            format.reset(FormatFile::readLandmark(path));
    }
    if (!format)
        return;

    clearFields();
    setMode(format->type() != 0 ? ColumnBased : FieldBased);
    for (int i = 0; i < format->size(); ++i) {
        impAttribute attribute;
        format->field(i).getAttribute(attribute);
        const QString name = QString::fromStdString(attribute.name);
        // The coordinates and grid indices need no attribute of the model.
        const bool coordinate = attribute.typeId >= -5 && attribute.typeId <= -1;
        if (!m_attributes.contains(name) && !coordinate)
            addAttributeToModel(attribute);
        m_fields.insert(name, attribute);
    }
    populateFields();
    getModelAttributes();
    populateAttributes(m_currentParent);
}

void ExporterSpecificationSheet::onSaveFormatClicked()
{
    QString path = getFormatFile(false);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".rkf")))
        path += QStringLiteral(".rkf");
    populateMap();
    FormatFile format;
    format.type() = m_fieldRadio->isChecked() ? FormatFile::FieldBased : FormatFile::ColumnBased;
    format.name() = path;
    for (const impAttribute& attribute : qAsConst(m_fields)) {
        FormatFile::Field field;
        field.setAttribute(attribute);
        format.addField(field);
    }
    if (!format.write(path))
        QMessageBox::warning(this, text("Save Format File"),
            text("The format file could not be written:") + QStringLiteral("\n") + QDir::toNativeSeparators(path));
}
