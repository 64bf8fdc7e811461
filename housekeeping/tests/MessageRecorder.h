#pragma once

#include "housekeeping/CommandMessage.h"
#include "housekeeping/DocumentHistoryMsg.h"
#include "housekeeping/DocumentMessage.h"

#include <QObject>

#include <string>
#include <vector>

// In the system's namespace, so that the slots carry the signature form
// "handle_message(housekeeping::Kind&)".
namespace nquarex {

// Records the document, command and history messages it receives while it
// lives, in arrival order.
class MessageRecorder : public QObject
{
    Q_OBJECT

public:
    struct Document
    {
        housekeeping::DocumentMessage::DocChangeType type;
        housekeeping::DocumentId id;
    };
    struct Command
    {
        housekeeping::CommandMessage::CommandType type;
        housekeeping::CommandId id;
        housekeeping::DocumentId document;
        bool redo;
        std::string name;
    };

    MessageRecorder();
    ~MessageRecorder() override;

    std::vector<Document> documents;
    std::vector<Command> commands;
    int histories = 0;
    // One letter per message in arrival order: D document, C command, H history.
    std::string order;

public slots:
    void handle_message(housekeeping::DocumentMessage& msg);
    void handle_message(housekeeping::CommandMessage& msg);
    void handle_message(housekeeping::DocumentHistoryMsg& msg);
};

} // namespace nquarex
