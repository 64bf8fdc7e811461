#include "base/qt/widgets/rkWindowFunctions.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace rkBase;

struct LineCase
{
    const char* name;
    QLine line;
    QLine expected;
};

class ClipLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(ClipLineTest, KeepsThePartInsideTheRectangle)
{
    const QRect rect(0, 0, 10, 10);
    EXPECT_EQ(clipLine(rect, GetParam().line), GetParam().expected);
    const QLineF real = clipLineF(QRectF(0, 0, 9, 9), QLineF(GetParam().line));
    EXPECT_EQ(real.toLine(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, ClipLineTest,
    ::testing::Values(LineCase {"Inside", QLine(1, 2, 8, 7), QLine(1, 2, 8, 7)},
        LineCase {"WhollyLeft", QLine(-10, 2, -3, 8), QLine(0, 0, 0, 0)},
        LineCase {"AcrossBothSides", QLine(-10, 5, 10, 5), QLine(0, 5, 9, 5)},
        LineCase {"FromAbove", QLine(4, -6, 4, 4), QLine(4, 0, 4, 4)},
        LineCase {"Diagonal", QLine(-5, -5, 15, 15), QLine(0, 0, 9, 9)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipPolygon, CutsASquareToTheRectangleInEdgeOrder)
{
    const QPolygon square({QPoint(-5, -5), QPoint(5, -5), QPoint(5, 5), QPoint(-5, 5)});
    const QPolygon clipped = clipPolygon(QRect(0, 0, 10, 10), square, true);
    EXPECT_EQ(clipped, QPolygon({QPoint(0, 0), QPoint(5, 0), QPoint(5, 5), QPoint(0, 5)}));

    const QPolygonF real = clipPolygonF(QRectF(0, 0, 10, 10), QPolygonF(square), true);
    EXPECT_EQ(real, QPolygonF({QPointF(0, 0), QPointF(5, 0), QPointF(5, 5), QPointF(0, 5)}));
}

TEST(ClipPolygon, AnOpenPolylineIsNotClosedAcrossTheGap)
{
    // Leaves through the right edge and comes back.
    const QPolygon path({QPoint(2, 2), QPoint(20, 2), QPoint(20, 8), QPoint(2, 8)});
    const QRect rect(0, 0, 10, 10);
    EXPECT_EQ(
        clipPolygon(rect, path, false), QPolygon({QPoint(2, 2), QPoint(10, 2), QPoint(10, 8), QPoint(2, 8)}));
    // Closed, the segment from the last point back to the first is kept.
    EXPECT_EQ(
        clipPolygon(rect, path, true), QPolygon({QPoint(2, 2), QPoint(10, 2), QPoint(10, 8), QPoint(2, 8)}));

    // A path that starts outside loses its start and keeps the crossing.
    const QPolygon entering({QPoint(-4, 4), QPoint(4, 4), QPoint(4, -6)});
    EXPECT_EQ(clipPolygon(rect, entering, false), QPolygon({QPoint(0, 4), QPoint(4, 4), QPoint(4, 0)}));
    // Closed, the way back to the start adds its two crossings.
    EXPECT_EQ(clipPolygon(rect, entering, true).size(), 4);
}

TEST(ClipPolygon, ASinglePointPassesUnchanged)
{
    const QPolygon point(QVector<QPoint> {QPoint(40, -3)});
    EXPECT_EQ(clipPolygon(QRect(0, 0, 10, 10), point, true), point);
    EXPECT_EQ(clipPolygon(QRectF(0, 0, 10, 10), point, false), point);
    EXPECT_EQ(clipPolygonF(QRectF(0, 0, 10, 10), QPolygonF(point), true), QPolygonF(point));
    EXPECT_TRUE(clipPolygon(QRect(0, 0, 10, 10), QPolygon(), true).isEmpty());
}

TEST(ClipPolygon, ARealRectangleIsShrunkToWholePixels)
{
    const QPolygon big({QPoint(-20, -20), QPoint(20, -20), QPoint(20, 20), QPoint(-20, 20)});
    const QPolygon clipped = clipPolygon(QRectF(0.5, 0.5, 9, 9), big, true);
    EXPECT_EQ(clipped.boundingRect(), QRect(QPoint(1, 1), QPoint(9, 9)));
    // The same rectangle clips real polygons at its own edges.
    const QPolygonF real = clipPolygonF(QRectF(0.5, 0.5, 9, 9), QPolygonF(big), true);
    EXPECT_DOUBLE_EQ(real.boundingRect().left(), 0.5);
    EXPECT_DOUBLE_EQ(real.boundingRect().right(), 9.5);
}

TEST(ClipPolygon, IntegerCrossingsAreTruncatedTowardZero)
{
    // The crossing with x = 10 lies at y = 3.33.
    const QPolygon path(QVector<QPoint> {QPoint(0, 0), QPoint(30, 10)});
    EXPECT_EQ(clipPolygon(QRect(0, 0, 10, 10), path, false),
        QPolygon(QVector<QPoint> {QPoint(0, 0), QPoint(10, 3)}));
}

class MainWindowSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { panel_test::clearSettingsGroup(QStringLiteral("MainWindow2016.2.2")); }
    panel_test::ScopedProduct m_product {"QuarexTool"};
};

TEST_F(MainWindowSettingsTest, RestoreWithoutSettingsGivesTheDefaultSize)
{
    QMainWindow window;
    EXPECT_TRUE(QRestoreMainWindow(&window));
    EXPECT_EQ(window.size(), QSize(1100, 750));
    EXPECT_FALSE(window.isMaximized());
}

TEST_F(MainWindowSettingsTest, SaveAndRestoreKeepTheLastNormalGeometry)
{
    {
        QMainWindow window;
        window.resize(640, 420);
        window.move(30, 40);
        QSaveMainWindow(&window);
        // Maximised, the normal geometry saved before stays.
        window.resize(900, 700);
        window.setWindowState(Qt::WindowMaximized);
        QSaveMainWindow(&window);
    }
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("MainWindow2016.2.2/size")).toSize(), QSize(640, 420));
    EXPECT_EQ(settings.value(QStringLiteral("MainWindow2016.2.2/pos")).toPoint(), QPoint(30, 40));
    EXPECT_TRUE(settings.value(QStringLiteral("MainWindow2016.2.2/fs")).toBool());

    QMainWindow restored;
    EXPECT_TRUE(QRestoreMainWindow(&restored));
    EXPECT_EQ(restored.size(), QSize(640, 420));
    EXPECT_EQ(restored.pos(), QPoint(30, 40));
    EXPECT_TRUE(restored.isMaximized());
}

TEST_F(MainWindowSettingsTest, TheGroupIsNamedAfterTheWindow)
{
    panel_test::clearSettingsGroup(QStringLiteral("Editor2016.2.2"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("Editor"));
    window.resize(300, 200);
    QSaveMainWindow(&window);
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("Editor2016.2.2/size")).toSize(), QSize(300, 200));
    EXPECT_FALSE(settings.contains(QStringLiteral("MainWindow2016.2.2/size")));
}

