#include "model/utilities/ReplaceGeosCommand.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/GuideLineHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Set.h"

#include <iostream>

namespace nquarex::model {

ReplaceGeosCommand::ReplaceGeosCommand(Model* model, const std::string& name)
    : AbstractCommand(model->id(), name)
    , m_model(model)
    , m_pending(newMessage())
{
}

ReplaceGeosCommand::ReplaceGeosCommand(std::vector<GeoId>::const_iterator newFirst,
    std::vector<GeoId>::const_iterator newLast, std::vector<GeoId>::iterator replacedFirst,
    std::vector<GeoId>::iterator replacedLast, Model* model, const std::string& name)
    : ReplaceGeosCommand(model, name)
{
    for (; newFirst != newLast; ++newFirst)
        m_newGeos.emplace(*newFirst, GeoState());
    for (; replacedFirst != replacedLast; ++replacedFirst)
        m_replacedGeos.emplace(*replacedFirst, GeoState());
}

ReplaceGeosCommand::~ReplaceGeosCommand()
{
    delete m_pending;
}

ModelMessage* ReplaceGeosCommand::newMessage() const
{
    ModelMessage* message = ModelMessage::instance();
    message->document_id(m_model->id());
    return message;
}

void ReplaceGeosCommand::markIfEmpty() const
{
    if (!m_model->empty())
        return;
    m_model->bounding_box_invalid();
    m_model->guideLines().setGuideLinesNeedRebuilding(true);
}

void ReplaceGeosCommand::addPair(const GeoId& replacedId, const GeoId& newId)
{
    if (newId != GeoId::null())
        m_newGeos.emplace(newId, GeoState());
    if (replacedId != GeoId::null())
        m_replacedGeos.emplace(replacedId, GeoState());
    if (newId != GeoId::null() && replacedId != GeoId::null())
        m_links[replacedId].insert(newId);
}

GeoId ReplaceGeosCommand::insertGeo(std::shared_ptr<Geo> geo)
{
    if (!geo)
        return GeoId::null();
    if (!m_pending)
        m_pending = newMessage();
    if (!m_model->insert(geo, m_pending, false).second)
        return GeoId::null();
    return geo->id();
}

GeoId ReplaceGeosCommand::replaceWithInsertedGeo(const GeoId& replacedId, std::shared_ptr<Geo> geo)
{
    const GeoId id = insertGeo(std::move(geo));
    if (id != GeoId::null())
        addPair(replacedId, id);
    return id;
}

GeoId ReplaceGeosCommand::replaceManyWithOne(const std::vector<GeoId>& replacedIds, std::shared_ptr<Geo> geo)
{
    const GeoId id = insertGeo(std::move(geo));
    if (id == GeoId::null())
        return id;
    for (const GeoId& replaced : replacedIds)
        addPair(replaced, id);
    return id;
}

std::set<GeoId> ReplaceGeosCommand::replaceOneWithMany(
    const GeoId& replacedId, const std::vector<std::shared_ptr<Geo>>& geos)
{
    std::set<GeoId> ids;
    if (geos.empty()) {
        addPair(replacedId, GeoId::null());
        return ids;
    }
    for (const std::shared_ptr<Geo>& geo : geos)
        ids.insert(replaceWithInsertedGeo(replacedId, geo));
    return ids;
}

void ReplaceGeosCommand::remember()
{
    if (!m_firstRun)
        return;
    std::vector<std::string> inserted;
    std::vector<std::string> removed;
    const auto snapshot = [this](StateMap& map, std::vector<std::string>& names) {
        for (auto& [id, state] : map) {
            const std::shared_ptr<Geo> geo = m_model->findGeo(id);
            NQUAREX_CHECK_TEXT(geo, "q");
            if (!geo)
                continue;
            state.m_geo.reset(geo->clone());
            state.m_geo->setId(id);
            names.push_back(geo->displayName());
            state.sets.clear();
            for (const auto& [setId, set] : m_model->geosets())
                if (set && set->isMember(id))
                    state.sets.insert(setId);
            NQUAREX_CHECK_TEXT(id == state.m_geo->id(), "(*p).first == (*p).second.m_geo->id()");
        }
    };
    snapshot(m_newGeos, inserted);
    snapshot(m_replacedGeos, removed);
    const auto joined = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    std::string description;
    if (!inserted.empty())
        description = "insert " + joined(inserted);
    if (!removed.empty())
        description += (description.empty() ? "" : "; ") + std::string("remove ") + joined(removed);
    if (!description.empty())
        setDescription(description);
}

void ReplaceGeosCommand::restoreSnapshot(const GeoId& id, const GeoState& state, ModelMessage* message)
{
    NQUAREX_CHECK_TEXT(id == state.m_geo->id(), "(*iter).first == (*iter).second.m_geo->id()");
    // Inserting a geo files it under the section its "Section" attribute
    // names and drops the attribute; the remembered geo keeps it, in step
    // with the membership that the remembered sets give back.
    std::string section;
    const bool hadSection = state.m_geo->object_attribute(AttributeName::SECTION, section);
    const bool inserted = m_model->insert(state.m_geo, message, true).second;
    for (const GeoId& setId : state.sets) {
        std::shared_ptr<Set> set = m_model->geosets().find(setId);
        const auto erased = m_setsErasedWithGeos.find(setId);
        if (!set && erased != m_setsErasedWithGeos.end()) {
            set = erased->second;
            m_model->geosets().addSet(set, message);
        }
        if (erased != m_setsErasedWithGeos.end())
            m_setsErasedWithGeos.erase(erased);
        if (set)
            set->insert(id, message);
    }
    if (inserted && hadSection)
        state.m_geo->set_object_attribute(AttributeName::SECTION, section);
}

void ReplaceGeosCommand::eraseGeo(const GeoId& id, const GeoState& state, ModelMessage* message)
{
    std::map<GeoId, std::shared_ptr<Set>> holders;
    for (const GeoId& setId : state.sets)
        if (const std::shared_ptr<Set> set = m_model->geosets().find(setId))
            holders.emplace(setId, set);
    m_model->erase(id, message);
    for (const auto& [setId, set] : holders)
        if (!m_model->geosets().find(setId))
            m_setsErasedWithGeos.emplace(setId, set);
}

void ReplaceGeosCommand::do_command()
{
    if (m_firstRun) {
        m_firstRun = false;
        if (!m_pending)
            m_pending = newMessage();
    } else {
        delete m_pending;
        m_pending = newMessage();
        markIfEmpty();
        for (const auto& [id, state] : m_newGeos) {
            NQUAREX_CHECK_TEXT(state.m_geo, "(*iter).second.m_geo");
            if (state.m_geo)
                restoreSnapshot(id, state, m_pending);
        }
    }
    for (const auto& [id, state] : m_replacedGeos) {
        if (state.m_geo)
            NQUAREX_CHECK_TEXT(id == state.m_geo->id(), "originalId == originalState.m_geo->id()");
        eraseGeo(id, state, m_pending);
        const auto links = m_links.find(id);
        if (links != m_links.end() && !links->isEmpty())
            m_pending->insert_geo_replace(id, *links);
    }
    if (!m_pending->geo_change_map().empty()) {
        housekeeping::Message::dispatch(m_pending);
        m_pending = nullptr;
    }
}

void ReplaceGeosCommand::undo_command()
{
    ModelMessage* message = newMessage();
    markIfEmpty();
    for (auto it = m_replacedGeos.rbegin(); it != m_replacedGeos.rend(); ++it)
        if (it->second.m_geo)
            restoreSnapshot(it->first, it->second, message);
    for (auto it = m_newGeos.rbegin(); it != m_newGeos.rend(); ++it) {
        if (it->second.m_geo)
            NQUAREX_CHECK_TEXT(it->first == it->second.m_geo->id(), "newId == newState.m_geo->id()");
        eraseGeo(it->first, it->second, message);
    }
    if (!message->geo_change_map().empty())
        housekeeping::Message::dispatch(message);
    else
        delete message;
}

void ReplaceGeosCommand::rollback()
{
    std::cerr << "rollback" << std::endl;
    undo_command();
}

} // namespace nquarex::model
