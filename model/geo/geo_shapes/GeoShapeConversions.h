#pragma once

#include "model/inc/BoundingBox.h"

#include <QSet>

#include <memory>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model::geo::geo_shapes {

class BaseGrid;
class ConstructionGrid2D;
class GeoGrid;
class GeoTriangleMesh;

// Turns grids into triangle meshes and meshes into grids. Every operation
// returns a new shape and leaves its input alone; a null pointer is the
// failure result (an incomplete or degenerate input, or a cancel through the
// optional progress reporter).
class GeoShapeConversions
{
public:
    GeoShapeConversions() = delete;

    // The flat mesh of the lattice at the height; node (i, j) is vertex
    // j * ni + i, every cell split along c0-c2.
    static std::shared_ptr<GeoTriangleMesh> convertGridToMesh(const BaseGrid& lattice, double height);
    // The mesh of a complete construction grid; null when it is not complete.
    static std::shared_ptr<GeoTriangleMesh> convertGridToMesh(const std::shared_ptr<const ConstructionGrid2D>& grid);
    // The mesh of the present nodes and the complete cells (split along the
    // flatter diagonal); with clip, only the cells with a corner in the box,
    // and no vertex that no triangle uses.
    static std::shared_ptr<GeoTriangleMesh> convertGridToMesh(const std::shared_ptr<const GeoGrid>& grid, bool clip,
        const BoundingBox<double>& box, rkBase::AbstractProgress* progress);
    // A grid of ni x nj nodes over the extent of the selected triangles (all
    // when the set is empty); null for fewer than two nodes along an axis or
    // an empty extent.
    static std::shared_ptr<GeoGrid> convertMeshToGrid(int ni, int nj, const std::shared_ptr<const GeoTriangleMesh>& mesh,
        const QSet<quint64>& triangleKeys, rkBase::AbstractProgress* progress);
    // The mesh's heights on the lattice; nodes that no triangle covers stay
    // missing. Null when no selected triangle is non-vertical.
    static std::shared_ptr<GeoGrid> convertMeshToGrid(const BaseGrid& lattice,
        const std::shared_ptr<const GeoTriangleMesh>& mesh, const QSet<quint64>& triangleKeys,
        rkBase::AbstractProgress* progress);
};

} // namespace nquarex::model::geo::geo_shapes
