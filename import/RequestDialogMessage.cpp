#include "import/RequestDialogMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::import {

RequestDialogMessage::RequestDialogMessage() = default;

RequestDialogMessage::RequestDialogMessage(const RequestDialogMessage& other)
    : Message(other)
    , m_key(other.m_key)
    , m_reader(other.m_reader)
    , m_information(other.m_information)
{
}

RequestDialogMessage::~RequestDialogMessage() = default;

RequestDialogMessage* RequestDialogMessage::instance()
{
    return new RequestDialogMessage;
}

RequestDialogMessage& RequestDialogMessage::class_instance()
{
    // A receiver on another thread than the dispatching one gets a copy
    // through a queued connection, which needs the kind registered under the
    // signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<RequestDialogMessage>("import::RequestDialogMessage&");
        return new RequestDialogMessage;
    }();
    return *emitter;
}

bool RequestDialogMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(import::RequestDialogMessage&)), receiver, slot, type);
}

bool RequestDialogMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(import::RequestDialogMessage&)), type);
}

bool RequestDialogMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(import::RequestDialogMessage&)), receiver);
}

void RequestDialogMessage::init(
    AbstractFileReader* reader, std::string key, housekeeping::AbstractDataInformation* information)
{
    m_reader = reader;
    m_key = std::move(key);
    m_information = information;
}

void RequestDialogMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void RequestDialogMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void RequestDialogMessage::class_instance_dispatch(RequestDialogMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

} // namespace nquarex::import
