#include "model/builder/AbstractGeoVertexBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/VectorAttribute.h"
#include "model/builder/BuilderUtilities.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Attribute.h"

#include <set>

namespace nquarex::model::builder {

using geo::geo_shapes::GeoVertexShape;

AbstractGeoVertexBuilder::~AbstractGeoVertexBuilder() = default;

bool AbstractGeoVertexBuilder::vertexKey(std::uint64_t vertex_id, std::uint64_t& key) const
{
    if (!m_vertexIndexToKey.empty()) {
        if (vertex_id >= m_vertexIndexToKey.size())
            return false;
        key = m_vertexIndexToKey[vertex_id];
        return true;
    }
    auto vertices = std::dynamic_pointer_cast<const GeoVertexShape>(shape());
    key = vertices ? vertices->getVertexKeyFromIndex(vertex_id) : vertex_id;
    return true;
}

std::uint64_t AbstractGeoVertexBuilder::numberVertices() const
{
    if (!m_vertexIndexToKey.empty())
        return m_vertexIndexToKey.size();
    auto vertices = std::dynamic_pointer_cast<const GeoVertexShape>(shape());
    return vertices ? vertices->numberVertices() : 0;
}

void AbstractGeoVertexBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double x, double y, double z)
{
    std::uint64_t key = 0;
    if (vertexKey(vertex_id, key))
        attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, property, x, y, z);
}

void AbstractGeoVertexBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double x, double y)
{
    std::uint64_t key = 0;
    if (vertexKey(vertex_id, key))
        attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, property, x, y);
}

void AbstractGeoVertexBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, const QColor& value)
{
    std::uint64_t key = 0;
    if (vertexKey(vertex_id, key))
        attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, const std::string& value)
{
    std::uint64_t key = 0;
    const bool known = vertexKey(vertex_id, key);
    NQUAREX_CHECK_TEXT(known, "vertex_id < m_vertexIndexToKey.size()");
    if (known)
        attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, bool value)
{
    std::uint64_t key = 0;
    if (vertexKey(vertex_id, key))
        attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double value)
{
    std::uint64_t key = 0;
    if (vertexKey(vertex_id, key))
        attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, int value)
{
    std::uint64_t key = 0;
    const bool known = vertexKey(vertex_id, key);
    NQUAREX_CHECK_TEXT(known, "vertex_id < m_vertexIndexToKey.size()");
    if (known)
        attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_vertex(
    std::uint64_t vertex_id, const std::string& attribute_type, int property, const std::any& value)
{
    std::uint64_t key = 0;
    if (vertexKey(vertex_id, key))
        attach_scalar_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, attribute_type, property, value);
}

void AbstractGeoVertexBuilder::attach_vector_attribute_to_vertex(std::uint64_t vertex_id,
    const std::string& attribute_type, int property, const std::vector<std::any>& values)
{
    std::uint64_t key = 0;
    if (vertexKey(vertex_id, key))
        attach_vector_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, key, attribute_type, property, values);
}

namespace {

template<class T>
void set_part(const std::shared_ptr<AttributeHandler>& handler, AttributeHandler::PartAttachment part,
    std::uint64_t key, int property, const T& value)
{
    if (!handler)
        return;
    const bool res = handler->set_attribute(part, key, property, value);
    NQUAREX_CHECK(res);
}

} // namespace

void AbstractGeoVertexBuilder::attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, int value)
{
    set_part(attributes(), part, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, bool value)
{
    set_part(attributes(), part, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_part(
    PartAttachment part, std::uint64_t key, int property, const std::string& value)
{
    set_part(attributes(), part, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_part(
    PartAttachment part, std::uint64_t key, int property, const QColor& value)
{
    set_part(attributes(), part, key, property, value);
}

void AbstractGeoVertexBuilder::attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, double value)
{
    set_part(attributes(), part, key, property, float(value));
}

void AbstractGeoVertexBuilder::store_vector(PartAttachment part, std::uint64_t key, int property, const char* type,
    const std::vector<std::any>& values)
{
    std::shared_ptr<AttributeHandler> handler = attributes();
    if (!handler)
        return;
    std::shared_ptr<AttributeContainer> the_attributes = handler->get_attribute_container(part, property);
    NQUAREX_CHECK_TEXT(the_attributes != nullptr, "utilities::valid_pointer(the_attributes)");
    if (!the_attributes || handler->registry().property_to_system_type(property) != type)
        return;
    handler->set_attribute(part, key, property, std::shared_ptr<Attribute>(create_vector_attribute(type, values)));
}

void AbstractGeoVertexBuilder::attach_attribute_to_part(
    PartAttachment part, std::uint64_t key, int property, double x, double y)
{
    store_vector(part, key, property, "RealVector2", {x, y});
}

void AbstractGeoVertexBuilder::attach_attribute_to_part(
    PartAttachment part, std::uint64_t key, int property, double x, double y, double z)
{
    store_vector(part, key, property, "RealVector3", {x, y, z});
}

void AbstractGeoVertexBuilder::attach_attribute_to_part(PartAttachment part, std::uint64_t key, const Row& row, bool overwrite)
{
    std::shared_ptr<AttributeHandler> handler = attributes();
    std::shared_ptr<AttributeSet> set = handler ? handler->get_attribute_set(part) : nullptr;
    if (set)
        set->paste(key, row, overwrite, false);
}

void AbstractGeoVertexBuilder::attach_scalar_attribute_to_part(
    PartAttachment part, std::uint64_t key, const std::string& attribute_type, int property, const std::any& value)
{
    std::shared_ptr<AttributeHandler> handler = attributes();
    if (handler)
        handler->set_attribute(part, key, property, create_attribute(attribute_type, value));
}

void AbstractGeoVertexBuilder::attach_vector_attribute_to_part(PartAttachment part, std::uint64_t key,
    const std::string& attribute_type, int property, const std::vector<std::any>& values)
{
    std::shared_ptr<AttributeHandler> handler = attributes();
    if (handler)
        handler->set_attribute(
            part, key, property, std::shared_ptr<Attribute>(create_vector_attribute(attribute_type, values)));
}

void AbstractGeoVertexBuilder::copyObjectAttributesToVertex()
{
    std::shared_ptr<AttributeHandler> handler = attributes();
    if (!handler)
        return;
    AttributeRegistry& registry = handler->registry();
    std::set<int> keepOut;
    for (const char* name : {"Name", "Colour", "Font", "Pixel Size", "Alignment"})
        keepOut.insert(registry.property_index(name));
    std::vector<int> removal;
    for (const char* name : {"dip", "azimuth", "tilt", "strike", "2D Dip Direction"})
        removal.push_back(registry.property_index(name));

    std::vector<std::pair<int, std::shared_ptr<Attribute>>> copies;
    for (auto it = handler->beginObjectProperties(); it != handler->endObjectProperties(); ++it) {
        if (!it->second || keepOut.count(it->first) || registry.property_name(it->first) == AttributeName::NAME)
            continue;
        copies.emplace_back(it->first, std::shared_ptr<Attribute>(it->second->clone()));
    }
    for (auto& [property, value] : copies) {
        std::shared_ptr<AttributeContainer> container
            = handler->get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, property);
        NQUAREX_CHECK_TEXT(container != nullptr, "nquarex::utilities::valid_pointer(container)");
        if (container)
            handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, 0, property, value);
    }
    for (int property : removal)
        if (property >= 0)
            handler->remove_object_attribute(property);
}

} // namespace nquarex::model::builder
