#include "model/inc/SelectionModeMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::model {

SelectionModeMessage::SelectionModeMessage() = default;

SelectionModeMessage::SelectionModeMessage(housekeeping::DocumentId id, ModeChange change)
    : m_document_id(id)
    , m_change(change)
{
}

SelectionModeMessage::SelectionModeMessage(const SelectionModeMessage& other)
    : housekeeping::Message(other)
    , m_document_id(other.m_document_id)
    , m_change(other.m_change)
{
}

SelectionModeMessage::~SelectionModeMessage() = default;

SelectionModeMessage* SelectionModeMessage::instance()
{
    return new SelectionModeMessage;
}

SelectionModeMessage& SelectionModeMessage::class_instance()
{
    // Created once, even when two threads ask at the same time.
    static auto* const emitter = new SelectionModeMessage;
    return *emitter;
}

bool SelectionModeMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(model::SelectionModeMessage&)), type);
}

bool SelectionModeMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(), SIGNAL(message_dispatched(model::SelectionModeMessage&)), receiver, slot, type);
}

bool SelectionModeMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(&class_instance(), SIGNAL(message_dispatched(model::SelectionModeMessage&)), receiver);
}

void SelectionModeMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void SelectionModeMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void SelectionModeMessage::class_instance_dispatch(SelectionModeMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}


} // namespace nquarex::model
