#pragma once

#include "housekeeping/Message.h"

#include <QMetaType>

#include <string>

namespace nquarex::housekeeping {
class AbstractDataInformation;
}

namespace nquarex::import {

class AbstractFileReader;

// A request for a dialog on behalf of an import: it carries the reader, the
// importer key and the data-information record that the dialog is about. A
// message kind of the frame's protocol: receivers subscribe a slot
// "handle_message(import::RequestDialogMessage&)"; a sender fills a message
// from instance() and dispatches it at once (Message::dispatch) or posts
// it. The reader and the record are not owned.
class RequestDialogMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    RequestDialogMessage();
    RequestDialogMessage(const RequestDialogMessage& other);
    ~RequestDialogMessage() override;

    // A new message on the heap, owned by the caller until dispatched or posted.
    static RequestDialogMessage* instance();
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Connects the receiver's slot "handle_message(import::RequestDialogMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void init(
        AbstractFileReader* reader, std::string key, housekeeping::AbstractDataInformation* information);
    std::string key() const { return m_key; }
    AbstractFileReader* abstract_file_reader() const { return m_reader; }
    housekeeping::AbstractDataInformation* abstract_data_information() const { return m_information; }

signals:
    void message_dispatched(import::RequestDialogMessage& msg);

private:
    static RequestDialogMessage& class_instance();
    void class_instance_dispatch(RequestDialogMessage* p_message);

    std::string m_key;
    AbstractFileReader* m_reader = nullptr;
    housekeeping::AbstractDataInformation* m_information = nullptr;
};

} // namespace nquarex::import

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::import::RequestDialogMessage)
