#include "model/inc/ModelMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::model {

ModelMessage::ModelMessage()
{
    qRegisterMetaType<ModelMessage>("model::ModelMessage&");
}

ModelMessage::ModelMessage(const ModelMessage& other)
    : Message(other)
    , m_geo_change_map(other.m_geo_change_map)
    , m_set_change_map(other.m_set_change_map)
    , m_document_id(other.m_document_id)
    , m_document_id_set(other.m_document_id_set)
{
}

ModelMessage::~ModelMessage() = default;

ModelMessage* ModelMessage::instance()
{
    return new ModelMessage;
}

ModelMessage& ModelMessage::class_instance()
{
    static auto* const emitter = new ModelMessage;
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

void ModelMessage::insert_geo_change(const GeoId& geo, GeoChangedType type)
{
    m_geo_change_map.emplace(geo, type);
}

void ModelMessage::insert_set_change(const GeoId& set, SetChangeType type)
{
    m_set_change_map[set] = type;
}

} // namespace nquarex::model
