#include "base/qt/unitwidgets/QUnitComboBox.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QSignalBlocker>

namespace rkBase {

QUnitComboBox::QUnitComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

QUnitComboBox::~QUnitComboBox() = default;

void QUnitComboBox::setup(const QString& category)
{
    m_category = category;
    m_selector = DisplayUnitSelector;
    DisplayUnitManager* const display = m_unitManager ? m_unitManager->displayUnitManager() : nullptr;
    if (display == nullptr)
        return;

    if (!m_activatedConnection)
        m_activatedConnection
            = connect(this, QOverload<int>::of(&QComboBox::activated), this, &QUnitComboBox::comboBoxChanged);
    disconnect(m_displayUnitConnection);
    m_displayUnitConnection
        = connect(display, &DisplayUnitManager::unitChanged, this, &QUnitComboBox::displayUnitChanged);

    clear();
    const auto entry = display->find(category);
    if (entry != display->end()) {
        addItems(entry->second.unitNames);
        setCurrentText(entry->second.unitNames.value(entry->second.unit));
    }
    setEditable(false);
    setDuplicatesEnabled(false);
}

void QUnitComboBox::setup(UnitRegistry* registry, const QString& category)
{
    m_registry = registry;
    m_category = category;
    m_selector = ModelUnitSelector;
    if (!m_activatedConnection)
        m_activatedConnection
            = connect(this, QOverload<int>::of(&QComboBox::activated), this, &QUnitComboBox::comboBoxChanged);

    if (registry != nullptr) {
        m_unitManager = registry->getCategory(category);
        DisplayUnitManager* const display = m_unitManager ? m_unitManager->displayUnitManager() : nullptr;
        if (display != nullptr) {
            disconnect(m_modelUnitConnection);
            m_modelUnitConnection = connect(
                m_unitManager.get(), &UnitManager::unitChanged, this, &QUnitComboBox::modelUnitChanged);
            const auto entry = display->find(category);
            if (entry != display->end())
                addItems(entry->second.unitNames);
            setCurrentText(m_unitManager->getModelUnitName());
        }
    }
    setEditable(false);
    setDuplicatesEnabled(false);
}

void QUnitComboBox::setup(std::shared_ptr<UnitManager> manager, bool useTags)
{
    m_unitManager = std::move(manager);
    DisplayUnitManager* const display = m_unitManager ? m_unitManager->displayUnitManager() : nullptr;
    if (display == nullptr)
        return;

    clear();
    const auto entry = display->find(m_unitManager->category());
    if (useTags) {
        for (int unit = 0; unit < m_unitManager->numUnits(); ++unit)
            addItem(m_unitManager->getUnitTag(unit), m_unitManager->getUnitName(unit).toLocal8Bit());
    } else if (entry != display->end()) {
        for (const QString& name : entry->second.unitNames)
            addItem(name, name.toLocal8Bit());
    }
    if (entry != display->end())
        setCurrentIndex(entry->second.unit);
    setEditable(false);
    setDuplicatesEnabled(false);
}

double QUnitComboBox::convertModelToDisplay(double value) const
{
    return convertModelToDisplay(value, currentIndex());
}

double QUnitComboBox::convertModelToDisplay(double value, int unit) const
{
    if (!m_unitManager)
        return 0.0;
    return m_unitManager->convert(value, m_unitManager->modelUnit(), unit);
}

void QUnitComboBox::comboBoxChanged(int index)
{
    if (!m_unitManager)
        return;
    m_updating = true;
    if (m_selector == ModelUnitSelector) {
        m_unitManager->modelUnit(index);
    } else if (m_selector == DisplayUnitSelector) {
        if (DisplayUnitManager* display = m_unitManager->displayUnitManager())
            display->setUnit(m_category, index);
    }
    m_updating = false;
}

void QUnitComboBox::displayUnitChanged(const QString& category, int unit)
{
    if (!m_updating && category == m_category)
        selectSilently(unit);
}

void QUnitComboBox::modelUnitChanged(int unit)
{
    if (!m_updating)
        selectSilently(unit);
}

void QUnitComboBox::selectSilently(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
}

void QUnitComboBox::setCurrentText(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
    else if (isEditable())
        setEditText(text);
    else
        setItemText(currentIndex(), text);
}

} // namespace rkBase
