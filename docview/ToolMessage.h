#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"
#include "model/inc/SelectionItemList.h"

#include <QMetaType>

#include <string>
#include <typeinfo>

namespace nquarex::docview {

// What a tool of a document did: started, left its stack or changed its work
// list. Sent by the tool stacks and tools, handled by the tool manager and by
// tools that watch each other. The kind numbers are shared by every library
// that sends or handles the message.
class ToolMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum Kind : int {
        // Activated through its launcher, or started again with its stack.
        tool_started = 1,
        // Closed by itself, taken out by the stack, or ended with the stack.
        tool_removed = 2,
        // work_list holds the list the tool was given.
        work_list_changed = 3,
    };

    ToolMessage();
    ToolMessage(const ToolMessage& other);
    ToolMessage& operator=(const ToolMessage& other);
    ~ToolMessage() override;

    // A new message with a null document, kind 0, no type and no work list,
    // owned by the caller until dispatched or posted.
    static ToolMessage* instance();
    // Connects the receiver's slot "handle_message(docview::ToolMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    // Whether the sender was a tool of exactly this class: a tool of a
    // derived class does not match its base.
    bool isOfType(const std::type_info& type) const;

    housekeeping::DocumentId doc_id;
    int kind = 0;
    // The sending tool's type_info::name().
    std::string tool_type;
    model::SelectionItemList work_list;

signals:
    void message_dispatched(docview::ToolMessage& msg);

private:
    static ToolMessage& class_instance();
    void class_instance_dispatch(ToolMessage* p_message);
};

} // namespace nquarex::docview

Q_DECLARE_METATYPE(nquarex::docview::ToolMessage)
