#include "model/geo/geo_shapes/GeoVertexSurface.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

Point3<double> GeoVertexSurface::triangleNormal(
    const Point3<double>& a, const Point3<double>& b, const Point3<double>& c)
{
    const Point3<double> n = (b - a) ^ (c - a);
    const double length = n.length();
    if (std::fabs(length) <= 1e-5)
        return Point3<double>(0, 0, 1);
    return n / length;
}

} // namespace nquarex::model::geo::geo_shapes
