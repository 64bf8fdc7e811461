#pragma once

#include <QHash>
#include <QMetaType>
#include <QVariant>

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace nquarex::model {

// The identifier of a geo or set within its model: an unsigned 64-bit value
// handed out from 1 upwards by the model; 0 is the null identifier, which a
// default-constructed GeoId holds. Geos and sets of one model share one
// identifier space. Identifiers order as unsigned numbers, so the null
// identifier comes first; the model's maps are ordered this way.
class GeoId
{
public:
    GeoId() = default;

    static GeoId build(std::uint64_t value)
    {
        GeoId id;
        id.m_value = value;
        return id;
    }
    static GeoId null() { return GeoId(); }

    std::uint64_t getId() const { return m_value; }
    bool isNull() const { return m_value == 0; }
    // The value in decimal digits.
    std::string getString() const { return std::to_string(m_value); }

    bool operator==(const GeoId& other) const { return m_value == other.m_value; }
    bool operator!=(const GeoId& other) const { return m_value != other.m_value; }
    bool operator<(const GeoId& other) const { return m_value < other.m_value; }
    bool operator<=(const GeoId& other) const { return m_value <= other.m_value; }
    bool operator>(const GeoId& other) const { return m_value > other.m_value; }
    bool operator>=(const GeoId& other) const { return m_value >= other.m_value; }

    bool operator==(std::uint64_t value) const { return m_value == value; }
    bool operator!=(std::uint64_t value) const { return m_value != value; }
    bool operator<(std::uint64_t value) const { return m_value < value; }
    bool operator<=(std::uint64_t value) const { return m_value <= value; }
    bool operator>(std::uint64_t value) const { return m_value > value; }
    bool operator>=(std::uint64_t value) const { return m_value >= value; }

private:
    friend std::istream& operator>>(std::istream& in, GeoId& id);
    friend QVariant& operator>>(QVariant& variant, GeoId& id);

    std::uint64_t m_value = 0;
};

// The identifier of that value (0 gives the null identifier).
GeoId GeoIdFromInteger(unsigned long long value);

// The value as an unsigned decimal number, without padding or prefix.
std::ostream& operator<<(std::ostream& out, const GeoId& id);
// An unsigned decimal number, by the stream's rules for 64-bit input.
std::istream& operator>>(std::istream& in, GeoId& id);
// Item data: the value as an unsigned 64-bit number. A variant that does not
// convert to a number gives the null identifier.
QVariant& operator>>(QVariant& variant, GeoId& id);
QVariant& operator<<(QVariant& variant, const GeoId& id);

// For QSet and QHash of identifiers.
inline uint qHash(const GeoId& id, uint seed = 0)
{
    return ::qHash(quint64(id.getId()), seed);
}

} // namespace nquarex::model

Q_DECLARE_METATYPE(nquarex::model::GeoId)
