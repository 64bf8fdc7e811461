#include "model/inc/SelectionPartMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::model {

SelectionPartMessage::SelectionPartMessage() = default;

SelectionPartMessage::SelectionPartMessage(const SelectionPartMessage& other)
    : housekeeping::Message(other)
    , m_document_id(other.m_document_id)
    , m_document_id_set(other.m_document_id_set)
    , m_selected_vertices(other.m_selected_vertices)
    , m_selected_faces(other.m_selected_faces)
    , m_selected_cells(other.m_selected_cells)
    , m_selected_markers(other.m_selected_markers)
{
}

SelectionPartMessage::~SelectionPartMessage() = default;

SelectionPartMessage* SelectionPartMessage::instance()
{
    return new SelectionPartMessage;
}

SelectionPartMessage& SelectionPartMessage::class_instance()
{
    // Created once, even when two threads ask at the same time.
    static auto* const emitter = new SelectionPartMessage;
    return *emitter;
}

bool SelectionPartMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(model::SelectionPartMessage&)), type);
}

bool SelectionPartMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(), SIGNAL(message_dispatched(model::SelectionPartMessage&)), receiver, slot, type);
}

bool SelectionPartMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(&class_instance(), SIGNAL(message_dispatched(model::SelectionPartMessage&)), receiver);
}

void SelectionPartMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void SelectionPartMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void SelectionPartMessage::class_instance_dispatch(SelectionPartMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

void SelectionPartMessage::document_id(housekeeping::DocumentId id)
{
    m_document_id = id;
    m_document_id_set = true;
}

housekeeping::DocumentId SelectionPartMessage::document_id() const
{
    NQUAREX_CHECK(m_document_id_set);
    return m_document_id;
}

void SelectionPartMessage::insert_vertex_selection(const GeoId& id, const QSet<std::uint64_t>& keys, SelectionType type)
{
    insertKeys(m_selected_vertices, id, keys.begin(), keys.end(), type);
}

void SelectionPartMessage::insert_vertex_selection(const GeoId& id, const std::set<std::uint64_t>& keys, SelectionType type)
{
    insertKeys(m_selected_vertices, id, keys.begin(), keys.end(), type);
}

void SelectionPartMessage::insert_vertex_selection(const GeoId& id, std::uint64_t key, SelectionType type)
{
    m_selected_vertices[{id, type}].insert(key);
}

void SelectionPartMessage::insert_face_selection(const GeoId& id, const QSet<std::uint64_t>& keys, SelectionType type)
{
    insertKeys(m_selected_faces, id, keys.begin(), keys.end(), type);
}

void SelectionPartMessage::insert_face_selection(const GeoId& id, const std::set<std::uint64_t>& keys, SelectionType type)
{
    insertKeys(m_selected_faces, id, keys.begin(), keys.end(), type);
}

void SelectionPartMessage::insert_face_selection(const GeoId& id, std::uint64_t key, SelectionType type)
{
    m_selected_faces[{id, type}].insert(key);
}

void SelectionPartMessage::insert_cell_selection(const GeoId& id, const QSet<std::uint64_t>& keys, SelectionType type)
{
    insertKeys(m_selected_cells, id, keys.begin(), keys.end(), type);
}

void SelectionPartMessage::insert_cell_selection(const GeoId& id, const std::set<std::uint64_t>& keys, SelectionType type)
{
    insertKeys(m_selected_cells, id, keys.begin(), keys.end(), type);
}

void SelectionPartMessage::insert_cell_selection(const GeoId& id, std::uint64_t key, SelectionType type)
{
    m_selected_cells[{id, type}].insert(key);
}

void SelectionPartMessage::insert_marker_selection(const GeoId& id, const QSet<std::uint64_t>& keys, SelectionType type)
{
    insertKeys(m_selected_markers, id, keys.begin(), keys.end(), type);
}

void SelectionPartMessage::insert_marker_selection(const GeoId& id, const std::set<std::uint64_t>& keys, SelectionType type)
{
    insertKeys(m_selected_markers, id, keys.begin(), keys.end(), type);
}

void SelectionPartMessage::insert_marker_selection(const GeoId& id, std::uint64_t key, SelectionType type)
{
    m_selected_markers[{id, type}].insert(key);
}


} // namespace nquarex::model
