#include "model/utilities/SetHorizonCommand.h"

#include "housekeeping/Message.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Set.h"

#include <algorithm>
#include <vector>

namespace nquarex::model::mdl_utilities {

namespace {

void removeHorizon(Geo& geo)
{
    if (const auto handler = geo.attributes()) {
        const int index = handler->registry().property_index(AttributeName::HORIZON);
        if (index != -1 && handler->object_attribute_defined(index))
            handler->remove_object_attribute(index);
    }
}

} // namespace

SetHorizonCommand::SetHorizonCommand(Model& model, const std::string& name)
    : AbstractModelCommand(model, "Set Horizon")
    , m_horizonName(name)
    , m_colour(Qt::black)
{
}

SetHorizonCommand::SetHorizonCommand(Model& model, const std::string& name, const GeoId& geo)
    : SetHorizonCommand(model, name)
{
    m_colour = colourOf(geo, QColor(Qt::black));
    rememberGeo(geo);
}

SetHorizonCommand::SetHorizonCommand(Model& model, const std::string& name, const QColor& colour, const GeoId& geo)
    : SetHorizonCommand(model, name)
{
    m_colour = colour;
    rememberGeo(geo);
}

SetHorizonCommand::~SetHorizonCommand() = default;

QColor SetHorizonCommand::colourOf(const GeoId& geo, const QColor& fallback) const
{
    const std::shared_ptr<Geo> found = model().findGeo(geo);
    return found ? found->color() : fallback;
}

void SetHorizonCommand::rememberGeo(std::uint64_t geo)
{
    rememberGeo(GeoId::build(geo));
}

void SetHorizonCommand::rememberGeo(const GeoId& geo)
{
    if (m_geos.count(geo) != 0)
        return;
    if (m_geos.empty())
        setDescription("\"" + m_horizonName + "\"");
    if (const auto found = model().findGeo(geo))
        appendDescription(found->displayName());
    std::vector<GeoId> holders;
    model().geosets().find(geo, holders);
    std::sort(holders.begin(), holders.end());
    GeoId former;
    for (const GeoId& id : holders) {
        const std::shared_ptr<Set> set = model().geosets().find(id);
        if (set && set->isHorizonSet()) {
            former = id;
            break;
        }
    }
    m_geos.emplace(geo, former);
}

void SetHorizonCommand::markVertices(const GeoId& id, const QColor& colour)
{
    const std::shared_ptr<Geo> geo = model().findGeo(id);
    const auto shape = geo ? std::dynamic_pointer_cast<geo::geo_shapes::GeoVertexShape>(geo->shape()) : nullptr;
    if (!shape || !geo->attributes())
        return;
    if (m_vertexSnapshots.count(id) == 0)
        m_vertexSnapshots.emplace(id, std::make_shared<AttributeHandler>(*geo->attributes()));
    AttributeHandler& handler = *geo->attributes();
    handler.create_attribute_container(
        AttributeHandler::VERTEX_ATTACHMENT, AttributeName::VERTEX_COLOUR, std::string(), QColor(), std::string());
    handler.create_attribute_container(
        AttributeHandler::VERTEX_ATTACHMENT, AttributeName::HORIZON, std::string(), QColor(), std::string());
    const QString horizon = QString::fromStdString(m_horizonName);
    for (std::uint64_t i = 0; i < shape->numberVertices(); ++i) {
        const std::uint64_t key = shape->getVertexKeyFromIndex(i);
        handler.set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, AttributeName::VERTEX_COLOUR, QVariant(colour));
        handler.set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, AttributeName::HORIZON, QVariant(horizon));
    }
}

void SetHorizonCommand::do_command()
{
    m_oldColours.clear();
    m_vertexSnapshots.clear();
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    std::shared_ptr<Set> target = model().geosets().findByTypeAndName(Set::HORIZON_SET_TYPE, m_horizonName);
    m_created = false;
    if (!target && !m_horizonName.empty()) {
        target = model().geosets().create(m_horizonName, Set::HORIZON_SET_TYPE, GeoId::null());
        if (target) {
            target->setColor(m_colour);
            // The set may have been given another, unique name.
            m_horizonName = target->name();
            m_created = true;
        }
    }
    for (const auto& [id, former] : m_geos) {
        if (former != GeoId::null())
            if (const std::shared_ptr<Set> set = model().geosets().find(former))
                set->erase(id, message);
        if (target)
            target->insert(id, message);
        const std::shared_ptr<Geo> geo = model().findGeo(id);
        if (!geo)
            continue;
        m_oldColours.append(geo->color());
        if (m_horizonName.empty()) {
            removeHorizon(*geo);
        } else {
            if (geo->isVertexCloud())
                markVertices(id, target ? target->color() : m_colour);
            if (m_updateColours && target && target->color() != geo->color())
                geo->setColor(target->color());
            geo->set_object_attribute(AttributeName::HORIZON, m_horizonName);
        }
        message->insert_geo_change(id, ModelMessage::GeoPropertiesChanged);
    }
    housekeeping::Message::dispatch(message);
}

void SetHorizonCommand::undo_command()
{
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    const std::shared_ptr<Set> target = model().geosets().findByTypeAndName(Set::HORIZON_SET_TYPE, m_horizonName);
    int counted = 0;
    for (const auto& [id, former] : m_geos) {
        if (target)
            target->erase(id, message);
        const std::shared_ptr<Set> formerSet
            = former != GeoId::null() ? model().geosets().find(former) : nullptr;
        if (formerSet)
            formerSet->insert(id, message);
        const std::shared_ptr<Geo> geo = model().findGeo(id);
        if (!geo)
            continue;
        const auto snapshot = m_vertexSnapshots.find(id);
        if (snapshot != m_vertexSnapshots.end())
            geo->setAttributes(snapshot->second);
        const QColor old = counted < m_oldColours.size() ? m_oldColours[counted] : geo->color();
        ++counted;
        // Each geo gets back the very colour it had, which need not be its
        // former horizon set's.
        if (m_updateColours && old != geo->color())
            geo->setColor(old);
        if (formerSet)
            geo->set_object_attribute(AttributeName::HORIZON, formerSet->name());
        else
            removeHorizon(*geo);
        message->insert_geo_change(id, ModelMessage::GeoPropertiesChanged);
    }
    m_vertexSnapshots.clear();
    if (m_created && target)
        model().geosets().erase(target, message);
    housekeeping::Message::dispatch(message);
}

} // namespace nquarex::model::mdl_utilities
