#include "model/geo/geo_shapes/GeoPost.h"

#include "model/geo/geo_shapes/ConstGeoPostVisitor.h"
#include "model/geo/geo_shapes/GeoPostVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"

namespace nquarex::model::geo::geo_shapes {

void GeoPost::normalise()
{
    while (numberVertices() > 2)
        removeVertexByKey(getVertexKeyFromIndex(1));
    while (numberVertices() < 2)
        addVertex(Point3<double>(0, 0, 0));
}

void GeoPost::X(double x)
{
    normalise();
    for (std::uint64_t i = 0; i < 2; ++i) {
        Point3<double> p = getVertexByIndex(i);
        p.setX(x);
        setVertexByIndex(i, p);
    }
}

void GeoPost::Y(double y)
{
    normalise();
    for (std::uint64_t i = 0; i < 2; ++i) {
        Point3<double> p = getVertexByIndex(i);
        p.setY(y);
        setVertexByIndex(i, p);
    }
}

void GeoPost::ZMin(double z)
{
    normalise();
    Point3<double> p = getVertexByIndex(0);
    p.setZ(z);
    setVertexByIndex(0, p);
}

void GeoPost::ZMax(double z)
{
    normalise();
    Point3<double> p = getVertexByIndex(1);
    p.setZ(z);
    setVertexByIndex(1, p);
}

void GeoPost::configure(double x, double y, double zMin, double zMax)
{
    normalise();
    setVertexByIndex(0, Point3<double>(x, y, zMin));
    setVertexByIndex(1, Point3<double>(x, y, zMax));
}

double GeoPost::X() const
{
    return numberVertices() ? getVertexByIndex(0).x() : 0.0;
}

double GeoPost::Y() const
{
    return numberVertices() ? getVertexByIndex(0).y() : 0.0;
}

double GeoPost::ZMin() const
{
    return numberVertices() ? getVertexByIndex(0).z() : 0.0;
}

double GeoPost::ZMax() const
{
    return numberVertices() ? getVertexByIndex(numberVertices() - 1).z() : 0.0;
}

bool GeoPost::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoPostVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoPost>(this, NullDeleter()), std::move(geo));
    return GeoPolylineCollection::accept(visitor, std::move(geo));
}

bool GeoPost::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoPostVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoPost>(this, NullDeleter()), std::move(geo));
    return GeoPolylineCollection::accept(visitor, std::move(geo));
}

} // namespace nquarex::model::geo::geo_shapes
