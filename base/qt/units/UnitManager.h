#pragma once

#include "base/qt/units/DisplayUnitManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <string>
#include <vector>

namespace rkBase {

// The units of one physical quantity: for each unit a long name, a short tag and
// its size in a reference unit common to the quantity, the unit in which the
// model stores values and the category the manager serves. It converts values
// between units, prints them and parses typed text. The category's current
// display unit and precision live in the shared DisplayUnitManager, to which
// reads and changes are forwarded.
//
// Units are addressed by their index in the table; -1 means no unit and, as an
// argument, asks for the default unit that each operation names. Subclasses fill
// the table in initUnitTables() and call setup() from their constructor.
class UnitManager : public QObject
{
    Q_OBJECT

public:
    static constexpr double m_metresPerFoot = 0.3048;
    static constexpr double m_metresPerMile = 1609.344;

    ~UnitManager() override;

    virtual int numUnits() const;
    // The units of the composite print for display unit `unit`; -1 when unused.
    virtual void getMSPSystem(int unit, int& first, int& second, int& third) const;
    virtual double convert(double value, int from, int to) const;
    // Model value printed in the display unit with the display precision and tag.
    virtual QString printValue(double value);
    virtual QString& printValue(QString& text, double value, int from, int to, int width) const;
    virtual QString& printPositiveValue(QString& text, double value, int from, int to, int width) const;
    virtual QString printPositiveValue(double value);
    virtual QString& printValueMSP(QString& text, double value, int from, int to, int width) const;
    // Reads a number with an optional unit tag (the display unit without one) and
    // converts it to unit `to` (-1: the model unit). False without a display-unit
    // manager or when the text holds no readable number or an unknown tag.
    virtual bool parseValue(const QString& text, double& value, int to, int* unit) const;

    QString getUnitName(int unit) const;
    QString getUnitTag(int unit) const;
    QString getModelUnitName() const;
    // First unit whose name or tag equals `text` exactly; -1 when none.
    int getUnitKey(const QString& text) const;

    int modelUnit() const { return m_modelUnit; }
    // Rebases the factors on the new model unit and emits unitChanged.
    void modelUnit(int unit);
    void modelUnit(const QString& name);

    const std::string& key() const { return m_key; }
    const std::string& category() const { return m_category; }
    void setCategory(const std::string& key);

    DisplayUnitManager* displayUnitManager() const { return m_displayUnitManager; }
    int displayUnit() const;
    void displayUnit(int unit);
    void displayUnit(const QString& name);
    QString getDisplayUnitName() const;
    QString getDisplayUnitTag() const;
    int precision() const;
    void precision(int p);
    // The manager then keeps `p` and ignores the category's precision.
    void setCustomPrecision(int p);
    void setDisplayUnit(const DisplayUnitId& id);
    void setUnitList(const DisplayUnitId& id, int unit, int precision);
    void setCategoryDisplayName(const QString& name);
    QString getCategoryDisplayName(const std::string& unused = std::string()) const;
    std::string getCategoryFromDisplayName(const QString& name) const;

    double convertModelToDisplay(double value) const;
    double convertModelToDisplay(double value, int unit) const;
    double convertDisplayToModel(double value) const;

    // The bare number with the current precision: no conversion, no tag.
    QString& printNumber(QString& text, double value) const;
    // Reads a number and its unit without converting it.
    bool parseNumber(const QString& text, double& value, int* unit) const;
    QString regexString() const { return m_valuePattern; }

    bool getMSP() const { return m_msp; }
    void setMSP(bool on) { m_msp = on; }
    bool showsUnitTag() const { return m_showsUnitTag; }

    static QString squaredString();
    static QString cubedString();
    static QString degreeString();
    static QString middleDotString();
    static QString invertedString();
    static QString invertedSquaredString();

signals:
    void unitChanged(int v);

protected:
    UnitManager(const std::string& key, const std::string& category, int numUnits, int modelUnit,
        int displayUnit, DisplayUnitManager* manager);

    // Fills the table and registers the category; called once by each subclass constructor.
    void setup(int precision);
    // Appends the factors, then the names, then the tags of the quantity.
    virtual void initUnitTables() = 0;

    // One unit of a quantity's table.
    struct UnitRow
    {
        double factor; // size of the unit in the quantity's reference unit
        QString name;
        QString tag;
    };
    // Appends the rows' factors, names and tags to the table, in the rows' order.
    void appendUnits(std::initializer_list<UnitRow> rows);
    // The composite units of a table ordered metre, kilometre, foot, mile (or
    // their inverses): kilometres and metres for the metric units, feet for the
    // others.
    void getMetricImperialMSPSystem(int unit, int& first, int& second, int& third) const;

    std::vector<double> m_factors; // size of one unit in the quantity's reference unit
    QStringList m_unitNames;
    QStringList m_unitTags;

private slots:
    void onDisplayUnitManagerNeedCleaning();

private:
    bool isUnit(int unit) const { return unit >= 0 && unit < m_unitCount; }
    // Resolves -1 as the model (`from`) and the display unit (`to`).
    void resolveUnits(int& from, int& to) const;
    QString& printPlain(QString& text, double value, int from, int to, int width, bool magnitude) const;
    void rebaseFactors(int unit);
    // Reads the number and the typed tag (empty without one) of `text`; false
    // without a display-unit manager or a readable number.
    bool readNumber(const QString& text, double& value, QString& tag) const;

    DisplayUnitManager* m_displayUnitManager = nullptr;
    QString m_valuePattern;
    std::string m_category;
    int m_modelUnit = 0;
    int m_unitCount = 0;
    bool m_showsUnitTag = true;
    bool m_msp = false;
    int m_precision = 2;
    bool m_customPrecision = false;
    int m_defaultDisplayUnit = 0;
    std::string m_key;
};

} // namespace rkBase
