#pragma once

#include "base/qt/graphics/QRKGraphicsMultiPolygonItem.h"

namespace rkBase {

// Several polylines held like the parts of a multi-polygon (the last vertex
// of each part is left out too), drawn as hairlines in the brush's colour.
class QRKGraphicsMultiPolylineItem : public QRKGraphicsMultiPolygonItem
{
public:
    QRKGraphicsMultiPolylineItem(
        const QVector<QPointF>& vertices, const QVector<quint64>& partEnds, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace rkBase
