#include "model/geo/geo_shapes/GeoVertexSurface.h"

#include "model/geo/geo_shapes/ConstGeoVertexSurfaceVisitor.h"
#include "model/geo/geo_shapes/GeoVertexSurfaceVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"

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

bool GeoVertexSurface::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoVertexSurfaceVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoVertexSurface>(this, NullDeleter()), std::move(geo));
    return GeoVertexShape::accept(visitor, std::move(geo));
}

bool GeoVertexSurface::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoVertexSurfaceVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoVertexSurface>(this, NullDeleter()), std::move(geo));
    return GeoVertexShape::accept(visitor, std::move(geo));
}

} // namespace nquarex::model::geo::geo_shapes
