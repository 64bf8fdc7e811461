#pragma once

#include "housekeeping/Message.h"

#include <QMetaType>

namespace nquarex::housekeeping {

// Says that the undo or redo stack of some document changed; it carries no
// data, receivers read the stacks they follow. Dispatched inside the command
// manager's lock: receivers must not insert, undo or redo commands.
class DocumentHistoryMsg : public Message
{
    Q_OBJECT

public:
    DocumentHistoryMsg();
    DocumentHistoryMsg(const DocumentHistoryMsg& other);
    DocumentHistoryMsg& operator=(const DocumentHistoryMsg& other) = default;
    ~DocumentHistoryMsg() override;

    // A new message on the heap, owned by the caller until dispatched or posted.
    static DocumentHistoryMsg* instance();
    // Connects the receiver's slot "handle_message(housekeeping::DocumentHistoryMsg&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    // The same with the receiver's slot given as SLOT() makes it.
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

signals:
    void message_dispatched(housekeeping::DocumentHistoryMsg& msg);

private:
    static DocumentHistoryMsg& class_instance();
    void class_instance_dispatch(DocumentHistoryMsg* p_message);
};

} // namespace nquarex::housekeeping

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::housekeeping::DocumentHistoryMsg)
