#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"
#include "model/inc/GeoId.h"

#include <QSet>

#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace nquarex::model {

// Announces vertices, faces, cells and well markers of geos that were
// selected or deselected. Each kind has its own map from (geo, type) to the
// part keys, so one geo may carry a selected and a deselected entry. An
// entry recorded with no keys stays: its geo's parts of that kind changed.
class SelectionPartMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum SelectionType
    {
        Selected = 0,
        Unselected = 1
    };
    using PartMap = std::map<std::pair<GeoId, SelectionType>, std::set<std::uint64_t>>;

    SelectionPartMessage();
    SelectionPartMessage(const SelectionPartMessage& other);
    SelectionPartMessage& operator=(const SelectionPartMessage& other) = default;
    ~SelectionPartMessage() override;

    // A new empty message on the heap, owned by the caller until dispatched.
    static SelectionPartMessage* instance();
    // Connects the receiver's slot "handle_message(model::SelectionPartMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void document_id(housekeeping::DocumentId id);
    // Logs the check "m_document_id_set" when no document was set.
    housekeeping::DocumentId document_id() const;

    // Adds keys to the entry (geo, type) of the kind, creating it when missing.
    void insert_vertex_selection(const GeoId& id, const QSet<std::uint64_t>& keys, SelectionType type);
    void insert_vertex_selection(const GeoId& id, const std::set<std::uint64_t>& keys, SelectionType type);
    void insert_vertex_selection(const GeoId& id, std::uint64_t key, SelectionType type);
    void clear_vertex_selection(const GeoId& id, SelectionType type) { m_selected_vertices.erase({id, type}); }
    const PartMap& selected_vertices_map() const { return m_selected_vertices; }
    void insert_face_selection(const GeoId& id, const QSet<std::uint64_t>& keys, SelectionType type);
    void insert_face_selection(const GeoId& id, const std::set<std::uint64_t>& keys, SelectionType type);
    void insert_face_selection(const GeoId& id, std::uint64_t key, SelectionType type);
    void clear_face_selection(const GeoId& id, SelectionType type) { m_selected_faces.erase({id, type}); }
    const PartMap& selected_faces_map() const { return m_selected_faces; }
    void insert_cell_selection(const GeoId& id, const QSet<std::uint64_t>& keys, SelectionType type);
    void insert_cell_selection(const GeoId& id, const std::set<std::uint64_t>& keys, SelectionType type);
    void insert_cell_selection(const GeoId& id, std::uint64_t key, SelectionType type);
    void clear_cell_selection(const GeoId& id, SelectionType type) { m_selected_cells.erase({id, type}); }
    const PartMap& selected_cells_map() const { return m_selected_cells; }
    void insert_marker_selection(const GeoId& id, const QSet<std::uint64_t>& keys, SelectionType type);
    void insert_marker_selection(const GeoId& id, const std::set<std::uint64_t>& keys, SelectionType type);
    void insert_marker_selection(const GeoId& id, std::uint64_t key, SelectionType type);
    void clear_marker_selection(const GeoId& id, SelectionType type) { m_selected_markers.erase({id, type}); }
    const PartMap& selected_markers_map() const { return m_selected_markers; }

signals:
    void message_dispatched(model::SelectionPartMessage& msg);

private:
    static SelectionPartMessage& class_instance();
    void class_instance_dispatch(SelectionPartMessage* p_message);

    template<class It>
    static void insertKeys(PartMap& map, const GeoId& id, It first, It last, SelectionType type)
    {
        map[{id, type}].insert(first, last);
    }

    housekeeping::DocumentId m_document_id;
    bool m_document_id_set = false;
    PartMap m_selected_vertices;
    PartMap m_selected_faces;
    PartMap m_selected_cells;
    PartMap m_selected_markers;
};

} // namespace nquarex::model
