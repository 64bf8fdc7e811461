#pragma once

#include "model/geo/geo_shapes/GridPair.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// An edge between two grid nodes, kept in its orientation P to Q.
class GridEdge
{
public:
    GridEdge() = default;
    GridEdge(const GridPair& p, const GridPair& q)
        : m_p(p)
        , m_q(q)
    {
    }

    const GridPair& getP() const { return m_p; }
    const GridPair& getQ() const { return m_q; }
    void setP(const GridPair& p) { m_p = p; }
    void setQ(const GridPair& q) { m_q = q; }
    void setPQ(const GridPair& p, const GridPair& q)
    {
        m_p = p;
        m_q = q;
    }
    bool alongIDirection() const { return m_p.getJ() == m_q.getJ(); }
    bool alongjDirection() const { return m_p.getI() == m_q.getI(); }
    // The same two nodes in either orientation.
    bool operator==(const GridEdge& other) const { return isSameGridEdge(other, true); }
    bool isSameGridEdge(const GridEdge& other, bool bothWays) const
    {
        return (m_p == other.m_p && m_q == other.m_q) || (bothWays && m_p == other.m_q && m_q == other.m_p);
    }
    // False for a single node and for diagonal neighbours.
    bool isValid() const
    {
        if (m_p == m_q)
            return false;
        return !(std::abs(m_p.getI() - m_q.getI()) == 1 && std::abs(m_p.getJ() - m_q.getJ()) == 1);
    }
    // The sign of the step along I for an edge along I, else along J.
    int sense() const
    {
        const int d = alongIDirection() ? m_q.getI() - m_p.getI() : m_q.getJ() - m_p.getJ();
        return (d > 0) - (d < 0);
    }
    void gridPoints(const std::vector<GridEdge>& edges, std::set<GridPair>& points) const
    {
        points.clear();
        for (const GridEdge& e : edges) {
            points.insert(e.m_p);
            points.insert(e.m_q);
        }
    }

private:
    GridPair m_p;
    GridPair m_q;
};

} // namespace nquarex::model::geo::geo_shapes
