#include "docview/ToolMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::docview {

ToolMessage::ToolMessage() = default;

ToolMessage::ToolMessage(const ToolMessage& other)
    : Message(other)
    , doc_id(other.doc_id)
    , kind(other.kind)
    , tool_type(other.tool_type)
    , work_list(other.work_list)
{
}

ToolMessage& ToolMessage::operator=(const ToolMessage& other)
{
    Message::operator=(other);
    doc_id = other.doc_id;
    kind = other.kind;
    tool_type = other.tool_type;
    work_list = other.work_list;
    return *this;
}

ToolMessage::~ToolMessage() = default;

ToolMessage* ToolMessage::instance()
{
    return new ToolMessage;
}

ToolMessage& ToolMessage::class_instance()
{
    // Receivers on other threads get a copy through a queued connection,
    // which needs the kind registered under the signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<ToolMessage>("docview::ToolMessage&");
        return new ToolMessage;
    }();
    return *emitter;
}

bool ToolMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(docview::ToolMessage&)), type);
}

bool ToolMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(), SIGNAL(message_dispatched(docview::ToolMessage&)), receiver, slot, type);
}

bool ToolMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(&class_instance(), SIGNAL(message_dispatched(docview::ToolMessage&)), receiver);
}

void ToolMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void ToolMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

bool ToolMessage::isOfType(const std::type_info& type) const
{
    return tool_type == type.name();
}

void ToolMessage::class_instance_dispatch(ToolMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

} // namespace nquarex::docview
