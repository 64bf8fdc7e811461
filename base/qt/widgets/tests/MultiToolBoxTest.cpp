#include "base/qt/widgets/QHorizontalMultiToolBox.h"
#include "base/qt/widgets/QMultiToolBox.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QString iconName(const QIcon& icon)
{
    if (iconImage(icon) == iconImage(QIcon(QStringLiteral(":/rkBaseQt/Resources/triangle_down.png"))))
        return QStringLiteral("down");
    if (iconImage(icon) == iconImage(QIcon(QStringLiteral(":/rkBaseQt/Resources/triangle_right.png"))))
        return QStringLiteral("right");
    return QStringLiteral("other");
}

QLabel* page(const QString& name)
{
    auto* label = new QLabel(name);
    label->setObjectName(name);
    label->setWindowTitle(name + QStringLiteral(" title"));
    return label;
}

// Which pages are open, as "o" and "c".
template<typename Box>
QString states(const Box& box)
{
    QString result;
    for (int i = 0; i < box.count(); ++i)
        result += box.widget(i)->parentWidget()->isHidden() ? QLatin1Char('c') : QLatin1Char('o');
    return result;
}

template<typename Box>
QStringList icons(const Box& box)
{
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names << iconName(box.itemIcon(i));
    return names;
}

TEST(MultiToolBox, ANullWidgetIsRefused)
{
    QMultiToolBox box;
    QSignalSpy spy(&box, &QMultiToolBox::currentChanged);
    EXPECT_EQ(box.insertItem(0, nullptr, QStringLiteral("none")), -1);
    EXPECT_EQ(box.addItem(nullptr, QIcon(), QStringLiteral("none")), -1);
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentWidget(), nullptr);
    EXPECT_EQ(box.widget(0), nullptr);
    EXPECT_EQ(box.indexOf(nullptr), -1);
    EXPECT_FALSE(box.isItemEnabled(0));
    EXPECT_EQ(spy.count(), 0);
}

TEST(MultiToolBox, TheFirstPageOpensAndLaterOnesStayClosed)
{
    QMultiToolBox vertical;
    QHorizontalMultiToolBox horizontal;
    for (const char* name : {"a", "b", "c"}) {
        vertical.addItem(page(QLatin1String(name)), QLatin1String(name));
        horizontal.addItem(page(QLatin1String(name)));
    }
    EXPECT_EQ(states(vertical), QStringLiteral("occ"));
    EXPECT_EQ(vertical.currentIndex(), 0);
    EXPECT_EQ(icons(vertical), QStringList({"down", "right", "right"}));
    // Side by side, every appended page opens at once.
    EXPECT_EQ(states(horizontal), QStringLiteral("ooo"));
    EXPECT_EQ(horizontal.currentIndex(), 0);
    EXPECT_EQ(horizontal.itemText(1), QStringLiteral("b title"));
    EXPECT_EQ(vertical.property("count").toInt(), 3);
}

TEST(MultiToolBox, AHeaderClickTogglesItsPageAlone)
{
    QMultiToolBox box;
    for (const char* name : {"a", "b", "c"})
        box.addItem(page(QLatin1String(name)), QLatin1String(name));
    QSignalSpy spy(&box, &QMultiToolBox::currentChanged);
    auto buttons = box.findChildren<QMultiToolBoxButton*>();
    ASSERT_EQ(buttons.size(), 3);

    buttons.at(2)->click();
    EXPECT_EQ(states(box), QStringLiteral("oco"));
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_TRUE(buttons.at(2)->isSelected());
    EXPECT_FALSE(buttons.at(0)->isSelected());
    buttons.at(0)->click();
    EXPECT_EQ(states(box), QStringLiteral("cco"));
    EXPECT_EQ(icons(box), QStringList({"right", "right", "down"}));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    // Toggling the current page again still reports it.
    box.setCurrentIndex(0);
    EXPECT_EQ(spy.count(), 3);
    box.setCurrentIndex(7);
    EXPECT_EQ(spy.count(), 3);
}

