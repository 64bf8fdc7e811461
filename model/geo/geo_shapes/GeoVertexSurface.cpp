#include "model/geo/geo_shapes/GeoVertexSurface.h"

#include "model/geo/geo_shapes/ConstGeoVertexSurfaceVisitor.h"
#include "model/geo/geo_shapes/CutSurface.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexSurfaceVisitor.h"
#include "model/geo/geo_shapes/Plane3D.h"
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

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::cutSegment(
    const std::shared_ptr<const GeoPolylineCollection>& segment, const Point3<double>& direction) const
{
    return cutSegment(segment, direction, std::make_shared<CutSurface>());
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::cutSegment(
    const std::shared_ptr<const GeoPolylineCollection>& segment, const Point3<double>& direction,
    std::shared_ptr<CutSurface> cutSurface) const
{
    if (!segment || segment->numberVertices() < 2)
        return {};
    const Point3<double> p = segment->getVertexByIndex(0);
    const Point3<double> q = segment->getVertexByIndex(1);
    const double length = (q - p).length();
    if (length <= 0.0)
        return {};
    const Point3<double> normal = ((q - p) / length) ^ direction;
    if (normal.length() <= 1e-12)
        return {};
    return cutWithPlane(Plane3D(normal, p), std::move(cutSurface));
}

} // namespace nquarex::model::geo::geo_shapes
