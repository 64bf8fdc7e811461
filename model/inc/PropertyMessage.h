#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"

#include <QMetaType>

#include <string>
#include <utility>

namespace nquarex::model {

// Announces that a property definition of a document's attribute registry
// was inserted, erased or given allowed values. The registry sends it only
// while its model belongs to an open document, always with the document id.
class PropertyMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum ChangeType
    {
        PropertyInserted = 0,
        PropertyErased = 1,
        PropertyConstraintsChanged = 2
    };
    using PropertyChange = std::pair<std::string, ChangeType>;

    PropertyMessage();
    PropertyMessage(const PropertyMessage& other);
    PropertyMessage& operator=(const PropertyMessage& other) = default;
    ~PropertyMessage() override;

    // A new message on the heap, owned by the caller until dispatched or posted.
    static PropertyMessage* instance();
    // Connects the receiver's slot "handle_message(model::PropertyMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    // The same with the receiver's slot given as SLOT() makes it.
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void document_id(housekeeping::DocumentId id) { m_document_id = id; }
    // Logs a failed check when no document was set.
    housekeeping::DocumentId document_id() const;
    void property_change(const PropertyChange& change) { m_property_change = change; }
    // Logs a failed check when the property name is empty.
    const PropertyChange& property_change() const;

signals:
    void message_dispatched(model::PropertyMessage& msg);

private:
    static PropertyMessage& class_instance();
    void class_instance_dispatch(PropertyMessage* p_message);

    PropertyChange m_property_change {std::string(), PropertyInserted};
    housekeeping::DocumentId m_document_id;
};

} // namespace nquarex::model

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::model::PropertyMessage)
