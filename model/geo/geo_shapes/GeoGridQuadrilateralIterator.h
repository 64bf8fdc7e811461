#pragma once

#include "model/geo/geo_shapes/GridQuadrilateral.h"
#include "model/geo/geo_shapes/Quadrilateral.h"
#include "model/inc/Point3.h"

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

class GeoGrid;

// Walks the cells of a grid, I fastest, from cell (0, 0) to (ni - 2, nj - 2);
// with onlyComplete only the cells whose four corners are present. Any two
// iterators that are not at the end compare equal: the comparison is meant
// for loops against endQuadrilaterals(). It refers to the grid without
// owning it and keeps the corner points of the current cell in itself.
class GeoGridQuadrilateralIterator
{
public:
    GeoGridQuadrilateralIterator(const GeoGrid& grid, bool onlyComplete);
    GeoGridQuadrilateralIterator(const GeoGridQuadrilateralIterator& other);
    GeoGridQuadrilateralIterator& operator=(const GeoGridQuadrilateralIterator& other);

    void initialise();
    void increment();
    GeoGridQuadrilateralIterator& operator++(int)
    {
        increment();
        return *this;
    }
    void finalise() { m_atEnd = true; }
    bool hasNextQuadrilateral() const { return m_i < m_ni - 1 && m_j < m_nj - 1; }
    const GridQuadrilateral& currentGridQuadrilateral();
    const GridQuadrilateral& operator*() { return currentGridQuadrilateral(); }
    // The corner positions c0..c3 of the current cell, valid until the
    // iterator steps on; the null quadrilateral for an incomplete cell.
    const Quadrilateral& currentQuadrilateral();
    bool isEqual(const GeoGridQuadrilateralIterator& other) const { return m_atEnd == other.m_atEnd; }
    bool operator==(const GeoGridQuadrilateralIterator& other) const { return isEqual(other); }
    bool operator!=(const GeoGridQuadrilateralIterator& other) const { return !isEqual(other); }
    bool atEnd() const { return m_atEnd; }
    std::int64_t steps() const { return m_steps; }

private:
    const GeoGrid* m_grid;
    std::int64_t m_ni = 0;
    std::int64_t m_nj = 0;
    std::int64_t m_i = 0;
    std::int64_t m_j = 0;
    std::int64_t m_steps = 0;
    GridQuadrilateral m_record;
    Point3<double> m_corners[4];
    Quadrilateral m_quadrilateral;
    bool m_onlyComplete = true;
    bool m_atEnd = false;
};

} // namespace nquarex::model::geo::geo_shapes
