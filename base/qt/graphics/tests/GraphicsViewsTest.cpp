#include "base/qt/graphics/QNoScrollGraphicsView.h"
#include "base/qt/graphics/QRKGraphicsViewWithZoom.h"
#include "base/qt/graphics/QRKXGraphicsView.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using rkBase::QRKGraphicsViewWithZoom;
using rkBase::QRKXGraphicsView;

namespace {

// QTest::mouseMove only moves the cursor for widgets; this delivers the event itself.
void moveMouse(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QList<QGraphicsRectItem*> rectItems(const QGraphicsScene& scene)
{
    QList<QGraphicsRectItem*> rects;
    for (QGraphicsItem* item : scene.items()) {
        if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item))
            rects << rect;
    }
    return rects;
}

// A shown view on a 400 x 400 scene, not scaled, so that view and scene
// coordinates differ only by the scroll offset that mapToScene accounts for.
class AreaSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 400, 400);
        view.setScene(&scene);
        view.resize(200, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    void drag(const QPoint& from, const QPoint& to)
    {
        QWidget* viewport = view.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        moveMouse(viewport, (from + to) / 2, Qt::LeftButton);
        moveMouse(viewport, to, Qt::LeftButton);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    }

    QGraphicsScene scene;
    QRKXGraphicsView view;
};

TEST_F(AreaSelectionTest, DragSelectsTheAreaInSceneCoordinatesAndLeavesAPreview)
{
    view.set_dragging(true);
    QSignalSpy changed(&view, &QRKXGraphicsView::selection_area_changed);

    // Dragged from the lower right to the upper left: the area is still normalised.
    drag(QPoint(120, 150), QPoint(30, 40));

    const QRectF expected = QRectF(view.mapToScene(QPoint(30, 40)), view.mapToScene(QPoint(120, 150)));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(view.selected_area(), expected);
    const QList<QGraphicsRectItem*> rects = rectItems(scene);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects.front()->rect(), expected);
    EXPECT_EQ(rects.front()->brush().color(), QColor(255, 0, 0, 8));
    EXPECT_EQ(rects.front()->zValue(), 1000.0);

    view.clear_selected_area();
    EXPECT_TRUE(view.selected_area().isNull());
    EXPECT_TRUE(rectItems(scene).isEmpty());
}

TEST_F(AreaSelectionTest, DragWithDraggingDisabledSelectsNothing)
{
    QSignalSpy changed(&view, &QRKXGraphicsView::selection_area_changed);
    drag(QPoint(20, 20), QPoint(150, 150));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(view.selected_area().isNull());
    EXPECT_TRUE(rectItems(scene).isEmpty());
}

TEST_F(AreaSelectionTest, ShortClickReportsButKeepsThePreviousArea)
{
    view.set_dragging(true);
    drag(QPoint(20, 20), QPoint(100, 90));
    const QRectF first = view.selected_area();
    ASSERT_FALSE(first.isNull());

    QSignalSpy changed(&view, &QRKXGraphicsView::selection_area_changed);
    const int wiggle = QApplication::startDragDistance() / 2;
    drag(QPoint(150, 150), QPoint(150 + wiggle, 150));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(view.selected_area(), first);
}

TEST_F(AreaSelectionTest, PreviewRectangleIsShownOnceAndOnlyForAnArea)
{
    view.showPreviewRectangle(true);
    EXPECT_TRUE(rectItems(scene).isEmpty());

    view.set_dragging(true);
    drag(QPoint(20, 20), QPoint(100, 90));
    view.showPreviewRectangle(false);
    EXPECT_TRUE(rectItems(scene).isEmpty());

    view.showPreviewRectangle(true);
    view.showPreviewRectangle(true);
    const QList<QGraphicsRectItem*> rects = rectItems(scene);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects.front()->rect(), view.selected_area());
    EXPECT_EQ(rects.front()->brush().color(), QColor(255, 0, 0, 8));
}

TEST_F(AreaSelectionTest, PreviewDeletedWithTheSceneContentsIsNotTouchedAgain)
{
    view.set_dragging(true);
    drag(QPoint(20, 20), QPoint(100, 90));
    scene.clear(); // deletes the preview behind the view's back

    view.clear_selected_area();
    drag(QPoint(30, 30), QPoint(120, 110));
    EXPECT_EQ(rectItems(scene).size(), 1);
}

TEST_F(AreaSelectionTest, DoubleClickIsReported)
{
    QSignalSpy doubleClicked(&view, &QRKXGraphicsView::graphics_view_double_click);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST(NoScrollGraphicsViewTest, ScrollBarsDoNotMoveTheContents)
{
    QGraphicsScene scene(0, 0, 1000, 1000);
    QNoScrollGraphicsView view(&scene);
    view.resize(100, 100);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const QPointF before = view.mapToScene(QPoint(0, 0));
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 300);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 300);
    view.centerOn(900, 900);
    EXPECT_EQ(view.mapToScene(QPoint(0, 0)), before);
}

class ZoomViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.resize(415, 290);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    static QPixmap picture(int width, int height)
    {
        QPixmap pixmap(width, height);
        pixmap.fill(Qt::darkGreen);
        return pixmap;
    }

    QGraphicsPixmapItem* pixmapItem() const
    {
        QGraphicsScene* scene = widget.graphics_view()->scene();
        if (!scene)
            return nullptr;
        for (QGraphicsItem* item : scene->items()) {
            if (auto* pixmap = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
                return pixmap;
        }
        return nullptr;
    }

    QRKGraphicsViewWithZoom widget;
};

TEST_F(ZoomViewTest, FormHasItsNamesAndStartValues)
{
    EXPECT_EQ(widget.objectName(), "QRKGraphicsViewWithZoom");
    EXPECT_EQ(widget.sizeHint(), QSize(100, 100));
    auto* slider = widget.findChild<QSlider*>("m_zoom_slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->orientation(), Qt::Vertical);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 99);
    EXPECT_EQ(slider->value(), 5);
    auto* zoomIn = widget.findChild<QLabel*>("label");
    ASSERT_NE(zoomIn, nullptr);
    EXPECT_FALSE(zoomIn->pixmap(Qt::ReturnByValue).isNull()); // the icon resource is compiled in
    EXPECT_EQ(widget.graphics_view()->objectName(), "m_graphics_view");
}

TEST_F(ZoomViewTest, PixmapIsStretchedInWidthOnlyWithAMargin)
{
    widget.set_pixmap(picture(100, 50), 2.0);

    QGraphicsScene* scene = widget.graphics_view()->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->sceneRect(), QRectF(-5, -5, 210, 60));
    QGraphicsPixmapItem* item = pixmapItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pixmap().size(), QSize(210, 60));
    EXPECT_EQ(item->offset(), QPointF(1, 1));

    // Fitted with the aspect ratio kept: the picture's width fills the view, less
    // the few pixels of margin that fitInView keeps.
    const QRectF shown = widget.graphics_view()->mapFromScene(scene->itemsBoundingRect()).boundingRect();
    EXPECT_NEAR(shown.width(), widget.graphics_view()->viewport()->width(), 5.0);
}

TEST_F(ZoomViewTest, PixmapNarrowerThanOnePixelMakesNoSceneButDropsTheOldPicture)
{
    widget.set_pixmap(picture(100, 50), 1.0);
    QGraphicsScene* first = widget.graphics_view()->scene();
    ASSERT_NE(pixmapItem(), nullptr);

    widget.set_pixmap(picture(100, 50), 0.0001);
    EXPECT_EQ(widget.graphics_view()->scene(), first);
    EXPECT_EQ(pixmapItem(), nullptr);

    widget.set_pixmap(QPixmap(), 1.0); // a null pixmap changes nothing
    EXPECT_EQ(widget.graphics_view()->scene(), first);
}

TEST_F(ZoomViewTest, SliderZoomsFromTheFittedSizeUntilZoomIsDisabled)
{
    widget.set_pixmap(picture(100, 50), 1.0);
    QRKXGraphicsView* view = widget.graphics_view();
    const double fitted = view->transform().m11();
    auto* slider = widget.findChild<QSlider*>("m_zoom_slider");

    slider->setValue(10);
    EXPECT_NEAR(view->transform().m11(), 2.0 * fitted, 1e-9);
    EXPECT_NEAR(view->transform().m22(), 2.0 * fitted, 1e-9);
    slider->setValue(1);
    EXPECT_NEAR(view->transform().m11(), 0.2 * fitted, 1e-9);

    widget.disableZoom();
    slider->setValue(50);
    EXPECT_NEAR(view->transform().m11(), 0.2 * fitted, 1e-9);
    EXPECT_TRUE(slider->isVisible());
}

TEST_F(ZoomViewTest, ClearEmptiesTheSceneAndHideSliderHidesTheControls)
{
    widget.set_pixmap(picture(40, 40), 1.0);
    widget.clear();
    EXPECT_TRUE(widget.graphics_view()->scene()->items().isEmpty());
    widget.set_pixmap(picture(40, 40), 1.0); // the forgotten item is not touched again
    EXPECT_NE(pixmapItem(), nullptr);

    widget.hideSlider();
    EXPECT_FALSE(widget.findChild<QSlider*>("m_zoom_slider")->isVisible());
    EXPECT_FALSE(widget.findChild<QLabel*>("label")->isVisible());
    EXPECT_FALSE(widget.findChild<QLabel*>("label_2")->isVisible());
}

TEST_F(ZoomViewTest, DoubleClickOnTheViewIsForwarded)
{
    QSignalSpy doubleClicked(&widget, &QRKGraphicsViewWithZoom::graphics_double_click_signal);
    QTest::mouseDClick(widget.graphics_view()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST_F(ZoomViewTest, CallerSceneIsShownAndOutlivedSafely)
{
    auto* scene = new QGraphicsScene;
    scene->addRect(0, 0, 10, 10);
    widget.setScene(scene);
    EXPECT_EQ(widget.graphics_view()->scene(), scene);
    delete scene;
    widget.fit_image_in_view(); // no scene any more: nothing to fit
    widget.clear();
}

} // namespace
