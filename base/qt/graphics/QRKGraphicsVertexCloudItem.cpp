#include "base/qt/graphics/QRKGraphicsVertexCloudItem.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QPen>

namespace rkBase {

QRKGraphicsVertexCloudItem::QRKGraphicsVertexCloudItem(
    const QVector<QPointF>& vertices, QGraphicsItem* parent)
    : QAbstractGraphicsShapeItem(parent)
    , m_vertices(vertices)
{
    if (m_vertices.size() >= kLargeCloud) {
        compute_bounding_rect();
        auto* box = new QGraphicsRectItem(m_boundingRect, this);
        box->setBrush(QBrush(Qt::Dense2Pattern));
        return;
    }
    const QBrush fill(Qt::blue, Qt::SolidPattern);
    const QPen outline(QBrush(Qt::white), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (const QPointF& vertex : qAsConst(m_vertices)) {
        auto* dot = new QGraphicsEllipseItem(0, 0, 10, 10, this);
        dot->setBrush(fill);
        dot->setPen(outline);
        dot->setPos(vertex);
        dot->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    }
}

void QRKGraphicsVertexCloudItem::compute_bounding_rect()
{
    if (!m_vertices.isEmpty())
        m_boundingRect = QPolygonF(m_vertices).boundingRect();
}

QRectF QRKGraphicsVertexCloudItem::boundingRect() const
{
    return QRectF();
}

void QRKGraphicsVertexCloudItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
}

} // namespace rkBase
