#pragma once

#include "model/geo/geo_shapes/KeyStraightLine.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A polyline named by its vertex keys in line order. A line is closed when
// it holds more than two keys and its last key repeats the first.
class KeyPolyStraightLine
{
public:
    KeyPolyStraightLine() = default;
    explicit KeyPolyStraightLine(const std::vector<std::uint64_t>& keys)
        : m_keys(keys)
    {
    }

    const std::vector<std::uint64_t>& getVertexKeys() const { return m_keys; }
    void setVertexKeys(const std::vector<std::uint64_t>& keys) { m_keys = keys; }
    std::uint64_t numberVertices() const { return m_keys.size(); }
    std::uint64_t numberSegments() const { return m_keys.empty() ? 0 : m_keys.size() - 1; }
    // The index is not checked.
    std::uint64_t vertexKey(std::uint64_t index) const { return m_keys[index]; }
    // 0 for an empty line.
    std::uint64_t getFrontVertexKey() const { return m_keys.empty() ? 0 : m_keys.front(); }
    std::uint64_t getBackVertexKey() const { return m_keys.empty() ? 0 : m_keys.back(); }
    bool isEmpty() const { return m_keys.empty(); }
    void clear() { m_keys.clear(); }
    bool isOpen() const { return m_keys.size() <= 2 || m_keys.back() != m_keys.front(); }
    // The index of the first occurrence, -1 when absent.
    long long getIndex(std::uint64_t key) const;
    bool isVertexKey(std::uint64_t key) const { return getIndex(key) >= 0; }
    bool isVertexKey(std::uint64_t key, long long& index) const;
    bool isSegment(const KeyStraightLine& edge) const;
    bool isEqual(const KeyPolyStraightLine& other) const { return m_keys == other.m_keys; }
    void addVertexKeyFront(std::uint64_t key) { m_keys.insert(m_keys.begin(), key); }
    void addVertexKeyEnd(std::uint64_t key) { m_keys.push_back(key); }
    bool addVertexKeyAfter(std::uint64_t key, long long index);
    bool addVertexKeyBefore(std::uint64_t key, long long index) { return addVertexKeyAfter(key, index - 1); }
    bool setVertexKey(std::uint64_t key, long long index);
    // The index is not checked.
    void removeIndex(std::uint64_t index) { m_keys.erase(m_keys.begin() + static_cast<long long>(index)); }
    void removeVertexKey(std::uint64_t key);
    void flip();
    // Extends an open line at the end that one of the edge's keys matches;
    // false (and the line unchanged) when neither end matches or the line
    // is closed.
    bool addEdge(const KeyStraightLine& edge);
    void print(std::ostream& stream) const;

private:
    std::vector<std::uint64_t> m_keys;
};

} // namespace nquarex::model::geo::geo_shapes
