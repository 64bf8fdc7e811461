#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace nquarex::model::geo::geo_shapes {

class BackgroundGrid3D;
class BackgroundGridCell3D;
class Plane3D;

// Collects the cells of a background grid that a slanted plane passes
// through: a flood fill from a cell holding a point of the plane, over
// neighbours whose boxes the plane meets. The plane is kept by reference and
// must outlive the walk; the grid is shared (callers that own it hand a
// pointer that does not release it).
class GridCellsCutByPlane
{
public:
    GridCellsCutByPlane(std::shared_ptr<BackgroundGrid3D> grid, const Plane3D& plane);
    GridCellsCutByPlane(const GridCellsCutByPlane&) = default;

    void findCutCells();
    const std::unordered_set<std::int64_t>& cutKeys() const { return m_cutKeys; }

private:
    void findNext(BackgroundGridCell3D* start);

    std::shared_ptr<BackgroundGrid3D> m_grid;
    const Plane3D& m_plane;
    std::unordered_set<std::int64_t> m_visitedKeys;
    std::unordered_set<std::int64_t> m_cutKeys;
    double m_tolerance = 0.001;
};

} // namespace nquarex::model::geo::geo_shapes
