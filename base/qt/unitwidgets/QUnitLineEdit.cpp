#include "base/qt/unitwidgets/QUnitLineEdit.h"

#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QSignalBlocker>

#include <algorithm>
#include <limits>
#include <utility>

namespace rkBase {

namespace {

// The model value of an edit that has not been given one.
constexpr double noValue = std::numeric_limits<double>::max();

} // namespace

QUnitLineEdit::QUnitLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_modelValue(noValue)
    , m_maximum(std::numeric_limits<double>::max())
    , m_minimum(std::numeric_limits<double>::lowest())
{
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::editingFinished, this, &QUnitLineEdit::textEditingFinished);
}

QUnitLineEdit::~QUnitLineEdit() = default;

UnitRegistry* QUnitLineEdit::registry() const
{
    return m_registry.data();
}

void QUnitLineEdit::unitManager(
    std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute)
{
    UnitWidgets::bind(*this, std::move(manager), registry, std::move(attribute));
    if (m_unitManager)
        displayUnitChanged(QString::fromStdString(m_unitManager->category()));
}

void QUnitLineEdit::unitManagerByAttribute(UnitRegistry* registry, std::string attribute)
{
    unitManager(nullptr, registry, std::move(attribute));
}

bool QUnitLineEdit::hasNoValue() const
{
    return m_modelValue == noValue;
}

bool QUnitLineEdit::registryKnowsAttribute() const
{
    return m_registry && m_registry->property_index(m_attributeName) != -1;
}

void QUnitLineEdit::setRange(double a, double b)
{
    m_minimum = std::min(a, b);
    m_maximum = std::max(a, b);
}

double QUnitLineEdit::clampValueToLimits(double value) const
{
    if (value > m_maximum)
        return m_maximum;
    if (value < m_minimum)
        return m_minimum;
    return value;
}

void QUnitLineEdit::showText(const QString& text)
{
    const QSignalBlocker blocker(this);
    setText(text + m_suffix);
}

QString QUnitLineEdit::printNumber(const double& value) const
{
    if (m_precision != -1 && m_unitManager) {
        const int unit = m_unitManager->displayUnit();
        QString text = QString::number(
            m_unitManager->convert(value, m_unitManager->modelUnit(), unit), 'f', m_precision);
        const QString tag = m_unitManager->getUnitTag(unit);
        if (!tag.isEmpty())
            text += QLatin1Char(' ') + tag;
        return text;
    }
    QString text;
    // A property printed without units (no category) falls back to the
    // manager or the plain number rather than to an empty text.
    if (registryKnowsAttribute()) {
        m_registry->printValue(text, m_modelValue, m_attributeName);
        if (!text.isEmpty())
            return text;
    }
    if (m_unitManager)
        return m_unitManager->printValue(text, m_modelValue, -1, -1, 6);
    return QString::number(m_modelValue, 'f', m_precision == -1 ? 2 : m_precision);
}

void QUnitLineEdit::setModelValue(double value, bool announce)
{
    if (m_busy)
        return;
    m_busy = true;
    m_modelValue = clampValueToLimits(value);
    // Every path prints the stored value, so a value beyond the limits never
    // shows as anything but the limit it was kept at.
    m_shownText = printNumber(m_modelValue);
    showText(m_shownText);
    if (announce)
        emit modelValueChanged(value);
    m_busy = false;
}

void QUnitLineEdit::textEditingFinished()
{
    const QString typed = text();
    if (typed == m_shownText || typed == m_shownText + m_suffix || isReadOnly())
        return;
    if (hasNoValue()) {
        const QSignalBlocker blocker(this);
        clear();
        return;
    }

    // The edit's own suffix is not part of the number.
    QString number = typed;
    if (!m_suffix.isEmpty() && number.endsWith(m_suffix))
        number.chop(m_suffix.size());

    double value = 0.0;
    bool ok = false;
    const bool withUnits = m_unitManager || registryKnowsAttribute();
    // A property of the registry may be shown in a unit of its own; a number
    // typed without tag is read in that unit, as it was printed.
    if (registryKnowsAttribute() && m_registry->property_unit_manager(m_attributeName))
        ok = m_registry->parseValue(number, value, m_attributeName);
    else if (m_unitManager)
        ok = m_unitManager->parseValue(number, value, -1, nullptr);
    else
        value = number.toDouble(&ok);

    if (ok)
        setModelValue(clampValueToLimits(value), true);
    else
        showText(m_shownText);
    if (withUnits)
        showText(m_shownText);
}

void QUnitLineEdit::displayUnitChanged(const QString& category)
{
    if (text().isEmpty() || hasNoValue() || !m_unitManager)
        return;
    if (category.isEmpty() || category.toStdString() == m_unitManager->category()) {
        const QSignalBlocker blocker(this);
        setModelValue(m_modelValue, false);
    }
}

void QUnitLineEdit::displayRegistryUnitChanged(const std::string& name, int)
{
    if (!name.empty() && !UnitWidgets::sameProperty(name, m_attributeName))
        return;
    if (m_unitManager)
        displayUnitChanged(QString::fromStdString(m_unitManager->category()));
}

} // namespace rkBase
