#include "base/qt/graphics/QRKXGraphicsView.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace rkBase {

namespace {

// Drawn above everything else of the scene, and faint enough to see through.
constexpr qreal PreviewZValue = 1000.0;
const QColor PreviewFill(255, 0, 0, 8);

} // namespace

class QRKXGraphicsView::PreviewItem : public QGraphicsRectItem
{
public:
    explicit PreviewItem(QRKXGraphicsView* owner)
        : m_owner(owner)
    {
        setBrush(QBrush(PreviewFill, Qt::SolidPattern));
        setZValue(PreviewZValue);
    }
    ~PreviewItem() override { m_owner->m_preview = nullptr; }

private:
    QRKXGraphicsView* m_owner;
};

QRKXGraphicsView::QRKXGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
}

QRKXGraphicsView::~QRKXGraphicsView()
{
    removePreview();
}

void QRKXGraphicsView::clear_selected_area()
{
    m_selectedArea = QRectF();
    removePreview();
}

void QRKXGraphicsView::showPreviewRectangle(bool on)
{
    if (!on) {
        removePreview();
        return;
    }
    if (m_selectedArea.isNull())
        return;
    showPreview(m_selectedArea);
}

void QRKXGraphicsView::mousePressEvent(QMouseEvent* event)
{
    if (m_draggingEnabled && !m_selecting) {
        m_selecting = true;
        m_startPoint = mapToScene(event->pos());
        m_startPosition = event->pos();
    }
    QGraphicsView::mousePressEvent(event);
}

void QRKXGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_selecting) {
        const QPointF p = mapToScene(event->pos());
        if ((m_startPosition - event->pos()).manhattanLength() > QApplication::startDragDistance())
            showPreview(areaTo(p));
    }
    QGraphicsView::mouseMoveEvent(event);
}

void QRKXGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_selecting) {
        m_selecting = false;
        const QPointF p = mapToScene(event->pos());
        if ((m_startPosition - event->pos()).manhattanLength() > QApplication::startDragDistance())
            m_selectedArea = areaTo(p);
        emit selection_area_changed();
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void QRKXGraphicsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
    emit graphics_view_double_click();
}

QRectF QRKXGraphicsView::areaTo(const QPointF& p) const
{
    return QRectF(std::min(p.x(), m_startPoint.x()), std::min(p.y(), m_startPoint.y()),
        std::abs(m_startPoint.x() - p.x()), std::abs(m_startPoint.y() - p.y()));
}

void QRKXGraphicsView::showPreview(const QRectF& area)
{
    QGraphicsScene* s = scene();
    if (!s)
        return;
    if (m_preview && m_preview->scene() != s)
        removePreview(); // left behind in a scene the view no longer shows
    if (!m_preview) {
        m_preview = new PreviewItem(this);
        s->addItem(m_preview);
    }
    m_preview->setRect(area);
}

void QRKXGraphicsView::removePreview()
{
    // Deleting the item also takes it out of whatever scene holds it.
    delete m_preview;
    m_preview = nullptr;
}

} // namespace rkBase
