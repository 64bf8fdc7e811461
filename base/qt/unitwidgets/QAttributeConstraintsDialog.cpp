#include "base/qt/unitwidgets/QAttributeConstraintsDialog.h"

#include "base/qt/units/UnitRegistry.h"

#include "ui_QAttributeConstraintsDialog.h"

#include <QDoubleValidator>
#include <QHeaderView>
#include <QIntValidator>

#include <algorithm>
#include <limits>
#include <set>

namespace rkBase {

QAttributeConstraintsDialog::QAttributeConstraintsDialog(bool editable, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::QAttributeConstraintsDialog>())
{
    m_ui->setupUi(this);
    setModal(true);
    m_ui->valuesTableWidget->verticalHeader()->hide();
    m_ui->valuesTableWidget->horizontalHeader()->setStretchLastSection(true);
    m_ui->valuesTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);

    if (editable) {
        m_ui->keySpinBox->setMaximum(std::numeric_limits<int>::max());
        connect(
            m_ui->valueLineEdit, &QLineEdit::textEdited, this, &QAttributeConstraintsDialog::onValueChanged);
        connect(m_ui->valuesTableWidget, &QTableWidget::itemSelectionChanged, this,
            &QAttributeConstraintsDialog::onSelectionChanged);
        connect(m_ui->addValueButton, &QPushButton::clicked, this, &QAttributeConstraintsDialog::onAddValue);
        connect(m_ui->removeValueButton, &QPushButton::clicked, this,
            &QAttributeConstraintsDialog::onRemoveValue);
        connect(m_ui->clearButton, &QPushButton::clicked, this, &QAttributeConstraintsDialog::onClearAll);
    } else {
        m_ui->valueLineEdit->setEnabled(false);
        m_ui->keySpinBox->setEnabled(false);
        m_ui->addValueButton->setEnabled(false);
        m_ui->removeValueButton->setEnabled(false);
        m_ui->clearButton->hide();
    }
    onSelectionChanged();
    m_ui->addValueButton->setEnabled(!m_ui->valueLineEdit->text().isEmpty());
}

QAttributeConstraintsDialog::~QAttributeConstraintsDialog() = default;

void QAttributeConstraintsDialog::replaceValidator(QValidator* validator)
{
    QLineEdit* field = m_ui->valueLineEdit;
    const QValidator* previous = field->validator();
    field->setValidator(validator);
    delete previous;
}

void QAttributeConstraintsDialog::setTypeInt()
{
    replaceValidator(new QIntValidator(this));
}

void QAttributeConstraintsDialog::setTypeReal()
{
    replaceValidator(new QDoubleValidator(this));
}

void QAttributeConstraintsDialog::setTypeText()
{
    replaceValidator(nullptr);
}

void QAttributeConstraintsDialog::clearAll()
{
    m_ui->valuesTableWidget->clearContents();
    m_ui->valuesTableWidget->setRowCount(0);
}

void QAttributeConstraintsDialog::onClearAll()
{
    clearAll();
}

std::uint64_t QAttributeConstraintsDialog::constraintsCount() const
{
    return static_cast<std::uint64_t>(m_ui->valuesTableWidget->rowCount());
}

void QAttributeConstraintsDialog::addKeyValuePair(const QString& code, const QString& value)
{
    QTableWidget* table = m_ui->valuesTableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(code));
    table->setItem(row, 1, new QTableWidgetItem(value));
}

void QAttributeConstraintsDialog::onValueChanged()
{
    m_ui->addValueButton->setEnabled(!m_ui->valueLineEdit->text().isEmpty());
}

void QAttributeConstraintsDialog::onSelectionChanged()
{
    m_ui->removeValueButton->setEnabled(!m_ui->valuesTableWidget->selectedItems().isEmpty());
}

void QAttributeConstraintsDialog::onAddValue()
{
    addKeyValuePair(QString::number(m_ui->keySpinBox->value()), m_ui->valueLineEdit->text());
    m_ui->valueLineEdit->clear();
    m_ui->keySpinBox->setValue(m_ui->keySpinBox->value() + 1);
}

void QAttributeConstraintsDialog::onRemoveValue()
{
    std::set<int> rows;
    for (const QTableWidgetItem* item : m_ui->valuesTableWidget->selectedItems())
        rows.insert(item->row());
    // From the bottom, so that the rows still to go keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_ui->valuesTableWidget->removeRow(*row);
}

bool QAttributeConstraintsDialog::addConstraints(UnitRegistry* registry, int index)
{
    if (registry == nullptr || index == -1)
        return false;
    clearAll();
    const UnitRegistry::AttributeInfo& info = registry->property_info(index);
    if (!info.hasConstraints())
        return true;

    int greatest = 0;
    for (const UnitRegistry::AttributeInfo::ConstrainedValue& value : info.constraints) {
        addKeyValuePair(value.key.toString(), value.value.toString());
        bool ok = false;
        const int key = value.key.toInt(&ok);
        if (ok)
            greatest = std::max(greatest, key);
    }
    m_ui->keySpinBox->setValue(greatest + 1);
    return true;
}

bool QAttributeConstraintsDialog::setConstraints(UnitRegistry* registry, int index)
{
    if (registry == nullptr || index == -1)
        return false;
    if (index < registry->properties_size())
        registry->clear_constraints(index);

    int added = 0;
    const QTableWidget* table = m_ui->valuesTableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* code = table->item(row, 0);
        const QTableWidgetItem* value = table->item(row, 1);
        bool ok = false;
        const int key = code != nullptr ? code->text().toInt(&ok) : 0;
        if (!ok)
            continue;
        registry->add_constraint(
            index, QVariant(key), value != nullptr ? value->data(Qt::DisplayRole) : QVariant());
        ++added;
    }
    // Emptying the list announces nothing by itself; the views of the
    // property would go on showing the values it no longer has.
    if (added == 0)
        registry->updateAll();
    return added > 0;
}

} // namespace rkBase
