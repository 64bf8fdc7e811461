// Snapshots and the show-toolbar overlay of the 3D viewer.
#include "vedra/src/OSGRKXViewer.h"

#include "docview/AbstractView.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/ViewFrame.h"
#include "housekeeping/QmlButtonController.h"
#include "vedra/src/QQuickViewOsg.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace nquarex::vedra {

namespace {

housekeeping::QmlButtonController* buttonOf(const std::shared_ptr<QObject>& controller)
{
    return qobject_cast<housekeeping::QmlButtonController*>(controller.get());
}

} // namespace

void OSGRKXViewer::requestImage(float scale, QPixmap bottom, QPixmap right)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_bottom_legend = bottom;
    m_right_legend = right;
    m_snapshot_scale = scale;
    m_quick_view->requestScreenshot(scale);
}

void OSGRKXViewer::viewSnapshotTaken(QImage* image)
{
    std::unique_ptr<QImage> rendered(image);
    if (!rendered)
        return;
    const int w = rendered->width();
    const int h = rendered->height();
    const float s = m_snapshot_scale;
    const int width = static_cast<int>(w + m_right_legend.width() * s);
    const int height = static_cast<int>(h + m_bottom_legend.height() * s);
    QImage composed(width, height, QImage::Format_ARGB32);
    QPainter painter(&composed);
    painter.drawImage(0, 0, *rendered);
    if (!m_bottom_legend.isNull())
        painter.drawPixmap(0, h,
            m_bottom_legend.scaled(width, height - h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (!m_right_legend.isNull())
        painter.drawPixmap(w, 0,
            m_right_legend.scaled(width - w, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QApplication::restoreOverrideCursor();
    if (m_view)
        m_view->updatePrintPreview(composed);
    painter.end();
    if (m_view)
        emit m_view->imageReady(composed);
}

void OSGRKXViewer::setShowTBController(QObject* controller)
{
    if (controller == m_show_tb_controller.get())
        return;
    m_show_tb_controller.reset(controller);
    if (auto* button = buttonOf(m_show_tb_controller))
        connect(button, &housekeeping::QmlButtonController::clicked, this, &OSGRKXViewer::onShowTBClicked);
    emit showTBControllerChanged(controller);
}

void OSGRKXViewer::addOverlayWidget(QWidget* widget)
{
    auto* button = buttonOf(m_show_tb_controller);
    if (!button)
        return;
    if (widget)
        button->setGeometry(QRectF(widget->geometry()));
    button->setVisible(true);
}

void OSGRKXViewer::removeOverlayWidget(QWidget*)
{
    if (auto* button = buttonOf(m_show_tb_controller))
        button->setVisible(false);
}

void OSGRKXViewer::showOverlayWidget(QWidget*, bool show)
{
    if (auto* button = buttonOf(m_show_tb_controller))
        button->setVisible(show);
}

bool OSGRKXViewer::isOverlayWidgetShown(QWidget*) const
{
    auto* button = buttonOf(m_show_tb_controller);
    return button && button->visible();
}

void OSGRKXViewer::moveOverlayWidget(QWidget* widget, QPoint position)
{
    auto* button = buttonOf(m_show_tb_controller);
    if (!button)
        return;
    QRectF geometry = button->geometry();
    geometry.moveTopLeft(position);
    button->setGeometry(geometry);
    if (widget)
        widget->setGeometry(geometry.toRect());
}

void OSGRKXViewer::resizeOverlayWidget(QWidget* widget, QSize size)
{
    auto* button = buttonOf(m_show_tb_controller);
    if (!button)
        return;
    QRectF geometry = button->geometry();
    geometry.setSize(size);
    button->setGeometry(geometry);
    if (widget)
        widget->setGeometry(geometry.toRect());
}

void OSGRKXViewer::onShowTBClicked()
{
    auto* presentation = docview::gui::DocumentViewPresentation::instance();
    if (docview::gui::ViewFrame* frame = presentation && m_view ? presentation->getViewFrame(m_view) : nullptr)
        frame->showToolbars();
}

} // namespace nquarex::vedra
