#pragma once

#include <QObject>

namespace nquarex::housekeeping {

// The base of every message kind: typed notifications between the
// subsystems. Each kind K has one class-wide emitter; receivers connect a
// slot "handle_message(housekeeping::K&)" with K::subscribe, and a sender
// makes a message with K::instance(), fills it and either delivers it at
// once with Message::dispatch (synchronous on the calling thread for direct
// connections; the message is deleted afterwards) or posts it with its
// post(), after which the message handler delivers it on the GUI thread once
// the event loop is idle. Either way the message is owned by the call.
// Receivers get a reference that is valid during their call only.
class Message : public QObject
{
    Q_OBJECT

public:
    // Delivers msg through its kind's emitter, then deletes it. A null
    // message is logged as a failed check ("msg") and nothing happens.
    static void dispatch(Message* msg);

    // The kind's delivery through its emitter; the message is not deleted.
    virtual void dispatch() = 0;
    // Hands the message to the message handler, which owns it from then on.
    virtual void post() = 0;

protected:
    Message();
    // Copy nothing: the kinds copy their own fields. A copy is a new
    // message, neither dispatched nor posted.
    Message(const Message& other);
    Message& operator=(const Message& other);
    ~Message() override;

    // Connects the emitter's signal to the receiver's slot (signature texts
    // as SIGNAL() and SLOT() make them); true when Qt made the connection.
    static bool connect_receiver(const QObject* emitter, const char* signal, const QObject* receiver,
        const char* slot, Qt::ConnectionType type);
    // Disconnects every connection of the signal to the receiver.
    static bool disconnect_receiver(const QObject* emitter, const char* signal, const QObject* receiver);

private:
    // Deletes the messages that it delivers or drops.
    friend class MessageHandler;
};

} // namespace nquarex::housekeeping
