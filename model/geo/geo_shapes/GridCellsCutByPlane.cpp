#include "model/geo/geo_shapes/GridCellsCutByPlane.h"

#include "model/geo/geo_shapes/BackgroundGrid3D.h"
#include "model/geo/geo_shapes/BoundingBoxPlaneIntersection.h"
#include "model/geo/geo_shapes/Plane3D.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

GridCellsCutByPlane::GridCellsCutByPlane(std::shared_ptr<BackgroundGrid3D> grid, const Plane3D& plane)
    : m_grid(std::move(grid))
    , m_plane(plane)
{
}

void GridCellsCutByPlane::findCutCells()
{
    m_visitedKeys.clear();
    m_cutKeys.clear();
    const BoundingBox<double>& box = m_grid->boundingBox();
    if (!Intersection::intersectionBboxPlane(box, m_plane, m_tolerance))
        return;
    BoundingBoxPlaneIntersection polygon(box, m_plane, m_tolerance);
    if (!polygon.test())
        return;
    const auto& points = polygon.getIntersectionPoints();
    bool single = true;
    for (const auto& p : points)
        single = single && p.samePoint(points.front(), m_tolerance);
    BackgroundGridCell3D* start = m_grid->gridCellFromXYZ(points.front());
    if (!start)
        return;
    if (single) {
        m_cutKeys.insert(m_grid->hashKey(*start));
        return;
    }
    findNext(start);
}

void GridCellsCutByPlane::findNext(BackgroundGridCell3D* start)
{
    // Depth first with an explicit stack: the walk may be as deep as the cut
    // has cells.
    std::vector<BackgroundGridCell3D*> pending {start};
    while (!pending.empty()) {
        BackgroundGridCell3D* cell = pending.back();
        pending.pop_back();
        const std::int64_t key = m_grid->hashKey(*cell);
        if (!m_visitedKeys.insert(key).second)
            continue;
        m_cutKeys.insert(key);
        const auto neighbours = m_grid->adjacentCells(cell);
        // Pushed in reverse so that the first neighbour is handled first.
        for (auto it = neighbours.rbegin(); it != neighbours.rend(); ++it) {
            const std::int64_t nk = m_grid->hashKey(**it);
            if (m_visitedKeys.count(nk))
                continue;
            if (Intersection::intersectionBboxPlane(m_grid->cellBox(**it), m_plane, m_tolerance))
                pending.push_back(*it);
            else
                m_visitedKeys.insert(nk);
        }
    }
}

} // namespace nquarex::model::geo::geo_shapes
