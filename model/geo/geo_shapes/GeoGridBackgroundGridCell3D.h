#pragma once

#include "model/geo/geo_shapes/BackgroundGridCell3D.h"
#include "model/geo/geo_shapes/GridPair.h"

#include <set>

namespace nquarex::model::geo::geo_shapes {

// A background-grid cell listing the grid nodes whose positions lie in it.
class GeoGridBackgroundGridCell3D : public BackgroundGridCell3D
{
public:
    using BackgroundGridCell3D::BackgroundGridCell3D;
    GeoGridBackgroundGridCell3D() = default;
    GeoGridBackgroundGridCell3D(const GeoGridBackgroundGridCell3D&) = default;
    GeoGridBackgroundGridCell3D& operator=(const GeoGridBackgroundGridCell3D&) = default;

    void clearCell() override { m_gridPoints.clear(); }
    std::uint64_t numberCellObjects() const override { return m_gridPoints.size(); }
    bool addGridPoint(const GridPair& pair) { return m_gridPoints.insert(pair).second; }
    bool removeGridPoint(const GridPair& pair) { return m_gridPoints.erase(pair) != 0; }
    bool inCell(const GridPair& pair) const { return m_gridPoints.count(pair) != 0; }
    void setGridPoints(const std::set<GridPair>& points)
    {
        if (&points != &m_gridPoints)
            m_gridPoints = points;
    }
    const std::set<GridPair>& getGridPoints() const { return m_gridPoints; }

private:
    std::set<GridPair> m_gridPoints;
};

} // namespace nquarex::model::geo::geo_shapes
