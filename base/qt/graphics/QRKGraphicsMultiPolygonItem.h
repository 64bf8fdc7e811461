#pragma once

#include <QAbstractGraphicsShapeItem>
#include <QPointF>
#include <QVector>

namespace rkBase {

// Several filled polygons held as one vertex list and the end of each part
// (one past its last vertex). Each part is a closed ring whose last vertex
// repeats its first, so the last vertex is left out when drawing. Filled
// with the item's brush, odd-even.
class QRKGraphicsMultiPolygonItem : public QAbstractGraphicsShapeItem
{
public:
    QRKGraphicsMultiPolygonItem(
        const QVector<QPointF>& vertices, const QVector<quint64>& partEnds, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void compute_bounding_rect();
    // Calls draw with the vertices of each part, its closing vertex left out.
    template<typename Draw>
    void forEachPart(Draw draw) const;

    QVector<QPointF> m_vertices;
    QVector<quint64> m_partEnds;
    QRectF m_boundingRect;
};

template<typename Draw>
void QRKGraphicsMultiPolygonItem::forEachPart(Draw draw) const
{
    int start = 0;
    for (const quint64 partEnd : m_partEnds) {
        // Part ends are read as int; an end past the list is held to it.
        const int end = qMin(static_cast<int>(partEnd), m_vertices.size());
        if (end - 1 > start)
            draw(m_vertices.constData() + start, end - 1 - start);
        start = qMax(start, end);
    }
}

} // namespace rkBase
