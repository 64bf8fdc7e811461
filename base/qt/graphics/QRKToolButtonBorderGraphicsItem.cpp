#include "base/qt/graphics/QRKToolButtonBorderGraphicsItem.h"

#include "base/qt/graphics/QRKToolButtonGraphicsItem.h"

#include <QPainter>

namespace rkBase {

QRKToolButtonBorderGraphicsItem::QRKToolButtonBorderGraphicsItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setZValue(10);
}

void QRKToolButtonBorderGraphicsItem::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
}

QRectF QRKToolButtonBorderGraphicsItem::boundingRect() const
{
    return m_rect;
}

void QRKToolButtonBorderGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPalette palette = QRKToolButtonGraphicsItem::groupPalette(scene());
    painter->setPen(QPen(palette.color(QPalette::Dark), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawRoundedRect(m_rect, 3, 3, Qt::AbsoluteSize);
}

} // namespace rkBase
