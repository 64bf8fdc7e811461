#include "model/geo/geo_shapes/KeyPolyStraightLine.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

long long KeyPolyStraightLine::getIndex(std::uint64_t key) const
{
    const auto it = std::find(m_keys.begin(), m_keys.end(), key);
    return it == m_keys.end() ? -1 : static_cast<long long>(it - m_keys.begin());
}

bool KeyPolyStraightLine::isVertexKey(std::uint64_t key, long long& index) const
{
    index = getIndex(key);
    return index >= 0;
}

bool KeyPolyStraightLine::isSegment(const KeyStraightLine& edge) const
{
    for (std::size_t i = 1; i < m_keys.size(); ++i)
        if (KeyStraightLine(m_keys[i - 1], m_keys[i]) == edge)
            return true;
    return false;
}

bool KeyPolyStraightLine::addVertexKeyAfter(std::uint64_t key, long long index)
{
    if (index < 0 || (!m_keys.empty() && index > static_cast<long long>(m_keys.size()) - 1))
        return false;
    if (m_keys.empty() || index == static_cast<long long>(m_keys.size()) - 1)
        m_keys.push_back(key);
    else
        m_keys.insert(m_keys.begin() + index + 1, key);
    return true;
}

bool KeyPolyStraightLine::setVertexKey(std::uint64_t key, long long index)
{
    if (index < 0 || index >= static_cast<long long>(m_keys.size()))
        return false;
    m_keys[static_cast<std::size_t>(index)] = key;
    return true;
}

void KeyPolyStraightLine::removeVertexKey(std::uint64_t key)
{
    const auto it = std::find(m_keys.begin(), m_keys.end(), key);
    if (it != m_keys.end())
        m_keys.erase(it);
}

void KeyPolyStraightLine::flip()
{
    std::reverse(m_keys.begin(), m_keys.end());
}

bool KeyPolyStraightLine::addEdge(const KeyStraightLine& edge)
{
    if (m_keys.size() > 2 && m_keys.back() == m_keys.front())
        return false;
    const std::uint64_t first = getFrontVertexKey();
    const std::uint64_t last = getBackVertexKey();
    const std::uint64_t a = edge.getP0Key();
    const std::uint64_t b = edge.getP1Key();
    if (a == first)
        addVertexKeyFront(b);
    else if (a == last)
        addVertexKeyEnd(b);
    else if (b == first)
        addVertexKeyFront(a);
    else if (b == last)
        addVertexKeyEnd(a);
    else
        return false;
    return true;
}

void KeyPolyStraightLine::print(std::ostream& stream) const
{
    stream << "KeyPolyStraightLine[";
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        stream << (i ? ", " : "") << m_keys[i];
    stream << "]";
}

} // namespace nquarex::model::geo::geo_shapes
