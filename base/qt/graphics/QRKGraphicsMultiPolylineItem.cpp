#include "base/qt/graphics/QRKGraphicsMultiPolylineItem.h"

#include <QPainter>

namespace rkBase {

QRKGraphicsMultiPolylineItem::QRKGraphicsMultiPolylineItem(
    const QVector<QPointF>& vertices, const QVector<quint64>& partEnds, QGraphicsItem* parent)
    : QRKGraphicsMultiPolygonItem(vertices, partEnds, parent)
{
}

void QRKGraphicsMultiPolylineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setBrush(brush());
    painter->setPen(QPen(QBrush(brush().color()), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    forEachPart([painter](const QPointF* points, int count) { painter->drawPolyline(points, count); });
}

} // namespace rkBase
