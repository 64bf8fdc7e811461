// The main window base: its one instance and its control panels, docked in
// the tab bar or torn off into floating windows, with the arrangement kept
// in the user's settings.

#include "housekeeping/tests/GuiTestSupport.h"
#include "housekeeping/tests/HkTestSupport.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabBar>

#include <gtest/gtest.h>

using hk_test::makePanel;
using hk_test::TestMainWindow;
using nquarex::housekeeping::gui::AbstractMainWindow;

namespace {

QVariant setting(const QString& key)
{
    return QSettings().value(QStringLiteral("Z4OAbstractControlPanel/") + key);
}

void store(const QString& key, const QVariant& value)
{
    QSettings().setValue(QStringLiteral("Z4OAbstractControlPanel/") + key, value);
}

class Panels : public ::testing::Test
{
protected:
    void SetUp() override { hk_test::clearPanelSettings(); }
    void TearDown() override { hk_test::clearPanelSettings(); }

    // Adds docked panels with these titles, in order.
    void addPanels(TestMainWindow& window, const QStringList& titles)
    {
        for (const QString& title : titles)
            window.addPanel(makePanel(title));
    }
};

TEST_F(Panels, AddsDockedPanelsWithTheirTitlesAsTabs)
{
    TestMainWindow window;
    QWidget* home = makePanel("Home");
    EXPECT_EQ(window.addPanel(home), 0);
    EXPECT_EQ(window.addPanel(makePanel("Tools")), 1);
    EXPECT_EQ(window.tabTexts(), (QStringList {"Home", "Tools"}));
    EXPECT_EQ(home->maximumWidth(), 600);
    window.tabs()->setCurrentIndex(1);
    EXPECT_EQ(window.stack()->currentWidget()->windowTitle(), "Tools");
}

TEST_F(Panels, ReportsAPanelWithoutTitleAndAddsItAllTheSame)
{
    TestMainWindow window;
    hk_test::LogWatch log;
    EXPECT_EQ(window.addPanel(makePanel(QString())), 0);
    EXPECT_TRUE(log.contains("ASSERT FAILED in int nquarex::housekeeping::gui::AbstractMainWindow::addPanel"
                             "(QWidget*, const QString&): !w->windowTitle().isEmpty()"))
        << log.added();
    EXPECT_EQ(window.stack()->count(), 1);
}

TEST_F(Panels, RestoreTheSavedTabOrderDroppingGoneNamesAndAppendingNewOnes)
{
    store("tabOrder", QStringList {"Tools", "Gone", "Home", "Tools"});
    TestMainWindow window;
    addPanels(window, {"Home", "Tools", "Edit"});
    window.readSettings();
    EXPECT_EQ(window.tabTexts(), (QStringList {"Tools", "Home", "Edit"}));
    EXPECT_EQ(window.stack()->currentWidget()->windowTitle(), "Tools") << "the first tab's panel is shown";
    EXPECT_EQ(window.stack()->widget(0)->windowTitle(), "Home") << "the stack keeps its order";
}

TEST_F(Panels, KeepTheirArrangementAcrossWindows)
{
    {
        TestMainWindow window;
        addPanels(window, {"Home", "Tools", "Edit", "View"});
        window.tabs()->moveTab(2, 0);
        window.dragTabAway("View");
        window.writeSettings();
    }
    EXPECT_EQ(setting("tabOrder").toStringList(), (QStringList {"Edit", "Home", "Tools"}));
    EXPECT_FALSE(setting("Edit/floating").toBool());
    EXPECT_TRUE(setting("View/floating").toBool());
    EXPECT_FALSE(setting("View/dockSize").toByteArray().isEmpty());

    TestMainWindow window;
    addPanels(window, {"Home", "Tools", "Edit", "View"});
    window.readSettings();
    EXPECT_EQ(window.tabTexts(), (QStringList {"Edit", "Home", "Tools"}));
    EXPECT_EQ(window.floatingCount(), 1);
}

TEST_F(Panels, NeverTearOffHome)
{
    TestMainWindow window;
    addPanels(window, {"Home", "Tools"});
    QSignalSpy detaching(&window, &AbstractMainWindow::detachingPanel);
    window.dragTabAway("Home");
    window.dragTabAway("Nothing");
    EXPECT_EQ(window.tabTexts(), (QStringList {"Home", "Tools"}));
    EXPECT_EQ(detaching.count(), 0);
    EXPECT_EQ(window.floatingCount(), 0);
}

TEST_F(Panels, TearOffIntoAFloatingWindowAtTheCursorAndDockAgainWhenItCloses)
{
    TestMainWindow window;
    QWidget* panel = makePanel("A && B");
    auto* layout = new QHBoxLayout(panel);
    auto* spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    layout->addItem(spacer);
    addPanels(window, {"Home"});
    window.addPanel(panel);
    window.tabs()->setCurrentIndex(1);
    QSignalSpy detaching(&window, &AbstractMainWindow::detachingPanel);
    QSignalSpy attached(&window, &AbstractMainWindow::attachedPanel);
    QCursor::setPos(321, 234);

    window.dragTabAway("A && B");
    EXPECT_EQ(window.tabTexts(), (QStringList {"Home"}));
    EXPECT_EQ(window.stack()->currentWidget()->windowTitle(), "Home");
    ASSERT_EQ(detaching.count(), 1);
    EXPECT_EQ(detaching.at(0).at(0).toInt(), 1);
    QPointer<QWidget> floating = window.floatingWindowOf(panel);
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->windowTitle(), "A & B");
    EXPECT_EQ(floating->objectName(), "A & B");
    EXPECT_TRUE(floating->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(floating->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(floating->parentWidget(), &window);
    EXPECT_TRUE(floating->isVisible());
    EXPECT_EQ(floating->pos(), QPoint(321, 234)) << "a panel never floated before opens at the cursor";
    EXPECT_EQ(panel->maximumWidth(), 9999);
    EXPECT_EQ(spacer->sizeHint().width(), 0);
    EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(window.indexOf(panel), 1) << "one tab, then the first floating panel";

    floating->close();
    EXPECT_TRUE(floating) << "closing hides the window";
    EXPECT_FALSE(floating->isVisible());
    EXPECT_EQ(window.tabTexts(), (QStringList {"Home", "A && B"}));
    EXPECT_EQ(window.tabs()->currentIndex(), 1);
    EXPECT_EQ(window.stack()->currentWidget(), panel);
    ASSERT_EQ(attached.count(), 1);
    EXPECT_EQ(attached.at(0).at(0).toInt(), 1);
    EXPECT_EQ(window.floatingCount(), 0);
    EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);

    // Torn off again, it comes back where its window was.
    floating->move(50, 60);
    window.dragTabAway("A && B");
    window.floatingWindowOf(panel)->move(70, 80);
    window.floatingWindowOf(panel)->close();
    window.dragTabAway("A && B");
    EXPECT_EQ(window.floatingWindowOf(panel)->pos(), QPoint(70, 80));
}

TEST_F(Panels, TearingOffTheOnlyTabLeavesAnEmptyTabBar)
{
    TestMainWindow window;
    addPanels(window, {"Tools"});
    window.dragTabAway("Tools");
    EXPECT_EQ(window.tabs()->count(), 0);
    EXPECT_EQ(window.floatingCount(), 1);
}

TEST_F(Panels, ComeBackFloatingWhereTheirWindowWas)
{
    {
        TestMainWindow window;
        addPanels(window, {"Home"});
        QWidget* panel = makePanel("A && B");
        window.addPanel(panel);
        window.dragTabAway("A && B");
        window.floatingWindowOf(panel)->move(90, 110);
        window.writeSettings();
    }
    EXPECT_TRUE(setting("A && B/floating").toBool()) << "the panel's own title names its keys";

    TestMainWindow window;
    window.addPanel(makePanel("Home"));
    QWidget* panel = makePanel("A && B");
    EXPECT_EQ(window.addPanel(panel), 0) << "its position in the floating list";
    EXPECT_EQ(window.tabTexts(), (QStringList {"Home"}));
    ASSERT_TRUE(window.floatingWindowOf(panel));
    EXPECT_EQ(window.floatingWindowOf(panel)->pos(), QPoint(90, 110));
    EXPECT_EQ(window.indexOf(panel), 1);
}

TEST_F(Panels, OpenWhereTheWindowSystemPutsThemWhenTheirSavedGeometryIsEmpty)
{
    store("Tools/floating", true);
    store("Tools/dockSize", QByteArray());
    QCursor::setPos(400, 300);
    TestMainWindow window;
    QWidget* panel = makePanel("Tools");
    window.addPanel(panel);
    ASSERT_TRUE(window.floatingWindowOf(panel));
    EXPECT_NE(window.floatingWindowOf(panel)->pos(), QPoint(400, 300));
}

TEST_F(Panels, NumberFloatingPanelsAfterTheTabsAndRemoveThemByThatNumber)
{
    TestMainWindow window;
    addPanels(window, {"Home", "Tools", "Edit", "View", "Map"});
    QPointer<QWidget> view = window.stack()->widget(3);
    QPointer<QWidget> map = window.stack()->widget(4);
    window.dragTabAway("View");
    window.dragTabAway("Map");
    EXPECT_EQ(window.indexOf(map), 4);
    EXPECT_EQ(window.indexOf(makePanel("Stranger")), -1);

    QPointer<QWidget> mapWindow = window.floatingWindowOf(map);
    window.removePanel(5);
    EXPECT_EQ(window.floatingCount(), 2) << "no such panel";
    window.removePanel(-1);
    EXPECT_EQ(window.floatingCount(), 2);

    window.removePanel(4);
    EXPECT_FALSE(mapWindow) << "the floating window is deleted";
    ASSERT_TRUE(map) << "the panel is kept";
    EXPECT_EQ(window.floatingCount(), 1);
    EXPECT_EQ(window.indexOf(map), -1);
    EXPECT_TRUE(setting("Map/floating").toBool());
    EXPECT_FALSE(setting("Map/dockSize").toByteArray().isEmpty());
    delete map;

    QPointer<QWidget> tools = window.stack()->widget(1);
    window.removePanel(1);
    ASSERT_TRUE(tools);
    EXPECT_EQ(window.tabTexts(), (QStringList {"Home", "Edit"}));
    EXPECT_EQ(window.indexOf(tools), -1);
    delete tools;
    EXPECT_EQ(window.indexOf(view), 2);
}

TEST(MainWindowInstance, IsTheLatestWindowAndNothingOnceItIsGone)
{
    hk_test::LogWatch log;
    {
        TestMainWindow first;
        EXPECT_EQ(AbstractMainWindow::instance(), &first);
        TestMainWindow second;
        EXPECT_TRUE(log.contains("m_instance == 0"));
        EXPECT_EQ(AbstractMainWindow::instance(), &second);
    }
    log.mark();
    EXPECT_FALSE(AbstractMainWindow::hasInstance());
    EXPECT_EQ(AbstractMainWindow::instance(), nullptr);
    EXPECT_TRUE(log.contains(": m_instance\n")) << log.added();
}

} // namespace
