#include "base/qt/unitwidgets/CategoryUnitItemDelegate.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace rkBase {

CategoryUnitItemDelegate::CategoryUnitItemDelegate(
    QUnitComboBox::UnitSelector selector, UnitRegistry* registry, QObject* parent)
    : QItemDelegate(parent)
    , m_selector(selector)
    , m_registry(registry)
    , m_displayUnitManager(registry != nullptr ? registry->displayUnitManager() : nullptr)
{
}

CategoryUnitItemDelegate::~CategoryUnitItemDelegate() = default;

std::string CategoryUnitItemDelegate::categoryKey(const QModelIndex& index) const
{
    if (!m_displayUnitManager)
        return std::string();
    const QString displayName = index.sibling(index.row(), 0).data(Qt::DisplayRole).toString();
    const std::string key = m_displayUnitManager->getCategoryFromDisplayName(displayName);
    return m_displayUnitManager->find(key) != m_displayUnitManager->end() ? key : std::string();
}

QWidget* CategoryUnitItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return nullptr;
    const std::string key = categoryKey(index);
    if (key.empty())
        return nullptr;
    const DisplayUnitManager::UnitInfo& entry = m_displayUnitManager->find(key)->second;

    std::shared_ptr<UnitManager> manager = m_registry ? m_registry->getCategory(key) : nullptr;
    if (m_selector == QUnitComboBox::ModelUnitSelector) {
        // A registry must allow the edit; it refuses for a text that names a
        // property the user may not edit.
        if (!m_registry || !manager)
            return nullptr;
        const std::string cellText = text.toStdString();
        if (m_registry->property_index(cellText) != -1 && !m_registry->editable(cellText))
            return nullptr;
    }

    QStringList names = entry.unitNames;
    if (names.size() == 3 && names.first() == QLatin1String("MilliSeconds"))
        names = names.mid(0, 2);
    // Units a quantity keeps for conversion only (the model time of the time
    // category) are not offered as a choice.
    if (manager && manager->numUnits() < names.size())
        names = names.mid(0, manager->numUnits());

    auto* combo = new QComboBox(parent);
    combo->addItems(names);
    if (m_selector == QUnitComboBox::ModelUnitSelector)
        combo->setCurrentIndex(
            combo->findText(manager->getModelUnitName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        combo->setCurrentIndex(
            combo->findText(entry.unitNames.value(entry.unit), Qt::MatchExactly | Qt::MatchCaseSensitive));
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CategoryUnitItemDelegate::commitAndCloseEditor);
    return combo;
}

void CategoryUnitItemDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
}

void CategoryUnitItemDelegate::setModelData(
    QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    const std::string key = categoryKey(index);
    if (combo == nullptr || key.empty())
        return;

    if (m_selector == QUnitComboBox::ModelUnitSelector) {
        if (m_registry) {
            if (const std::shared_ptr<UnitManager> manager = m_registry->getCategory(key))
                manager->modelUnit(combo->currentText());
        }
        return;
    }

    const DisplayUnitManager::UnitInfo& entry = m_displayUnitManager->find(key)->second;
    const int unit = entry.unitNames.indexOf(combo->currentText());
    if (unit < 0 || unit == entry.unit)
        return;
    {
        // Listeners hear of the change once, through updateUnitManager.
        const QSignalBlocker blocker(m_displayUnitManager.data());
        m_displayUnitManager->setUnit(key, unit);
    }
    m_displayUnitManager->updateUnitManager(QString::fromStdString(key));
}

void CategoryUnitItemDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void CategoryUnitItemDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QComboBox*>(sender());
    if (editor == nullptr)
        return;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace rkBase
