#include "base/qt/graphics/QRKToolButtonGraphicsItem.h"
#include "base/qt/graphics/QRKToolButtonGroup.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QAction>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using rkBase::QRKToolButtonGraphicsItem;
using rkBase::QRKToolButtonGroup;

QStringList threeResources()
{
    return {QStringLiteral(":/a.png"), QStringLiteral(":/b.png"), QStringLiteral(":/c.png")};
}

QIcon squareIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Paints one button on its own, with room to its right for the separator.
QImage paintButton(QRKToolButtonGraphicsItem& item, int width, int height)
{
    QImage image(width + 4, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(width / 2.0, height / 2.0);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

bool columnPainted(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) > 0)
            return true;
    }
    return false;
}

TEST(ToolButtonGroup, ANewGroupHasNoButtonAndOneSlot)
{
    QRKToolButtonGroup group;
    EXPECT_EQ(group.buttonCount(), 0);
    EXPECT_EQ(group.sizeHint(), QSize(26, 26));
    EXPECT_EQ(group.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(group.view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(ToolButtonGroup, PixmapResourcesMakeBlankButtonsOfTheDefaultSide)
{
    QRKToolButtonGroup group;
    group.setPixmapResources(threeResources());
    ASSERT_EQ(group.buttonCount(), 3);
    EXPECT_EQ(group.minimumSize(), QSize(79, 27));
    EXPECT_EQ(group.pixmapResources(), threeResources());
    EXPECT_TRUE(group.button(0)->isFirst());
    EXPECT_FALSE(group.button(1)->isFirst() || group.button(1)->isLast());
    EXPECT_TRUE(group.button(2)->isLast());
    EXPECT_EQ(group.button(0)->boundingRect(), QRectF(-13, -13, 26, 26));
    EXPECT_EQ(group.sizeHint(), QSize(81, 27));

    // Without actions the buttons draw nothing.
    QImage blank = paintButton(*group.button(1), 26, 26);
    for (int x = 0; x < blank.width(); ++x)
        EXPECT_FALSE(columnPainted(blank, x));
}

TEST(ToolButtonGroup, InvalidIndicesDoNothing)
{
    QRKToolButtonGroup group;
    group.setPixmapResources(threeResources());
    QAction action(QStringLiteral("a"), nullptr);
    action.setCheckable(true);
    group.setDefaultAction(&action, 5);
    group.setDefaultAction(&action, -1);
    EXPECT_TRUE(group.actions().isEmpty());
    EXPECT_FALSE(group.isChecked(5));
    group.setChecked(5, true);
    group.setChecked(0, true); // a button without an action has nothing to check
    EXPECT_FALSE(group.isChecked(0));
    EXPECT_FALSE(action.isChecked());
}

TEST(ToolButtonGroup, DefaultActionsAndAddedActionsShareOneButtonEach)
{
    QRKToolButtonGroup group;
    group.setPixmapResources(threeResources());
    QAction first(QStringLiteral("first"), nullptr);
    first.setCheckable(true);
    group.setDefaultAction(&first, 1);
    EXPECT_EQ(group.buttonCount(), 3);
    EXPECT_EQ(group.button(1)->action(), &first);
    group.setChecked(1, true);
    EXPECT_TRUE(first.isChecked());
    EXPECT_TRUE(group.isChecked(1));

    QAction extra(QStringLiteral("extra"), nullptr);
    group.addAction(&extra);
    group.addAction(&extra);
    ASSERT_EQ(group.buttonCount(), 4);
    EXPECT_EQ(group.button(3)->action(), &extra);
    EXPECT_TRUE(group.button(3)->isLast());
    EXPECT_FALSE(group.button(2)->isLast());
    EXPECT_EQ(group.minimumSize(), QSize(4 * 26 + 1, 27));

    // New pixmap resources replace every button, those from actions too.
    group.setPixmapResources({QStringLiteral(":/only.png")});
    EXPECT_EQ(group.buttonCount(), 1);
    EXPECT_EQ(group.button(0)->action(), nullptr);
}

TEST(ToolButtonGroup, ResizingSharesTheWidthAmongTheButtons)
{
    QRKToolButtonGroup group;
    group.setPixmapResources(threeResources());
    group.resize(92, 30);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    // Slots of (92 - 2) / 3 = 30 pixels.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(group.button(i)->pos().x(), 1 + i * 30 + 15);
        EXPECT_DOUBLE_EQ(group.button(i)->pos().y(), 14 + 2);
        EXPECT_EQ(group.button(i)->boundingRect().size(), QSizeF(31, 29));
    }
}

TEST(ToolButtonGroup, OnlyTheLastButtonDrawsNoSeparator)
{
    QRKToolButtonGroup group;
    QList<QAction*> actions;
    for (int i = 0; i < 4; ++i) {
        actions.append(new QAction(QString::number(i), &group));
        group.addAction(actions.last());
    }
    ASSERT_EQ(group.buttonCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const QImage image = paintButton(*group.button(i), 26, 26);
        EXPECT_TRUE(columnPainted(image, 12)) << i; // the background
        EXPECT_EQ(columnPainted(image, 26), i != 3) << i;
    }
}

TEST(ToolButtonGroup, CheckedButtonsAndIconsArePainted)
{
    QRKToolButtonGroup group;
    QAction action(QStringLiteral("a"), nullptr);
    action.setCheckable(true);
    action.setIcon(squareIcon(Qt::green));
    group.addAction(&action);
    group.button(0)->setSize(40, 40);

    const QImage idle = paintButton(*group.button(0), 40, 40);
    EXPECT_EQ(idle.pixelColor(20, 20), QColor(Qt::green)); // the icon, centred
    EXPECT_NE(idle.pixelColor(20, 20), idle.pixelColor(5, 35));

    action.setChecked(true);
    const QImage checked = paintButton(*group.button(0), 40, 40);
    // Buttons made from actions draw the checked state in blue.
    const QColor low = checked.pixelColor(5, 36);
    EXPECT_GT(low.blue(), low.red() + 60);
    EXPECT_NE(idle.pixelColor(5, 36), low);
}

TEST(ToolButtonGroup, ClicksTriggerEnabledActionsOnly)
{
    QRKToolButtonGroup group;
    QAction enabled(QStringLiteral("on"), nullptr);
    QAction disabled(QStringLiteral("off"), nullptr);
    disabled.setEnabled(false);
    group.addAction(&enabled);
    group.addAction(&disabled);
    group.resize(60, 28);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));

    QSignalSpy onSpy(&enabled, &QAction::triggered);
    QSignalSpy offSpy(&disabled, &QAction::triggered);
    QWidget* viewport = group.view()->viewport();
    const QPoint first = group.view()->mapFromScene(group.button(0)->pos());
    const QPoint second = group.view()->mapFromScene(group.button(1)->pos());
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(onSpy.count(), 1);
    EXPECT_EQ(offSpy.count(), 0);

    // A press on the disabled button does not highlight it.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, second);
    const QImage pressed = paintButton(*group.button(1), 30, 26);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, second);
    const QImage released = paintButton(*group.button(1), 30, 26);
    EXPECT_EQ(pressed, released);
}

TEST(ToolButtonGroup, ADestroyedActionLeavesABlankButton)
{
    QRKToolButtonGroup group;
    auto* action = new QAction(QStringLiteral("gone"), nullptr);
    group.addAction(action);
    delete action;
    ASSERT_EQ(group.buttonCount(), 1);
    EXPECT_EQ(group.button(0)->action(), nullptr);
    const QImage image = paintButton(*group.button(0), 26, 26);
    EXPECT_FALSE(columnPainted(image, 12));
}

} // namespace
