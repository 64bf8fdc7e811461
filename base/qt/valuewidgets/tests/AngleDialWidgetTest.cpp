#include "base/qt/valuewidgets/QGraphicsArrowItem.h"
#include "base/qt/graphics/QNoScrollGraphicsView.h"
#include "base/qt/valuewidgets/QRKAngleDialWidget.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGroupBox>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using rkBase::QGraphicsArrowItem;
using rkBase::QRKAngleDialGraphicsItem;
using rkBase::QRKAngleDialWidget;

namespace {

QList<QGraphicsArrowItem*> arrowsOf(const QRKAngleDialWidget& widget)
{
    QList<QGraphicsArrowItem*> arrows;
    for (QGraphicsItem* child : widget.item()->childItems()) {
        if (auto* arrow = dynamic_cast<QGraphicsArrowItem*>(child))
            arrows << arrow;
    }
    return arrows;
}

QGraphicsArrowItem* arrow(const QRKAngleDialWidget& widget, QGraphicsArrowItem::Direction direction)
{
    for (QGraphicsArrowItem* a : arrowsOf(widget)) {
        if (a->direction() == direction)
            return a;
    }
    return nullptr;
}

// Sends a mouse press or release straight to an item, as the scene does for the item under the mouse.
void sendMouse(QGraphicsItem* item, QEvent::Type type)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    item->scene()->sendEvent(item, &event);
}

TEST(AngleDialWidgetTest, ViewIsAFramelessTransparentDisplayWithTwoArrows)
{
    QRKAngleDialWidget widget(nullptr, true);
    QNoScrollGraphicsView* view = widget.graphicsView();
    EXPECT_EQ(widget.minimumWidth(), 20);
    EXPECT_EQ(view->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(view->styleSheet(), "background: transparent");
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view->scene(), widget.item()->scene());
    ASSERT_EQ(arrowsOf(widget).size(), 2);
    EXPECT_FALSE(arrow(widget, QGraphicsArrowItem::Next)->pixmap().isNull());
    EXPECT_FALSE(arrow(widget, QGraphicsArrowItem::Previous)->pixmap().isNull());
    EXPECT_TRUE(widget.sideControl());
}

TEST(AngleDialWidgetTest, ResizeKeepsTheDialSquareOnTheHeightAndPlacesTheArrows)
{
    QRKAngleDialWidget widget(nullptr, true);
    widget.resize(300, 100);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    EXPECT_EQ(widget.item()->pixelSize(), 46);
    QGraphicsArrowItem* next = arrow(widget, QGraphicsArrowItem::Next);
    QGraphicsArrowItem* previous = arrow(widget, QGraphicsArrowItem::Previous);
    ASSERT_TRUE(next && previous);
    EXPECT_DOUBLE_EQ(next->pos().x(), 48.0);
    EXPECT_DOUBLE_EQ(previous->pos().x(), -47.0 - previous->pixmap().height());
    EXPECT_DOUBLE_EQ(next->pos().y(), -(next->pixmap().width() / 2));
}

TEST(AngleDialWidgetTest, SideControlCanBeTakenAwayAndGivenBackOnce)
{
    QRKAngleDialWidget widget(nullptr, false);
    EXPECT_TRUE(arrowsOf(widget).isEmpty());
    widget.resize(120, 60); // no arrows to place

    widget.setSideControl(true);
    widget.setSideControl(true);
    EXPECT_EQ(arrowsOf(widget).size(), 2);

    widget.setSideControl(false);
    EXPECT_TRUE(arrowsOf(widget).isEmpty());
    EXPECT_EQ(widget.item()->scene()->items().size(), 1);
    widget.resize(130, 70);
}

TEST(AngleDialWidgetTest, HeldArrowStepsAtOnceThenRepeatsUntilReleased)
{
    QRKAngleDialWidget widget(nullptr, true);
    widget.setMode(QRKAngleDialGraphicsItem::AzimuthMode); // needle east, azimuth 90
    QSignalSpy changed(&widget, &QRKAngleDialWidget::valueChanged);
    QSignalSpy released(&widget, &QRKAngleDialWidget::chordReleased);
    QGraphicsArrowItem* next = arrow(widget, QGraphicsArrowItem::Next);
    ASSERT_NE(next, nullptr);

    sendMouse(next, QEvent::GraphicsSceneMousePress);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 91.0); // one degree clockwise

    // The long press comes after half a second; the time line then steps on every frame.
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 2, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 5, 2000);
    EXPECT_EQ(released.count(), 0);

    sendMouse(next, QEvent::GraphicsSceneMouseRelease);
    EXPECT_EQ(released.count(), 1);
    const int steps = changed.count();
    QTest::qWait(150);
    EXPECT_EQ(changed.count(), steps);
    EXPECT_DOUBLE_EQ(widget.value(), 90.0 + steps);
}

