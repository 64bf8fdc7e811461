#pragma once

#include "model/inc/NullKey.h"

#include <QSet>

#include <cstdint>
#include <iterator>

namespace nquarex::model::geo::geo_shapes {

// A hash set of vertex keys; its iteration order is the set's own.
class KeyVertices
{
public:
    KeyVertices() = default;
    explicit KeyVertices(const QSet<quint64>& keys)
        : m_keys(keys)
    {
    }

    void addVertexKey(quint64 key) { m_keys.insert(key); }
    bool removeVertexKey(quint64 key) { return m_keys.remove(key); }
    bool isVertexKey(quint64 key) const { return m_keys.contains(key); }
    int size() const { return m_keys.size(); }
    void clear() { m_keys.clear(); }
    const QSet<quint64>& getVertexKeys() const { return m_keys; }
    void setVertexKeys(const QSet<quint64>& keys)
    {
        if (&keys != &m_keys)
            m_keys = keys;
    }
    // The key at position n of the iteration order; a position past the end
    // answers the null key instead of reading beyond the set.
    quint64 getVertexKey(quint64 n) const
    {
        if (n >= quint64(m_keys.size()))
            return NULL_KEY;
        return *std::next(m_keys.begin(), static_cast<long>(n));
    }

private:
    QSet<quint64> m_keys;
};

} // namespace nquarex::model::geo::geo_shapes
