#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace rkBase {

// Selects one of the three display-unit tables: 0 metric, 1 US oil field,
// 2 US oil field with metric map coordinates.
using DisplayUnitId = int;

// Keeps, for every unit category, the unit and the number of decimals in which
// values are shown at present, the unit and precision each display-unit table
// prescribes, the names of the category's units and its display name. It does
// no conversion and keeps nothing in the settings store; every change is
// announced through its signals. GUI thread only.
class DisplayUnitManager : public QObject
{
    Q_OBJECT

public:
    struct UnitInfo
    {
        QMap<DisplayUnitId, int> unitList; // display unit prescribed by each table
        QMap<DisplayUnitId, int> precisionList; // precision prescribed by each table
        int unit = 0; // current display unit (index into the unit table)
        int precision = 2; // current number of decimals
        QStringList unitNames; // long names of the category's units, in unit order
        QString displayName; // text under which the category is shown
    };

    using UnitMap = std::map<std::string, UnitInfo>;
    using iterator = UnitMap::iterator;
    using const_iterator = UnitMap::const_iterator;

    explicit DisplayUnitManager(QObject* parent = nullptr);
    ~DisplayUnitManager() override;

    // Adds a category; a category that is already registered keeps its entry.
    void registerUnit(const std::string& category, int unit, int precision, const QStringList& names);

    iterator find(const std::string& category);
    const_iterator find(const std::string& category) const;
    iterator find(const QString& category);
    const_iterator find(const QString& category) const;
    iterator begin() { return m_units.begin(); }
    iterator end() { return m_units.end(); }
    const_iterator begin() const { return m_units.begin(); }
    const_iterator end() const { return m_units.end(); }
    int size() const { return static_cast<int>(m_units.size()); }

    // 0 for an unregistered category.
    int displayUnit(const std::string& category) const;
    int displayUnit(const QString& category) const;
    // 2 for an unregistered category.
    int displayPrecision(const std::string& category) const;
    int displayPrecision(const QString& category) const;

    void setUnit(const std::string& category, int unit);
    void setUnit(const QString& category, int unit);
    void setPrecision(const std::string& category, int precision);
    void setPrecision(const QString& category, int precision);
    // Sets precision, then unit; -1 leaves that setting unchanged.
    void update(const std::string& category, int unit, int precision);

    // Records what table `id` prescribes for the category; the current unit and
    // precision stay as they are.
    void setUnitList(const std::string& category, int unit, int precision, const DisplayUnitId& id);
    // -1 when the category is unregistered or the table was never recorded.
    int getUnitDisplay(const std::string& category, const DisplayUnitId& id) const;
    int getPrecisionDisplay(const std::string& category, const DisplayUnitId& id) const;

    QString getCategoryDisplayName(const std::string& category) const;
    void setCategoryDisplayName(const std::string& category, const QString& name);
    // The first category in key order whose display name equals `name` exactly.
    std::string getCategoryFromDisplayName(const QString& name) const;

    // Asks every receiver to refresh: displayChanged("").
    void updateAll();
    void updateUnitManager(const QString& category);

signals:
    void displayChanged(const QString& category);
    void unitChanged(const QString& category, int unit);
    void precisionChanged(const QString& category, int precision);
    void unitRegistered(const QString& category);
    void updateAllAttributes(const QString& category);

private:
    UnitMap m_units;
};

} // namespace rkBase
