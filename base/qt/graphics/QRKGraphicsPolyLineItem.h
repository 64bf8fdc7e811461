#pragma once

#include <QAbstractGraphicsShapeItem>
#include <QVector>

namespace rkBase {

// One polyline drawn segment by segment as hairlines in the brush's colour.
class QRKGraphicsPolyLineItem : public QAbstractGraphicsShapeItem
{
public:
    explicit QRKGraphicsPolyLineItem(const QVector<QPointF>& vertices, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void compute_bounding_rect();

    QVector<QPointF> m_vertices;
    QRectF m_boundingRect;
};

} // namespace rkBase
