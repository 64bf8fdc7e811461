// The help manager: the Help menu, the current help path, the hand-over of
// pages to the product's launcher, the About box, the log window, issue
// reports and the restart.

#include "housekeeping/gui/HelpManager.h"
#include "base/qt/widgets/QLogFileViewer.h"
#include "base/qt/widgets/QRKAboutBox.h"
#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/gui/HelpLauncherFactory.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/gui/TConcreteUiFactory.h"
#include "housekeeping/tests/GuiTestSupport.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "housekeeping/tests/TestDocuments.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nquarex::housekeeping;
using namespace nquarex::housekeeping::gui;

namespace {

// What the launchers were asked, in order ("QUAREX_CONTENTS inside").
std::vector<std::string> asked;
int abouts = 0;

class RecordingLauncher : public HelpLauncher
{
public:
    bool show_page(const QString& page, bool external) override
    {
        asked.push_back(page.toStdString() + (external ? " outside" : " inside"));
        return true;
    }
    void about() override
    {
        ++abouts;
        HelpLauncher::about();
    }
};

// The viewer program registers its launcher under its product name.
const TConcreteUiFactory<HelpLauncherFactory, RecordingLauncher> s_viewerLauncher("QuarexViewer");

// A manager of its own for each test; it records the restarts it makes.
class TestHelpManager : public HelpManager
{
public:
    TestHelpManager() = default;
    ~TestHelpManager() override = default;

