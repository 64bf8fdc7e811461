#include "housekeeping/tests/MessageRecorder.h"

#include "housekeeping/AbstractCommand.h"

namespace nquarex {

MessageRecorder::MessageRecorder()
{
    housekeeping::DocumentMessage::subscribe(this);
    housekeeping::CommandMessage::subscribe(this);
    housekeeping::DocumentHistoryMsg::subscribe(this);
}

MessageRecorder::~MessageRecorder()
{
    housekeeping::DocumentMessage::unsubscribe(this);
    housekeeping::CommandMessage::unsubscribe(this);
    housekeeping::DocumentHistoryMsg::unsubscribe(this);
}

void MessageRecorder::handle_message(housekeeping::DocumentMessage& msg)
{
    documents.push_back({msg.doc_change_type(), msg.id()});
    order += 'D';
}

void MessageRecorder::handle_message(housekeeping::CommandMessage& msg)
{
    commands.push_back({msg.command_type(), msg.id(), msg.document_id(), msg.isRedoCommand(),
        msg.command() ? msg.command()->name() : std::string()});
    order += 'C';
}

void MessageRecorder::handle_message(housekeeping::DocumentHistoryMsg&)
{
    ++histories;
    order += 'H';
}

} // namespace nquarex
