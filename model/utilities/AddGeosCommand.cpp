#include "model/utilities/AddGeosCommand.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Set.h"

#include <QStringList>

#include <iostream>

namespace nquarex::model {

namespace {

QSet<GeoId> oneOrNone(const GeoId& id)
{
    return id.isNull() ? QSet<GeoId>() : QSet<GeoId> {id};
}

} // namespace

AddGeosCommand::AddGeosCommand(Model* model, const std::string& name)
    : housekeeping::AbstractCommand(model->id(), name)
    , m_model(model)
{
    initMessage();
}

AddGeosCommand::AddGeosCommand(const GeoId& geo, Model* model, const std::string& name)
    : AddGeosCommand(model, name)
{
    insertGeo(geo);
}

AddGeosCommand::AddGeosCommand(const AddGeosCommand& other)
    : housekeeping::AbstractCommand(other)
    , m_firstRun(other.m_firstRun)
    , m_model(other.m_model)
    , m_message(other.m_message ? new ModelMessage(*other.m_message) : nullptr)
    , m_geos(other.m_geos)
    , m_derived(other.m_derived)
{
}

AddGeosCommand& AddGeosCommand::operator=(const AddGeosCommand& other)
{
    if (this == &other)
        return *this;
    housekeeping::AbstractCommand::operator=(other);
    m_firstRun = other.m_firstRun;
    m_model = other.m_model;
    delete m_message;
    m_message = other.m_message ? new ModelMessage(*other.m_message) : nullptr;
    m_geos = other.m_geos;
    m_derived = other.m_derived;
    return *this;
}

AddGeosCommand::~AddGeosCommand()
{
    delete m_message;
}

void AddGeosCommand::initMessage()
{
    if (m_message)
        return;
    m_message = ModelMessage::instance();
    m_message->document_id(m_model->id());
}

GeoId AddGeosCommand::insertGeo(std::shared_ptr<Geo> geo, const QSet<GeoId>& derivedFrom)
{
    if (!geo)
        return GeoId::null();
    if (!geo->id().isNull() && m_model->find(geo->id()) != m_model->end())
        return GeoId::null();
    initMessage();
    if (!m_model->insert(geo, m_message, false).second)
        return GeoId::null();
    if (!derivedFrom.isEmpty())
        m_message->insert_geo_derived(geo->id(), derivedFrom);
    addGeoId(geo->id(), derivedFrom);
    return geo->id();
}

GeoId AddGeosCommand::insertGeo(std::shared_ptr<Geo> geo, const GeoId& derivedFrom)
{
    return insertGeo(std::move(geo), oneOrNone(derivedFrom));
}

void AddGeosCommand::insertGeo(const GeoId& geo)
{
    addGeoId(geo, QSet<GeoId>());
}

std::vector<GeoId> AddGeosCommand::insertGeos(
    const QList<std::shared_ptr<Geo>>& geos, const GeoId& derivedFrom)
{
    std::vector<GeoId> ids;
    ids.reserve(static_cast<std::size_t>(geos.size()));
    for (const auto& geo : geos)
        ids.push_back(insertGeo(geo, derivedFrom));
    return ids;
}

void AddGeosCommand::insertGeos(const QList<GeoId>& geos)
{
    for (const GeoId& id : geos)
        if (!id.isNull())
            insertGeo(id);
}

void AddGeosCommand::addGeoId(const GeoId& geo, const QSet<GeoId>& derivedFrom)
{
    if (geo.isNull())
        return;
    m_geos.insert(geo, InsertedGeo());
    if (!derivedFrom.isEmpty())
        m_derived.insert(geo, derivedFrom);
}

void AddGeosCommand::remember()
{
    if (!m_firstRun)
        return;
    QStringList names;
    for (auto iter = m_geos.begin(); iter != m_geos.end(); ++iter) {
        const std::shared_ptr<Geo> geo = m_model->findGeo(iter.key());
        if (!geo)
            continue;
        iter->m_geo.reset(geo->clone());
        iter->m_geo->setId(geo->id());
        names << QString::fromStdString(geo->displayName());
        std::vector<GeoId> sets;
        m_model->geosets().find(iter.key(), sets);
        iter->m_sets.insert(sets.begin(), sets.end());
        NQUAREX_CHECK(iter.key() == iter->m_geo->id());
    }
    if (!names.isEmpty())
        setDescription("insert " + names.join(", ").toStdString());
}

void AddGeosCommand::do_command()
{
    if (m_geos.isEmpty())
        return;
    if (m_model->empty())
        m_model->bounding_box_invalid();
    if (!m_firstRun)
        initMessage();
    for (auto iter = m_geos.begin(); iter != m_geos.end(); ++iter) {
        const std::shared_ptr<Geo>& geo = iter->m_geo;
        if (!geo)
            continue;
        NQUAREX_CHECK(iter.key() == geo->id());
        if (m_firstRun)
            continue;
        m_model->insert(geo, m_message, false);
        for (const GeoId& setId : iter->m_sets) {
            std::shared_ptr<Set> set = m_model->geosets().find(setId);
            const auto erased = m_setsErasedWithGeos.find(setId);
            if (!set && erased != m_setsErasedWithGeos.end()) {
                set = erased->second;
                m_model->geosets().addSet(set, m_message);
            }
            if (erased != m_setsErasedWithGeos.end())
                m_setsErasedWithGeos.erase(erased);
            if (set)
                set->insert(iter.key(), m_message);
        }
        const auto derived = m_derived.constFind(iter.key());
        if (derived != m_derived.constEnd())
            m_message->insert_geo_derived(iter.key(), *derived);
    }
    m_firstRun = false;
    dispatchIfChanged();
}

void AddGeosCommand::undo_command()
{
    initMessage();
    if (m_model->empty())
        m_model->bounding_box_invalid();
    for (auto iter = m_geos.begin(); iter != m_geos.end(); ++iter) {
        const std::shared_ptr<Geo>& geo = iter->m_geo;
        if (!geo)
            continue;
        NQUAREX_CHECK(iter.key() == geo->id());
        // The model drops a "Surface" set that the erasure empties; such a
        // set is kept so that redo can put it back.
        std::map<GeoId, std::shared_ptr<Set>> holders;
        for (const GeoId& setId : iter->m_sets)
            if (auto set = m_model->geosets().find(setId))
                holders.emplace(setId, set);
        m_model->erase(iter.key(), m_message);
        for (const auto& [setId, set] : holders)
            if (!m_model->geosets().find(setId))
                m_setsErasedWithGeos.emplace(setId, set);
    }
    dispatchIfChanged();
}

void AddGeosCommand::rollback()
{
    std::cerr << "rollback\n";
    undo_command();
}

void AddGeosCommand::dispatchIfChanged()
{
    if (!m_message || m_message->geo_change_map().empty())
        return;
    ModelMessage* message = m_message;
    m_message = nullptr;
    housekeeping::Message::dispatch(message);
}

} // namespace nquarex::model
