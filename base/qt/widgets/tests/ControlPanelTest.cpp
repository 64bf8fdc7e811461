#include "base/qt/widgets/QRKControlPanelGroupBox.h"
#include "base/qt/widgets/QRKControlPanelGroupBoxLabel.h"
#include "base/qt/widgets/QRKControlPanelToolButton.h"
#include "base/qt/widgets/QRKMiniButton.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace rkBase;

TEST(ControlPanelGroupBox, TheFirstActionBringsTheMenuButton)
{
    QRKControlPanelGroupBox box(QStringLiteral("Points"));
    box.resize(150, 100);
    EXPECT_EQ(box.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(box.menuButton(), nullptr);
    QAction first(QStringLiteral("Reset"), nullptr);
    QAction second(QStringLiteral("Export"), nullptr);
    box.addAction(&first);
    ASSERT_NE(box.menuButton(), nullptr);
    EXPECT_EQ(box.menuButton()->pos(), QPoint(150 - box.menuButton()->width() - 3, 0));
    box.addAction(&second);
    EXPECT_EQ(box.menuButton()->actions(), QList<QAction*>({&first, &second}));
    // Removing from the box leaves the menu as it was.
    box.removeAction(&first);
    EXPECT_EQ(box.menuButton()->actions().size(), 2);

    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            offered << action->text();
        menu->close();
    });
    box.show();
    QMetaObject::invokeMethod(box.menuButton(), "pressed");
    EXPECT_EQ(offered, QStringList({"Reset", "Export"}));
    EXPECT_FALSE(box.menuButton()->isDown());
}

TEST(ControlPanelGroupBox, ResizingKeepsItsLayoutTightAndItsHeightUsable)
{
    QWidget panel;
    auto* untitled = new QRKControlPanelGroupBox(QString(), &panel);
    auto* layout = new QVBoxLayout(untitled);
    layout->addWidget(new QLabel(QStringLiteral("x")));
    panel.show();
    untitled->resize(120, 10);
    EXPECT_EQ(untitled->size(), QSize(120, 80));
    EXPECT_EQ(layout->contentsMargins(), QMargins(2, 2, 2, 2));
    EXPECT_EQ(layout->spacing(), 0);

    QRKControlPanelGroupBox titled;
    EXPECT_EQ(titled.title(), QStringLiteral("ControlPanelGroup"));
    auto* titledLayout = new QVBoxLayout(&titled);
    titled.resize(130, 90);
    titled.show();
    EXPECT_EQ(titledLayout->contentsMargins(), QMargins(2, 0, 2, 2));
}

TEST(ControlPanelGroupBox, TheIconSitsBesideTheTitle)
{
    QRKControlPanelGroupBox box(QStringLiteral("Wells"));
    box.resize(200, 90);
    QPixmap icon(12, 12);
    icon.fill(Qt::red);
    EXPECT_FALSE(box.isIconSet());
    box.setIconPixmap(icon, QRKControlPanelGroupBox::IconAtRightEdge);
    box.setIconToolTip(QStringLiteral("Well options"));
    EXPECT_TRUE(box.isIconSet());
    panel_test::grabImage(&box); // paints
    QLabel* label = box.iconLabel();
    EXPECT_EQ(label->width(), 22);
    EXPECT_EQ(label->x(), box.rect().right() - 22 - 5);
    EXPECT_EQ(label->toolTip(), QStringLiteral("Well options"));
    EXPECT_EQ(box.alignment(), Qt::AlignLeft);
    box.showIconLabel(false);
    EXPECT_TRUE(label->isHidden());
}

TEST(ControlPanelGroupBoxLabel, IsDarkerThanTheWindow)
{
    QRKControlPanelGroupBoxLabel strip;
    EXPECT_EQ(strip.label(), QStringLiteral("Create Points"));
    strip.setLabel(QStringLiteral("Faults"));
    EXPECT_EQ(strip.property("label").toString(), QStringLiteral("Faults"));
    const QString colour = QApplication::palette().color(QPalette::Window).darker(120).name();
    EXPECT_TRUE(strip.styleSheet().contains(QStringLiteral("background-color: ") + colour));
    strip.resize(159, 27);
    const QImage image = panel_test::grabImage(&strip);
    EXPECT_EQ(image.pixelColor(2, 13).name(), colour);
}

TEST(ControlPanelToolButton, StartsSmallCheckableAndFlat)
{
    QRKControlPanelToolButton button;
    EXPECT_TRUE(button.isCheckable());
    EXPECT_TRUE(button.autoRaise());
    EXPECT_EQ(button.text(), QStringLiteral("text"));
    EXPECT_EQ(button.heightMode(), QRKControlPanelToolButton::SmallHeight);
    EXPECT_EQ(button.minimumHeight(), 22);
    EXPECT_EQ(button.maximumHeight(), 22);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(button.iconSize(), QSize(16, 16));
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

TEST(ControlPanelToolButton, HeightModesSetSizeStyleAndPopup)
{
    QRKControlPanelToolButton button;
    button.setHeightMode(QRKControlPanelToolButton::SmallHeightIconOnly);
    EXPECT_EQ(button.minimumSize(), QSize(22, 22));
    EXPECT_EQ(button.maximumSize(), QSize(22, 22));
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    // Full height frees the height and keeps the fixed width.
    button.setHeightMode(QRKControlPanelToolButton::FullHeight);
    EXPECT_EQ(button.minimumHeight(), 0);
    EXPECT_EQ(button.maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_EQ(button.maximumWidth(), 22);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(button.sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);

    button.setHeightMode(QRKControlPanelToolButton::SmallHeightIconOnlyMenuButtonPopup);
    EXPECT_EQ(button.maximumSize(), QSize(33, 22));
    EXPECT_EQ(button.popupMode(), QToolButton::MenuButtonPopup);
    button.setHeightMode(QRKControlPanelToolButton::HalfHeight);
    EXPECT_EQ(button.maximumSize(), QSize(30, 30));
    EXPECT_EQ(button.popupMode(), QToolButton::MenuButtonPopup); // unchanged
    button.setProperty("heightMode", QRKControlPanelToolButton::AdjustableHeight);
    EXPECT_EQ(button.heightMode(), QRKControlPanelToolButton::AdjustableHeight);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(button.maximumHeight(), QWIDGETSIZE_MAX);

    // A name that is no mode is refused by the property and changes nothing
    // (42 cast into the enumeration would be outside its range: undefined).
    EXPECT_FALSE(button.setProperty("heightMode", QStringLiteral("NoSuchHeight")));
    EXPECT_EQ(button.heightMode(), QRKControlPanelToolButton::AdjustableHeight);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

} // namespace
