#include "model/geo/geo_shapes/GeoPin.h"

#include "model/geo/geo_shapes/ConstGeoPinVisitor.h"
#include "model/geo/geo_shapes/GeoPinVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"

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

bool GeoPin::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoPinVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoPin>(this, NullDeleter()), std::move(geo));
    return GeoPolylineCollection::accept(visitor, std::move(geo));
}

bool GeoPin::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoPinVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoPin>(this, NullDeleter()), std::move(geo));
    return GeoPolylineCollection::accept(visitor, std::move(geo));
}

} // namespace nquarex::model::geo::geo_shapes
