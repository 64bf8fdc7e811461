#pragma once

#include "model/inc/Point3.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

// p with the height of the segment a-b at p's planar distance from a: how a
// crossing found in plan view takes its height on the line it lies on. a's
// height when both ends are equally high, or when a and b coincide in plan.
inline Point3<double> heightAlong(const Point3<double>& p, const Point3<double>& a, const Point3<double>& b)
{
    Point3<double> k(p);
    if (a.z() == b.z()) {
        k.setZ(a.z());
        return k;
    }
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double t = length > 0.0 ? std::hypot(k.x() - a.x(), k.y() - a.y()) / length : 0.0;
    k.setZ(a.z() + t * (b.z() - a.z()));
    return k;
}

} // namespace nquarex::model::geo::geo_shapes
