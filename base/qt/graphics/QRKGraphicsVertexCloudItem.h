#pragma once

#include <QAbstractGraphicsShapeItem>
#include <QVector>

namespace rkBase {

// Points shown as blue dots of 10 x 10 pixels at any zoom, one child item per
// point; a cloud of 100,000 points or more is shown as one hatched box over
// its extent instead. The item paints nothing itself.
class QRKGraphicsVertexCloudItem : public QAbstractGraphicsShapeItem
{
public:
    static constexpr int kLargeCloud = 100000;

    explicit QRKGraphicsVertexCloudItem(const QVector<QPointF>& vertices, QGraphicsItem* parent = nullptr);

    // Always null: the children carry the drawing.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void compute_bounding_rect();

    QVector<QPointF> m_vertices;
    QRectF m_boundingRect;
};

} // namespace rkBase
