#include "housekeeping/Message.h"

#include "housekeeping/ErrorProtocol.h"

namespace nquarex::housekeeping {

Message::Message() = default;

Message::Message(const Message&)
    : QObject()
{
}

Message& Message::operator=(const Message&)
{
    return *this;
}

Message::~Message() = default;

void Message::dispatch(Message* msg)
{
    NQUAREX_CHECK(msg);
    if (!msg)
        return;
    msg->dispatch();
    delete msg;
}

bool Message::connect_receiver(const QObject* emitter, const char* signal, const QObject* receiver,
    const char* slot, Qt::ConnectionType type)
{
    if (!receiver || !slot)
        return false;
    return static_cast<bool>(QObject::connect(emitter, signal, receiver, slot, type));
}

bool Message::disconnect_receiver(const QObject* emitter, const char* signal, const QObject* receiver)
{
    if (!receiver)
        return false;
    return QObject::disconnect(emitter, signal, receiver, nullptr);
}

} // namespace nquarex::housekeeping
