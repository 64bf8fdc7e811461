#pragma once

#include <ostream>
#include <utility>

namespace rkx::rkUtils::rkMath {

// Two values P and Q of one type: grid indices (i, j), edge ends, ranges.
// Instantiated for int and double. Pairs order lexicographically; equality
// is exact, so a NaN element makes two pairs unequal.
template<typename T>
class Pair
{
public:
    Pair(const T& p = T(0), const T& q = T(0))
        : m_p(p)
        , m_q(q)
    {
    }
    Pair(const std::pair<T, T>& pair)
        : m_p(pair.first)
        , m_q(pair.second)
    {
    }
    Pair(const Pair&) = default;
    Pair& operator=(const Pair&) = default;
    virtual ~Pair() = default;

    T getObjectP() const { return m_p; }
    T getObjectQ() const { return m_q; }
    T& ObjectP() { return m_p; }
    T& ObjectQ() { return m_q; }
    const T& ObjectP() const { return m_p; }
    const T& ObjectQ() const { return m_q; }
    void SetObjectP(T p) { m_p = p; }
    void SetObjectQ(T q) { m_q = q; }
    std::pair<T, T> toStdPair() const { return {m_p, m_q}; }

    // Writes "<P, Q>" in the stream's number format, without a line end.
    void serialise(std::ostream& os) const { os << "<" << m_p << ", " << m_q << ">"; }

    bool operator==(const Pair& other) const { return m_p == other.m_p && m_q == other.m_q; }
    bool operator!=(const Pair& other) const { return !(*this == other); }
    bool operator<(const Pair& other) const
    {
        if (m_p < other.m_p)
            return true;
        if (other.m_p < m_p)
            return false;
        return m_q < other.m_q;
    }
    bool operator>(const Pair& other) const { return other < *this; }

    // Equal element by element; with anyOrder also when swapped.
    bool samePair(const Pair& other, bool anyOrder) const
    {
        if (m_p == other.m_p && m_q == other.m_q)
            return true;
        return anyOrder && m_p == other.m_q && m_q == other.m_p;
    }

protected:
    T m_p;
    T m_q;
};

} // namespace rkx::rkUtils::rkMath
