#pragma once

#include <QGraphicsObject>

namespace rkBase {

// The rounded border of a tool-button group and the parent item of its
// buttons; deleting it deletes the buttons.
class QRKToolButtonBorderGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit QRKToolButtonBorderGraphicsItem(QGraphicsItem* parent = nullptr);

    void setRect(const QRectF& rect);
    QRectF rect() const { return m_rect; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
};

} // namespace rkBase
