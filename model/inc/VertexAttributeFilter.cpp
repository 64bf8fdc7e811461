#include "model/inc/VertexAttributeFilter.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"

namespace nquarex::model {

VertexAttributeFilter::VertexAttributeFilter(std::shared_ptr<const Geo> geo)
    : AbstractAttributeFilter(std::move(geo))
{
}

std::shared_ptr<const AttributeSet> VertexAttributeFilter::attributeSet() const
{
    if (!geo())
        return nullptr;
    const auto handler = geo()->attributes();
    if (!handler)
        return nullptr;
    return handler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
}

QSet<quint64> VertexAttributeFilter::allPartKeys() const
{
    QSet<quint64> keys;
    if (!geo())
        return keys;
    const auto shape = std::dynamic_pointer_cast<const geo::geo_shapes::GeoVertexShape>(geo()->shape());
    if (!shape)
        return keys;
    shape->visitVertices([&keys](quint64, quint64 key, const Point3<double>&) {
        keys.insert(key);
        return false;
    });
    return keys;
}

} // namespace nquarex::model
