#include "model/inc/AbstractAttributeFilter.h"

#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Geo.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

#include <array>

namespace nquarex::model {

namespace {

using Filter = AbstractAttributeFilter;

const std::array<const char*, 6> OPERATOR_TEXTS = {"=", "NOT", "<", ">", "<=", ">="};

// Whether a part whose value is v is removed by the condition (op, x). Each
// test is written as the removal rule, so that a not-a-number condition
// value removes every part under "=" and none under the other operators.
template<class T>
bool removes(Filter::Operator op, const T& v, const T& x)
{
    switch (op) {
    case Filter::EQUAL:
        return !(v == x);
    case Filter::NOT_EQUAL:
        return v == x;
    case Filter::LESS_THAN:
        return v >= x;
    case Filter::GREATER_THAN:
        return v <= x;
    case Filter::LESS_OR_EQUAL:
        return v > x;
    case Filter::GREATER_OR_EQUAL:
        return v < x;
    case Filter::NO_OPERATOR:
        break;
    }
    return false;
}

bool toBool(const QVariant& value)
{
    return value.toBool();
}

int toInt(const QVariant& value)
{
    if (value.type() == QVariant::Int)
        return value.toInt();
    bool ok = false;
    const int v = value.toInt(&ok);
    return ok ? v : 0;
}

float toFloat(const QVariant& value)
{
    if (value.userType() == QMetaType::Float)
        return value.toFloat();
    bool ok = false;
    const float v = value.toFloat(&ok);
    return ok ? v : 0.0f;
}

QString toText(const QVariant& value)
{
    return value.toString();
}

// The registry of the geo's handler; a handler without one logs the check
// "m_registry" and yields none.
const AttributeRegistry* registryOf(const Geo& geo)
{
    const auto handler = geo.attributes();
    if (!handler)
        return nullptr;
    NQUAREX_CHECK_TEXT(handler->hasRegistry(), "m_registry");
    return handler->hasRegistry() ? &handler->registry() : nullptr;
}

} // namespace

AbstractAttributeFilter::AbstractAttributeFilter(std::shared_ptr<const Geo> geo)
    : m_geo(std::move(geo))
{
}

void AbstractAttributeFilter::addFilterData(const QString& name, Operator op, const QVariant& value)
{
    if (name.isEmpty() || op == NO_OPERATOR || value.isNull() || !value.isValid())
        return;
    addFilterData(propertyIndex(name), op, value);
}

void AbstractAttributeFilter::addFilterData(int index, Operator op, const QVariant& value)
{
    if (index == -1 || op == NO_OPERATOR || value.isNull() || !value.isValid())
        return;
    m_conditions.push_back(FilterData {index, op, value});
}

QString AbstractAttributeFilter::operatorString(Operator op)
{
    const int i = int(op);
    if (i < 0 || i >= int(OPERATOR_TEXTS.size()))
        return QString();
    return QString::fromLatin1(OPERATOR_TEXTS[std::size_t(i)]);
}

AbstractAttributeFilter::Operator AbstractAttributeFilter::operatorFromString(const QString& text)
{
    for (std::size_t i = 0; i < OPERATOR_TEXTS.size(); ++i) {
        if (text == QLatin1String(OPERATOR_TEXTS[i]))
            return Operator(i);
    }
    return NO_OPERATOR;
}

int AbstractAttributeFilter::propertyIndex(const QString& name) const
{
    if (!m_geo)
        return -1;
    const AttributeRegistry* registry = registryOf(*m_geo);
    if (!registry)
        return -1;
    return registry->property_index(name.toStdString());
}

QSet<AbstractAttributeFilter::Operator> AbstractAttributeFilter::operators(const QString& name) const
{
    return operators(propertyIndex(name));
}

QSet<AbstractAttributeFilter::Operator> AbstractAttributeFilter::operators(int index) const
{
    QSet<Operator> result;
    if (!m_geo || index == -1)
        return result;
    const AttributeRegistry* registry = registryOf(*m_geo);
    if (!registry)
        return result;
    switch (registry->property_to_system_type_id(index)) {
    case rkBase::UnitRegistry::BooleanSystemType:
    case rkBase::UnitRegistry::TextSystemType:
        result << EQUAL << NOT_EQUAL;
        break;
    case rkBase::UnitRegistry::IntegerSystemType:
    case rkBase::UnitRegistry::RealSystemType:
        result << EQUAL << NOT_EQUAL << LESS_THAN << GREATER_THAN << LESS_OR_EQUAL << GREATER_OR_EQUAL;
        break;
    default:
        break;
    }
    return result;
}

QWidget* AbstractAttributeFilter::valueWidget(const QString& name, QWidget* parent) const
{
    if (!m_geo)
        return nullptr;
    const int index = propertyIndex(name);
    const AttributeRegistry* registry = registryOf(*m_geo);
    if (index == -1 || !registry)
        return nullptr;
    const rkBase::UnitRegistry::AttributeInfo info = registry->property_info(index);
    if (info.hasConstraints()) {
        auto* combo = new QComboBox(parent);
        combo->addItems(info.displayConstrainedValues());
        return combo;
    }
    switch (info.system_type_id) {
    case rkBase::UnitRegistry::BooleanSystemType: {
        auto* combo = new QComboBox(parent);
        combo->addItem(QVariant(true).toString(), QVariant());
        combo->addItem(QVariant(false).toString(), QVariant());
        return combo;
    }
    case rkBase::UnitRegistry::IntegerSystemType: {
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new QIntValidator(parent));
        return edit;
    }
    case rkBase::UnitRegistry::RealSystemType: {
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new QDoubleValidator(parent));
        return edit;
    }
    default:
        return new QLineEdit(parent);
    }
}

