#include "base/qt/valuewidgets/QColormapWidget.h"
#include "base/qt/matrixdata/RKColormap.h"

#include "base/qt/tests/ColourDialogAnswer.h"
#include "base/qt/tests/QtPrinters.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(RKColormap*)

namespace {

const QColor c0(200, 0, 0);
const QColor c25(0, 200, 0);
const QColor c50(0, 0, 200);
const QColor c75(200, 200, 0);
const QColor c100(0, 200, 200);

std::vector<double> valuesOf(const RKColormap& map)
{
    std::vector<double> values;
    for (const auto& stop : map)
        values.push_back(stop.first);
    return values;
}

// An editable 216 x 50 bar over stops at 0, 25, 50, 75 and 100. The bar is
// drawn 218 pixels long, so the stops lie at the pixels 0, 54, 109, 163 and
// 217; a pixel x reads as the value 100 x / 216.
class ColourBarEditing : public ::testing::Test
{
protected:
    ColourBarEditing()
        : bar(nullptr, QSize(216, 50))
        , map(std::make_shared<RKColormap>())
    {
        qRegisterMetaType<RKColormap*>();
        map->insert(0.0, c0);
        map->insert(25.0, c25);
        map->insert(50.0, c50);
        map->insert(75.0, c75);
        map->insert(100.0, c100);
        bar.setEditable(true);
        bar.setColormap(map);
    }

    void send(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint at(x, 30);
        QMouseEvent event(type, at, bar.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&bar, &event);
    }
    void press(int x) { send(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton); }
    void drag(int x) { send(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton); }
    void release(int x) { send(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton); }
    void hover(int x) { send(QEvent::MouseMove, x, Qt::NoButton, Qt::NoButton); }

    void dropColour(int x, const QColor& colour)
    {
        QMimeData data;
        data.setColorData(colour);
        const QPoint at(x, 30);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &drop);
    }

    QColormapWidget bar;
    std::shared_ptr<RKColormap> map;
};

TEST_F(ColourBarEditing, EndStopsCanBeSelectedButNotDraggedOrDeleted)
{
    EXPECT_TRUE(bar.acceptDrops());
    EXPECT_TRUE(bar.hasMouseTracking());
    QSignalSpy index(&bar, &QColormapWidget::active_index_changed_signal);
    QSignalSpy value(&bar, &QColormapWidget::active_value_changed_signal);

    press(3);
    EXPECT_EQ(bar.activeValueIndex(), 0);
    EXPECT_FALSE(bar.dragging());
    ASSERT_EQ(index.count(), 1);
    EXPECT_EQ(value.count(), 0);
    EXPECT_FALSE(bar.del());
    release(3);

    press(214);
    EXPECT_EQ(bar.activeValueIndex(), 4);
    EXPECT_FALSE(bar.dragging());
    EXPECT_DOUBLE_EQ(bar.activeValue(), 100.0);
    EXPECT_EQ(bar.activeColor(), c100);
    EXPECT_FALSE(bar.del());
    EXPECT_EQ(map->size(), 5u);

    // Away from every stop nothing is selected.
    press(30);
    EXPECT_EQ(bar.activeValueIndex(), -1);
    EXPECT_EQ(bar.activeColor(), QColor(Qt::white));
}

TEST_F(ColourBarEditing, DraggingOntoTheFollowingStopReplacesIt)
{
    QSignalSpy changed(&bar, &QColormapWidget::colormap_changed_signal);
    QSignalSpy index(&bar, &QColormapWidget::active_index_changed_signal);
    QSignalSpy value(&bar, &QColormapWidget::active_value_changed_signal);
    press(54);
    ASSERT_EQ(bar.activeValueIndex(), 1);
    EXPECT_TRUE(bar.dragging());
    drag(80);
    ASSERT_EQ(value.count(), 2);
    EXPECT_NEAR(value.at(1).at(0).toDouble(), 100.0 * 80 / 216, 1e-9);
    // Within reach of the next stop the drag snaps onto it.
    drag(106);
    release(106);

    const double moved = 100.0 * 109 / 216;
    const std::vector<double> values = valuesOf(*map);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_DOUBLE_EQ(values[1], moved);
    EXPECT_EQ(map->at(moved).first, c25);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NEAR(value.last().at(0).toDouble(), moved, 1e-9);
    EXPECT_EQ(index.count(), 1);
    EXPECT_EQ(bar.activeValueIndex(), 1);
    EXPECT_FALSE(bar.dragging());
}

