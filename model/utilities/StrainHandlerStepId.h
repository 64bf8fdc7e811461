#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace nquarex::model::mdl_utilities {

// The identifier of one recorded strain state of a geo: an unsigned 64-bit
// value handed out from 1 upwards by create(); 0 is the null identifier.
// Compares and prints as GeoId does.
class StrainHandlerStepId
{
public:
    StrainHandlerStepId() = default;

    static StrainHandlerStepId create();
    static StrainHandlerStepId null() { return StrainHandlerStepId(); }

    std::uint64_t getId() const { return m_value; }
    std::string getString() const { return std::to_string(m_value); }

    bool operator==(const StrainHandlerStepId& other) const { return m_value == other.m_value; }
    bool operator!=(const StrainHandlerStepId& other) const { return m_value != other.m_value; }
    bool operator<(const StrainHandlerStepId& other) const { return m_value < other.m_value; }

private:
    explicit StrainHandlerStepId(std::uint64_t value)
        : m_value(value)
    {
    }

    std::uint64_t m_value = 0;
};

std::ostream& operator<<(std::ostream& out, const StrainHandlerStepId& id);

} // namespace nquarex::model::mdl_utilities
