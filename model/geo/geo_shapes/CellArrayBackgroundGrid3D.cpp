#include "model/geo/geo_shapes/CellArrayBackgroundGrid3D.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

bool fitBackgroundGridToBox(BackgroundGrid3D& grid, const BoundingBox<double>& box, double n)
{
    constexpr double thin = 0.001;
    if (box.invalid())
        return false;
    const double dx = box.max.x() - box.min.x(), dy = box.max.y() - box.min.y(), dz = box.max.z() - box.min.z();
    if (int(dx < thin) + int(dy < thin) + int(dz < thin) >= 2)
        return false;
    const auto atLeast5 = [](int v) { return std::max(v, 5); };
    int nI = 5, nJ = 5, nK = 5;
    if (dx > dz && dy > dz) {
        nI = atLeast5(int(std::sqrt(n * dy / dx) + 1));
        nJ = atLeast5(int(std::sqrt(n * dx / dy) + 1));
        nK = dz > thin ? atLeast5(int(dz / (dy + dx) * (nI + nJ) * 0.5)) : 5;
    } else if (dx > dy && dz > dy) {
        nI = atLeast5(int(std::sqrt(n * dz / dx) + 1));
        nK = atLeast5(int(std::sqrt(n * dx / dz) + 1));
        nJ = dy > thin ? atLeast5(int(dy / (dz + dx) * (nK + nI) * 0.5)) : 5;
    } else {
        nJ = atLeast5(int(std::sqrt(n * dz / dy) + 1));
        nK = atLeast5(int(std::sqrt(n * dy / dz) + 1));
        nI = dx > thin ? atLeast5(int(dx / (dz + dy) * (nK + nJ) * 0.5)) : 5;
    }
    grid.setIPoints(nI);
    grid.setJPoints(nJ);
    grid.setKPoints(nK);
    grid.setCentre((box.min + box.max) * 0.5);
    grid.setXWidth(dx < thin ? 0.0 : dx);
    grid.setYWidth(dy < thin ? 0.0 : dy);
    grid.setZWidth(dz == 0.0 ? std::sqrt(dx * dx + dy * dy) : (dz < thin ? 0.0 : dz));
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
