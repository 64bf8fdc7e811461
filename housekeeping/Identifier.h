#pragma once

#include <QVariant>

#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace nquarex::housekeeping {

// The common form of the frame's 64-bit identifiers (DocumentId, CommandId):
// a plain value with 0 as the null identifier, full ordering, a decimal text
// form and conversions to streams and QVariant. Each identifier type derives
// from it over itself, so that identifiers of different types never compare
// or convert into each other. Identifiers carry no reference to what they
// name: a stale one simply fails to be found.
template<class Derived>
class Identifier
{
public:
    static Derived build(std::uint64_t value)
    {
        Derived id;
        id.m_value = value;
        return id;
    }
    static Derived null() { return build(0); }

    std::uint64_t getId() const { return m_value; }
    // The value in decimal digits ("17").
    std::string getString() const { return std::to_string(m_value); }

    bool operator==(const Derived& other) const { return m_value == other.m_value; }
    bool operator!=(const Derived& other) const { return m_value != other.m_value; }
    bool operator<(const Derived& other) const { return m_value < other.m_value; }
    bool operator<=(const Derived& other) const { return m_value <= other.m_value; }
    bool operator>(const Derived& other) const { return m_value > other.m_value; }
    bool operator>=(const Derived& other) const { return m_value >= other.m_value; }

    bool operator==(std::uint64_t value) const { return m_value == value; }
    bool operator!=(std::uint64_t value) const { return m_value != value; }
    bool operator<(std::uint64_t value) const { return m_value < value; }
    bool operator<=(std::uint64_t value) const { return m_value <= value; }
    bool operator>(std::uint64_t value) const { return m_value > value; }
    bool operator>=(std::uint64_t value) const { return m_value >= value; }

protected:
    Identifier() = default;

private:
    template<class D>
    friend std::istream& operator>>(std::istream& in, Identifier<D>& id);

    std::uint64_t m_value = 0;
};

// The value as an unsigned decimal number.
template<class D>
std::ostream& operator<<(std::ostream& out, const Identifier<D>& id)
{
    return out << id.getId();
}

// An unsigned decimal number, by the stream's rules for 64-bit input.
template<class D>
std::istream& operator>>(std::istream& in, Identifier<D>& id)
{
    return in >> id.m_value;
}

// An int holding the low 32 bits of the value, read as signed: identifiers
// travel exactly through item data only up to 2147483647.
template<class D>
QVariant& operator<<(QVariant& variant, const Identifier<D>& id)
{
    variant = QVariant(static_cast<int>(static_cast<std::uint32_t>(id.getId())));
    return variant;
}

// The variant's toInt() result read back as an unsigned number; a variant
// that is no number gives the null identifier.
template<class D>
QVariant& operator>>(QVariant& variant, Identifier<D>& id)
{
    std::istringstream text(std::to_string(variant.toInt()));
    text >> id;
    return variant;
}

} // namespace nquarex::housekeeping
