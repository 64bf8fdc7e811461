#include "base/qt/valuewidgets/QRKAngleDialWidget.h"

#include "base/qt/valuewidgets/QGraphicsArrowItem.h"
#include "base/qt/graphics/QNoScrollGraphicsView.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QResizeEvent>

namespace rkBase {

namespace {

const char* const PreviousArrowPixmap = ":/rkBaseQt/Resources/resultset_previous.png";
const char* const NextArrowPixmap = ":/rkBaseQt/Resources/resultset_next.png";

// The dial's radius for a widget of the given width, leaving room for the needle's tip.
int pixelSizeFor(int width)
{
    return static_cast<int>(width / 2.0 - 4.0);
}

} // namespace

QRKAngleDialWidget::QRKAngleDialWidget(QWidget* parent, bool sideControl)
    : QWidget(parent)
    , m_sideControl(sideControl)
{
    setMinimumWidth(20);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QNoScrollGraphicsView(this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setStyleSheet("background: transparent");
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_view);

    m_item = new QRKAngleDialGraphicsItem;
    connect(m_item, &QRKAngleDialGraphicsItem::valueChanged, this, &QRKAngleDialWidget::valueChanged);
    connect(m_item, &QRKAngleDialGraphicsItem::chordReleased, this, &QRKAngleDialWidget::chordReleased);
    m_item->setPixelSize(pixelSizeFor(width()));
    m_item->setPos(0, 0);

    m_scene = new QGraphicsScene(this);
    m_scene->addItem(m_item);
    m_view->setScene(m_scene);

    if (m_sideControl)
        createArrows();

    if (parent) {
        if (!parent->isEnabled())
            enableDial(false);
        auto* group = qobject_cast<QGroupBox*>(parent);
        if (group && group->isCheckable())
            setDisabled(!group->isChecked());
    }
}

QRKAngleDialWidget::~QRKAngleDialWidget() = default;

double QRKAngleDialWidget::value() const
{
    return m_item->value();
}

void QRKAngleDialWidget::setValue(const double& value)
{
    m_item->setValue(value);
    m_view->viewport()->update();
}

QRKAngleDialGraphicsItem::Mode QRKAngleDialWidget::mode() const
{
    return m_item->mode();
}

void QRKAngleDialWidget::setMode(QRKAngleDialGraphicsItem::Mode mode)
{
    m_item->setMode(mode);
}

bool QRKAngleDialWidget::leftDipDirection() const
{
    return m_item->leftDipDirection();
}

void QRKAngleDialWidget::setLeftDipDirection(bool left)
{
    m_item->setLeftDipDirection(left);
}

double QRKAngleDialWidget::singleStep() const
{
    return m_item->singleStep();
}

void QRKAngleDialWidget::setSingleStep(const double& step)
{
    m_item->setSingleStep(step);
}

double QRKAngleDialWidget::pageStep() const
{
    return m_item->pageStep();
}

void QRKAngleDialWidget::setPageStep(const double& step)
{
    m_item->setPageStep(step);
}

void QRKAngleDialWidget::setToleranceValue(const double& degrees)
{
    m_item->setToleranceValue(degrees);
    m_view->viewport()->update();
}

void QRKAngleDialWidget::setAnisotropyRatioAndAngle(double ratio, double value)
{
    m_item->setAnisotropyRatioAndAngle(ratio, value);
    m_view->viewport()->update();
}

void QRKAngleDialWidget::setAnisotropySamples(const std::vector<QPointF>& samples, double ratio, double value)
{
    m_item->setValue(value);
    m_item->setAnisotropySamples(samples, ratio);
    m_view->viewport()->update();
}

void QRKAngleDialWidget::setSideControl(bool on)
{
    m_sideControl = on;
    if (on)
        createArrows();
    else
        removeArrows();
    fitView();
}

void QRKAngleDialWidget::setDisabled(bool disabled)
{
    enableDial(!disabled);
}

void QRKAngleDialWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The dial is square on the widget's height.
    const int side = event->size().height();
    const int r = pixelSizeFor(side);
    m_item->setPixelSize(r);
    m_item->setPos(0, 0);
    if (m_nextArrow && m_previousArrow) {
        const int w = m_nextArrow->pixmap().width();
        const int h = m_nextArrow->pixmap().height();
        m_nextArrow->setPos(r + 2, -(w / 2));
        m_previousArrow->setPos(-r - h - 1, -w / 2.0);
    }
    fitView();
}

void QRKAngleDialWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        enableDial(isEnabled());
}

void QRKAngleDialWidget::createArrows()
{
    if (m_previousArrow || m_nextArrow)
        return;
    m_previousArrow
        = new QGraphicsArrowItem(QPixmap(PreviousArrowPixmap), QGraphicsArrowItem::Previous, m_item);
    m_nextArrow = new QGraphicsArrowItem(QPixmap(NextArrowPixmap), QGraphicsArrowItem::Next, m_item);
    connect(m_previousArrow, &QGraphicsArrowItem::arrowReleased, this, &QRKAngleDialWidget::chordReleased);
    connect(m_nextArrow, &QGraphicsArrowItem::arrowReleased, this, &QRKAngleDialWidget::chordReleased);
}

void QRKAngleDialWidget::removeArrows()
{
    // Deleting an item takes it out of its parent and its scene.
    delete m_previousArrow;
    delete m_nextArrow;
    m_previousArrow = nullptr;
    m_nextArrow = nullptr;
}

void QRKAngleDialWidget::fitView()
{
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
    m_view->fitInView(m_item, Qt::IgnoreAspectRatio);
}

void QRKAngleDialWidget::enableDial(bool enabled)
{
    m_item->setEnabled(enabled);
    m_view->setInteractive(enabled);
    m_view->viewport()->update();
}

} // namespace rkBase
