#include "model/geo/geo_shapes/GeoLabel.h"

#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"

namespace nquarex::model::geo::geo_shapes {

GeoLabel::~GeoLabel() = default;

std::uint64_t GeoLabel::getVertexKeyFromIndex(std::uint64_t) const
{
    return 0;
}

const Point3<double>& GeoLabel::getVertexByIndex(std::uint64_t) const
{
    return getVertexByKey(0);
}

std::uint64_t GeoLabel::addVertex(std::uint64_t, const Point3<double>& point)
{
    return addVertex(point);
}

std::uint64_t GeoLabel::addVertex(const Point3<double>& point)
{
    if (isVertexKey(0))
        setVertexByKey(0, point);
    else
        GeoVertexShape::addVertex(0, point);
    boundingBoxInvalid();
    return 0;
}

bool GeoLabel::removeVertexByKey(std::uint64_t)
{
    return false;
}

} // namespace nquarex::model::geo::geo_shapes
