#include "base/qt/graphics/QRKGraphicsMultiPolygonItem.h"

#include <QPainter>

namespace rkBase {

QRKGraphicsMultiPolygonItem::QRKGraphicsMultiPolygonItem(
    const QVector<QPointF>& vertices, const QVector<quint64>& partEnds, QGraphicsItem* parent)
    : QAbstractGraphicsShapeItem(parent)
    , m_vertices(vertices)
    , m_partEnds(partEnds)
{
    compute_bounding_rect();
}

void QRKGraphicsMultiPolygonItem::compute_bounding_rect()
{
    if (m_vertices.isEmpty())
        return;
    QPointF low = m_vertices.first();
    QPointF high = low;
    for (const QPointF& p : qAsConst(m_vertices)) {
        low.setX(qMin(low.x(), p.x()));
        low.setY(qMin(low.y(), p.y()));
        high.setX(qMax(high.x(), p.x()));
        high.setY(qMax(high.y(), p.y()));
    }
    m_boundingRect = QRectF(low, high);
}

QRectF QRKGraphicsMultiPolygonItem::boundingRect() const
{
    return m_boundingRect;
}

void QRKGraphicsMultiPolygonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setBrush(brush());
    forEachPart([painter](const QPointF* points, int count) {
        painter->drawPolygon(points, count, Qt::OddEvenFill);
    });
}

} // namespace rkBase
