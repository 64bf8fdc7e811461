#pragma once

#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"
#include "model/inc/GeoId.h"

#include <QList>
#include <QMetaType>

namespace nquarex::docview::gui {

// What happened to one view of one document. The kind numbers are shared by
// every library that sends or handles the message.
class ViewMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum Kind : int {
        view_created = 1,
        // Sent after the document has dropped the view: receivers must not
        // look the view up in its document.
        view_destroyed = 2,
        view_activated = 3,
        view_items_rebuilt = 5,
        view_colormap_changed = 6,
        view_items_contour_change = 8,
        view_section_changed = 11,
        // Geos: the replaced and the replacing snapshot, in that order.
        view_snapshot_replaced = 12,
        // Geos: the identifiers of the sets.
        view_active_set_changed = 13,
        view_axis_changed = 14,
        view_batch_begin = 15,
        view_batch_end = 16,
    };

    ViewMessage();
    ViewMessage(const ViewMessage& other);
    ViewMessage& operator=(const ViewMessage& other);
    ~ViewMessage() override;

    // A new message with null identifiers, no geos and kind 0, owned by the
    // caller until dispatched or posted.
    static ViewMessage* instance();
    // Connects the receiver's slot "handle_message(docview::gui::ViewMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    housekeeping::DocumentId m_document_id;
    ViewId m_view_id;
    QList<model::GeoId> m_geos;
    int m_kind = 0;

signals:
    void message_dispatched(docview::gui::ViewMessage& msg);

private:
    static ViewMessage& class_instance();
    void class_instance_dispatch(ViewMessage* p_message);
};

// The co-cursor shared between the views of a document: the point under the
// cursor in one view, and the switching of the feature on and off.
class CoCursorMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum Kind : int {
        switched_on = 1,
        switched_off = 2,
        // The position is the point under the cursor.
        cursor_position = 4,
        no_position = 5,
    };

    CoCursorMessage();
    CoCursorMessage(const CoCursorMessage& other);
    CoCursorMessage& operator=(const CoCursorMessage& other);
    ~CoCursorMessage() override;

    static CoCursorMessage* instance();
    // Connects the receiver's slot "handle_message(docview::gui::CoCursorMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
    housekeeping::DocumentId m_document_id;
    // Set by the web-map view only.
    ViewId m_view_id;
    int m_kind = 0;

signals:
    void message_dispatched(docview::gui::CoCursorMessage& msg);

private:
    static CoCursorMessage& class_instance();
    void class_instance_dispatch(CoCursorMessage* p_message);
};

} // namespace nquarex::docview::gui

Q_DECLARE_METATYPE(nquarex::docview::gui::ViewMessage)
Q_DECLARE_METATYPE(nquarex::docview::gui::CoCursorMessage)
