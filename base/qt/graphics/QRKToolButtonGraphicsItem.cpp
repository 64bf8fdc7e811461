#include "base/qt/graphics/QRKToolButtonGraphicsItem.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QToolTip>

namespace rkBase {

namespace {

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

QPolygonF polygonOf(const QRectF& rect)
{
    return QPolygonF(rect);
}

bool anyViewDisabled(const QGraphicsScene* scene)
{
    if (!scene)
        return false;
    const auto views = scene->views();
    for (const QGraphicsView* view : views) {
        if (!view->isEnabled())
            return true;
    }
    return false;
}

} // namespace

QRKToolButtonGraphicsItem::QRKToolButtonGraphicsItem(
    const QPixmap&, int height, int width, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_paletteColours(true)
    , m_height(height)
    , m_width(width)
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setAcceptHoverEvents(true);
}

QRKToolButtonGraphicsItem::QRKToolButtonGraphicsItem(
    QAction* action, int height, int width, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_action(action)
    , m_height(height)
    , m_width(width)
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setAcceptHoverEvents(true);
    connectAction();
}

void QRKToolButtonGraphicsItem::connectAction()
{
    if (!m_action)
        return;
    connect(m_action, &QAction::triggered, this, &QRKToolButtonGraphicsItem::actionTriggered);
    connect(m_action, &QObject::destroyed, this, &QRKToolButtonGraphicsItem::actionDestroyed);
}

void QRKToolButtonGraphicsItem::setDefaultAction(QAction* action)
{
    if (m_action)
        disconnect(m_action, nullptr, this, nullptr);
    m_action = action;
    m_actionGone = false;
    connectAction();
    update();
}

void QRKToolButtonGraphicsItem::setSize(int width, int height)
{
    prepareGeometryChange();
    m_width = width;
    m_height = height;
}

QRectF QRKToolButtonGraphicsItem::boundingRect() const
{
    return QRectF(-m_width / 2.0, -m_height / 2.0, m_width, m_height);
}

QPalette QRKToolButtonGraphicsItem::groupPalette(const QGraphicsScene* scene)
{
    if (scene && !scene->views().isEmpty()) {
        const QGraphicsView* view = scene->views().first();
        if (view->parentWidget())
            return view->parentWidget()->palette();
        return view->palette();
    }
    return QApplication::palette();
}

void QRKToolButtonGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_action || m_actionGone)
        return;
    const QPalette palette = groupPalette(scene());
    const QRectF r = boundingRect();
    const QRectF inner = r.adjusted(2, 2, -2, -2);
    const QRectF frame = r.adjusted(1, 1, -1, -1);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    painter->setPen(roundPen(palette.color(QPalette::Dark), 0));
    if (!m_last)
        painter->drawLine(r.topRight(), r.bottomRight());

    QLinearGradient background(r.topLeft(), r.bottomLeft());
    background.setColorAt(0, palette.color(QPalette::Window));
    background.setColorAt(1, QColor(212, 212, 212));
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawPolygon(polygonOf(inner));

    if (m_action->isChecked() || m_pressed) {
        QLinearGradient checked(r.topLeft(), r.bottomLeft());
        QPen pen;
        if (m_paletteColours) {
            checked.setColorAt(0, palette.color(QPalette::Dark));
            checked.setColorAt(0.4, palette.color(QPalette::Midlight));
            checked.setColorAt(1, palette.color(QPalette::Window));
            pen = roundPen(palette.color(QPalette::Dark), 1);
        } else {
            checked.setColorAt(0, QColor(229, 244, 252));
            checked.setColorAt(1, QColor(114, 185, 223));
            pen = roundPen(QColor(56, 108, 179), 1);
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(checked);
        painter->drawPolygon(polygonOf(r));
        qreal radius = 2;
        if (!m_first && !m_last) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(pen);
            painter->drawRect(r);
            painter->setPen(roundPen(palette.color(QPalette::Shadow), 1));
            radius = 1;
        } else {
            painter->setPen(roundPen(palette.color(QPalette::Shadow), 1));
        }
        painter->drawRoundedRect(frame, radius, radius, Qt::AbsoluteSize);
    }

    if (m_hovered && m_action->isEnabled()) {
        if (!m_action->isChecked()) {
            QLinearGradient hover(r.topLeft(), r.bottomLeft());
            hover.setColorAt(0, QColor(230, 245, 253));
            hover.setColorAt(1, QColor(172, 220, 247));
            painter->setPen(Qt::NoPen);
            painter->setBrush(hover);
            painter->drawPolygon(polygonOf(inner));
        }
        painter->setPen(roundPen(QColor(56, 108, 179), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
    }

    const QIcon::Mode mode
        = m_action->isEnabled() && !anyViewDisabled(scene()) ? QIcon::Normal : QIcon::Disabled;
    const QIcon icon = m_action->icon();
    if (!icon.isNull()) {
        const QPixmap pixmap = icon.pixmap(QSize(16, 16), mode, QIcon::Off);
        const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatioF();
        painter->drawPixmap(
            QPointF(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2), pixmap);
    }
}

void QRKToolButtonGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = true;
    update();
    if (m_action)
        QToolTip::showText(event->screenPos(), m_action->toolTip());
    QGraphicsObject::hoverEnterEvent(event);
}

void QRKToolButtonGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = false;
    update();
    QToolTip::hideText();
    QGraphicsObject::hoverLeaveEvent(event);
}

void QRKToolButtonGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    if (m_action && m_action->isEnabled()) {
        m_pressed = true;
        update();
    }
}

void QRKToolButtonGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    m_pressed = false;
    update();
    if (m_action && m_action->isEnabled())
        m_action->trigger();
}

void QRKToolButtonGraphicsItem::actionTriggered()
{
    update();
}

void QRKToolButtonGraphicsItem::updateActionText()
{
}

void QRKToolButtonGraphicsItem::actionDestroyed(QObject*)
{
    m_actionGone = true;
    m_action = nullptr;
    update();
}

} // namespace rkBase
