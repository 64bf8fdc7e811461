#include "housekeeping/DocumentMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::housekeeping {

DocumentMessage::DocumentMessage() = default;

DocumentMessage::DocumentMessage(const DocumentMessage& other)
    : Message(other)
    , m_doc_change_type(other.m_doc_change_type)
    , m_id(other.m_id)
    , m_id_set(other.m_id_set)
{
}

DocumentMessage::~DocumentMessage() = default;

DocumentMessage* DocumentMessage::instance()
{
    return new DocumentMessage;
}

DocumentMessage& DocumentMessage::class_instance()
{
    // A receiver on another thread than the dispatching one gets a copy
    // through a queued connection, which needs the kind registered under the
    // signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<DocumentMessage>("housekeeping::DocumentMessage&");
        return new DocumentMessage;
    }();
    return *emitter;
}

bool DocumentMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(housekeeping::DocumentMessage&)), type);
}

bool DocumentMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(housekeeping::DocumentMessage&)), receiver, slot, type);
}

bool DocumentMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(housekeeping::DocumentMessage&)), receiver);
}

void DocumentMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void DocumentMessage::post()
{
    MessageHandler::instance().post(this);
}

void DocumentMessage::class_instance_dispatch(DocumentMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

void DocumentMessage::id(DocumentId id)
{
    m_id = id;
    m_id_set = true;
}

DocumentId DocumentMessage::id() const
{
    NQUAREX_CHECK(m_id_set);
    return m_id;
}

} // namespace nquarex::housekeeping
