#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"

#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rkBase {

QUnitDoubleSpinBox::QUnitDoubleSpinBox(QWidget* parent)
    : QAutoRepeatDoubleSpinBox(parent)
{
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight);
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &QUnitDoubleSpinBox::slotValueChanged);
}

QUnitDoubleSpinBox::~QUnitDoubleSpinBox() = default;

UnitRegistry* QUnitDoubleSpinBox::registry() const
{
    return m_registry.data();
}

void QUnitDoubleSpinBox::unitManager(
    std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute)
{
    if (UnitWidgets::bind(*this, std::move(manager), registry, std::move(attribute)) && m_unitManager)
        setSuffix(QLatin1Char(' ') + m_unitManager->getUnitTag(m_unitManager->displayUnit()));
    updateValue();
}

void QUnitDoubleSpinBox::unitManagerByAttribute(UnitRegistry* registry, std::string attribute)
{
    unitManager(nullptr, registry, std::move(attribute));
}

bool QUnitDoubleSpinBox::registryKnowsAttribute() const
{
    return m_registry && m_registry->property_index(m_attributeName) != -1;
}

double QUnitDoubleSpinBox::convertModelToDisplay(double value) const
{
    if (registryKnowsAttribute())
        return m_registry->convertModelToDisplay(value, m_registry->property_index(m_attributeName));
    if (m_unitManager)
        return m_unitManager->convert(value, m_unitManager->modelUnit(), m_unitManager->displayUnit());
    return value;
}

double QUnitDoubleSpinBox::convertDisplayToModel(double value) const
{
    if (registryKnowsAttribute())
        return m_registry->convertDisplayToModel(value, m_registry->property_index(m_attributeName));
    if (m_unitManager)
        return m_unitManager->convert(value, m_unitManager->displayUnit(), m_unitManager->modelUnit());
    return value;
}

int QUnitDoubleSpinBox::precisionDisplay() const
{
    if (m_precision != -1)
        return m_precision;
    // A property without precision of its own (not a real number) falls back
    // to its category, as one without a registry does.
    if (registryKnowsAttribute()) {
        const int p = m_registry->property_precision(m_attributeName);
        if (p >= 0)
            return p;
    }
    if (m_unitManager)
        return m_unitManager->precision();
    return 2;
}

QString QUnitDoubleSpinBox::suffixDisplay() const
{
    if (registryKnowsAttribute())
        return QLatin1Char(' ') + m_registry->property_unit_tag(m_attributeName);
    if (m_unitManager)
        return QLatin1Char(' ') + m_unitManager->getUnitTag(m_unitManager->displayUnit());
    return QString();
}

void QUnitDoubleSpinBox::setModelValue(double value, bool announce)
{
    m_modelValue = value;
    {
        const QSignalBlocker blocker(this);
        setDecimals(precisionDisplay());
        QDoubleSpinBox::setValue(convertModelToDisplay(value));
        const QString suffix = suffixDisplay();
        // A binding without unit keeps the suffix it had.
        if (!suffix.trimmed().isEmpty())
            setSuffix(suffix);
    }
    if (announce)
        emit modelValueChanged(value);
}

double QUnitDoubleSpinBox::value() const
{
    return m_modelValue;
}

void QUnitDoubleSpinBox::setValue(double value)
{
    setModelValue(value, false);
}

void QUnitDoubleSpinBox::slotValueChanged(double displayValue)
{
    m_modelValue = convertDisplayToModel(displayValue);
    emit modelValueChanged(m_modelValue);
}

void QUnitDoubleSpinBox::setModelRange(double minimum, double maximum)
{
    m_modelMinimum = minimum;
    m_modelMaximum = maximum;
    double low = convertModelToDisplay(minimum);
    double high = convertModelToDisplay(maximum);
    if (high < low)
        std::swap(low, high);
    const QSignalBlocker blocker(this);
    QDoubleSpinBox::setRange(low, high);
}

void QUnitDoubleSpinBox::setSingleStep(double step)
{
    m_modelSingleStep = step;
    const double smallest = std::pow(10.0, -precisionDisplay());
    const double shown = std::max(std::fabs(convertModelToDisplay(step)), smallest);
    const QSignalBlocker blocker(this);
    QDoubleSpinBox::setSingleStep(shown);
}

void QUnitDoubleSpinBox::setRange(double minimum, double maximum)
{
    QDoubleSpinBox::setRange(minimum, maximum);
}

void QUnitDoubleSpinBox::flipValues()
{
    const QSignalBlocker blocker(this);
    const double low = minimum();
    const double high = maximum();
    QDoubleSpinBox::setRange(-high, -low);
    setModelValue(-m_modelValue, false);
}

QValidator::State QUnitDoubleSpinBox::validate(QString& text, int& position) const
{
    // A unit tag typed anywhere is moved to the end, where the suffix belongs.
    const QString tag = suffix().mid(1);
    if (!text.isEmpty() && !tag.isEmpty() && text.contains(tag)) {
        text.remove(tag);
        text.append(tag);
    }
    return QDoubleSpinBox::validate(text, position);
}

void QUnitDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
}

void QUnitDoubleSpinBox::stepBy(int steps)
{
    QAbstractSpinBox::stepBy(steps);
}

void QUnitDoubleSpinBox::updateValue()
{
    const QSignalBlocker blocker(this);
    setModelValue(m_modelValue, false);
}

void QUnitDoubleSpinBox::reshow()
{
    // The new decimals first, so that the range is not rounded to the old ones.
    {
        const QSignalBlocker blocker(this);
        setDecimals(precisionDisplay());
    }
    setModelRange(m_modelMinimum, m_modelMaximum);
    setSingleStep(m_modelSingleStep);
    updateValue();
}

void QUnitDoubleSpinBox::displayUnitChanged(const QString& category)
{
    if (m_unitManager && !category.isEmpty() && m_unitManager->category() != category.toStdString())
        return;
    reshow();
}

void QUnitDoubleSpinBox::displayRegistryUnitChanged(const std::string& name, int)
{
    if (!name.empty() && !UnitWidgets::sameProperty(name, m_attributeName))
        return;
    reshow();
}

} // namespace rkBase