TEST(AngleDialWidgetTest, ShortPressOfThePreviousArrowStepsOnce)
{
    QRKAngleDialWidget widget(nullptr, true);
    widget.setMode(QRKAngleDialGraphicsItem::AzimuthMode);
    widget.setSingleStep(5);
    QSignalSpy changed(&widget, &QRKAngleDialWidget::valueChanged);
    QGraphicsArrowItem* previous = arrow(widget, QGraphicsArrowItem::Previous);

    sendMouse(previous, QEvent::GraphicsSceneMousePress);
    sendMouse(previous, QEvent::GraphicsSceneMouseRelease);
    QTest::qWait(600); // past the long-press delay
    EXPECT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(widget.value(), 85.0);
}

TEST(AngleDialWidgetTest, ReleaseOnTheDialIsForwarded)
{
    QRKAngleDialWidget widget(nullptr, true);
    QSignalSpy released(&widget, &QRKAngleDialWidget::chordReleased);
    QSignalSpy changed(&widget, &QRKAngleDialWidget::valueChanged);
    widget.item()->nextStep();
    sendMouse(widget.item(), QEvent::GraphicsSceneMouseRelease);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST(AngleDialWidgetTest, StartsDisabledInsideAnUncheckedCheckableGroupBox)
{
    QGroupBox group;
    group.setCheckable(true);
    group.setChecked(false);
    QRKAngleDialWidget widget(&group, true);
    EXPECT_FALSE(widget.item()->isEnabled());
    EXPECT_FALSE(widget.graphicsView()->isInteractive());

    QGroupBox checked;
    checked.setCheckable(true);
    checked.setChecked(true);
    QRKAngleDialWidget enabled(&checked, true);
    EXPECT_TRUE(enabled.item()->isEnabled());
    EXPECT_TRUE(enabled.graphicsView()->isInteractive());
}

TEST(AngleDialWidgetTest, FollowsTheWidgetsEnabledStateAndSetDisabled)
{
    QWidget parent;
    parent.setEnabled(false);
    QRKAngleDialWidget widget(&parent, true);
    EXPECT_FALSE(widget.item()->isEnabled());

    parent.setEnabled(true);
    EXPECT_TRUE(widget.item()->isEnabled());
    EXPECT_TRUE(widget.graphicsView()->isInteractive());

    widget.setDisabled(true);
    EXPECT_FALSE(widget.item()->isEnabled());
    EXPECT_FALSE(widget.graphicsView()->isInteractive());
    EXPECT_TRUE(widget.isEnabled()); // the widget itself stays enabled
    widget.setDisabled(false);
    EXPECT_TRUE(widget.item()->isEnabled());
}

TEST(AngleDialWidgetTest, ForwardsTheDialsSettings)
{
    QRKAngleDialWidget widget(nullptr, true);
    widget.setMode(QRKAngleDialGraphicsItem::DipMode);
    EXPECT_EQ(
        widget.property("mode").value<QRKAngleDialGraphicsItem::Mode>(), QRKAngleDialGraphicsItem::DipMode);
    widget.setLeftDipDirection(true);
    widget.setValue(30);
    EXPECT_DOUBLE_EQ(widget.value(), 30.0);
    EXPECT_DOUBLE_EQ(widget.item()->angle(), 210.0);
    EXPECT_TRUE(widget.leftDipDirection());
    widget.setSingleStep(0.5);
    widget.setPageStep(15);
    EXPECT_DOUBLE_EQ(widget.item()->singleStep(), 0.5);
    EXPECT_DOUBLE_EQ(widget.pageStep(), 15.0);

    widget.setMode(QRKAngleDialGraphicsItem::AnisotropyMode);
    widget.setAnisotropySamples({QPointF(1, 0)}, 0.3, 45);
    EXPECT_DOUBLE_EQ(widget.item()->anisotropyRatio(), 0.3);
    EXPECT_EQ(widget.item()->anisotropySamples().size(), 1u);
    EXPECT_DOUBLE_EQ(widget.value(), 45.0);
    widget.setAnisotropyRatioAndAngle(0.6, 90);
    EXPECT_DOUBLE_EQ(widget.item()->anisotropyRatio(), 0.6);
    EXPECT_DOUBLE_EQ(widget.value(), 90.0);
    widget.setToleranceValue(12);
    EXPECT_DOUBLE_EQ(widget.item()->toleranceValue(), 12.0);
}

TEST(AngleDialWidgetTest, GrabbedWidgetShowsTheNeedleOnTheDial)
{
    QRKAngleDialWidget widget(nullptr, true);
    widget.resize(100, 100);
    widget.setMode(QRKAngleDialGraphicsItem::AzimuthMode);
    widget.setValue(0); // north: needle up
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    const QImage image = widget.grab().toImage();
    const QPoint centre = widget.graphicsView()->mapFromScene(QPointF(0, 0));
    const int r = widget.item()->pixelSize();
    EXPECT_EQ(image.pixelColor(centre + QPoint(0, -r / 2)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(centre + QPoint(0, r / 2)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(centre + QPoint(r / 2, 0)), QColor(Qt::white));
}

} // namespace
