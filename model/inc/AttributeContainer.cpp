#include "model/inc/AttributeContainer.h"

#include "model/inc/AttributeRegistry.h"

namespace nquarex::model {

AttributeContainer::AttributeContainer(const QString& name, QVariant::Type type)
    : m_name(name)
    , m_displayName(QString::fromStdString(AttributeRegistry::displayName(name.toStdString())))
    , m_type(type)
{
}

AttributeContainer::~AttributeContainer() = default;

bool AttributeContainer::minmaxmean(double& min, double& max, double& mean) const
{
    bool made = true;
    if (m_statisticsStale) {
        made = update_minmax();
        m_statisticsStale = false;
    }
    min = m_min;
    max = m_max;
    mean = m_mean;
    return made;
}

void AttributeContainer::reserveInContainer(int)
{
}

bool AttributeContainer::set_base_value_bool(quint64, bool)
{
    return false;
}

bool AttributeContainer::set_base_value_int(quint64, int)
{
    return false;
}

bool AttributeContainer::set_base_value_float(quint64, float)
{
    return false;
}

bool AttributeContainer::set_base_value_text(quint64, const std::string&)
{
    return false;
}

// The row is widened with its sign, as item models number their rows.
void AttributeContainer::setValue(const QModelIndex& index, const QVariant& value)
{
    setValue(static_cast<quint64>(static_cast<qint64>(index.row())), value);
}

QVariant AttributeContainer::value(const QModelIndex& index) const
{
    return value(static_cast<quint64>(static_cast<qint64>(index.row())));
}

void AttributeContainer::name(const QString& name)
{
    m_name = name;
    m_dirty = true;
}

void AttributeContainer::setDisplayName(const QString& name)
{
    m_displayName = name;
    m_dirty = true;
}

} // namespace nquarex::model
