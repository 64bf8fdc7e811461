#include "housekeeping/DocumentHistoryMsg.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::housekeeping {

DocumentHistoryMsg::DocumentHistoryMsg() = default;

DocumentHistoryMsg::DocumentHistoryMsg(const DocumentHistoryMsg& other)
    : Message(other)
{
}

DocumentHistoryMsg::~DocumentHistoryMsg() = default;

DocumentHistoryMsg* DocumentHistoryMsg::instance()
{
    return new DocumentHistoryMsg;
}

DocumentHistoryMsg& DocumentHistoryMsg::class_instance()
{
    // A receiver on another thread than the dispatching one gets a copy
    // through a queued connection, which needs the kind registered under the
    // signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<DocumentHistoryMsg>("housekeeping::DocumentHistoryMsg&");
        return new DocumentHistoryMsg;
    }();
    return *emitter;
}

bool DocumentHistoryMsg::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(housekeeping::DocumentHistoryMsg&)), type);
}

bool DocumentHistoryMsg::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(), SIGNAL(message_dispatched(housekeeping::DocumentHistoryMsg&)),
        receiver, slot, type);
}

bool DocumentHistoryMsg::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(housekeeping::DocumentHistoryMsg&)), receiver);
}

void DocumentHistoryMsg::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void DocumentHistoryMsg::post()
{
    MessageHandler::instance().post(this);
}

void DocumentHistoryMsg::class_instance_dispatch(DocumentHistoryMsg* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

} // namespace nquarex::housekeeping
