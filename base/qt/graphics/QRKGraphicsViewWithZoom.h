#pragma once

#include <QPointer>
#include <QTransform>
#include <QWidget>

#include <memory>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QPixmap;

namespace Ui {
class QRKGraphicsViewWithZoom;
}

namespace rkBase {

class QRKXGraphicsView;

// A picture (or any scene) shown fitted into an area-selecting graphics view,
// with a vertical zoom slider between a zoom-in and a zoom-out icon. The slider's
// start value 5 is the fitted size; its range 1 to 99 gives 0.2 to 19.8 times it.
// Refitted whenever the widget is resized. A scene made by set_pixmap belongs to
// the widget; a scene given to setScene stays its caller's.
class QRKGraphicsViewWithZoom : public QWidget
{
    Q_OBJECT

public:
    explicit QRKGraphicsViewWithZoom(QWidget* parent = nullptr);
    ~QRKGraphicsViewWithZoom() override;

    QRKXGraphicsView* graphics_view() const;
    void setScene(QGraphicsScene* scene);
    // Shows the pixmap with its width stretched by `widthFactor` (the height is not
    // scaled) on a new scene with a 5-pixel margin, fitted to the view. Nothing for
    // a null pixmap or a stretched width under one pixel.
    void set_pixmap(const QPixmap& pixmap, double widthFactor);
    // Fits the scene's items into the view, keeping their aspect ratio; the fitted
    // transformation becomes the base of the zoom slider.
    void fit_image_in_view();
    // Deletes every item of the scene.
    void clear();
    // The slider stays visible but no longer zooms.
    void disableZoom();
    void hideSlider();

    QSize sizeHint() const override { return QSize(100, 100); }

signals:
    void graphics_double_click_signal();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slot_zoom_slider_changed(int value);

private:
    std::unique_ptr<Ui::QRKGraphicsViewWithZoom> m_ui;
    QTransform m_baseTransform;
    QPointer<QGraphicsScene> m_scene; // the scene shown; a caller's scene may go away
    std::unique_ptr<QGraphicsScene> m_ownedScene; // the scene made by set_pixmap
    QGraphicsPixmapItem* m_pixmapItem = nullptr;
};

} // namespace rkBase
