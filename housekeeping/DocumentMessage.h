#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"

#include <QMetaType>
#include <cstdint>

namespace nquarex::housekeeping {

// A document-wide change: created, loaded, data inserted, busy or no longer
// busy, closing, made current, saved under a new name and so on. The
// document manager sends the changes of its own; other libraries send the
// same message for theirs.
class DocumentMessage : public Message
{
    Q_OBJECT

public:
    // 3 and 9 to 14 are tested by receivers but sent by nobody.
    enum DocChangeType : std::int32_t
    {
        DataInserted = 0,
        Created = 1,
        Loaded = 2,
        Closing = 4,
        Busy = 5,
        NotBusy = 6,
        CoordinateSystemChanged = 7,
        SavedAs = 8,
        CurrentChanged = 15,
        MapBoundsChanged = 16,
        PreferencesApplied = 17
    };

    DocumentMessage();
    DocumentMessage(const DocumentMessage& other);
    DocumentMessage& operator=(const DocumentMessage& other) = default;
    ~DocumentMessage() override;

    // A new message on the heap, owned by the caller until dispatched or posted.
    static DocumentMessage* instance();
    // Connects the receiver's slot "handle_message(housekeeping::DocumentMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    // The same with the receiver's slot given as SLOT() makes it.
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void doc_change_type(DocChangeType type) { m_doc_change_type = type; }
    DocChangeType doc_change_type() const { return m_doc_change_type; }
    // Sets the document and marks it as set.
    void id(DocumentId id);
    // Logs the check "m_id_set" when no document was set.
    DocumentId id() const;

signals:
    void message_dispatched(housekeeping::DocumentMessage& msg);

private:
    static DocumentMessage& class_instance();
    void class_instance_dispatch(DocumentMessage* p_message);

    DocChangeType m_doc_change_type = DataInserted;
    DocumentId m_id;
    bool m_id_set = false;
};

} // namespace nquarex::housekeeping

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::housekeeping::DocumentMessage)
