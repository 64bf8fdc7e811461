#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"

#include <QMetaType>
#include <string>
#include <vector>

namespace nquarex::housekeeping {

// A request to insert files into a document: a view dispatches it when files
// are dropped on it, with the view's document and the dropped entries as
// file URLs; the import manager imports them into that document.
class FilesInsertMessage : public Message
{
    Q_OBJECT

public:
    FilesInsertMessage();
    FilesInsertMessage(const FilesInsertMessage& other);
    FilesInsertMessage& operator=(const FilesInsertMessage& other) = default;
    ~FilesInsertMessage() override;

    // A new message on the heap, owned by the caller until dispatched or posted.
    static FilesInsertMessage* instance();
    // Connects the receiver's slot "handle_message(housekeeping::FilesInsertMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    // The same with the receiver's slot given as SLOT() makes it.
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    DocumentId documentId() const { return m_document_id; }
    void documentId(DocumentId id) { m_document_id = id; }
    const std::vector<std::string>& files() const { return m_files; }
    void files(std::vector<std::string>& files) { m_files = files; }

signals:
    void message_dispatched(housekeeping::FilesInsertMessage& msg);

private:
    static FilesInsertMessage& class_instance();
    void class_instance_dispatch(FilesInsertMessage* p_message);

    DocumentId m_document_id;
    std::vector<std::string> m_files;
};

} // namespace nquarex::housekeeping

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::housekeeping::FilesInsertMessage)