TEST(MultiToolBox, TheHorizontalBoxShowsTheTrianglesTheOtherWay)
{
    QHorizontalMultiToolBox box;
    for (const char* name : {"a", "b"})
        box.addItem(page(QLatin1String(name)));
    box.setCurrentIndex(1); // closes b
    box.setCurrentIndex(0); // closes a
    box.setCurrentIndex(0); // opens a
    EXPECT_EQ(states(box), QStringLiteral("oc"));
    EXPECT_EQ(icons(box), QStringList({"right", "down"}));
}

TEST(MultiToolBox, AnIconOfTheCallerShowsUntilTheNextToggle)
{
    QMultiToolBox box;
    box.addItem(page(QStringLiteral("a")), QStringLiteral("a"));
    QPixmap own(16, 16);
    own.fill(Qt::magenta);
    box.setItemIcon(0, QIcon(own));
    EXPECT_EQ(iconName(box.itemIcon(0)), QStringLiteral("other"));
    box.setCurrentIndex(0);
    EXPECT_EQ(iconName(box.itemIcon(0)), QStringLiteral("right"));
}

TEST(MultiToolBox, InsertingBeforeTheCurrentPageTogglesItAgain)
{
    QMultiToolBox box;
    box.addItem(page(QStringLiteral("a")), QStringLiteral("a"));
    box.addItem(page(QStringLiteral("b")), QStringLiteral("b"));
    box.setCurrentIndex(1); // b open and current
    QSignalSpy spy(&box, &QMultiToolBox::currentChanged);
    EXPECT_EQ(box.insertItem(0, page(QStringLiteral("new")), QStringLiteral("new")), 0);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(states(box), QStringLiteral("coc")); // b was toggled closed
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(box.indexOf(box.widget(1)), 1);
    EXPECT_EQ(box.widget(1)->objectName(), QStringLiteral("a"));
}

TEST(MultiToolBox, DeletingPagesMovesTheCurrentPage)
{
    QMultiToolBox box;
    for (const char* name : {"a", "b", "c"})
        box.addItem(page(QLatin1String(name)), QLatin1String(name));
    box.setCurrentIndex(2);
    QSignalSpy spy(&box, &QMultiToolBox::currentChanged);
    delete box.widget(2);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(states(box), QStringLiteral("cc")); // page 0 was open and is toggled
    EXPECT_EQ(box.findChildren<QMultiToolBoxButton*>().size(), 2);

    delete box.widget(1);
    delete box.widget(0);
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentIndex(), -1);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toInt(), -1);
}

