#include "model/utilities/SetSectionCommand.h"

#include "housekeeping/CommandExceptions.h"
#include "housekeeping/Message.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Set.h"

#include <vector>

namespace nquarex::model::mdl_utilities {

namespace {

void setSectionAttribute(Geo& geo, const std::shared_ptr<Set>& section)
{
    if (section)
        geo.set_object_attribute(AttributeName::SECTION, section->name());
    else
        geo.remove_object_attribute(AttributeName::SECTION);
}

} // namespace

SetSectionCommand::SetSectionCommand(Model& model, const GeoId& section)
    : AbstractModelCommand(model, "Set Section")
    , m_sectionId(section)
{
}

SetSectionCommand::SetSectionCommand(Model& model, const GeoId& section, const GeoId& geo)
    : SetSectionCommand(model, section)
{
    rememberGeo(geo);
}

SetSectionCommand::~SetSectionCommand() = default;

void SetSectionCommand::rememberGeo(std::uint64_t geo)
{
    rememberGeo(GeoId::build(geo));
}

void SetSectionCommand::rememberGeo(const GeoId& geo)
{
    if (m_geos.count(geo) != 0)
        return;
    const GeoSetHandler& sets = model().geosets();
    if (m_geos.empty())
        if (const auto section = sets.find(m_sectionId))
            setDescription("\"" + section->name() + "\"");
    if (const auto p_geo = model().findGeo(geo))
        appendDescription(p_geo->displayName());
    GeoId previous;
    std::vector<GeoId> holders;
    sets.find(geo, holders);
    for (const GeoId& id : holders) {
        const auto set = sets.find(id);
        if (set && set->isSectionSet()) {
            previous = id;
            break;
        }
    }
    m_geos.emplace(geo, previous);
}

void SetSectionCommand::do_command()
{
    m_runChanged = false;
    GeoSetHandler& sets = model().geosets();
    const std::shared_ptr<Set> target = sets.find(m_sectionId);
    // Taking the geos out of their sections while putting them nowhere
    // would lose them from every section: refuse the whole run instead.
    if (!target && !m_sectionId.isNull())
        throw housekeeping::FailedCommandException(
            0, "The section the objects are to be assigned to does not exist any more.", __FILE__, __LINE__);
    m_runChanged = true;
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    for (const auto& [geo, previousId] : m_geos) {
        if (!previousId.isNull())
            if (const auto previous = sets.find(previousId))
                previous->erase(geo, message);
        if (target)
            target->insert(geo, message);
        if (const auto p_geo = model().findGeo(geo)) {
            setSectionAttribute(*p_geo, target);
            message->insert_geo_change(geo, ModelMessage::GeoPropertiesChanged);
        }
    }
    housekeeping::Message::dispatch(message);
}

void SetSectionCommand::undo_command()
{
    GeoSetHandler& sets = model().geosets();
    const std::shared_ptr<Set> target = sets.find(m_sectionId);
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    for (const auto& [geo, previousId] : m_geos) {
        if (target)
            target->erase(geo, message);
        const std::shared_ptr<Set> previous = previousId.isNull() ? nullptr : sets.find(previousId);
        if (previous)
            previous->insert(geo, message);
        if (const auto p_geo = model().findGeo(geo)) {
            setSectionAttribute(*p_geo, previous);
            message->insert_geo_change(geo, ModelMessage::GeoPropertiesChanged);
        }
    }
    housekeeping::Message::dispatch(message);
}

void SetSectionCommand::rollback()
{
    if (m_runChanged)
        undo_command();
}

} // namespace nquarex::model::mdl_utilities
