#include "model/inc/ModelMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::model {

ModelMessage::ModelMessage() = default;

ModelMessage::ModelMessage(const ModelMessage& other)
    : housekeeping::Message(other)
    , m_added_texture_name(other.m_added_texture_name)
    , m_geo_change_map(other.m_geo_change_map)
    , m_set_change_map(other.m_set_change_map)
    , m_document_id(other.m_document_id)
    , m_document_id_set(other.m_document_id_set)
    , m_model_offset_updated(other.m_model_offset_updated)
    , m_replaced_map(other.m_replaced_map)
    , m_derived_map(other.m_derived_map)
    , m_invalidated_textures(other.m_invalidated_textures)
{
}

ModelMessage::~ModelMessage() = default;

ModelMessage* ModelMessage::instance()
{
    return new ModelMessage;
}

ModelMessage& ModelMessage::class_instance()
{
    // Receivers on other threads get a copy through a queued connection,
    // which needs the kind registered under the signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<ModelMessage>("model::ModelMessage&");
        return new ModelMessage;
    }();
    return *emitter;
}

bool ModelMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(model::ModelMessage&)), type);
}

bool ModelMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(model::ModelMessage&)), receiver, slot, type);
}

bool ModelMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(&class_instance(), SIGNAL(message_dispatched(model::ModelMessage&)), receiver);
}

void ModelMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void ModelMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void ModelMessage::class_instance_dispatch(ModelMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

void ModelMessage::document_id(housekeeping::DocumentId id)
{
    m_document_id = id;
    m_document_id_set = true;
}

housekeeping::DocumentId ModelMessage::document_id() const
{
    NQUAREX_CHECK(m_document_id_set);
    return m_document_id;
}

void ModelMessage::insert_geo_change(const GeoId& id, GeoChangedType type)
{
    m_geo_change_map.emplace(id, type);
}

void ModelMessage::insert_geo_replace(const GeoId& old, const GeoId& by)
{
    insert_geo_replace(old, QSet<GeoId> {by});
}

void ModelMessage::insert_geo_replace(const GeoId& old, const QSet<GeoId>& by)
{
    insert_geo_change(old, GeoErased);
    m_replaced_map.emplace(old, by);
}

void ModelMessage::insert_geo_derived(const GeoId& geo, const GeoId& from)
{
    insert_geo_derived(geo, QSet<GeoId> {from});
}

void ModelMessage::insert_geo_derived(const GeoId& geo, const QSet<GeoId>& from)
{
    insert_geo_change(geo, GeoInserted);
    m_derived_map.emplace(geo, from);
}

void ModelMessage::insert_set_change(const GeoId& id, SetChangeType type)
{
    m_set_change_map[id] = type;
}

QSet<GeoId> ModelMessage::geo_replaced_by(const GeoId& id) const
{
    const auto it = m_replaced_map.find(id);
    return it == m_replaced_map.end() ? QSet<GeoId>() : it->second;
}

QSet<GeoId> ModelMessage::geo_derived_from(const GeoId& id) const
{
    const auto it = m_derived_map.find(id);
    return it == m_derived_map.end() ? QSet<GeoId>() : it->second;
}

} // namespace nquarex::model
