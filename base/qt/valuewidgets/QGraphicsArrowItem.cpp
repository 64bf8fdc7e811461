#include "base/qt/valuewidgets/QGraphicsArrowItem.h"

#include "base/qt/valuewidgets/QRKAngleDialGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QTimeLine>
#include <QTimer>

namespace rkBase {

namespace {

constexpr int LongPressMilliseconds = 500;
constexpr int RepeatCycleMilliseconds = 1000;

} // namespace

QGraphicsArrowItem::QGraphicsArrowItem(
    const QPixmap& pixmap, const Direction& direction, QGraphicsItem* parent)
    : QObject()
    , QGraphicsPixmapItem(pixmap, parent)
    , m_direction(direction)
    , m_longPressTimer(new QTimer(this))
    , m_repeatTimeLine(new QTimeLine(RepeatCycleMilliseconds, this))
{
    setFlags(ItemIsFocusable | ItemIgnoresTransformations);
    m_longPressTimer->setSingleShot(true);
    connect(m_longPressTimer, &QTimer::timeout, this, &QGraphicsArrowItem::longPressEvent);
    m_repeatTimeLine->setLoopCount(0);
    m_repeatTimeLine->setFrameRange(0, 100);
    connect(m_repeatTimeLine, &QTimeLine::frameChanged, this, &QGraphicsArrowItem::slotTimeFrameChanged);
}

QGraphicsArrowItem::~QGraphicsArrowItem() = default;

void QGraphicsArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepted, so that the release comes back to this arrow.
    event->accept();
    m_pressed = true;
    step();
    m_longPressTimer->start(LongPressMilliseconds);
}

void QGraphicsArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    m_pressed = false;
    m_longPressTimer->stop();
    m_repeatTimeLine->stop();
    emit arrowReleased();
}

void QGraphicsArrowItem::longPressEvent()
{
    if (!m_pressed)
        return;
    step();
    m_repeatTimeLine->start();
}

void QGraphicsArrowItem::slotTimeFrameChanged(int)
{
    step();
}

void QGraphicsArrowItem::step()
{
    QGraphicsObject* parent = parentItem() ? parentItem()->toGraphicsObject() : nullptr;
    auto* dial = qobject_cast<QRKAngleDialGraphicsItem*>(parent);
    if (!dial)
        return;
    if (m_direction == Next)
        dial->nextStep();
    else
        dial->previousStep();
}

} // namespace rkBase
