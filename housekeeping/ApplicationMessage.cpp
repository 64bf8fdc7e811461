#include "housekeeping/ApplicationMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::housekeeping {

ApplicationMessage::ApplicationMessage() = default;

ApplicationMessage::ApplicationMessage(const ApplicationMessage& other)
    : Message(other)
    , m_op_type(other.m_op_type)
{
}

ApplicationMessage::~ApplicationMessage() = default;

ApplicationMessage* ApplicationMessage::instance()
{
    return new ApplicationMessage;
}

ApplicationMessage& ApplicationMessage::class_instance()
{
    // A receiver on another thread than the dispatching one gets a copy
    // through a queued connection, which needs the kind registered under the
    // signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<ApplicationMessage>("housekeeping::ApplicationMessage&");
        return new ApplicationMessage;
    }();
    return *emitter;
}

bool ApplicationMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(housekeeping::ApplicationMessage&)), type);
}

bool ApplicationMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(), SIGNAL(message_dispatched(housekeeping::ApplicationMessage&)),
        receiver, slot, type);
}

bool ApplicationMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(housekeeping::ApplicationMessage&)), receiver);
}

void ApplicationMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void ApplicationMessage::post()
{
    MessageHandler::instance().post(this);
}

void ApplicationMessage::class_instance_dispatch(ApplicationMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

} // namespace nquarex::housekeeping