    std::vector<QStringList> started;

protected:
    // The test program's own event loops must keep running.
    void relaunch(const QString& program, const QStringList& arguments) override
    {
        started.push_back(QStringList {program} + arguments);
    }
};

// Runs the product under another name for the life of the object.
class OtherProduct
{
public:
    explicit OtherProduct(const std::string& name)
    {
        rkBase::rkProductInfo::instance().init("Kestrane", name, 1, 2, 3, "2016-05-17");
    }
    ~OtherProduct() { rkBase::rkProductInfo::init("QuarexViewer"); }
};

// What the main window sends at the end of its set-up: kind 6, its menu
// bar (kind 0), kind 5.
void sendWindowMessages(hk_test::TestMainWindow& window)
{
    for (int kind :
        {MainWindowMessage::MainWindowReady, MainWindowMessage::MenuBar, MainWindowMessage::MenusPlaced}) {
        MainWindowMessage* msg = MainWindowMessage::instance();
        msg->m_type = kind;
        msg->m_mainWindow = &window;
        if (kind == MainWindowMessage::MenuBar)
            msg->m_widget = window.menuBar();
        Message::dispatch(msg);
    }
}

QMenu* helpMenu(hk_test::TestMainWindow& window)
{
    QMenu* found = nullptr;
    for (QAction* entry : window.menuBar()->actions()) {
        if (entry->menu() && entry->menu()->title() == " &Help") {
            EXPECT_FALSE(found) << "one Help menu";
            found = entry->menu();
        }
    }
    return found;
}

std::vector<std::string> entries(QMenu* menu)
{
    std::vector<std::string> texts;
    for (QAction* entry : menu->actions())
        texts.push_back(entry->isSeparator() ? "|" : entry->text().toStdString());
    return texts;
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class Help : public ::testing::Test
{
protected:
    void SetUp() override
    {
        asked.clear();
        abouts = 0;
    }
};

TEST_F(Help, OffersTheAboutEntryAloneInTheViewer)
{
    TestHelpManager manager;
    hk_test::TestMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    sendWindowMessages(window);
    QMenu* help = helpMenu(window);
    ASSERT_TRUE(help);
    EXPECT_EQ(window.menuBar()->actions().last()->menu(), help) << "placed last, at position 21";
    EXPECT_EQ(entries(help), std::vector<std::string> {"&About QuarexViewer..."});
    EXPECT_EQ(help->actions().front()->parent(), &window);
}

TEST_F(Help, OffersContentsQuickHelpShortcutsLogAndAboutInOtherProducts)
{
    OtherProduct field("QuarexField");
    const TConcreteUiFactory<HelpLauncherFactory, RecordingLauncher> fieldLauncher("QuarexField");
    TestHelpManager manager;
    hk_test::TestMainWindow window;
    sendWindowMessages(window);
    QMenu* help = helpMenu(window);
    ASSERT_TRUE(help);
    EXPECT_EQ(entries(help),
        (std::vector<std::string> {"&Contents...", "&Quick Help...", "&Shortcuts...", "Show &Log File...",
            "|", "&About QuarexField..."}));
    EXPECT_EQ(entry(help, "&Contents...")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(entry(help, "&Quick Help...")->shortcut(), QKeySequence(Qt::SHIFT + Qt::Key_F1));

    // F1 opens the current path inside the program.
    entry(help, "&Contents...")->trigger();
    manager.setCurrPath(QStringLiteral("QUAREX_TOOLS_FAULT"));
    entry(help, "&Contents...")->trigger();
    manager.setCurrPath(QString());
    entry(help, "&Contents...")->trigger();
    manager.setCurrPath(QStringLiteral("QUAREX_TOOLS_FAULT"));
    manager.clearCurrPath();
    entry(help, "&Contents...")->trigger();
    entry(help, "&Shortcuts...")->trigger();
    EXPECT_EQ(asked,
        (std::vector<std::string> {"QUAREX_CONTENTS inside", "QUAREX_TOOLS_FAULT inside",
            "QUAREX_CONTENTS inside", "QUAREX_CONTENTS inside", "QUAREX_KEYBOARD_SHORTCUTS inside"}));

    QSignalSpy quickHelp(&manager, &HelpManager::showQuickHelp);
    entry(help, "&Quick Help...")->trigger();
    EXPECT_EQ(quickHelp.count(), 1);
}

TEST_F(Help, SendsPagesOutsideUntilTheHelpActionsExist)
{
    TestHelpManager manager;
    rkBase::rkProductInfo::instance().showHelp(QStringLiteral("QUAREX_IMPORT"));
    manager.help_contents();
    hk_test::TestMainWindow window;
    sendWindowMessages(window);
    rkBase::rkProductInfo::instance().showHelp(QStringLiteral("QUAREX_IMPORT"));
    rkBase::rkProductInfo::instance().onShowHelpExternal(QStringLiteral("QUAREX_EXPORT"));
    manager.onShowPageExternal(QStringLiteral("QUAREX_SAVE"));
    EXPECT_EQ(asked,
        (std::vector<std::string> {"QUAREX_IMPORT outside", "QUAREX_CONTENTS outside", "QUAREX_IMPORT inside",
            "QUAREX_EXPORT outside", "QUAREX_SAVE outside"}));
}

TEST_F(Help, BuildsItsActionsOnceWithTheFirstWindow)
{
    TestHelpManager manager;
    hk_test::TestMainWindow first;
    sendWindowMessages(first);
    QAction* about = helpMenu(first)->actions().front();
    {
        hk_test::TestMainWindow second;
        sendWindowMessages(second);
        EXPECT_EQ(helpMenu(second)->actions().front(), about);
        EXPECT_EQ(about->parent(), &first);
    }
}

TEST_F(Help, ReportsAMissingWindowAndKeepsTheActionsItself)
{
    TestHelpManager manager;
    hk_test::LogWatch log;
    MainWindowMessage* msg = MainWindowMessage::instance();
    msg->m_type = MainWindowMessage::MenusPlaced;
    Message::dispatch(msg);
    EXPECT_TRUE(log.contains("ASSERT FAILED in void nquarex::housekeeping::gui::HelpManager::build_actions("
                             "QWidget*): parent"))
        << log.added();
    manager.help_contents();
    EXPECT_EQ(asked, std::vector<std::string> {"QUAREX_CONTENTS inside"});
}

TEST_F(Help, ShowsTheAboutBoxOfAFreshLauncher)
{
    TestHelpManager manager;
    hk_test::TestMainWindow window;
    QString title;
    QString page;
    QWidget* parent = nullptr;
    hk_test::whenModalShows([&](QWidget* shown) {
        auto* box = qobject_cast<rkBase::QRKAboutBox*>(shown);
        ASSERT_TRUE(box);
        title = box->windowTitle();
        page = box->textBrowser()->toPlainText();
        parent = box->parentWidget();
        box->reject();
    });
    manager.help_about();
    EXPECT_EQ(abouts, 1);
    EXPECT_TRUE(title.startsWith("About ")) << title.toStdString();
    EXPECT_TRUE(page.contains("A suite for building, restoring and forward-modelling geological models"))
        << page.toStdString();
    EXPECT_EQ(parent, &window);
}

TEST_F(Help, ShowsTheLogWindow)
{
    TestHelpManager manager;
    manager.showLogFile();
    EXPECT_TRUE(rkBase::QLogFileViewer::instance().isVisible());
    rkBase::QLogFileViewer::instance().hide();
}

TEST_F(Help, ReportsAnIssueWithTheVersionAndTheCurrentDocument)
{
    hk_test::closeAllDocuments();
    TestHelpManager manager;
    hk_test::UrlCatcher browser;
    const rkBase::rkProductInfo& info = rkBase::rkProductInfo::const_instance();
    const QString version
        = QStringLiteral("Version: %1 [branch: main] - Build number %2 - Build date %3")
              .arg(QString::fromStdString(info.version_number()), QString::fromStdString(info.build_number()),
                  QString::fromStdString(info.build_date()));

    manager.newJIRAIssue();
    ASSERT_EQ(browser.opened.size(), 1u);
    const QUrl address = browser.opened.front();
    EXPECT_EQ(address.scheme(), "https");
    EXPECT_EQ(address.host(), "issues.kestrane.example");
    EXPECT_EQ(address.path(), "/secure/CreateIssueDetails!init.jspa");
    const QUrlQuery query(address);
    const QList<QPair<QString, QString>> expected {{"pid", "10001"}, {"issuetype", "1"}, {"reporter", ""},
        {"assignee", "-1"}, {"priority", "6"}, {"summary", ""}, {"description", "\n\n" + version},
        {"versions", "11900"}};
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded), expected);

    hk_test::TestDocument& document = hk_test::createDocument();
    document.datasource(
        std::make_shared<DataSource>("file:///data/North%20Sea%20C%2B%2B%20%26%20100%25.quarex", nullptr));
    QSettings().setValue(
        QStringLiteral("application/issue_tracker"), QStringLiteral("http://tracker.local:8080"));
    hk_test::UrlCatcher http({"http"});
    manager.newJIRAIssue();
    QSettings().remove(QStringLiteral("application/issue_tracker"));
    hk_test::closeAllDocuments();
    ASSERT_EQ(http.opened.size(), 1u);
    EXPECT_EQ(http.opened.front().authority(), "tracker.local:8080");
    EXPECT_EQ(QUrlQuery(http.opened.front()).queryItemValue("description", QUrl::FullyDecoded),
        "\n\nCurrent Document: /data/North Sea C++ & 100%.quarex\n" + version);
    EXPECT_TRUE(http.opened.front().query(QUrl::FullyEncoded).contains("C%2B%2B%20%26%20100%25"))
        << "plus, per cent and ampersand signs of the path stay part of the description";
}

TEST_F(Help, RestartsOnlyWhenTheWindowMayAndDoesClose)
{
    TestHelpManager manager;
    manager.restart();
    EXPECT_TRUE(manager.started.empty()) << "no main window";

    hk_test::TestMainWindow window;
    window.show();
    window.allowClose = false;
    manager.restart();
    EXPECT_TRUE(window.isVisible());
    window.allowClose = true;
    window.acceptClose = false;
    manager.restart();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(manager.started.empty());

    window.acceptClose = true;
    manager.restart();
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(manager.started.size(), 1u);
    EXPECT_EQ(manager.started.front(), QCoreApplication::arguments());
}

TEST_F(Help, NeedsALauncherForTheProduct)
{
    OtherProduct none("QuarexNone");
    try {
        TestHelpManager manager;
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
            "Abstract factory 'HelpLauncherFactory' does not have the required product name 'QuarexNone' "
            "registered. Please contact Kestrane with a bug-report");
    }
    const TConcreteUiFactory<HelpLauncherFactory, RecordingLauncher> fallback("Fallback", true);
    TestHelpManager manager;
    manager.onShowPageExternal(QStringLiteral("QUAREX_CONTENTS"));
    EXPECT_EQ(asked, std::vector<std::string> {"QUAREX_CONTENTS outside"}) << "the default launcher serves";
}

TEST(HelpManagerInstance, IsOneForTheProcess)
{
    HelpManager& manager = HelpManager::instance();
    EXPECT_EQ(&manager, &HelpManager::const_instance());
    EXPECT_EQ(manager.currPath(), "QUAREX_CONTENTS");
    // Its slots are reached by name.
    const QMetaObject* meta = manager.metaObject();
    EXPECT_STREQ(meta->className(), "nquarex::housekeeping::gui::HelpManager");
    EXPECT_GE(meta->indexOfSignal("showQuickHelp()"), 0);
    for (const char* slot : {"onShowPage(QString)", "onShowPageExternal(QString)", "help_about()",
             "help_contents()", "showLogFile()", "showShortcuts()", "newJIRAIssue()",
             "handle_message(housekeeping::gui::MainWindowMessage&)", "restart()"})
        EXPECT_GE(meta->indexOfSlot(slot), 0) << slot;
    // It stays out of the other tests' menus and help requests.
    MainWindowMessage::unsubscribe(&manager);
    QObject::disconnect(&rkBase::rkProductInfo::instance(), nullptr, &manager, nullptr);
}

} // namespace
