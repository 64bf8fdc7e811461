#pragma once

#include "model/geo/geo_shapes/KeyStraightLine.h"

#include <set>

namespace nquarex::model::geo::geo_shapes {

// A set of undirected edges, ordered by their keys.
class KeyEdges
{
public:
    void addEdge(const KeyStraightLine& edge) { m_edges.insert(edge); }
    bool isEdge(const KeyStraightLine& edge) const { return m_edges.count(edge) != 0; }
    bool removeEdge(const KeyStraightLine& edge) { return m_edges.erase(edge) != 0; }
    void clear() { m_edges.clear(); }
    void setEdges(const std::set<KeyStraightLine>& edges)
    {
        if (&edges != &m_edges)
            m_edges = edges;
    }
    std::set<KeyStraightLine>& getEdges() { return m_edges; }
    const std::set<KeyStraightLine>& getEdges() const { return m_edges; }

private:
    std::set<KeyStraightLine> m_edges;
};

} // namespace nquarex::model::geo::geo_shapes
