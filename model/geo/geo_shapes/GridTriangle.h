#pragma once

#include "model/geo/geo_shapes/GridPair.h"

namespace nquarex::model::geo::geo_shapes {

// A triangle of three grid nodes; all (-1, -1) by default.
class GridTriangle
{
public:
    GridTriangle() = default;
    GridTriangle(const GridPair& v0, const GridPair& v1, const GridPair& v2)
        : m_v0(v0)
        , m_v1(v1)
        , m_v2(v2)
    {
    }

    const GridPair& getVertex0() const { return m_v0; }
    const GridPair& getVertex1() const { return m_v1; }
    const GridPair& getVertex2() const { return m_v2; }
    void setVertex0(const GridPair& v) { m_v0 = v; }
    void setVertex1(const GridPair& v) { m_v1 = v; }
    void setVertex2(const GridPair& v) { m_v2 = v; }
    bool isValid() const { return hasValidGridPoints(); }
    bool hasValidGridPoints() const
    {
        return m_v0.isValidGridPoint() && m_v1.isValidGridPoint() && m_v2.isValidGridPoint();
    }
    bool hasValidGridPoints(int ni, int nj) const
    {
        return m_v0.isValidGridPoint(ni, nj) && m_v1.isValidGridPoint(ni, nj) && m_v2.isValidGridPoint(ni, nj);
    }
    void makeInvalid()
    {
        m_v0.makeInvalid();
        m_v1.makeInvalid();
        m_v2.makeInvalid();
    }

private:
    GridPair m_v0;
    GridPair m_v1;
    GridPair m_v2;
};

} // namespace nquarex::model::geo::geo_shapes
