#pragma once

#include "model/geo/geo_shapes/GridPair.h"

#include <cstddef>

namespace nquarex::model::geo::geo_shapes {

class GeoGrid;

// Walks the present nodes of a grid in the order in which they were added.
// It refers to the grid without owning it; the grid's node list must not
// change while the iterator is used.
class GeoGridPairIterator
{
public:
    explicit GeoGridPairIterator(const GeoGrid& grid);
    GeoGridPairIterator(const GeoGridPairIterator&) = default;
    GeoGridPairIterator& operator=(const GeoGridPairIterator&) = default;

    void initialise() { m_position = 0; }
    void finalise();
    bool hasNextPair() const;
    void increment() { ++m_position; }
    GeoGridPairIterator operator++(int)
    {
        GeoGridPairIterator before(*this);
        increment();
        return before;
    }
    const GridPair& currentPair() const;
    const GridPair& operator*() const { return currentPair(); }
    bool isEqual(const GeoGridPairIterator& other) const { return m_position == other.m_position; }
    bool operator==(const GeoGridPairIterator& other) const { return isEqual(other); }
    bool operator!=(const GeoGridPairIterator& other) const { return !isEqual(other); }

private:
    const GeoGrid* m_grid;
    std::size_t m_position = 0;
};

} // namespace nquarex::model::geo::geo_shapes
