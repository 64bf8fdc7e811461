#include "docview/AbstractEvent.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace nquarex::docview;

TEST(AbstractEvent, AnswersEachQueryForEachKindOfEvent)
{
    QMouseEvent mouse(QEvent::MouseButtonPress, QPointF(12, 34), Qt::RightButton, Qt::RightButton | Qt::LeftButton,
        Qt::ShiftModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QWheelEvent wheel(QPointF(5, 6), QPointF(5, 6), QPoint(), QPoint(0, -120), Qt::MiddleButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);

    const AbstractEvent m(&mouse, AbstractEvent::VIEWPORT_3D);
    const AbstractEvent k(&key, AbstractEvent::VIEWPORT_2D);
    const AbstractEvent w(&wheel, AbstractEvent::VIEWPORT_TREE);

    EXPECT_EQ(m.button(), Qt::RightButton);
    EXPECT_EQ(m.buttons(), Qt::RightButton | Qt::LeftButton);
    EXPECT_EQ(m.key(), 0x01ffffff);
    EXPECT_EQ(m.position(), QPoint(12, 34));
    EXPECT_EQ(m.wheelDelta(), 0);
    EXPECT_TRUE(m.wasShiftDown());

    EXPECT_EQ(k.button(), Qt::NoButton);
    EXPECT_EQ(k.buttons(), Qt::NoButton);
    EXPECT_EQ(k.key(), int(Qt::Key_F5));
    EXPECT_EQ(k.position(), QPoint(0, 0));
    EXPECT_EQ(k.wheelDelta(), 0);

    EXPECT_EQ(w.button(), Qt::NoButton);
    EXPECT_EQ(w.buttons(), Qt::MiddleButton);
    EXPECT_EQ(w.position(), QPoint(5, 6));
    EXPECT_EQ(w.wheelDelta(), -120);
    EXPECT_EQ(w.viewportType(), AbstractEvent::VIEWPORT_TREE);
}

TEST(AbstractEvent, MetaMeansControlAndAltFollowsTheKeyEventsOwnFlag)
{
    QKeyEvent controlOnly(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QKeyEvent metaOnly(QEvent::KeyPress, Qt::Key_A, Qt::MetaModifier);
    EXPECT_TRUE(AbstractEvent(&controlOnly, AbstractEvent::VIEWPORT_3D).wasMetaDown());
    EXPECT_FALSE(AbstractEvent(&metaOnly, AbstractEvent::VIEWPORT_3D).wasMetaDown());

    // Pressing Alt itself: Qt reports the flag toggled on the key event.
    QKeyEvent altPress(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(AbstractEvent(&altPress, AbstractEvent::VIEWPORT_3D).wasAltDown());
    QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_FALSE(AbstractEvent(&altRelease, AbstractEvent::VIEWPORT_3D).wasAltDown());

    QMouseEvent altClick(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(AbstractEvent(&altClick, AbstractEvent::VIEWPORT_3D).wasAltDown());
}
