#pragma once

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>
#include <QRectF>

namespace rkBase {

// A graphics view on which the user can drag out a rectangular area (scene
// coordinates) once dragging is enabled. While the drag runs a faint red preview
// rectangle follows the mouse; the release reports through
// selection_area_changed(), also after a mere click that left the area as it was.
// The preview rectangle is an item of the view's scene owned by the view until it
// is taken out again.
class QRKXGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit QRKXGraphicsView(QWidget* parent = nullptr);
    ~QRKXGraphicsView() override;

    void set_dragging(bool enabled) { m_draggingEnabled = enabled; }
    bool dragging() const { return m_draggingEnabled; }

    // The last selected area in scene coordinates; null until one was dragged out.
    QRectF selected_area() const { return m_selectedArea; }
    // Forgets the area and takes the preview rectangle out of the scene.
    void clear_selected_area();
    // On: shows the selected area as the preview rectangle (nothing for a null area).
    // Off: takes the preview rectangle out of the scene.
    void showPreviewRectangle(bool on);

signals:
    void selection_area_changed();
    void graphics_view_double_click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRectF areaTo(const QPointF& scenePoint) const;
    void showPreview(const QRectF& area);
    void removePreview();

    // The preview rectangle tells the view when something else deletes it (a
    // cleared or deleted scene), so the view never holds a dangling pointer.
    class PreviewItem;
    friend class PreviewItem;

    bool m_selecting = false;
    bool m_draggingEnabled = false;
    QPointF m_startPoint;
    QRectF m_selectedArea;
    QPoint m_startPosition;
    PreviewItem* m_preview = nullptr;
};

} // namespace rkBase
