#include "model/geo/geo_shapes/GeoLabel.h"

#include "model/geo/geo_shapes/ConstGeoLabelVisitor.h"
#include "model/geo/geo_shapes/GeoLabelVisitor.h"
#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"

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

bool GeoLabel::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoLabelVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoLabel>(this, NullDeleter()), std::move(geo));
    return GeoVertexShape::accept(visitor, std::move(geo));
}

bool GeoLabel::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoLabelVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoLabel>(this, NullDeleter()), std::move(geo));
    return GeoVertexShape::accept(visitor, std::move(geo));
}

} // namespace nquarex::model::geo::geo_shapes
