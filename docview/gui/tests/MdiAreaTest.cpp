#include "docview/gui/MainWindowMDIArea.h"
#include "docview/gui/TabWidgetWithFloatingTabsBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using nquarex::docview::gui::MainWindowMDIArea;

namespace {

// An area of a fixed size with n plain sub-windows, shown so that geometry
// is real.
class MdiAreaTest : public ::testing::Test
{
protected:
    void make(int width, int height, int count)
    {
        area.resize(width, height);
        area.show();
        for (int i = 0; i < count; ++i) {
            auto* window = area.addSubWindow(new QWidget);
            window->show();
            windows.push_back(window);
        }
        // Window geometry is exact only after the area has its size.
        area.setFixedSize(width, height);
    }

    MainWindowMDIArea area;
    std::vector<QMdiSubWindow*> windows;
};

TEST_F(MdiAreaTest, TileHorizontallyGivesThreeEqualColumns)
{
    make(900, 600, 3);
    area.tileHorizontally();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]->geometry(), QRect(300 * i, 0, 300, 600)) << i;
    }
}

TEST_F(MdiAreaTest, TileVerticallyLeavesTheRemainderRowEmpty)
{
    make(1000, 601, 3);
    area.tileVertically();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]->geometry(), QRect(0, 200 * i, 1000, 200)) << i;
    }
}

TEST_F(MdiAreaTest, MinimisedWindowsAreSkippedAndNotCounted)
{
    make(900, 600, 4);
    windows[1]->showMinimized();
    const QRect minimised = windows[1]->geometry();
    area.tileHorizontally();
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, 300, 600));
    EXPECT_EQ(windows[2]->geometry(), QRect(300, 0, 300, 600));
    EXPECT_EQ(windows[3]->geometry(), QRect(600, 0, 300, 600));
    EXPECT_EQ(windows[1]->geometry(), minimised);
    EXPECT_TRUE(windows[1]->isMinimized());
}

TEST_F(MdiAreaTest, CascadeStartsOverWhenTheNextStepWouldOverflow)
{
    make(800, 600, 7);
    area.cascade();
    const QPoint expected[] = {{0, 20}, {40, 50}, {80, 80}, {120, 110}, {160, 140}, {0, 20}, {40, 50}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(windows[i]->size(), QSize(600, 450)) << i;
        EXPECT_EQ(windows[i]->pos(), expected[i]) << i;
    }
}

TEST_F(MdiAreaTest, CascadeInAFlatAreaPutsEveryWindowAtTheStart)
{
    make(800, 100, 3);
    area.cascade();
    for (auto* window : windows)
        EXPECT_EQ(window->pos(), QPoint(0, 20));
}

TEST_F(MdiAreaTest, AMaximisedWindowIsRestoredBeforeItIsPlaced)
{
    make(900, 600, 2);
    windows[0]->showMaximized();
    area.tileHorizontally();
    EXPECT_FALSE(windows[0]->isMaximized());
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, 450, 600));
}

TEST_F(MdiAreaTest, NoWindowsLeavesTheAreaUntouched)
{
    make(900, 600, 0);
    area.tileHorizontally();
    area.tileVertically();
    area.cascade();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST(FloatingTabsBarTest, ADragOfMoreThanFivePixelsFloatsTheFixedTabOnce)
{
    rkBase::TabWidgetWithFloatingTabsBar bar;
    bar.addTab(QStringLiteral("One"));
    bar.addTab(QStringLiteral("Two"));
    bar.setMovable(false);
    bar.resize(300, 30);
    bar.show();
    QSignalSpy spy(&bar, &rkBase::TabWidgetWithFloatingTabsBar::signalMouseMoveOnTab);
    const QPoint start = bar.tabRect(1).center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, start);
    // QTest::mouseMove carries no buttons: a drag is sent as events.
    auto drag = [&bar](QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
    };
    drag(start + QPoint(5, 0));
    EXPECT_EQ(spy.count(), 0);
    drag(start + QPoint(6, 0));
    drag(start + QPoint(20, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(20, 0));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Two"));
}

} // namespace
