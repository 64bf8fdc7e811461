#include "vedra/render/src/RenderMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::vedra::render {

namespace {
constexpr const char* kSourceFile = "vedra/render/src/RenderMessage";

void checkInitialised(bool initialised, const char* function, unsigned line)
{
    if (!initialised)
        housekeeping::ErrorProtocol::const_instance().log_assert("m_initialised", function, kSourceFile, line);
}
} // namespace

RenderMessage::RenderMessage() = default;

RenderMessage::RenderMessage(const RenderMessage& other)
    : Message(other)
    , m_geo_change_type(other.m_geo_change_type)
    , m_geo_doc_ids(other.m_geo_doc_ids)
    , m_initialised(other.m_initialised)
{
}

RenderMessage::~RenderMessage() = default;

RenderMessage* RenderMessage::instance()
{
    return new RenderMessage;
}

RenderMessage& RenderMessage::class_instance()
{
    static auto* const emitter = new RenderMessage;
    return *emitter;
}

bool RenderMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(vedra::render::RenderMessage&)), type);
}

bool RenderMessage::subscribe(const QObject* receiver, const char* member, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(vedra::render::RenderMessage&)), receiver, member, type);
}

bool RenderMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(vedra::render::RenderMessage&)), receiver);
}

void RenderMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void RenderMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void RenderMessage::class_instance_dispatch(RenderMessage* p_message)
{
    if (!p_message) {
        housekeeping::ErrorProtocol::const_instance().log_assert("p_message", Q_FUNC_INFO, kSourceFile, 18);
        return;
    }
    emit message_dispatched(*p_message);
}

void RenderMessage::insert_render_geo_invalidated(const docview::GeoDocViewId& id)
{
    m_geo_doc_ids.push_back(id);
    m_geo_change_type = RENDER_GEO_INVALIDATED;
    m_initialised = true;
}

void RenderMessage::insert_render_geo_invalidated(const docview::GeoDocId& geo, const docview::ViewId& view)
{
    insert_render_geo_invalidated(docview::GeoDocViewId(geo.m_geo_id, geo.m_document_id, view));
}

const RenderMessage::RenderGeoChangedType& RenderMessage::geo_change_type() const
{
    checkInitialised(m_initialised, Q_FUNC_INFO, 22);
    return m_geo_change_type;
}

const docview::GeoDocViewId& RenderMessage::geo_doc_id() const
{
    checkInitialised(m_initialised, Q_FUNC_INFO, 29);
    // An empty message answers a null identifier instead of reading past
    // the end of its list.
    static const docview::GeoDocViewId none;
    return m_geo_doc_ids.empty() ? none : m_geo_doc_ids.front();
}

const std::vector<docview::GeoDocViewId>& RenderMessage::geo_doc_ids() const
{
    checkInitialised(m_initialised, Q_FUNC_INFO, 35);
    return m_geo_doc_ids;
}

} // namespace nquarex::vedra::render
