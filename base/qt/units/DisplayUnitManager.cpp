#include "base/qt/units/DisplayUnitManager.h"

namespace rkBase {

DisplayUnitManager::DisplayUnitManager(QObject* parent)
    : QObject(parent)
{
}

DisplayUnitManager::~DisplayUnitManager() = default;

void DisplayUnitManager::registerUnit(
    const std::string& category, int unit, int precision, const QStringList& names)
{
    if (m_units.count(category) != 0)
        return;
    UnitInfo& info = m_units[category];
    info.unit = unit;
    info.precision = precision;
    info.unitNames = names;
    emit unitRegistered(QString::fromStdString(category));
}

DisplayUnitManager::iterator DisplayUnitManager::find(const std::string& category)
{
    return m_units.find(category);
}

DisplayUnitManager::const_iterator DisplayUnitManager::find(const std::string& category) const
{
    return m_units.find(category);
}

DisplayUnitManager::iterator DisplayUnitManager::find(const QString& category)
{
    return m_units.find(category.toStdString());
}

DisplayUnitManager::const_iterator DisplayUnitManager::find(const QString& category) const
{
    return m_units.find(category.toStdString());
}

int DisplayUnitManager::displayUnit(const std::string& category) const
{
    const auto it = m_units.find(category);
    return it == m_units.end() ? 0 : it->second.unit;
}

int DisplayUnitManager::displayUnit(const QString& category) const
{
    return displayUnit(category.toStdString());
}

int DisplayUnitManager::displayPrecision(const std::string& category) const
{
    const auto it = m_units.find(category);
    return it == m_units.end() ? 2 : it->second.precision;
}

int DisplayUnitManager::displayPrecision(const QString& category) const
{
    return displayPrecision(category.toStdString());
}

void DisplayUnitManager::setUnit(const std::string& category, int unit)
{
    const auto it = m_units.find(category);
    if (it == m_units.end() || it->second.unit == unit)
        return;
    it->second.unit = unit;
    emit unitChanged(QString::fromStdString(category), unit);
}

void DisplayUnitManager::setUnit(const QString& category, int unit)
{
    setUnit(category.toStdString(), unit);
}

void DisplayUnitManager::setPrecision(const std::string& category, int precision)
{
    const auto it = m_units.find(category);
    if (it == m_units.end() || it->second.precision == precision)
        return;
    it->second.precision = precision;
    emit precisionChanged(QString::fromStdString(category), precision);
}

void DisplayUnitManager::setPrecision(const QString& category, int precision)
{
    setPrecision(category.toStdString(), precision);
}

void DisplayUnitManager::update(const std::string& category, int unit, int precision)
{
    const auto it = m_units.find(category);
    if (it == m_units.end())
        return;
    const QString key = QString::fromStdString(category);
    if (precision != -1 && precision != it->second.precision) {
        it->second.precision = precision;
        emit precisionChanged(key, precision);
    }
    if (unit != -1 && unit != it->second.unit) {
        it->second.unit = unit;
        emit unitChanged(key, unit);
    }
}

void DisplayUnitManager::setUnitList(
    const std::string& category, int unit, int precision, const DisplayUnitId& id)
{
    const auto it = m_units.find(category);
    if (it == m_units.end())
        return;
    it->second.unitList[id] = unit;
    it->second.precisionList[id] = precision;
    // Receivers re-read the category although its current unit is unchanged.
    emit unitChanged(QString::fromStdString(category), unit);
}

int DisplayUnitManager::getUnitDisplay(const std::string& category, const DisplayUnitId& id) const
{
    const auto it = m_units.find(category);
    if (it == m_units.end())
        return -1;
    return it->second.unitList.value(id, -1);
}

int DisplayUnitManager::getPrecisionDisplay(const std::string& category, const DisplayUnitId& id) const
{
    const auto it = m_units.find(category);
    if (it == m_units.end())
        return -1;
    return it->second.precisionList.value(id, -1);
}

QString DisplayUnitManager::getCategoryDisplayName(const std::string& category) const
{
    const auto it = m_units.find(category);
    return it == m_units.end() ? QString() : it->second.displayName;
}

void DisplayUnitManager::setCategoryDisplayName(const std::string& category, const QString& name)
{
    const auto it = m_units.find(category);
    if (it != m_units.end() && it->second.displayName != name)
        it->second.displayName = name;
}

std::string DisplayUnitManager::getCategoryFromDisplayName(const QString& name) const
{
    for (const auto& entry : m_units) {
        if (entry.second.displayName == name)
            return entry.first;
    }
    return std::string();
}

void DisplayUnitManager::updateAll()
{
    emit displayChanged(QString());
}

void DisplayUnitManager::updateUnitManager(const QString& category)
{
    emit updateAllAttributes(category);
    emit displayChanged(category);
}

} // namespace rkBase
