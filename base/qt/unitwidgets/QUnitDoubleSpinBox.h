#pragma once

#include "base/qt/valuewidgets/QAutoRepeatDoubleSpinBox.h"
#include "base/qt/unitwidgets/UnitWidgets.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

namespace rkBase {

class UnitManager;
class UnitRegistry;

// A spin box that holds a value in the model unit of its quantity and shows it
// in the current display unit, with the display precision as decimals and the
// unit tag as suffix. It is bound to a unit manager, or to a property of a unit
// registry, whose conversion, precision and tag then take precedence. Range and
// step are kept in model units too and are converted again, like the value,
// whenever the display unit or precision of the category changes; such a
// re-showing announces no value change. The manager is shared; the registry is
// not owned.
class QUnitDoubleSpinBox : public QAutoRepeatDoubleSpinBox
{
    Q_OBJECT

public:
    explicit QUnitDoubleSpinBox(QWidget* parent = nullptr);
    ~QUnitDoubleSpinBox() override;

    // Binds to the registry's manager of `attribute` when it has one, else to
    // `manager`, and shows the value again in the new display unit.
    void unitManager(std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute);
    void unitManagerByAttribute(UnitRegistry* registry, std::string attribute);
    std::shared_ptr<UnitManager> unitManager() const { return m_unitManager; }
    UnitRegistry* registry() const;
    // Stores the name only; the next binding uses it.
    void setAttributeName(const std::string& name) { m_attributeName = name; }
    const std::string& attributeName() const { return m_attributeName; }

    // Shows a model value; `announce` asks for modelValueChanged.
    void setModelValue(double value, bool announce);
    double modelValue() const { return m_modelValue; }
    // The model value, not the displayed number.
    virtual double value() const;
    virtual void setValue(double value);

    // Model limits, shown converted (and swapped for a unit of negative factor).
    void setModelRange(double minimum, double maximum);
    // A step in model units; shown at least as one unit of the last decimal.
    virtual void setSingleStep(double step);
    // A range in display units, handed to the spin box unchanged.
    virtual void setRange(double minimum, double maximum);
    // Decimals of the display; -1 takes them from the registry or the manager.
    // Takes effect at the next showing.
    void setPrecision(int precision) { m_precision = precision; }
    int precision() const { return m_precision; }

    // Negates the value and mirrors the displayed range around zero.
    void flipValues();

    QValidator::State validate(QString& text, int& position) const override;

signals:
    void modelValueChanged(double value);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void stepBy(int steps) override;

private:
    template<class Widget>
    friend bool UnitWidgets::bind(Widget&, std::shared_ptr<UnitManager>, UnitRegistry*, std::string);

private slots:
    void slotValueChanged(double displayValue);
    void displayRegistryUnitChanged(const std::string& name, int index);
    void displayUnitChanged(const QString& category);

private:
    void updateValue();
    void reshow();
    int precisionDisplay() const;
    QString suffixDisplay() const;
    double convertModelToDisplay(double value) const;
    double convertDisplayToModel(double value) const;
    // Whether the registry holds a property of the attribute name.
    bool registryKnowsAttribute() const;

    QPointer<UnitRegistry> m_registry;
    std::shared_ptr<UnitManager> m_unitManager;
    double m_modelValue = 0.0;
    double m_modelSingleStep = 1.0;
    double m_modelMinimum = 0.0;
    double m_modelMaximum = 100.0;
    int m_precision = -1;
    std::string m_attributeName;
    QMetaObject::Connection m_registryConnection;
    QMetaObject::Connection m_displayConnection;
};

} // namespace rkBase
