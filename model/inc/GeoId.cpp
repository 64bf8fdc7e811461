#include "model/inc/GeoId.h"

namespace nquarex::model {

GeoId GeoIdFromInteger(unsigned long long value)
{
    return GeoId::build(value);
}

std::ostream& operator<<(std::ostream& out, const GeoId& id)
{
    return out << id.getId();
}

std::istream& operator>>(std::istream& in, GeoId& id)
{
    return in >> id.m_value;
}

QVariant& operator>>(QVariant& variant, GeoId& id)
{
    bool ok = false;
    const qulonglong value = variant.toULongLong(&ok);
    id.m_value = ok ? value : 0;
    return variant;
}

QVariant& operator<<(QVariant& variant, const GeoId& id)
{
    variant = QVariant(qulonglong(id.getId()));
    return variant;
}

} // namespace nquarex::model
