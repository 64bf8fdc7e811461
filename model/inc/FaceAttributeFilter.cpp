#include "model/inc/FaceAttributeFilter.h"

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"

namespace nquarex::model {

FaceAttributeFilter::FaceAttributeFilter(std::shared_ptr<const Geo> geo)
    : AbstractAttributeFilter(std::move(geo))
{
}

std::shared_ptr<const AttributeSet> FaceAttributeFilter::attributeSet() const
{
    if (!geo())
        return nullptr;
    const auto handler = geo()->attributes();
    if (!handler)
        return nullptr;
    return handler->get_attribute_set(AttributeHandler::FACE_ATTACHMENT);
}

QSet<quint64> FaceAttributeFilter::allPartKeys() const
{
    QSet<quint64> keys;
    if (!geo())
        return keys;
    const auto mesh = std::dynamic_pointer_cast<const geo::geo_shapes::GeoTriangleMesh>(geo()->shape());
    if (!mesh)
        return keys;
    for (auto it = mesh->beginTriangleKeys(); it != mesh->endTriangleKeys(); ++it)
        keys.insert(it->first);
    return keys;
}

} // namespace nquarex::model
