#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"
#include "model/inc/GeoId.h"

#include <cstdint>
#include <map>

namespace nquarex::model {

// Announces sets and seismic cubes of a document's model that were selected
// or deselected; both share one map. A set keeps its first recorded type.
class SelectionSetMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum SelectionType
    {
        SetSelected = 0,
        SetUnselected = 1,
        CubeSelected = 2,
        CubeUnselected = 3
    };
    using SelectionMap = std::map<GeoId, SelectionType>;

    SelectionSetMessage();
    SelectionSetMessage(const SelectionSetMessage& other);
    SelectionSetMessage& operator=(const SelectionSetMessage& other) = default;
    ~SelectionSetMessage() override;

    // A new empty message on the heap, owned by the caller until dispatched.
    static SelectionSetMessage* instance();
    // Connects the receiver's slot "handle_message(model::SelectionSetMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void document_id(housekeeping::DocumentId id);
    // Logs the check "m_document_id_set" when no document was set.
    housekeeping::DocumentId document_id() const;

    // Records the set; a set already recorded keeps its entry ("inserted").
    void insert_set_selection(const GeoId& id, SelectionType type);
    // Records every set of a selection's map (set to order number).
    void insert_set_selection(const std::map<GeoId, std::uint64_t>& sets, SelectionType type);
    const SelectionMap& selected_sets_map() const { return m_selected_sets; }

signals:
    void message_dispatched(model::SelectionSetMessage& msg);

private:
    static SelectionSetMessage& class_instance();
    void class_instance_dispatch(SelectionSetMessage* p_message);

    housekeeping::DocumentId m_document_id;
    bool m_document_id_set = false;
    SelectionMap m_selected_sets;
};

} // namespace nquarex::model
