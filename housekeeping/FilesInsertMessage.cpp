#include "housekeeping/FilesInsertMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::housekeeping {

FilesInsertMessage::FilesInsertMessage() = default;

FilesInsertMessage::FilesInsertMessage(const FilesInsertMessage& other)
    : Message(other)
    , m_document_id(other.m_document_id)
    , m_files(other.m_files)
{
}

FilesInsertMessage::~FilesInsertMessage() = default;

FilesInsertMessage* FilesInsertMessage::instance()
{
    return new FilesInsertMessage;
}

FilesInsertMessage& FilesInsertMessage::class_instance()
{
    // A receiver on another thread than the dispatching one gets a copy
    // through a queued connection, which needs the kind registered under the
    // signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<FilesInsertMessage>("housekeeping::FilesInsertMessage&");
        return new FilesInsertMessage;
    }();
    return *emitter;
}

bool FilesInsertMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(housekeeping::FilesInsertMessage&)), type);
}

bool FilesInsertMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(), SIGNAL(message_dispatched(housekeeping::FilesInsertMessage&)),
        receiver, slot, type);
}

bool FilesInsertMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(housekeeping::FilesInsertMessage&)), receiver);
}

void FilesInsertMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void FilesInsertMessage::post()
{
    MessageHandler::instance().post(this);
}

void FilesInsertMessage::class_instance_dispatch(FilesInsertMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

} // namespace nquarex::housekeeping
