#include "docview/gui/ViewMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

namespace nquarex::docview::gui {

ViewMessage::ViewMessage() = default;

ViewMessage::ViewMessage(const ViewMessage& other)
    : Message(other)
    , m_document_id(other.m_document_id)
    , m_view_id(other.m_view_id)
    , m_geos(other.m_geos)
    , m_kind(other.m_kind)
{
}

ViewMessage& ViewMessage::operator=(const ViewMessage& other)
{
    Message::operator=(other);
    m_document_id = other.m_document_id;
    m_view_id = other.m_view_id;
    m_geos = other.m_geos;
    m_kind = other.m_kind;
    return *this;
}

ViewMessage::~ViewMessage() = default;

ViewMessage* ViewMessage::instance()
{
    return new ViewMessage;
}

ViewMessage& ViewMessage::class_instance()
{
    // Receivers on other threads get a copy through a queued connection,
    // which needs the kind registered under the signal's parameter name.
    static auto* const emitter = [] {
        qRegisterMetaType<ViewMessage>("docview::gui::ViewMessage&");
        return new ViewMessage;
    }();
    return *emitter;
}

bool ViewMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(docview::gui::ViewMessage&)), type);
}

bool ViewMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(docview::gui::ViewMessage&)), receiver, slot, type);
}

bool ViewMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(&class_instance(), SIGNAL(message_dispatched(docview::gui::ViewMessage&)), receiver);
}

void ViewMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void ViewMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void ViewMessage::class_instance_dispatch(ViewMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

CoCursorMessage::CoCursorMessage() = default;

CoCursorMessage::CoCursorMessage(const CoCursorMessage& other)
    : Message(other)
    , m_x(other.m_x)
    , m_y(other.m_y)
    , m_z(other.m_z)
    , m_document_id(other.m_document_id)
    , m_view_id(other.m_view_id)
    , m_kind(other.m_kind)
{
}

CoCursorMessage& CoCursorMessage::operator=(const CoCursorMessage& other)
{
    Message::operator=(other);
    m_x = other.m_x;
    m_y = other.m_y;
    m_z = other.m_z;
    m_document_id = other.m_document_id;
    m_view_id = other.m_view_id;
    m_kind = other.m_kind;
    return *this;
}

CoCursorMessage::~CoCursorMessage() = default;

CoCursorMessage* CoCursorMessage::instance()
{
    return new CoCursorMessage;
}

CoCursorMessage& CoCursorMessage::class_instance()
{
    static auto* const emitter = [] {
        qRegisterMetaType<CoCursorMessage>("docview::gui::CoCursorMessage&");
        return new CoCursorMessage;
    }();
    return *emitter;
}

bool CoCursorMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(docview::gui::CoCursorMessage&)), type);
}

bool CoCursorMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(
        &class_instance(), SIGNAL(message_dispatched(docview::gui::CoCursorMessage&)), receiver, slot, type);
}

bool CoCursorMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(docview::gui::CoCursorMessage&)), receiver);
}

void CoCursorMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void CoCursorMessage::post()
{
    housekeeping::MessageHandler::instance().post(this);
}

void CoCursorMessage::class_instance_dispatch(CoCursorMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

} // namespace nquarex::docview::gui
