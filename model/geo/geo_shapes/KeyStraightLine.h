#pragma once

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

// An undirected edge named by its two vertex keys. The two-key constructor
// and setKeys store the smaller key first, so an edge compares equal
// whichever way round it was taken; setP0Key and setP1Key store as given.
class KeyStraightLine
{
public:
    KeyStraightLine() = default;
    KeyStraightLine(std::uint64_t a, std::uint64_t b) { setKeys(a, b); }

    void setKeys(std::uint64_t a, std::uint64_t b)
    {
        m_p0 = a < b ? a : b;
        m_p1 = a < b ? b : a;
    }
    void setP0Key(std::uint64_t key) { m_p0 = key; }
    void setP1Key(std::uint64_t key) { m_p1 = key; }
    std::uint64_t getP0Key() const { return m_p0; }
    std::uint64_t getP1Key() const { return m_p1; }
    bool isKey(std::uint64_t key) const { return key == m_p0 || key == m_p1; }
    bool isEqual(const KeyStraightLine& other) const { return *this == other; }

    bool operator==(const KeyStraightLine& other) const { return m_p0 == other.m_p0 && m_p1 == other.m_p1; }
    bool operator!=(const KeyStraightLine& other) const { return !(*this == other); }
    bool operator<(const KeyStraightLine& other) const
    {
        return m_p0 != other.m_p0 ? m_p0 < other.m_p0 : m_p1 < other.m_p1;
    }

private:
    std::uint64_t m_p0 = 0;
    std::uint64_t m_p1 = 0;
};

} // namespace nquarex::model::geo::geo_shapes
