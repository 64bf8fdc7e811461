#include "vedra/render/src/GeoCellMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::vedra::render {

GeoCellMessage::GeoCellMessage() = default;

GeoCellMessage::GeoCellMessage(const GeoCellMessage& other)
    : Message(other)
    , m_fences(other.m_fences)
    , m_slices(other.m_slices)
    , m_geo_doc_view_id(other.m_geo_doc_view_id)
    , m_property(other.m_property)
    , m_type(other.m_type)
    , m_st_i(other.m_st_i)
    , m_en_i(other.m_en_i)
    , m_st_j(other.m_st_j)
    , m_en_j(other.m_en_j)
    , m_st_k(other.m_st_k)
    , m_en_k(other.m_en_k)
    , m_display_sub_volume(other.m_display_sub_volume)
    , m_display_fences(other.m_display_fences)
    , m_extend_to_end(other.m_extend_to_end)
    , m_display_attr_range(other.m_display_attr_range)
    , m_attr_min(other.m_attr_min)
    , m_attr_max(other.m_attr_max)
    , m_direction(other.m_direction)
    , m_active_index(other.m_active_index)
    , m_anim_type(other.m_anim_type)
    , m_step(other.m_step)
    , m_volume_flags(other.m_volume_flags)
{
}

GeoCellMessage::~GeoCellMessage() = default;

GeoCellMessage* GeoCellMessage::instance()
{
    return new GeoCellMessage;
}

GeoCellMessage& GeoCellMessage::class_instance()
{
    static auto* const emitter = new GeoCellMessage;
    return *emitter;
}

bool GeoCellMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(vedra::render::GeoCellMessage&)), type);
}

bool GeoCellMessage::subscribe(const QObject* receiver, const char* member, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(vedra::render::GeoCellMessage&)), receiver, member, type);
}

bool GeoCellMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(vedra::render::GeoCellMessage&)), receiver);
}

void GeoCellMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void GeoCellMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void GeoCellMessage::class_instance_dispatch(GeoCellMessage* p_message)
{
    if (!p_message) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "p_message", Q_FUNC_INFO, "vedra/render/src/GeoCellMessage", 17);
        return;
    }
    emit message_dispatched(*p_message);
}

} // namespace nquarex::vedra::render
