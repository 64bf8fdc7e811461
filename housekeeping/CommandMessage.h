#pragma once

#include "housekeeping/CommandId.h"
#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"

#include <QMetaType>
#include <cstdint>

namespace nquarex::housekeeping {

class AbstractCommand;

// Tells which command of which document was done, undone or failed: every
// run of a command ends with one. The command pointer is valid only while
// the message is delivered; receivers copy what they need.
class CommandMessage : public Message
{
    Q_OBJECT

public:
    enum CommandType : std::int32_t
    {
        Done = 0,
        Undone = 1,
        Failed = 3
    };

    CommandMessage();
    CommandMessage(const CommandMessage& other);
    CommandMessage& operator=(const CommandMessage& other) = default;
    ~CommandMessage() override;

    // A new message on the heap, owned by the caller until dispatched or posted.
    static CommandMessage* instance();
    // Connects the receiver's slot "handle_message(housekeeping::CommandMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    // The same with the receiver's slot given as SLOT() makes it.
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    // A null command is logged as a failed check ("p_cmd") and kept.
    void command(AbstractCommand* p_cmd);
    // Logs the check "m_p_command" when there is none.
    AbstractCommand* command() const;
    void id(CommandId id) { m_id = id; }
    CommandId id() const { return m_id; }
    void command_type(CommandType type) { m_command_type = type; }
    CommandType command_type() const { return m_command_type; }
    void document_id(DocumentId id) { m_document_id = id; }
    DocumentId document_id() const { return m_document_id; }
    void setAsRedoCommand(bool redo) { m_redo = redo; }
    bool isRedoCommand() const { return m_redo; }

signals:
    void message_dispatched(housekeeping::CommandMessage& msg);

private:
    static CommandMessage& class_instance();
    void class_instance_dispatch(CommandMessage* p_message);

    AbstractCommand* m_p_command = nullptr;
    CommandId m_id;
    CommandType m_command_type = Done;
    DocumentId m_document_id;
    bool m_redo = false;
};

} // namespace nquarex::housekeeping

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::housekeeping::CommandMessage)
