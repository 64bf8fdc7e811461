#include "model/inc/SelectionSetMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::model {

SelectionSetMessage::SelectionSetMessage() = default;

SelectionSetMessage::SelectionSetMessage(const SelectionSetMessage& other)
    : housekeeping::Message(other)
    , m_document_id(other.m_document_id)
    , m_document_id_set(other.m_document_id_set)
    , m_selected_sets(other.m_selected_sets)
{
}

SelectionSetMessage::~SelectionSetMessage() = default;

SelectionSetMessage* SelectionSetMessage::instance()
{
    return new SelectionSetMessage;
}

SelectionSetMessage& SelectionSetMessage::class_instance()
{
    // Created once, even when two threads ask at the same time.
    static auto* const emitter = new SelectionSetMessage;
    return *emitter;
}

bool SelectionSetMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(model::SelectionSetMessage&)), type);
}

bool SelectionSetMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(), SIGNAL(message_dispatched(model::SelectionSetMessage&)), receiver, slot, type);
}

bool SelectionSetMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(&class_instance(), SIGNAL(message_dispatched(model::SelectionSetMessage&)), receiver);
}

void SelectionSetMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void SelectionSetMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void SelectionSetMessage::class_instance_dispatch(SelectionSetMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

void SelectionSetMessage::document_id(housekeeping::DocumentId id)
{
    m_document_id = id;
    m_document_id_set = true;
}

housekeeping::DocumentId SelectionSetMessage::document_id() const
{
    NQUAREX_CHECK(m_document_id_set);
    return m_document_id;
}

void SelectionSetMessage::insert_set_selection(const GeoId& id, SelectionType type)
{
    const bool inserted = m_selected_sets.emplace(id, type).second;
    NQUAREX_CHECK(inserted);
}

void SelectionSetMessage::insert_set_selection(const std::map<GeoId, std::uint64_t>& sets, SelectionType type)
{
    for (const auto& entry : sets)
        insert_set_selection(entry.first, type);
}

} // namespace nquarex::model
