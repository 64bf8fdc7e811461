#pragma once

namespace rkx::rkUtils::rkMath {

// A closed interval [lower, upper] of an ordered value type.
template<class T>
class Interval
{
public:
    Interval() = default;
    Interval(const T& lower, const T& upper)
        : m_lower(lower)
        , m_upper(upper)
    {
    }

    const T& lower() const { return m_lower; }
    const T& upper() const { return m_upper; }
    void setLower(const T& lower) { m_lower = lower; }
    void setUpper(const T& upper) { m_upper = upper; }
    bool contains(const T& value) const { return !(value < m_lower) && !(m_upper < value); }
    bool operator==(const Interval& other) const { return m_lower == other.m_lower && m_upper == other.m_upper; }
    bool operator!=(const Interval& other) const { return !(*this == other); }

private:
    T m_lower {};
    T m_upper {};
};

} // namespace rkx::rkUtils::rkMath
