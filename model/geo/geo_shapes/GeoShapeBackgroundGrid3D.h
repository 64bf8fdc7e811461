#pragma once

#include "model/geo/geo_shapes/BackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoShapeBackgroundGridCell3D.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// The background grid over one vertex shape: its cells hold the shape's
// vertex keys. Cell pointers point into the grid and stay valid until the
// cells are generated again or the grid is destroyed.
class GeoShapeBackgroundGrid3D : public BackgroundGrid3D
{
public:
    GeoShapeBackgroundGrid3D() = default;
    // Generates the cells at once.
    GeoShapeBackgroundGrid3D(
        int nI, int nJ, int nK, const Point3<double>& centre, double xWidth, double yWidth, double zWidth);
    GeoShapeBackgroundGrid3D(const GeoShapeBackgroundGrid3D&) = default;
    GeoShapeBackgroundGrid3D& operator=(const GeoShapeBackgroundGrid3D&) = default;

    using BackgroundGrid3D::gridCellFromHashKey;
    BackgroundGridCell3D* gridCellFromHashKey(int key) override;
    const BackgroundGridCell3D* gridCellFromHashKey(int key) const override;
    // Sizes the cell array to the current counts and sets every cell's
    // indices; key lists of cells that keep their index stay.
    bool generateCells() override;

    // False when no cell holds the point or the key is there already.
    bool addVertexKeyToCell(std::uint64_t key, const Point3<double>& p);
    GeoShapeBackgroundGridCell3D* vertexCell(const Point3<double>& p);
    std::vector<std::uint64_t> cellVertexKeys(const Point3<double>& p) const;
    std::vector<std::uint64_t> cellVertexKeys(const GeoShapeBackgroundGridCell3D& cell) const;

private:
    std::vector<GeoShapeBackgroundGridCell3D> m_cells;
};

} // namespace nquarex::model::geo::geo_shapes
