#include "housekeeping/CommandMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::housekeeping {

CommandMessage::CommandMessage() = default;

CommandMessage::CommandMessage(const CommandMessage& other)
    : Message(other)
    , m_p_command(other.m_p_command)
    , m_id(other.m_id)
    , m_command_type(other.m_command_type)
    , m_document_id(other.m_document_id)
    , m_redo(other.m_redo)
{
}

CommandMessage::~CommandMessage() = default;

CommandMessage* CommandMessage::instance()
{
    return new CommandMessage;
}

CommandMessage& CommandMessage::class_instance()
{
    // A receiver on another thread than the dispatching one gets a copy
    // through a queued connection, which needs the kind registered under the
    // signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<CommandMessage>("housekeeping::CommandMessage&");
        return new CommandMessage;
    }();
    return *emitter;
}

bool CommandMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(housekeeping::CommandMessage&)), type);
}

bool CommandMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(housekeeping::CommandMessage&)), receiver, slot, type);
}

bool CommandMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(housekeeping::CommandMessage&)), receiver);
}

void CommandMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void CommandMessage::post()
{
    MessageHandler::instance().post(this);
}

void CommandMessage::class_instance_dispatch(CommandMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

void CommandMessage::command(AbstractCommand* p_cmd)
{
    NQUAREX_CHECK(p_cmd);
    m_p_command = p_cmd;
}

AbstractCommand* CommandMessage::command() const
{
    NQUAREX_CHECK(m_p_command);
    return m_p_command;
}

} // namespace nquarex::housekeeping
