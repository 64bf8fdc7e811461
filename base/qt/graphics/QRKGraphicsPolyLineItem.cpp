#include "base/qt/graphics/QRKGraphicsPolyLineItem.h"

#include <QPainter>

namespace rkBase {

QRKGraphicsPolyLineItem::QRKGraphicsPolyLineItem(const QVector<QPointF>& vertices, QGraphicsItem* parent)
    : QAbstractGraphicsShapeItem(parent)
    , m_vertices(vertices)
{
    compute_bounding_rect();
}

void QRKGraphicsPolyLineItem::compute_bounding_rect()
{
    if (m_vertices.isEmpty())
        return;
    m_boundingRect = QPolygonF(m_vertices).boundingRect();
}

QRectF QRKGraphicsPolyLineItem::boundingRect() const
{
    return m_boundingRect;
}

void QRKGraphicsPolyLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    for (int i = 0; i + 1 < m_vertices.size(); ++i) {
        painter->setPen(QPen(QBrush(brush().color()), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(m_vertices.at(i), m_vertices.at(i + 1));
    }
}

} // namespace rkBase
