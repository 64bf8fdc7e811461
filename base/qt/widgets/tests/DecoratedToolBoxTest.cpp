#include "base/qt/widgets/QDecoratedToolBox.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Which picture a page shows: "down", "right" or "own".
QString iconName(const QDecoratedToolBox& box, int index)
{
    const QImage image = box.itemIcon(index).pixmap(16).toImage();
    if (image == QIcon(QStringLiteral(":/rkBaseQt/Resources/triangle_down.png")).pixmap(16).toImage())
        return QStringLiteral("down");
    if (image == QIcon(QStringLiteral(":/rkBaseQt/Resources/triangle_right.png")).pixmap(16).toImage())
        return QStringLiteral("right");
    return QStringLiteral("own");
}

QStringList icons(const QDecoratedToolBox& box)
{
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names << iconName(box, i);
    return names;
}

QIcon ownIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::magenta);
    return QIcon(pixmap);
}

TEST(DecoratedToolBox, TheOpenPageShowsTheDownTriangle)
{
    QDecoratedToolBox box;
    for (int i = 0; i < 3; ++i)
        box.addItem(new QLabel(QString::number(i)), QString::number(i));
    EXPECT_EQ(icons(box), QStringList({"down", "right", "right"}));
    box.setCurrentIndex(1);
    EXPECT_EQ(icons(box), QStringList({"right", "down", "right"}));
}

TEST(DecoratedToolBox, FixedIconsStayUntilCleared)
{
    QDecoratedToolBox box;
    for (int i = 0; i < 3; ++i)
        box.addItem(new QLabel(QString::number(i)), QString::number(i));
    box.setItemIconFixed(2, ownIcon());
    box.setCurrentIndex(2);
    EXPECT_EQ(icons(box), QStringList({"right", "right", "own"}));
    box.clearFixedIcons();
    EXPECT_EQ(icons(box), QStringList({"right", "right", "down"}));
}

TEST(DecoratedToolBox, FixedIconsAreKeptByPosition)
{
    QDecoratedToolBox box;
    for (int i = 0; i < 3; ++i)
        box.addItem(new QLabel(QString::number(i)), QString::number(i));
    box.setItemIconFixed(2, ownIcon());
    // The new page 1 pushes the page with its own icon to position 3, which
    // now gets triangles, while position 2 is left alone.
    box.insertItem(1, new QLabel(QStringLiteral("new")), QStringLiteral("new"));
    EXPECT_EQ(iconName(box, 2), QStringLiteral("right"));
    box.setCurrentIndex(3);
    EXPECT_EQ(iconName(box, 3), QStringLiteral("down"));
    box.setCurrentIndex(2);
    EXPECT_EQ(iconName(box, 2), QStringLiteral("right")); // untouched by the update
}

} // namespace
