#include "model/inc/PropertyMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::model {

PropertyMessage::PropertyMessage()
{
    qRegisterMetaType<PropertyMessage>("model::PropertyMessage&");
}

PropertyMessage::PropertyMessage(const PropertyMessage& other)
    : Message(other)
    , m_property_change(other.m_property_change)
    , m_document_id(other.m_document_id)
{
}

PropertyMessage::~PropertyMessage() = default;

PropertyMessage* PropertyMessage::instance()
{
    return new PropertyMessage;
}

PropertyMessage& PropertyMessage::class_instance()
{
    static auto* const emitter = new PropertyMessage;
    return *emitter;
}

bool PropertyMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(model::PropertyMessage&)), type);
}

bool PropertyMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(model::PropertyMessage&)), receiver, slot, type);
}

bool PropertyMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(model::PropertyMessage&)), receiver);
}

void PropertyMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void PropertyMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void PropertyMessage::class_instance_dispatch(PropertyMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

housekeeping::DocumentId PropertyMessage::document_id() const
{
    NQUAREX_CHECK_TEXT(m_document_id != housekeeping::DocumentId::null(),
        "m_document_id != housekeeping::DocumentId::null()");
    return m_document_id;
}

const PropertyMessage::PropertyChange& PropertyMessage::property_change() const
{
    NQUAREX_CHECK(!m_property_change.first.empty());
    return m_property_change;
}

} // namespace nquarex::model
