#include "base/qt/widgets/Joypad.h"
#include "base/qt/widgets/JoypadCompact.h"
#include "base/qt/widgets/JoypadDialog.h"
#include "base/qt/widgets/JoypadPushButton.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The labels of a pad by their status tips' direction.
QLabel* label(Joypad& pad, const QString& start)
{
    const auto labels = pad.findChildren<QLabel*>();
    for (QLabel* candidate : labels) {
        if (candidate->statusTip().startsWith(start))
            return candidate;
    }
    return nullptr;
}

void release(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

struct ClickCase
{
    const char* name;
    bool fullMovement;
    Qt::KeyboardModifiers modifiers;
    const char* expected; // signal name
};

class JoypadClickTest : public ::testing::TestWithParam<ClickCase>
{
};

TEST_P(JoypadClickTest, TheEastArrowRotatesOrJumps)
{
    Joypad pad;
    pad.setEnableFullMovement(GetParam().fullMovement);
    QSignalSpy rotate(&pad, &Joypad::rotate_east);
    QSignalSpy jump(&pad, &Joypad::east);
    QLabel* east = label(pad, QStringLiteral("Rotate 30\u00b0 east"));
    ASSERT_NE(east, nullptr);
    release(east, QPoint(3, 3), GetParam().modifiers);
    EXPECT_EQ(rotate.count(), QByteArray(GetParam().expected) == "rotate_east" ? 1 : 0);
    EXPECT_EQ(jump.count(), QByteArray(GetParam().expected) == "east" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, JoypadClickTest,
    ::testing::Values(ClickCase {"PlainClick", false, Qt::NoModifier, "rotate_east"},
        ClickCase {"ShiftWithoutFullMovement", false, Qt::ShiftModifier, "rotate_east"},
        ClickCase {"ShiftWithFullMovement", true, Qt::ShiftModifier, "east"},
        ClickCase {
            "ShiftControlWithFullMovement", true, Qt::ShiftModifier | Qt::ControlModifier, "rotate_east"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Joypad, OnlyTheReleaseOfTheButtonCounts)
{
    Joypad pad;
    QSignalSpy north(&pad, &Joypad::rotate_north);
    QSignalSpy map(&pad, &Joypad::map_view);
    QLabel* arrow = label(pad, QStringLiteral("Rotate 30\u00b0 north"));
    QTest::mousePress(arrow, Qt::LeftButton);
    EXPECT_EQ(north.count(), 0);
    QTest::mouseRelease(arrow, Qt::LeftButton);
    EXPECT_EQ(north.count(), 1);
    QTest::mouseClick(label(pad, QStringLiteral("Map View")), Qt::LeftButton);
    EXPECT_EQ(map.count(), 1);
}

TEST(Joypad, FullMovementChangesTheArrowTips)
{
    Joypad pad;
    pad.setEnableFullMovement(true);
    EXPECT_NE(label(pad, QStringLiteral("Rotate 30\u00b0 west; use Shift-Click to jump west")), nullptr);
    EXPECT_NE(label(pad, QStringLiteral("Map View")), nullptr);
    pad.setEnableFullMovement(false);
    QLabel* west = label(pad, QStringLiteral("Rotate 30\u00b0 west"));
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(west->statusTip(), QStringLiteral("Rotate 30\u00b0 west"));
}

TEST(Joypad, ModesArrangeTheLabels)
{
    Joypad pad;
    EXPECT_EQ(pad.mode(), Joypad::Default);
    EXPECT_NE(qobject_cast<QGridLayout*>(pad.layout()), nullptr);
    EXPECT_EQ(pad.maximumSize(), QSize(40, 40));
    auto* grid = static_cast<QGridLayout*>(pad.layout());
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget(), label(pad, QStringLiteral("Map View")));
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), label(pad, QStringLiteral("Rotate 30\u00b0 north")));

    pad.setMode(Joypad::Horizontal);
    QLayout* horizontal = pad.layout();
    ASSERT_NE(qobject_cast<QBoxLayout*>(horizontal), nullptr);
    EXPECT_EQ(pad.maximumSize(), QSize(100, 20));
    EXPECT_EQ(horizontal->itemAt(2)->widget(), label(pad, QStringLiteral("Map View")));
    EXPECT_EQ(horizontal->itemAt(4)->widget(), label(pad, QStringLiteral("Rotate 30\u00b0 east")));
    pad.setMode(Joypad::Horizontal);
    EXPECT_EQ(pad.layout(), horizontal); // built once

    pad.setMode(Joypad::Vertical);
    EXPECT_EQ(pad.maximumSize(), QSize(20, 100));
    pad.setMode(Joypad::Default);
    EXPECT_NE(qobject_cast<QGridLayout*>(pad.layout()), nullptr);
    EXPECT_EQ(pad.property("mode").value<Joypad::Mode>(), Joypad::Default);
}

struct CompactCase
{
    const char* name;
    QPoint point;
    const char* expected;
};

class JoypadCompactTest : public ::testing::TestWithParam<CompactCase>
{
};

TEST_P(JoypadCompactTest, TheTriangleUnderTheMouseChoosesTheDirection)
{
    JoypadCompact pad;
    pad.show();
    auto* image = pad.findChild<QLabel*>();
    ASSERT_EQ(image->size(), QSize(60, 60));
    QStringList fired;
    QObject::connect(&pad, &JoypadCompact::rotate_north, [&] { fired << "rotate_north"; });
    QObject::connect(&pad, &JoypadCompact::rotate_east, [&] { fired << "rotate_east"; });
    QObject::connect(&pad, &JoypadCompact::rotate_south, [&] { fired << "rotate_south"; });
    QObject::connect(&pad, &JoypadCompact::rotate_west, [&] { fired << "rotate_west"; });
    QObject::connect(&pad, &JoypadCompact::map_view, [&] { fired << "map_view"; });
    QObject::connect(&pad, &JoypadCompact::north, [&] { fired << "north"; });
    release(image, GetParam().point, Qt::NoModifier);
    EXPECT_EQ(fired, QStringList({GetParam().expected}));
    fired.clear();
    pad.setEnableFullMovement(true);
    release(image, GetParam().point, Qt::ShiftModifier);
    if (QByteArray(GetParam().expected) == "rotate_north") {
        EXPECT_EQ(fired, QStringList({"north"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Points, JoypadCompactTest,
    ::testing::Values(CompactCase {"Centre", QPoint(30, 30), "map_view"},
        CompactCase {"North", QPoint(30, 5), "rotate_north"},
        CompactCase {"East", QPoint(55, 30), "rotate_east"},
        CompactCase {"South", QPoint(30, 55), "rotate_south"},
        CompactCase {"West", QPoint(5, 30), "rotate_west"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JoypadCompact, HasTheImageSizeWithSideMargins)
{
    JoypadCompact pad;
    EXPECT_EQ(pad.minimumSize(), QSize(68, 60));
    EXPECT_EQ(pad.maximumSize(), QSize(68, 60));
    EXPECT_EQ(pad.layout()->contentsMargins(), QMargins(4, 0, 4, 0));
}

TEST(JoypadPushButton, PopsThePadUpAndPassesItsSignalsOn)
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new JoypadPushButton(&window);
    button->move(100, 80);
    window.show();
    JoypadDialog* dialog = button->dialog();
    EXPECT_EQ(dialog->parent(), &window);
    EXPECT_TRUE(dialog->windowFlags() & Qt::Popup);
    EXPECT_FALSE(dialog->isVisible());

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry().center(), button->mapToGlobal(QPoint(10, 10)));

    QSignalSpy spy(button, &JoypadPushButton::map_view);
    emit dialog->joypad()->map_view();
    EXPECT_EQ(spy.count(), 1);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(dialog, &leave);
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
