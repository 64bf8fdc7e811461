#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>

class QTimeLine;
class QTimer;

namespace rkBase {

// A small arrow button inside a graphics scene that steps its parent angle dial
// item while it is held: one step on the press, another after half a second,
// then one on every frame of an endless one-second time line until the release,
// which reports arrowReleased(). A parent that is not a dial item is not stepped.
class QGraphicsArrowItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    enum Direction
    {
        Previous = 0, // counter-clockwise, the dial's previousStep()
        Next = 1 // clockwise, the dial's nextStep()
    };
    Q_ENUM(Direction)

    QGraphicsArrowItem(const QPixmap& pixmap, const Direction& direction, QGraphicsItem* parent);
    ~QGraphicsArrowItem() override;

    Direction direction() const { return m_direction; }
    bool isPressed() const { return m_pressed; }

signals:
    void arrowReleased();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private slots:
    void slotTimeFrameChanged(int frame);
    void longPressEvent();

private:
    void step();

    Direction m_direction;
    bool m_pressed = false;
    QTimer* m_longPressTimer;
    QTimeLine* m_repeatTimeLine;
};

} // namespace rkBase
