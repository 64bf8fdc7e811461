#pragma once

#include <QGraphicsObject>
#include <QPalette>

class QAction;
class QGraphicsScene;
class QPixmap;

namespace rkBase {

// One button of a tool-button group: shows its action's icon, highlights on
// hover and press, triggers the action on release and is drawn checked while
// the action is. The action is not owned; when it is destroyed the button
// stays in place, blank.
class QRKToolButtonGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    // A button without action, as made for each pixmap resource of a group.
    QRKToolButtonGraphicsItem(const QPixmap& pixmap, int height, int width, QGraphicsItem* parent = nullptr);
    QRKToolButtonGraphicsItem(QAction* action, int height, int width, QGraphicsItem* parent = nullptr);

    QAction* action() const { return m_action; }
    void setDefaultAction(QAction* action);
    void setSize(int width, int height);
    void setFirst(bool first) { m_first = first; }
    void setLast(bool last) { m_last = last; }
    bool isFirst() const { return m_first; }
    bool isLast() const { return m_last; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The palette of the widget that shows the scene (the group), or the
    // application's when the scene has no view.
    static QPalette groupPalette(const QGraphicsScene* scene);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private slots:
    void actionTriggered();
    void updateActionText();
    void actionDestroyed(QObject* object);

private:
    void connectAction();

    QAction* m_action = nullptr;
    bool m_actionGone = false;
    // The checked state is drawn in palette colours when set, in blue otherwise.
    bool m_paletteColours = false;
    bool m_hovered = false;
    bool m_pressed = false;
    int m_height;
    int m_width;
    bool m_first = false;
    bool m_last = false;
};

} // namespace rkBase
