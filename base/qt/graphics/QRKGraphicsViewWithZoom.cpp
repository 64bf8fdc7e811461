#include "base/qt/graphics/QRKGraphicsViewWithZoom.h"

#include "base/qt/graphics/QRKXGraphicsView.h"
#include "ui_QRKGraphicsViewWithZoom.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPixmap>
#include <QResizeEvent>

namespace rkBase {

namespace {

// Slider value at which the picture has its fitted size.
constexpr double FittedSliderValue = 5.0;

} // namespace

QRKGraphicsViewWithZoom::QRKGraphicsViewWithZoom(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::QRKGraphicsViewWithZoom>())
{
    m_ui->setupUi(this);
    connect(m_ui->m_graphics_view, &QRKXGraphicsView::graphics_view_double_click, this,
        &QRKGraphicsViewWithZoom::graphics_double_click_signal);
    connect(m_ui->m_zoom_slider, &QSlider::valueChanged, this,
        &QRKGraphicsViewWithZoom::slot_zoom_slider_changed);
}

QRKGraphicsViewWithZoom::~QRKGraphicsViewWithZoom()
{
    // The view still shows the owned scene; let it go before the scene is deleted.
    m_ui->m_graphics_view->setScene(nullptr);
}

QRKXGraphicsView* QRKGraphicsViewWithZoom::graphics_view() const
{
    return m_ui->m_graphics_view;
}

void QRKGraphicsViewWithZoom::setScene(QGraphicsScene* scene)
{
    m_ui->m_graphics_view->setScene(scene);
    m_scene = scene;
}

void QRKGraphicsViewWithZoom::set_pixmap(const QPixmap& pixmap, double widthFactor)
{
    if (pixmap.isNull())
        return;
    if (m_pixmapItem) {
        if (m_pixmapItem->scene())
            m_pixmapItem->scene()->removeItem(m_pixmapItem);
        delete m_pixmapItem;
        m_pixmapItem = nullptr;
    }
    const QRect r = pixmap.rect();
    const int width = static_cast<int>(r.width() * widthFactor);
    if (width == 0)
        return;

    auto scene = std::make_unique<QGraphicsScene>();
    scene->setSceneRect(r.left() - 5, r.top() - 5, width + 10, r.height() + 10);
    const QSize sceneSize(static_cast<int>(scene->width()), static_cast<int>(scene->height()));
    m_pixmapItem
        = scene->addPixmap(pixmap.scaled(sceneSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    setScene(scene.get());
    m_pixmapItem->setOffset(1, 1);
    // The view has let go of the previous scene, which may now be freed.
    m_ownedScene = std::move(scene);
    fit_image_in_view();
}

void QRKGraphicsViewWithZoom::fit_image_in_view()
{
    if (!m_scene)
        return;
    m_ui->m_graphics_view->fitInView(m_scene->itemsBoundingRect(), Qt::KeepAspectRatio);
    m_baseTransform = m_ui->m_graphics_view->transform();
}

void QRKGraphicsViewWithZoom::clear()
{
    if (!m_scene)
        return;
    m_scene->clear();
    m_pixmapItem = nullptr;
}

void QRKGraphicsViewWithZoom::disableZoom()
{
    disconnect(m_ui->m_zoom_slider, &QSlider::valueChanged, this,
        &QRKGraphicsViewWithZoom::slot_zoom_slider_changed);
}

void QRKGraphicsViewWithZoom::hideSlider()
{
    m_ui->label->hide();
    m_ui->m_zoom_slider->hide();
    m_ui->label_2->hide();
}

void QRKGraphicsViewWithZoom::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit_image_in_view();
}

void QRKGraphicsViewWithZoom::slot_zoom_slider_changed(int value)
{
    QRKXGraphicsView* view = m_ui->m_graphics_view;
    view->setTransform(m_baseTransform);
    const double factor = value / FittedSliderValue;
    view->scale(factor, factor);
}

} // namespace rkBase