TEST(MultiToolBox, RemoveItemHandsTheWidgetBack)
{
    QMultiToolBox box;
    box.addItem(page(QStringLiteral("a")), QStringLiteral("a"));
    QWidget* kept = page(QStringLiteral("b"));
    box.addItem(kept, QStringLiteral("b"));
    box.removeItem(1);
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(kept->parentWidget(), &box);
    EXPECT_TRUE(kept->isHidden());
    // Deleting it later no longer touches the box.
    delete kept;
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST(MultiToolBox, DisablingTheCurrentPagePrefersTheNextPageBelow)
{
    QMultiToolBox box;
    for (const char* name : {"a", "b", "c", "d"})
        box.addItem(page(QLatin1String(name)), QLatin1String(name));
    box.setCurrentIndex(1);
    box.setItemEnabled(1, false);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_FALSE(box.isItemEnabled(1));

    box.setItemEnabled(3, false);
    box.setItemEnabled(2, false); // below is disabled: the page above at distance 1
    EXPECT_EQ(box.currentIndex(), 0);

    // Disabling a page that is not current only disables it.
    QSignalSpy spy(&box, &QMultiToolBox::currentChanged);
    box.setItemEnabled(3, true);
    box.setItemEnabled(3, false);
    EXPECT_EQ(spy.count(), 0);

    // With no enabled page left, the page itself is toggled.
    box.setItemEnabled(0, false);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(spy.count(), 1);
}

TEST(MultiToolBox, SettingsReopenThePagesThatWereOpen)
{
    panel_test::clearSettingsGroup(QStringLiteral("PanelPages"));
    {
        QMultiToolBox box;
        for (const char* name : {"a", "b", "c"})
            box.addItem(page(QLatin1String(name)), QLatin1String(name));
        box.setCurrentIndex(2); // a and c open
        box.writeSettings(QStringLiteral("PanelPages"));
        QString name;
        EXPECT_FALSE(box.isPageHidden(0, name));
        EXPECT_EQ(name, QStringLiteral("a"));
        EXPECT_TRUE(box.isPageHidden(1, name));
        EXPECT_TRUE(box.isPageHidden(9, name));
    }
    QMultiToolBox box;
    for (const char* name : {"a", "b", "c", "d"})
        box.addItem(page(QLatin1String(name)), QLatin1String(name));
    box.setCurrentIndex(0); // all closed
    box.readSettings(QStringLiteral("PanelPages"));
    // d has no key and stays as it was.
    EXPECT_EQ(states(box), QStringLiteral("ococ"));
}

TEST(MultiToolBox, HeaderColoursFollowTheCurrentPage)
{
    QMultiToolBox box;
    for (const char* name : {"a", "b", "c"}) {
        QLabel* label = page(QLatin1String(name));
        // Pages drawn on the base colour, which differs from the window colour.
        label->setBackgroundRole(QPalette::Base);
        box.addItem(label, QLatin1String(name));
    }
    const QColor window = QApplication::palette().color(QPalette::Window);
    const QColor base = QApplication::palette().color(QPalette::Base);
    ASSERT_NE(window, base);
    const auto buttons = box.findChildren<QMultiToolBoxButton*>();
    auto colour = [&](int i) { return buttons.at(i)->palette().color(buttons.at(i)->backgroundRole()); };
    // Headers after the current page take their page's background colour.
    EXPECT_EQ(colour(0), window);
    EXPECT_EQ(colour(1), base);
    EXPECT_EQ(colour(2), base);
    box.setCurrentIndex(1);
    EXPECT_EQ(buttons.at(1)->backgroundRole(), QPalette::Window);
    EXPECT_EQ(colour(2), base);
}

TEST(MultiToolBoxTitle, IsElidedToTheLongestPrefixThatFits)
{
    const QFontMetrics metrics(QApplication::font());
    const QString title = QStringLiteral("Structural restoration");
    EXPECT_EQ(elideMultiToolBoxTitle(metrics, title, metrics.horizontalAdvance(title) + 1), title);
    const int dots = metrics.horizontalAdvance(QStringLiteral("..."));
    const QString elided = elideMultiToolBoxTitle(
        metrics, title, dots + metrics.horizontalAdvance(QStringLiteral("Struc")) + 1);
    EXPECT_TRUE(elided.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(title.startsWith(elided.chopped(3)));
    EXPECT_LT(
        metrics.horizontalAdvance(elided), dots + metrics.horizontalAdvance(QStringLiteral("Struc")) + 1);
    EXPECT_GE(elided.size() - 3, 4);
    // Too narrow for anything: still the first character.
    EXPECT_EQ(elideMultiToolBoxTitle(metrics, title, 2), QStringLiteral("S..."));
}

TEST(MultiToolBoxButton, SizesFollowTheIconAndTheText)
{
    QMultiToolBox box;
    box.addItem(page(QStringLiteral("a")), QStringLiteral("Layers"));
    auto* button = box.findChild<QMultiToolBoxButton*>();
    const int extent = button->style()->pixelMetric(QStyle::PM_SmallIconSize);
    EXPECT_EQ(button->minimumSizeHint(), QSize(extent + 8, extent + 8));
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("Layers"));
    EXPECT_EQ(button->sizeHint().width(), 8 + extent + 2 + text.width());

    QHorizontalMultiToolBox horizontal;
    horizontal.addItem(page(QStringLiteral("b")), QStringLiteral("Layers"));
    auto* narrow = horizontal.findChild<QHorizontalMultiToolBoxButton*>();
    EXPECT_EQ(narrow->maximumWidth(), 15);
    EXPECT_EQ(narrow->sizeHint().height(), text.width() + 8 + extent);

    // Both paint their header without trouble.
    box.resize(200, 200);
    horizontal.resize(200, 200);
    EXPECT_FALSE(panel_test::grabImage(&box).isNull());
    EXPECT_FALSE(panel_test::grabImage(&horizontal).isNull());
}

} // namespace
