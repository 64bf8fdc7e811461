#pragma once

#include "docview/GeoDocId.h"
#include "housekeeping/Message.h"

#include <vector>

namespace nquarex::vedra::render {

// Tells the views that the render items of some geos are out of date and
// must be rebuilt. Every geometry view subscribes; a view acts on the first
// identifier when its document and view are the view's own.
class RenderMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum RenderGeoChangedType : std::int32_t {
        RENDER_GEO_INVALIDATED = 0,
    };

    RenderMessage();
    RenderMessage(const RenderMessage& other);
    ~RenderMessage() override;

    // A new message owned by the caller until dispatched or posted.
    static RenderMessage* instance();
    // Connects the receiver's slot "handle_message(vedra::render::RenderMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* member, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void insert_render_geo_invalidated(const docview::GeoDocViewId& id);
    void insert_render_geo_invalidated(const docview::GeoDocId& geo, const docview::ViewId& view);

    // Meant for a message holding at least one identifier; before the first
    // insert they log a failed check (and geo_doc_id answers a null id).
    const RenderGeoChangedType& geo_change_type() const;
    const docview::GeoDocViewId& geo_doc_id() const;
    const std::vector<docview::GeoDocViewId>& geo_doc_ids() const;

signals:
    void message_dispatched(vedra::render::RenderMessage& msg);

private:
    static RenderMessage& class_instance();
    void class_instance_dispatch(RenderMessage* p_message);

    RenderGeoChangedType m_geo_change_type = RENDER_GEO_INVALIDATED;
    std::vector<docview::GeoDocViewId> m_geo_doc_ids;
    bool m_initialised = false;
};

} // namespace nquarex::vedra::render
