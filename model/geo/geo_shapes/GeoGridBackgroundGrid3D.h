#pragma once

#include "model/geo/geo_shapes/CellArrayBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoGridBackgroundGridCell3D.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {

class GeoGrid;

// A background grid over a regular grid shape: each cell lists the grid
// nodes whose positions lie in it. Built and filled once; it keeps the shape
// alive and does not follow its later edits.
class GeoGridBackgroundGrid3D : public CellArrayBackgroundGrid3D<GeoGridBackgroundGridCell3D>
{
public:
    GeoGridBackgroundGrid3D(std::shared_ptr<GeoGrid> grid, int nI, int nJ, int nK, const Point3<double>& centre,
        double xWidth, double yWidth, double zWidth);
    ~GeoGridBackgroundGrid3D() override;

    // Enters every node in list order; false, and the rest left out, when a
    // node is met twice in one cell. Nodes outside the grid are skipped.
    bool fillCells();

private:
    std::shared_ptr<GeoGrid> m_shape;
};

} // namespace nquarex::model::geo::geo_shapes
