#include "model/geo/geo_shapes/GeoPost.h"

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

} // namespace nquarex::model::geo::geo_shapes
