#include "model/geo/geo_shapes/GeoPin.h"

namespace nquarex::model::geo::geo_shapes {

void GeoPin::update(const Point3<double>& p0, const Point3<double>& p1)
{
    clearVertices();
    addVertex(p0);
    addVertex(p1);
}

void GeoPin::update(const Point3<double>& centre, const Point3<double>& direction, double length)
{
    clearVertices();
    addVertex(centre + direction * (length / 2.0));
    addVertex(centre - direction * (length / 2.0));
}

} // namespace nquarex::model::geo::geo_shapes
