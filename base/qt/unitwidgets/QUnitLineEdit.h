#pragma once

#include "base/qt/unitwidgets/UnitWidgets.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

namespace rkBase {

class UnitManager;
class UnitRegistry;

// Free-text entry of a model value: the text shows the value in the current
// display unit, and text the user types, with or without a unit tag, is read
// back into the model unit and kept within the edit's limits. Until a value
// is set the edit holds none, discards typed text and ignores unit changes.
// The manager is shared; the registry is not owned.
class QUnitLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double modelValue READ modelValue)

public:
    explicit QUnitLineEdit(QWidget* parent = nullptr);
    ~QUnitLineEdit() override;

    // Binds to the registry's manager of `attribute` when it has one, else to
    // `manager`, and shows a held value again in the new display unit.
    void unitManager(std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute);
    void unitManagerByAttribute(UnitRegistry* registry, std::string attribute);
    std::shared_ptr<UnitManager> unitManager() const { return m_unitManager; }
    UnitRegistry* registry() const;

    // Stores the value within the limits and shows it; `announce` emits
    // modelValueChanged with the value as passed.
    void setModelValue(double value, bool announce);
    double modelValue() const { return m_modelValue; }
    bool hasNoValue() const;

    // The smaller value becomes the minimum.
    void setRange(double a, double b);
    // One limit, unchecked against the other.
    void setMinimumValue(double minimum) { m_minimum = minimum; }
    void setMaximumValue(double maximum) { m_maximum = maximum; }
    double minimumValue() const { return m_minimum; }
    double maximumValue() const { return m_maximum; }
    // Decimals of the text; -1 leaves them to the registry or the manager.
    // Takes effect at the next showing.
    void setPrecision(int precision) { m_precision = precision; }
    int precision() const { return m_precision; }
    // Appended to every text the edit writes; storing it rewrites nothing.
    void setSuffix(const QString& suffix) { m_suffix = suffix; }
    QString suffix() const { return m_suffix; }

    // The text for a value, without the suffix.
    QString printNumber(const double& value) const;

signals:
    void modelValueChanged(double value);
    // For users that time their own edits; this class never emits it.
    void timeOutElapsed();

private:
    template<class Widget>
    friend bool UnitWidgets::bind(Widget&, std::shared_ptr<UnitManager>, UnitRegistry*, std::string);

private slots:
    void textEditingFinished();
    void displayRegistryUnitChanged(const std::string& name, int index);
    void displayUnitChanged(const QString& category);

private:
    double clampValueToLimits(double value) const;
    bool registryKnowsAttribute() const;
    void showText(const QString& text);

    std::shared_ptr<UnitManager> m_unitManager;
    QPointer<UnitRegistry> m_registry;
    double m_modelValue;
    double m_maximum;
    double m_minimum;
    QString m_shownText;
    bool m_busy = false;
    int m_precision = -1;
    std::string m_attributeName;
    QString m_suffix;
    QMetaObject::Connection m_registryConnection;
    QMetaObject::Connection m_displayConnection;
};

} // namespace rkBase
