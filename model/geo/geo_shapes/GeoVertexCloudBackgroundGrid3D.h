#pragma once

#include "model/geo/geo_shapes/CellArrayBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoVertexCloudBackgroundGridCell3D.h"

#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoVertexCloud;

// A background grid over a point cloud: each cell lists the keys of the
// vertices that lie in it. Built and filled once; it keeps the cloud alive.
class GeoVertexCloudBackgroundGrid3D : public CellArrayBackgroundGrid3D<GeoVertexCloudBackgroundGridCell3D>
{
public:
    GeoVertexCloudBackgroundGrid3D(std::shared_ptr<GeoVertexCloud> cloud, int nI, int nJ, int nK,
        const Point3<double>& centre, double xWidth, double yWidth, double zWidth);
    ~GeoVertexCloudBackgroundGrid3D() override;

    // Enters every vertex in index order; false, and the rest left out, when
    // a key is met twice in one cell. Vertices outside the grid are skipped.
    bool fillCells();
    // False when the point finds no cell or the key is listed there already.
    bool addVertexKeyToCell(std::uint64_t key, const Point3<double>& p);
    // Empty when the point finds no cell.
    std::vector<std::uint64_t> cellVertexKeys(const Point3<double>& p) const;
    std::vector<std::uint64_t> cellVertexKeys(const GeoVertexCloudBackgroundGridCell3D* cell) const;
    GeoVertexCloudBackgroundGridCell3D* vertexCell(const Point3<double>& p) { return cellOf(p); }

private:
    std::shared_ptr<GeoVertexCloud> m_shape;
};

} // namespace nquarex::model::geo::geo_shapes