TEST(FitWindowToScreen, MovesALostWindowIntoThePrimaryScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(200, 100);
    window.move(available.right() + 5000, available.bottom() + 5000);
    EXPECT_TRUE(QFitWindowToScreen(&window));
    EXPECT_EQ(window.pos(),
        QPoint(available.left() + (available.width() - 200) / 2,
            available.top() + (available.height() - 100) / 2));
    EXPECT_TRUE(available.contains(window.geometry()));

    // Too big for the screen: shrunk to the available area.
    QWidget huge;
    huge.resize(available.width() + 400, available.height() + 300);
    huge.move(-20000, -20000);
    EXPECT_TRUE(QFitWindowToScreen(&huge));
    EXPECT_EQ(huge.geometry(), available);
}

TEST(FitWindowToScreen, LeavesAWindowOnAScreenAndRefusesChildWidgets)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(300, 200);
    window.move(available.right() - 100, available.top() + 10); // hangs off the right
    const QRect before = window.geometry();
    EXPECT_TRUE(QFitWindowToScreen(&window));
    EXPECT_EQ(window.geometry(), before);

    QWidget child(&window);
    EXPECT_FALSE(QFitWindowToScreen(&child));
    EXPECT_FALSE(QFitWindowToScreen(nullptr));
}

TEST(DisplaySettings, PixelRatioComesFromTheSettings)
{
    panel_test::clearSettingsGroup(QStringLiteral("MACOS"));
    EXPECT_DOUBLE_EQ(QDevicePixelRatio(), 1.0);
    EXPECT_FALSE(QRetinaDisplay());
    QSettings().setValue(QStringLiteral("MACOS/windowDevicePixelRatio"), 2.0);
    EXPECT_DOUBLE_EQ(QDevicePixelRatio(), 2.0);
    EXPECT_TRUE(QRetinaDisplay());
    panel_test::clearSettingsGroup(QStringLiteral("MACOS"));
}

TEST(StyleSheet, IsReadFromAFileOrLeftAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("style.qss"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("QLabel { color: #123456; } /* \u00e9 */").toUtf8());
    file.close();

    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget {}"));
    QSetStyleSheet(&widget, folder.filePath(QStringLiteral("missing.qss")));
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("QWidget {}"));
    QSetStyleSheet(&widget, path);
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("QLabel { color: #123456; } /* \u00e9 */"));
}

struct CursorCase
{
    const char* name;
    QCursor (*make)();
    QPoint hotSpot;
    QPoint black; // a pixel set in bitmap and mask
    QPoint clear; // a pixel outside the mask
};

class CursorTest : public ::testing::TestWithParam<CursorCase>
{
};

TEST_P(CursorTest, IsBuiltFromItsBitmapAndMask)
{
    const CursorCase c = GetParam();
    const QCursor cursor = c.make();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
    const QImage bitmap = cursor.bitmap(Qt::ReturnByValue).toImage();
    const QImage mask = cursor.mask(Qt::ReturnByValue).toImage();
    ASSERT_EQ(bitmap.size(), QSize(16, 16));
    EXPECT_EQ(bitmap.pixelIndex(c.black), 1);
    EXPECT_EQ(mask.pixelIndex(c.black), 1);
    EXPECT_EQ(mask.pixelIndex(c.clear), 0);
    // Made once: copies share the one bitmap.
    EXPECT_EQ(c.make().bitmap(Qt::ReturnByValue).cacheKey(), cursor.bitmap(Qt::ReturnByValue).cacheKey());
}

INSTANTIATE_TEST_SUITE_P(Cursors, CursorTest,
    ::testing::Values(CursorCase {"Pan", &RKPanCursor, QPoint(7, 7), QPoint(6, 0), QPoint(0, 0)},
        CursorCase {"Rotate", &RKRotateCursor, QPoint(6, 8), QPoint(4, 0), QPoint(0, 0)},
        CursorCase {"Zoom", &RKZoomCursor, QPoint(5, 7), QPoint(8, 0), QPoint(0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
