#include "model/geo/geo_shapes/GeoTetraVolumeBackgroundGrid3D.h"

#include "model/geo/geo_shapes/GeoTetraVolume.h"

namespace nquarex::model::geo::geo_shapes {

GeoTetraVolumeBackgroundGrid3D::GeoTetraVolumeBackgroundGrid3D(std::shared_ptr<GeoTetraVolume> volume, int nI,
    int nJ, int nK, const Point3<double>& centre, double xWidth, double yWidth, double zWidth)
    : CellArrayBackgroundGrid3D(nI, nJ, nK, centre, xWidth, yWidth, zWidth)
    , m_shape(std::move(volume))
{
    generateCells();
    fillCells();
}

GeoTetraVolumeBackgroundGrid3D::~GeoTetraVolumeBackgroundGrid3D() = default;

bool GeoTetraVolumeBackgroundGrid3D::fillCells()
{
    if (!m_shape)
        return true;
    for (auto it = m_shape->beginTetrahedra(); it != m_shape->endTetrahedra(); ++it) {
        BoundingBox<double> box;
        box.expandBy(m_shape->tetrahedronVertex0(it->second));
        box.expandBy(m_shape->tetrahedronVertex1(it->second));
        box.expandBy(m_shape->tetrahedronVertex2(it->second));
        box.expandBy(m_shape->tetrahedronVertex3(it->second));
        for (GeoTetraVolumeBackgroundGridCell3D* cell : cellsOfBox(box))
            cell->addCellKeyUnchecked(it->first);
    }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
