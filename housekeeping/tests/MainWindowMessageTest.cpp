// The main-window message: entries placed at fixed positions by its
// subscribers, applied to the menu bar, a menu or a tool bar when the
// delivery deletes the message.

#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/tests/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

// In the system's namespace, so that the slot carries the signature form
// "handle_message(housekeeping::gui::MainWindowMessage&)".
namespace nquarex {

// A subscriber that records the kinds it saw and fills the message as told.
class MenuFiller : public QObject
{
    Q_OBJECT

public:
    std::function<void(housekeeping::gui::MainWindowMessage&)> fill;
    std::vector<int> kinds;

public slots:
    void handle_message(housekeeping::gui::MainWindowMessage& msg)
    {
        kinds.push_back(msg.m_type);
        if (fill)
            fill(msg);
    }
};

} // namespace nquarex

using nquarex::MenuFiller;
using nquarex::housekeeping::gui::MainWindowMessage;

namespace {

// The entries as letters: the action's or menu's object name, "-" for a gap.
std::string entries(const MainWindowMessage& msg)
{
    std::string text;
    for (QObject* item : msg.m_items)
        text += item ? item->objectName().toStdString() : std::string("-");
    return text;
}

// What a menu or tool bar shows: action texts, "|" for a separator.
std::string shown(const QWidget& widget)
{
    std::string text;
    for (QAction* action : widget.actions())
        text += action->isSeparator() ? std::string("|") : action->text().toStdString();
    return text;
}

QAction* action(const char* name, QObject* parent)
{
    auto* made = new QAction(QString::fromLatin1(name), parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

MainWindowMessage* messageFor(int kind, QWidget* target)
{
    MainWindowMessage* msg = MainWindowMessage::instance();
    msg->m_type = kind;
    msg->m_widget = target;
    return msg;
}

TEST(MainWindowMessage, StartsEmptyAsAMenuBarMessage)
{
    std::unique_ptr<MainWindowMessage> msg(MainWindowMessage::instance());
    EXPECT_EQ(msg->m_type, 0);
    EXPECT_EQ(msg->m_widget, nullptr);
    EXPECT_EQ(msg->m_mainWindow, nullptr);
    EXPECT_TRUE(msg->m_items.empty());
}

TEST(MainWindowMessage, PlacesEntriesAtFixedPositionsLeavingGaps)
{
    QObject owner;
    QAction* p = action("p", &owner);
    QAction* q = action("q", &owner);
    QAction* r = action("r", &owner);
    MainWindowMessage msg;
    msg.insertAction(3, p);
    EXPECT_EQ(entries(msg), "---p");
    msg.insertAction(1, q);
    EXPECT_EQ(entries(msg), "-q-p");
    msg.insertAction(1, r);
    EXPECT_EQ(entries(msg), "-rq-p") << "the later of two at one index ends up in front";
    msg.insertAction(-1, p);
    EXPECT_EQ(entries(msg), "-rq-pp") << "a negative index appends";

    MainWindowMessage separators;
    separators.addAction(p);
    separators.insertSeparator(0);
    EXPECT_EQ(entries(separators), "-p");
    separators.insertSeparator(0);
    EXPECT_EQ(entries(separators), "-p") << "a gap is a separator position already";
    separators.insertSeparator(4);
    EXPECT_EQ(entries(separators), "-p---");
    separators.addSeparator();
    separators.addMenu(nullptr);
    EXPECT_EQ(entries(separators), "-p-----");
}

TEST(MainWindowMessage, GivesOneSeparatorPerRunOfGapsAfterAnAction)
{
    QObject owner;
    QMenu menu;
    QToolBar toolBar;
    for (QWidget* target : std::initializer_list<QWidget*> {&menu, &toolBar}) {
        MainWindowMessage* msg
            = messageFor(target == &menu ? MainWindowMessage::Menu : MainWindowMessage::ToolBar, target);
        msg->addSeparator();
        msg->addAction(action("p", &owner));
        msg->addSeparator();
        msg->addSeparator();
        msg->addAction(action("q", &owner));
        msg->addSeparator();
        delete msg;
        EXPECT_EQ(shown(*target), "p|q|");
    }
}

TEST(MainWindowMessage, MovesEntriesTheTargetShowsToTheEnd)
{
    QObject owner;
    QMenu menu;
    QAction* p = action("p", &owner);
    menu.addAction(p);
    menu.addAction(action("old", &owner));
    MainWindowMessage* msg = messageFor(MainWindowMessage::Menu, &menu);
    msg->addAction(p);
    delete msg;
    EXPECT_EQ(shown(menu), "oldp");
}

TEST(MainWindowMessage, ShowsAListedMenuAsSubMenu)
{
    QMenu menu;
    QMenu sub(QStringLiteral("More"));
    MainWindowMessage* msg = messageFor(MainWindowMessage::Menu, &menu);
    msg->insertMenu(0, &sub);
    delete msg;
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->menu(), &sub);
}

TEST(MainWindowMessage, AddsTheListedMenusInOrderAndHasEachFilled)
{
    hk_test::TestMainWindow window;
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    QMenu* help = new QMenu(QStringLiteral(" &Help"), bar);
    QAction* about = action("About", &window);
    QAction* open = action("Open", &window);

    MenuFiller filler;
    std::vector<std::string> filled;
    filler.fill = [&](MainWindowMessage& msg) {
        EXPECT_EQ(msg.m_mainWindow, &window);
        if (msg.m_type == MainWindowMessage::MenuBar) {
            EXPECT_EQ(msg.m_widget, bar);
            msg.insertMenu(21, help);
            msg.insertMenu(0, file);
        } else if (msg.m_type == MainWindowMessage::Menu) {
            auto* menu = qobject_cast<QMenu*>(msg.m_widget);
            ASSERT_TRUE(menu);
            filled.push_back(menu->title().toStdString() + " with " + std::to_string(bar->actions().size()));
            msg.insertAction(0, menu == help ? about : open);
        }
    };
    ASSERT_TRUE(MainWindowMessage::subscribe(&filler));

    MainWindowMessage* msg = messageFor(MainWindowMessage::MenuBar, bar);
    msg->m_mainWindow = &window;
    nquarex::housekeeping::Message::dispatch(msg);

    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions().at(0)->menu(), file);
    EXPECT_EQ(bar->actions().at(1)->menu(), help);
    EXPECT_EQ(filled, (std::vector<std::string> {"&File with 1", " &Help with 2"}))
        << "each menu is filled right after it is added";
    EXPECT_EQ(shown(*file), "Open");
    EXPECT_EQ(shown(*help), "About");
    EXPECT_EQ(filler.kinds, (std::vector<int> {0, 1, 1}));
}

TEST(MainWindowMessage, OfTheWindowsOwnKindsChangesNothing)
{
    QObject owner;
    QMenu menu;
    QMenuBar bar;
    for (int kind : {5, 6}) {
        for (QWidget* target : std::initializer_list<QWidget*> {&menu, &bar, nullptr}) {
            MainWindowMessage* msg = messageFor(kind, target);
            msg->addAction(action("p", &owner));
            msg->addMenu(&menu);
            delete msg;
        }
    }
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_TRUE(bar.actions().isEmpty());
}

TEST(MainWindowMessage, ReachesSubscribersInOrderUntilTheyLeave)
{
    QObject owner;
    QAction* first = action("first", &owner);
    QAction* second = action("second", &owner);
    QMenu menu;
    MenuFiller a;
    MenuFiller b;
    a.fill = [&](MainWindowMessage& msg) { msg.insertAction(0, first); };
    b.fill = [&](MainWindowMessage& msg) { msg.insertAction(0, second); };
    ASSERT_TRUE(MainWindowMessage::subscribe(&a, Qt::AutoConnection));
    ASSERT_TRUE(MainWindowMessage::subscribe(&b, Qt::DirectConnection));
    nquarex::housekeeping::Message::dispatch(messageFor(MainWindowMessage::Menu, &menu));
    EXPECT_EQ(shown(menu), "secondfirst");

    EXPECT_TRUE(MainWindowMessage::unsubscribe(&b));
    EXPECT_FALSE(MainWindowMessage::unsubscribe(&b));
    nquarex::housekeeping::Message::dispatch(messageFor(MainWindowMessage::Menu, &menu));
    EXPECT_EQ(a.kinds.size(), 2u);
    EXPECT_EQ(b.kinds.size(), 1u);
}

TEST(MainWindowMessage, RefusesSubscriptionsThatCouldNotFillIt)
{
    QObject plain;
    MenuFiller filler;
    EXPECT_FALSE(MainWindowMessage::subscribe(&plain, Qt::AutoConnection)) << "no such slot";
    EXPECT_FALSE(MainWindowMessage::subscribe(&filler, Qt::QueuedConnection))
        << "a queued subscriber would run after the message is applied and gone";
}

TEST(MainWindowMessage, WhenPostedIsDeliveredAndAppliedLater)
{
    QObject owner;
    QMenu menu;
    MenuFiller filler;
    filler.fill = [&](MainWindowMessage& msg) { msg.addAction(action("late", &owner)); };
    MainWindowMessage::subscribe(&filler);
    messageFor(MainWindowMessage::Menu, &menu)->post();
    EXPECT_TRUE(menu.actions().isEmpty());
    for (int round = 0; round < 20 && menu.actions().isEmpty(); ++round)
        QApplication::processEvents();
    EXPECT_EQ(shown(menu), "late");
}

TEST(MainWindowMessage, CopiesAllItsFieldsWithoutSendingThem)
{
    QObject owner;
    hk_test::TestMainWindow window;
    QMenu menu;
    MenuFiller filler;
    MainWindowMessage::subscribe(&filler);
    MainWindowMessage* msg = messageFor(MainWindowMessage::ToolBar, &menu);
    msg->m_mainWindow = &window;
    msg->insertAction(2, action("p", &owner));
    MainWindowMessage* copy = new MainWindowMessage(*msg);
    EXPECT_EQ(copy->m_type, MainWindowMessage::ToolBar);
    EXPECT_EQ(copy->m_widget, &menu);
    EXPECT_EQ(copy->m_mainWindow, &window);
    EXPECT_EQ(entries(*copy), "--p");
    EXPECT_TRUE(filler.kinds.empty());
    copy->m_type = MainWindowMessage::MenusPlaced;
    msg->m_type = MainWindowMessage::MenusPlaced;
    delete copy;
    delete msg;
}

} // namespace

#include "MainWindowMessageTest.moc"
