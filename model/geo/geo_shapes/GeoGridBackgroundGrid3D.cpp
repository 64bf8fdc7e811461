#include "model/geo/geo_shapes/GeoGridBackgroundGrid3D.h"

#include "model/geo/geo_shapes/GeoGrid.h"

namespace nquarex::model::geo::geo_shapes {

GeoGridBackgroundGrid3D::GeoGridBackgroundGrid3D(std::shared_ptr<GeoGrid> grid, int nI, int nJ, int nK,
    const Point3<double>& centre, double xWidth, double yWidth, double zWidth)
    : CellArrayBackgroundGrid3D(nI, nJ, nK, centre, xWidth, yWidth, zWidth)
    , m_shape(std::move(grid))
{
    generateCells();
    fillCells();
}

GeoGridBackgroundGrid3D::~GeoGridBackgroundGrid3D() = default;

bool GeoGridBackgroundGrid3D::fillCells()
{
    if (!m_shape)
        return true;
    for (auto it = m_shape->beginGridPairs(), end = m_shape->endGridPairs(); it != end; it.increment()) {
        GeoGridBackgroundGridCell3D* cell = cellOf(m_shape->xyz(*it));
        if (!cell)
            continue;
        if (!cell->addGridPoint(*it))
            return false;
    }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
