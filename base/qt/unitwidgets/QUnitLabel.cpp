#include "base/qt/unitwidgets/QUnitLabel.h"

#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QSignalBlocker>

#include <limits>
#include <utility>

namespace rkBase {

namespace {

// The model value of a label that has not been given one.
constexpr double noValue = std::numeric_limits<double>::max();

} // namespace

QUnitLabel::QUnitLabel(QWidget* parent)
    : QLabel(parent)
    , m_modelValue(noValue)
{
    setAlignment(Qt::AlignLeft);
}

QUnitLabel::~QUnitLabel() = default;

UnitRegistry* QUnitLabel::registry() const
{
    return m_registry.data();
}

void QUnitLabel::setUnitManager(
    std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute)
{
    UnitWidgets::bind(*this, std::move(manager), registry, std::move(attribute));
}

void QUnitLabel::setUnitManagerByAttribute(UnitRegistry* registry, std::string attribute)
{
    setUnitManager(nullptr, registry, std::move(attribute));
}

void QUnitLabel::setAttributeName(const std::string& name)
{
    m_attributeName = name;
    displayUnitChanged();
}

bool QUnitLabel::hasNoValue() const
{
    return m_modelValue == noValue;
}

QString QUnitLabel::printNumber() const
{
    QString text;
    // A property the registry knows but prints without units (no category)
    // falls back to the manager or the plain number, so the label never goes blank.
    if (m_registry && !m_attributeName.empty()) {
        m_registry->printValue(text, m_modelValue, m_attributeName);
        if (!text.isEmpty())
            return text;
    }
    if (m_unitManager)
        return m_unitManager->printValue(text, m_modelValue, -1, -1, 6);
    return QString::number(m_modelValue, 'f', 2);
}

void QUnitLabel::setModelValue(double value)
{
    if (m_busy)
        return;
    m_busy = true;
    m_modelValue = value;
    {
        const QSignalBlocker blocker(this);
        m_shownText = printNumber();
        setText(m_shownText);
    }
    emit onDisplayChanged();
    m_busy = false;
}

void QUnitLabel::reshow()
{
    const QSignalBlocker blocker(this);
    setModelValue(m_modelValue);
}

void QUnitLabel::displayUnitChanged()
{
    if (hasNoValue() || text().isEmpty())
        return;
    reshow();
}

void QUnitLabel::displayRegistryUnitChanged(const std::string& name, int)
{
    if (hasNoValue())
        return;
    if (name.empty() || UnitWidgets::sameProperty(name, m_attributeName))
        reshow();
}

bool QUnitLabel::isFalselyShowingZero() const
{
    if (m_modelValue == 0.0 || !m_unitManager)
        return false;
    double shown = m_modelValue;
    if (m_registry && m_registry->property_index(m_attributeName) != -1)
        shown = m_registry->convertModelToDisplay(m_modelValue, m_registry->property_index(m_attributeName));
    else
        shown = m_unitManager->convertModelToDisplay(m_modelValue);
    const QString text = QString("%1").arg(shown, 0, 'f', m_unitManager->precision(), QChar(' '));
    return text.toDouble() == 0.0;
}

} // namespace rkBase
