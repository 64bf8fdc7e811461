#include "model/builder/AbstractGeoEdgeBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"

namespace nquarex::model::builder {

AbstractGeoEdgeBuilder::~AbstractGeoEdgeBuilder() = default;

void AbstractGeoEdgeBuilder::setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>)
{
}

void AbstractGeoEdgeBuilder::newPart()
{
    NQUAREX_CHECK(false);
}

void AbstractGeoEdgeBuilder::newLine()
{
    NQUAREX_CHECK(false);
}

std::shared_ptr<Geo> AbstractGeoEdgeBuilder::appendToParent(
    const geo::geo_shapes::GeoPolylineCollection& built, bool (Geo::*isParentKind)() const)
{
    GeoId parentId;
    if (!m_geo || !m_geo->object_attribute(AttributeName::PARENT_GEO_ID, parentId) || parentId == GeoId())
        return nullptr;
    std::shared_ptr<Geo> parent = model().findGeo(parentId);
    if (!parent || !((*parent).*isParentKind)())
        return nullptr;
    auto parent_shape = parent->typedShape<geo::geo_shapes::GeoPolylineCollection>();
    NQUAREX_CHECK(parent_shape != nullptr);
    if (!parent_shape)
        return nullptr;
    std::shared_ptr<const AttributeSet> from = m_geo->attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
    std::shared_ptr<AttributeSet> to = parent->attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
    const int line = parent_shape->numberPolylines();
    for (std::uint64_t i = 0; i < built.numberVertices(); ++i) {
        const std::uint64_t key = built.getVertexKeyFromIndex(i);
        const std::uint64_t added = parent_shape->addVertexEnd(built.getVertexByKey(key), line);
        if (from && to)
            to->paste(added, from->copy(key, false), true, false);
    }
    parent->bounding_box_invalid();
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    message->insert_geo_change(parent->id(), ModelMessage::GeoModified);
    housekeeping::Message::dispatch(message);
    return parent;
}

} // namespace nquarex::model::builder
