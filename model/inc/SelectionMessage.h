#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"
#include "model/inc/GeoId.h"

#include <cstdint>
#include <map>
#include <set>

namespace nquarex::model {

// Announces geos of a document's model that were selected or deselected.
// A geo has one entry per message; the first recorded type stays.
class SelectionMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum SelectionType
    {
        Selected = 0,
        Unselected = 1
    };
    using SelectionMap = std::map<GeoId, SelectionType>;

    SelectionMessage();
    SelectionMessage(const SelectionMessage& other);
    SelectionMessage& operator=(const SelectionMessage& other) = default;
    ~SelectionMessage() override;

    // A new empty message on the heap, owned by the caller until dispatched.
    static SelectionMessage* instance();
    // Connects the receiver's slot "handle_message(model::SelectionMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void document_id(housekeeping::DocumentId id);
    // Logs the check "m_document_id_set" when no document was set.
    housekeeping::DocumentId document_id() const;

    // Records the geo; a geo already recorded keeps its entry ("inserted").
    void insert_geo_selection(const GeoId& id, SelectionType type);
    // Records every geo of a selection's map (geo to order number).
    void insert_geo_selection(const std::map<GeoId, std::uint64_t>& geos, SelectionType type);
    const SelectionMap& selected_geos_map() const { return m_selected_geos; }
    // The geos recorded with the type, ascending.
    std::set<GeoId> selectedGeos(SelectionType type) const;

signals:
    void message_dispatched(model::SelectionMessage& msg);

private:
    static SelectionMessage& class_instance();
    void class_instance_dispatch(SelectionMessage* p_message);

    housekeeping::DocumentId m_document_id;
    bool m_document_id_set = false;
    SelectionMap m_selected_geos;
};

} // namespace nquarex::model
