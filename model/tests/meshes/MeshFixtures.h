#pragma once

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <functional>

namespace meshfixtures {

// A regular grid of unit cells from (x0, y0), two triangles per cell, all
// wound counter-clockwise seen from above; keep(i, j) leaves cells out.
// Vertices are shared between cells, so a left-out cell is a hole.
inline void addGrid(nquarex::model::geo::geo_shapes::GeoTriangleMesh& mesh, int cellsX, int cellsY, double x0,
    double y0, const std::function<bool(int, int)>& keep = {})
{
    using nquarex::model::Point3;
    std::vector<std::uint64_t> keys;
    for (int j = 0; j <= cellsY; ++j)
        for (int i = 0; i <= cellsX; ++i)
            keys.push_back(mesh.addVertex(Point3<double>(x0 + i, y0 + j, 0.0)));
    const auto key = [&](int i, int j) { return keys[std::size_t(j * (cellsX + 1) + i)]; };
    for (int j = 0; j < cellsY; ++j)
        for (int i = 0; i < cellsX; ++i) {
            if (keep && !keep(i, j))
                continue;
            mesh.addTriangle(key(i, j), key(i + 1, j), key(i + 1, j + 1));
            mesh.addTriangle(key(i, j), key(i + 1, j + 1), key(i, j + 1));
        }
}

} // namespace meshfixtures
