#pragma once

#include <ostream>

namespace rkx::rkUtils::rkMath {

// A closed interval [min, max] of an ordered value type.
template<class T>
class Interval
{
public:
    Interval() = default;
    Interval(const T& min, const T& max)
        : m_min(min)
        , m_max(max)
    {
    }
    Interval(const Interval&) = default;
    Interval& operator=(const Interval&) = default;
    virtual ~Interval() = default;

    // True only when min lies strictly below max.
    virtual bool isValid() const { return m_min < m_max; }
    virtual void print(std::ostream& stream) const
    {
        stream << "Interval {" << "min: " << m_min << ", max: " << m_max << "}";
    }

    const T& min() const { return m_min; }
    const T& max() const { return m_max; }
    void setMin(const T& min) { m_min = min; }
    void setMax(const T& max) { m_max = max; }
    bool contains(const T& value) const { return !(value < m_min) && !(m_max < value); }
    bool operator==(const Interval& other) const { return m_min == other.m_min && m_max == other.m_max; }
    bool operator!=(const Interval& other) const { return !(*this == other); }

private:
    T m_min {};
    T m_max {};
};

} // namespace rkx::rkUtils::rkMath
