#pragma once

#include "base/core/PairInteger.h"
#include "model/geo/geo_shapes/GridEdge.h"

#include <algorithm>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A grid cell named by its four corner nodes in order round the cell.
// Edges: 0 = (v0, v1), 1 = (v1, v2), 2 = (v3, v2), 3 = (v0, v3), so for a
// cell (i, j), (i+1, j), (i+1, j+1), (i, j+1) every edge runs towards
// increasing i or j.
class GridQuadrilateral
{
public:
    GridQuadrilateral() = default;
    GridQuadrilateral(const GridPair& v0, const GridPair& v1, const GridPair& v2, const GridPair& v3)
        : m_v {v0, v1, v2, v3}
    {
    }

    const GridPair& getVertex0() const { return m_v[0]; }
    const GridPair& getVertex1() const { return m_v[1]; }
    const GridPair& getVertex2() const { return m_v[2]; }
    const GridPair& getVertex3() const { return m_v[3]; }
    void setVertex0(const GridPair& v) { m_v[0] = v; }
    void setVertex1(const GridPair& v) { m_v[1] = v; }
    void setVertex2(const GridPair& v) { m_v[2] = v; }
    void setVertex3(const GridPair& v) { m_v[3] = v; }
    void setVertices(const GridPair& v0, const GridPair& v1, const GridPair& v2, const GridPair& v3)
    {
        m_v[0] = v0;
        m_v[1] = v1;
        m_v[2] = v2;
        m_v[3] = v3;
    }
    bool isValid() const { return hasValidGridPoints(); }
    bool hasValidGridPoints() const
    {
        return std::all_of(m_v, m_v + 4, [](const GridPair& p) { return p.isValidGridPoint(); });
    }
    bool hasValidGridPoints(int ni, int nj) const
    {
        return std::all_of(m_v, m_v + 4, [=](const GridPair& p) { return p.isValidGridPoint(ni, nj); });
    }
    void makeInvalid()
    {
        for (GridPair& p : m_v)
            p.makeInvalid();
    }
    int minimumGridi() const { return std::min({m_v[0].getI(), m_v[1].getI(), m_v[2].getI(), m_v[3].getI()}); }
    int minimumGridj() const { return std::min({m_v[0].getJ(), m_v[1].getJ(), m_v[2].getJ(), m_v[3].getJ()}); }
    int gridCellI() const { return minimumGridi(); }
    int gridCellJ() const { return minimumGridj(); }
    GridPair minimumGridij() const { return GridPair(minimumGridi(), minimumGridj()); }
    rkx::rkUtils::rkMath::PairInteger gridCellIJ() const
    {
        return rkx::rkUtils::rkMath::PairInteger(minimumGridi(), minimumGridj());
    }
    // Edge 3 for any n other than 0, 1, 2.
    void edge(int n, GridEdge& e) const
    {
        if (n == 0)
            e.setPQ(m_v[0], m_v[1]);
        else if (n == 1)
            e.setPQ(m_v[1], m_v[2]);
        else if (n == 2)
            e.setPQ(m_v[3], m_v[2]);
        else
            e.setPQ(m_v[0], m_v[3]);
    }
    bool isGridEdge(const GridEdge& e) const
    {
        for (int n = 0; n < 4; ++n) {
            GridEdge mine;
            edge(n, mine);
            if (mine == e)
                return true;
        }
        return false;
    }
    // The first of this cell's edges that the other cell shares, in this
    // cell's orientation.
    bool commonGridEdge(const GridQuadrilateral& other, GridEdge& common) const
    {
        for (int n = 0; n < 4; ++n) {
            GridEdge mine;
            edge(n, mine);
            if (other.isGridEdge(mine)) {
                common = mine;
                return true;
            }
        }
        return false;
    }
    bool nonCommonGridEdges(const GridQuadrilateral& other, std::vector<GridEdge>& edges) const
    {
        edges.clear();
        for (int n = 0; n < 4; ++n) {
            GridEdge mine;
            edge(n, mine);
            if (!other.isGridEdge(mine))
                edges.push_back(mine);
        }
        return !edges.empty();
    }
    // The edges shared with none of the present neighbours; false when all
    // four are shared.
    bool nonCommonGridEdges(
        const GridQuadrilateral neighbours[4], const bool present[4], std::vector<GridEdge>& edges) const
    {
        edges.clear();
        std::vector<GridEdge> shared;
        for (int k = 0; k < 4; ++k) {
            GridEdge e;
            if (present[k] && commonGridEdge(neighbours[k], e))
                shared.push_back(e);
        }
        if (shared.size() == 4)
            return false;
        for (int n = 0; n < 4; ++n) {
            GridEdge mine;
            edge(n, mine);
            if (std::find(shared.begin(), shared.end(), mine) == shared.end())
                edges.push_back(mine);
        }
        return true;
    }

private:
    GridPair m_v[4];
};

} // namespace nquarex::model::geo::geo_shapes
