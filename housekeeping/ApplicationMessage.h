#pragma once

#include "housekeeping/Message.h"

#include <QMetaType>
#include <cstdint>

namespace nquarex::housekeeping {

// Tells that the application options have changed: the preference pages and
// the main window dispatch it with PreferencesChanged after they changed the
// options and updated the open documents.
class ApplicationMessage : public Message
{
    Q_OBJECT

public:
    enum OpType : std::int32_t
    {
        PreferencesChanged = 0,
        NoOperation = 1
    };

    ApplicationMessage();
    ApplicationMessage(const ApplicationMessage& other);
    ApplicationMessage& operator=(const ApplicationMessage& other) = default;
    ~ApplicationMessage() override;

    // A new message on the heap, owned by the caller until dispatched or posted.
    static ApplicationMessage* instance();
    // Connects the receiver's slot "handle_message(housekeeping::ApplicationMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    // The same with the receiver's slot given as SLOT() makes it.
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    OpType opType() const { return m_op_type; }
    void opType(OpType type) { m_op_type = type; }

signals:
    void message_dispatched(housekeeping::ApplicationMessage& msg);

private:
    static ApplicationMessage& class_instance();
    void class_instance_dispatch(ApplicationMessage* p_message);

    OpType m_op_type = NoOperation;
};

} // namespace nquarex::housekeeping

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::housekeeping::ApplicationMessage)
