#include "model/inc/SelectionMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::model {

SelectionMessage::SelectionMessage() = default;

SelectionMessage::SelectionMessage(const SelectionMessage& other)
    : housekeeping::Message(other)
    , m_document_id(other.m_document_id)
    , m_document_id_set(other.m_document_id_set)
    , m_selected_geos(other.m_selected_geos)
{
}

SelectionMessage::~SelectionMessage() = default;

SelectionMessage* SelectionMessage::instance()
{
    return new SelectionMessage;
}

SelectionMessage& SelectionMessage::class_instance()
{
    // Created once, even when two threads ask at the same time.
    static auto* const emitter = new SelectionMessage;
    return *emitter;
}

bool SelectionMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(model::SelectionMessage&)), type);
}

bool SelectionMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(), SIGNAL(message_dispatched(model::SelectionMessage&)), receiver, slot, type);
}

bool SelectionMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(&class_instance(), SIGNAL(message_dispatched(model::SelectionMessage&)), receiver);
}

void SelectionMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void SelectionMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void SelectionMessage::class_instance_dispatch(SelectionMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

void SelectionMessage::document_id(housekeeping::DocumentId id)
{
    m_document_id = id;
    m_document_id_set = true;
}

housekeeping::DocumentId SelectionMessage::document_id() const
{
    NQUAREX_CHECK(m_document_id_set);
    return m_document_id;
}

void SelectionMessage::insert_geo_selection(const GeoId& id, SelectionType type)
{
    const bool inserted = m_selected_geos.emplace(id, type).second;
    NQUAREX_CHECK(inserted);
}

void SelectionMessage::insert_geo_selection(const std::map<GeoId, std::uint64_t>& geos, SelectionType type)
{
    for (const auto& entry : geos)
        insert_geo_selection(entry.first, type);
}

std::set<GeoId> SelectionMessage::selectedGeos(SelectionType type) const
{
    std::set<GeoId> geos;
    for (const auto& [id, recorded] : m_selected_geos)
        if (recorded == type)
            geos.insert(geos.end(), id);
    return geos;
}

} // namespace nquarex::model