TEST_F(ColourBarEditing, DraggingOntoThePrecedingStopReplacesItAndShiftsTheSelection)
{
    QSignalSpy index(&bar, &QColormapWidget::active_index_changed_signal);
    press(109);
    ASSERT_EQ(bar.activeValueIndex(), 2);
    drag(60);
    drag(57);
    release(57);

    const std::vector<double> values = valuesOf(*map);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_DOUBLE_EQ(values[1], 25.0);
    EXPECT_EQ(map->at(25.0).first, c50);
    EXPECT_EQ(bar.activeValueIndex(), 1);
    ASSERT_EQ(index.count(), 2);
    EXPECT_EQ(index.last().at(0).toInt(), 1);
}

TEST_F(ColourBarEditing, ReturningNearTheStopCancelsTheDrag)
{
    QSignalSpy changed(&bar, &QColormapWidget::colormap_changed_signal);
    press(109);
    drag(130);
    drag(111);
    release(111);
    EXPECT_EQ(valuesOf(*map), std::vector<double>({0, 25, 50, 75, 100}));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ColourBarEditing, HoverShowsTheValueAndMarksMovableStops)
{
    hover(80);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("37.037"));
    EXPECT_EQ(bar.cursor().shape(), Qt::ArrowCursor);
    hover(108);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("50"));
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeHorCursor);
    hover(80);
    hover(56);
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeHorCursor);
    hover(1);
    EXPECT_EQ(bar.cursor().shape(), Qt::ArrowCursor);
    hover(161);
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeHorCursor);
    hover(216);
    EXPECT_EQ(bar.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ColourBarEditing, InsertAddsAStopOfTheMapsColourAwayFromOthers)
{
    QSignalSpy index(&bar, &QColormapWidget::active_index_changed_signal);
    press(30);
    release(30);
    ASSERT_TRUE(bar.insert());
    const double value = 100.0 * 30 / 216;
    ASSERT_EQ(map->size(), 6u);
    const QColor expected = RKColormap(*map).value_to_color(value);
    EXPECT_EQ(map->at(value).first, expected);
    EXPECT_EQ(bar.activeValueIndex(), 1);
    EXPECT_EQ(index.last().at(0).toInt(), 1);

    // Within reach of a stop nothing is inserted.
    press(52);
    release(52);
    EXPECT_FALSE(bar.insert());
    EXPECT_EQ(map->size(), 6u);
}

TEST_F(ColourBarEditing, DeleteRemovesTheSelectedStop)
{
    QSignalSpy changed(&bar, &QColormapWidget::colormap_changed_signal);
    QSignalSpy index(&bar, &QColormapWidget::active_index_changed_signal);
    press(109);
    release(109);
    ASSERT_TRUE(bar.del());
    EXPECT_EQ(valuesOf(*map), std::vector<double>({0, 25, 75, 100}));
    EXPECT_EQ(bar.activeValueIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(index.last().at(0).toInt(), 1);

    // The Delete key deletes the selected stop too.
    QTest::keyRelease(&bar, Qt::Key_Delete);
    EXPECT_EQ(valuesOf(*map), std::vector<double>({0, 75, 100}));
    EXPECT_EQ(bar.activeValueIndex(), 0);
    // With the first stop selected the key only beeps.
    QTest::keyRelease(&bar, Qt::Key_Backspace);
    EXPECT_EQ(map->size(), 3u);
}

TEST_F(ColourBarEditing, SelectionAndActiveStopFromCode)
{
    QSignalSpy index(&bar, &QColormapWidget::active_index_changed_signal);
    QSignalSpy value(&bar, &QColormapWidget::active_value_changed_signal);
    bar.setActiveValueIndex(2);
    EXPECT_EQ(bar.activeValueIndex(), 2);
    EXPECT_DOUBLE_EQ(value.last().at(0).toDouble(), 50.0);

    // The last stop cannot be selected from code; 0 clears the selection.
    bar.setActiveValueIndex(4);
    EXPECT_EQ(bar.activeValueIndex(), 2);
    bar.setActiveValueIndex(0);
    EXPECT_EQ(bar.activeValueIndex(), -1);
    EXPECT_DOUBLE_EQ(value.last().at(0).toDouble(), 0.0);
    EXPECT_EQ(index.last().at(0).toInt(), -1);

    // The active stop moves only between its neighbours.
    bar.setActiveValueIndex(2);
    bar.setActiveValue(80.0);
    EXPECT_EQ(valuesOf(*map), std::vector<double>({0, 25, 50, 75, 100}));
    bar.setActiveValue(60.0);
    EXPECT_EQ(valuesOf(*map), std::vector<double>({0, 25, 60, 75, 100}));
    EXPECT_EQ(map->at(60.0).first, c50);

    QSignalSpy changed(&bar, &QColormapWidget::colormap_changed_signal);
    bar.buildPixmap();
    bar.setActiveAlpha(100);
    EXPECT_EQ(map->at(60.0).first.alpha(), 100);
    EXPECT_EQ(map->at(60.0).second.alpha(), 100);
    EXPECT_EQ(changed.count(), 1);
    bar.setActiveAlpha(100);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ColourBarEditing, DroppedColoursRecolourANearStopOrMakeANewOne)
{
    QSignalSpy changed(&bar, &QColormapWidget::colormap_changed_signal);
    dropColour(56, QColor(Qt::magenta));
    EXPECT_EQ(map->at(25.0), RKColormap::ColourPair(Qt::magenta, Qt::magenta));
    EXPECT_EQ(map->size(), 5u);

    dropColour(80, QColor(Qt::darkCyan));
    const double value = 100.0 * 80 / 216;
    ASSERT_EQ(map->size(), 6u);
    EXPECT_EQ(map->at(value).first, QColor(Qt::darkCyan));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ColourBarEditing, DoubleClickRecoloursTheNearestStopOrTheBandsOpener)
{
    // Continuous: the stop nearest in value (41.7 is nearest to 50).
    answerColourDialog(QColor(10, 20, 30, 40));
    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(90, 30));
    EXPECT_EQ(map->at(50.0), RKColormap::ColourPair(QColor(10, 20, 30, 40), QColor(10, 20, 30, 40)));
    answerColourDialog(QColor(1, 2, 3));
    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(70, 30));
    EXPECT_EQ(map->at(25.0).first, QColor(1, 2, 3));

    // Stepped: the stop that opens the band (41.7 lies in the band of 25).
    map->set_interpolation(RKColormap::Discrete);
    bar.buildPixmap();
    QColor opened;
    answerColourDialog(QColor(4, 5, 6), &opened);
    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(90, 30));
    EXPECT_EQ(opened, QColor(1, 2, 3));
    EXPECT_EQ(map->at(25.0).first, QColor(4, 5, 6));

    // A cancelled dialog changes nothing.
    QSignalSpy changed(&bar, &QColormapWidget::colormap_changed_signal);
    answerColourDialog(QColor());
    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(90, 30));
    EXPECT_EQ(map->at(25.0).first, QColor(4, 5, 6));
    EXPECT_EQ(changed.count(), 0);
}