QStringList AbstractAttributeFilter::attributesList() const
{
    QStringList names;
    const auto set = attributeSet();
    if (!set)
        return names;
    for (const auto& [index, container] : *set) {
        if (container)
            names << container->name();
    }
    return names;
}

bool AbstractAttributeFilter::filterParts(QSet<quint64>& parts) const
{
    const auto set = attributeSet();
    if (!set)
        return false;
    if (parts.isEmpty())
        parts = allPartKeys();
    bool applied = false;
    const AttributeRegistry* registry = registryOf(*m_geo);
    if (!registry)
        return false;
    for (const FilterData& condition : m_conditions) {
        const int typeId = registry->property_to_system_type_id(condition.index);
        if (applyCondition(*set, condition, typeId, parts))
            applied = true;
    }
    return applied;
}

bool AbstractAttributeFilter::applyCondition(
    const AttributeSet& set, const FilterData& condition, int typeId, QSet<quint64>& parts) const
{
    // The condition's own value first: integers and reals that do not
    // convert drop the condition.
    bool boolValue = false;
    int intValue = 0;
    float realValue = 0.0f;
    QString textValue;
    bool ok = true;
    switch (typeId) {
    case rkBase::UnitRegistry::BooleanSystemType:
        boolValue = condition.value.toBool();
        break;
    case rkBase::UnitRegistry::IntegerSystemType:
        intValue = condition.value.toInt(&ok);
        break;
    case rkBase::UnitRegistry::RealSystemType:
        realValue = condition.value.toFloat(&ok);
        break;
    case rkBase::UnitRegistry::TextSystemType:
        textValue = condition.value.toString();
        break;
    default:
        return false;
    }
    if (!ok)
        return false;
    if (parts.isEmpty())
        return true;
    const auto container = set.container(condition.index);
    if (!container)
        return false;
    // Removed after the pass, which reads an unchanged set.
    std::vector<quint64> removed;
    for (const quint64 key : parts) {
        const QVariant value = container->value(key);
        bool remove = false;
        switch (typeId) {
        case rkBase::UnitRegistry::BooleanSystemType:
            remove = removes(condition.op, toBool(value), boolValue);
            break;
        case rkBase::UnitRegistry::IntegerSystemType:
            remove = removes(condition.op, toInt(value), intValue);
            break;
        case rkBase::UnitRegistry::RealSystemType:
            remove = removes(condition.op, toFloat(value), realValue);
            break;
        default:
            remove = removes(condition.op, toText(value), textValue);
            break;
        }
        if (remove)
            removed.push_back(key);
    }
    for (const quint64 key : removed)
        parts.remove(key);
    return true;
}

} // namespace nquarex::model
