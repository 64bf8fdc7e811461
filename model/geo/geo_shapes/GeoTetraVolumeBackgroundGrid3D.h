#pragma once

#include "model/geo/geo_shapes/CellArrayBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoTetraVolumeBackgroundGridCell3D.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {

class GeoTetraVolume;

// A background grid over a tetrahedral volume: each cell lists the keys of
// the tetrahedra whose bounding boxes reach it. Built and filled once; it
// keeps the volume alive.
class GeoTetraVolumeBackgroundGrid3D : public CellArrayBackgroundGrid3D<GeoTetraVolumeBackgroundGridCell3D>
{
public:
    GeoTetraVolumeBackgroundGrid3D(std::shared_ptr<GeoTetraVolume> volume, int nI, int nJ, int nK,
        const Point3<double>& centre, double xWidth, double yWidth, double zWidth);
    ~GeoTetraVolumeBackgroundGrid3D() override;

    bool fillCells();

private:
    std::shared_ptr<GeoTetraVolume> m_shape;
};

} // namespace nquarex::model::geo::geo_shapes