TEST(ColourBarKeys, ArrowsRotateTheColoursEvenOnALegend)
{
    QColormapWidget bar(nullptr, QSize(216, 50));
    auto map = std::make_shared<RKColormap>();
    map->insert(0.0, c0);
    map->insert(50.0, c50);
    map->insert(100.0, c100);
    bar.setColormap(map);

    QTest::keyRelease(&bar, Qt::Key_Right);
    EXPECT_EQ(map->at(0.0).first, c100);
    EXPECT_EQ(map->at(50.0).first, c0);
    QTest::keyRelease(&bar, Qt::Key_Left);
    EXPECT_EQ(map->at(0.0).first, c0);
    // Delete has nothing to delete on a legend.
    QTest::keyRelease(&bar, Qt::Key_Delete);
    EXPECT_EQ(map->size(), 3u);

    // Without a map the keys do nothing.
    QColormapWidget empty(nullptr, QSize(216, 50));
    QTest::keyRelease(&empty, Qt::Key_Left);
    EXPECT_FALSE(empty.reverse());
}

TEST(ColourBarDensity, TooManyStopsSwitchEditingOff)
{
    QColormapWidget bar(nullptr, QSize(100, 50));
    bar.setEditable(true);
    const auto stops = [](int count) {
        auto map = std::make_shared<RKColormap>();
        for (int i = 0; i < count; ++i)
            map->insert(double(i), QColor(Qt::red));
        return map;
    };
    bar.setColormap(stops(34));
    EXPECT_FALSE(bar.acceptDrops());
    EXPECT_FALSE(bar.hasMouseTracking());
    bar.setColormap(stops(33));
    EXPECT_TRUE(bar.acceptDrops());
    EXPECT_TRUE(bar.hasMouseTracking());
}

TEST(ColourBarLogarithmic, ZeroMinimumMapsAsATenMillionth)
{
    QColormapWidget bar(nullptr, QSize(216, 50));
    bar.setEditable(true);
    auto map = std::make_shared<RKColormap>();
    map->set_scale(RKColormap::Logarithmic);
    map->insert(0.0, c0);
    map->insert(1.0, c50);
    map->insert(100.0, c100);
    bar.setColormap(map);

    // Half way along reads 1e-07 x 10^(9 / 2).
    const QPoint at(108, 30);
    QMouseEvent move(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("0.00316228"));

    // The stop 1 lies 7 / 9 along the 218 drawn pixels, at pixel 169.
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(169, 30));
    EXPECT_EQ(bar.activeValueIndex(), 1);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(169, 30));
}

} // namespace
