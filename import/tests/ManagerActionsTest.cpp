// The import manager in the main window: actions, File menu, enabled
// states, the recent documents and the late set-up.

#include "base/core/TrkDestructor.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/RecentDocumentsQueue.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "import/ImportManager.h"
#include "import/tests/ImpTestSupport.h"
#include "import/tests/ImportManagerTestAccess.h"
#include "import/tests/QtPrinters.h"
#include "import/tests/TestImporters.h"
#include "utilities/FileNaming.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

using namespace nquarex;
using namespace nquarex::import;
using Access = nquarex::import::ImportManagerTestAccess;
using housekeeping::DataSource;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;
using housekeeping::RecentDocumentsQueue;
using housekeeping::gui::MainWindowMessage;

namespace {

class ManagerActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        imp_test::closeAllDocuments();
        imp_test::importers().reset();
        QSettings().remove("file_paths");
        manager(); // made at start, before the main window
        // The main window announces itself: the actions are made for it.
        MainWindowMessage* ready = MainWindowMessage::instance();
        ready->m_type = MainWindowMessage::MainWindowReady;
        ready->m_mainWindow = &window;
        housekeeping::Message::dispatch(ready);
        open = manager().open_action();
        insert = manager().insert_action();
        revert = manager().revert_action();
        driver.close_wizards_at_once = true;
    }
    void TearDown() override
    {
        EXPECT_FALSE(driver.timedOut);
        imp_test::closeAllDocuments();
        housekeeping::ApplicationManager::instance().setGuiApp(false);
    }

    static ImportManager& manager() { return ImportManager::instance(); }
    // The texts of a File menu that the manager fills (a separator reads "|").
    QStringList fileMenu()
    {
        QMenu menu("&File");
        {
            MainWindowMessage fill;
            fill.m_type = MainWindowMessage::Menu;
            fill.m_widget = &menu;
            fill.m_mainWindow = &window;
            manager().handle_message(fill);
        }
        QStringList texts;
        for (QAction* action : menu.actions())
            texts.push_back(action->isSeparator() ? "|" : action->text());
        return texts;
    }
    // Starts the recent documents from nothing, then pushes the paths.
    static void recent(const std::vector<std::pair<QString, bool>>& entries)
    {
        // The destruction manager calls it once more at the end; that is harmless.
        (new rkBase::TrkDestructor<RecentDocumentsQueue>(nullptr))->destroy();
        for (const auto& [path, complete] : entries) {
            auto information = std::make_shared<imp_test::TestInformation>("TEXT", 7, complete);
            RecentDocumentsQueue::instance().push(
                std::make_shared<DataSource>(utilities::filesystem_to_url(path), information));
        }
    }
    QAction* line(std::size_t index) const { return manager().recent_file_action(index); }

    imp_test::TestMainWindow window;
    imp_test::ModalDriver driver;
    imp_test::Files files;
    QAction* open = nullptr;
    QAction* insert = nullptr;
    QAction* revert = nullptr;
};

TEST_F(ManagerActions, AreMadeForTheMainWindowWithShortcutsAndQuickHelp)
{
    ASSERT_TRUE(open && insert && revert);
    EXPECT_EQ(window.importActions, (std::vector<QAction*> {open, insert, revert}));
    EXPECT_EQ(open->text(), "Open");
    EXPECT_EQ(open->statusTip(), "Open existing file in new document");
    EXPECT_EQ(open->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_FALSE(open->icon().isNull());
    EXPECT_EQ(insert->text(), "&Insert...");
    EXPECT_EQ(insert->statusTip(), "Insert existing file into current document");
    EXPECT_EQ(insert->shortcut(), QKeySequence("Ctrl+I"));
    EXPECT_EQ(revert->text(), "Revert");
    EXPECT_EQ(revert->statusTip(), "Reload current document from file");
    EXPECT_TRUE(revert->shortcut().isEmpty());
    EXPECT_EQ(open->parent(), &window);

    ASSERT_TRUE(Access::openHelp() && Access::insertHelp());
    EXPECT_EQ(Access::openHelp()->description(), "Open");
    EXPECT_EQ(Access::insertHelp()->description(), "Insert");
    EXPECT_EQ(Access::insertHelp()->section(), housekeeping::File);
    EXPECT_TRUE(Access::insertHelp()->attached());
    EXPECT_TRUE(Access::insertHelp()->visible());
    EXPECT_EQ(static_cast<housekeeping::QuickHelpKeySequenceEntry*>(Access::insertHelp())->keySequence(),
        insert->shortcut());

    for (std::size_t i = 0; i < ImportManager::RecentFileCount; ++i)
        EXPECT_FALSE(line(i)->isVisible());

    // A second announcement makes nothing new.
    MainWindowMessage* again = MainWindowMessage::instance();
    again->m_type = MainWindowMessage::MainWindowReady;
    again->m_mainWindow = &window;
    housekeeping::Message::dispatch(again);
    EXPECT_EQ(manager().open_action(), open);
}

TEST(ManagerActionsLifetime, GoWithTheirWindowAndComeBackForTheNextOne)
{
    ImportManager& manager = ImportManager::instance();
    const auto announce = [](imp_test::TestMainWindow& window) {
        MainWindowMessage* ready = MainWindowMessage::instance();
        ready->m_type = MainWindowMessage::MainWindowReady;
        ready->m_mainWindow = &window;
        housekeeping::Message::dispatch(ready);
    };
    {
        imp_test::TestMainWindow first;
        announce(first);
        EXPECT_EQ(manager.open_action()->parent(), &first);
    }
    EXPECT_EQ(manager.open_action(), nullptr);
    EXPECT_EQ(manager.insert_action(), nullptr);
    // Documents that come and go after the window touch nothing of it.
    imp_test::TestDocument& document = imp_test::createDocument(1);
    DocumentManager::instance().document_busy(document.id(), true);
    DocumentManager::instance().document_busy(document.id(), false);
    imp_test::closeAllDocuments();

    imp_test::TestMainWindow second;
    announce(second);
    ASSERT_TRUE(manager.open_action());
    EXPECT_EQ(manager.open_action()->parent(), &second);
    EXPECT_EQ(second.importActions.size(), 3u);
    EXPECT_EQ(manager.findChildren<housekeeping::QuickHelpKeySequenceEntry*>().size(), 2)
        << "one entry per shortcut";
}

TEST_F(ManagerActions, FillTheFileMenu)
{
    EXPECT_EQ(fileMenu(), (QStringList {"Open", "&Insert...", "|", "Revert", "|", "Recent Files", "|"}));
    EXPECT_EQ(Access::fileMenu(), nullptr) << "the File menu has gone";
    QMenu* recentMenu = manager().recent_files_menu();
    ASSERT_TRUE(recentMenu);
    EXPECT_EQ(recentMenu->actions().size(), 20);
    EXPECT_EQ(fileMenu().count("Recent Files"), 1) << "filled again, the same sub-menu";
    EXPECT_EQ(manager().recent_files_menu(), recentMenu);

    QMenu edit("&Edit");
    MainWindowMessage* other = MainWindowMessage::instance();
    other->m_type = MainWindowMessage::Menu;
    other->m_widget = &edit;
    other->m_mainWindow = &window;
    housekeeping::Message::dispatch(other);
    EXPECT_TRUE(edit.actions().isEmpty());
}

TEST_F(ManagerActions, OfferOnlyOpenAndTheRecentFilesInTheViewer)
{
    imp_test::ProductName viewer("QuarexViewer");
    const QStringList menu = fileMenu();
    EXPECT_TRUE(menu.contains("Open"));
    EXPECT_TRUE(menu.contains("Recent Files"));
    EXPECT_FALSE(menu.contains("&Insert..."));
    EXPECT_FALSE(menu.contains("Revert"));
    EXPECT_EQ(menu.last(), "|");
}

TEST_F(ManagerActions, FollowTheDocuments)
{
    fileMenu();
    manager().enable_document_actions(true);
    EXPECT_FALSE(open->isEnabled()) << "nothing is enabled without a document";
    EXPECT_FALSE(insert->isEnabled());
    EXPECT_FALSE(revert->isEnabled());
    EXPECT_FALSE(manager().recent_files_menu()->isEnabled());

    imp_test::TestDocument& document = imp_test::createDocument(1);
    EXPECT_TRUE(insert->isEnabled());
    EXPECT_FALSE(revert->isEnabled()) << "not read from a file";
    manager().enable_document_actions(true);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(manager().recent_files_menu()->isEnabled());

    DocumentManager::instance().document_busy(document.id(), true);
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(insert->isEnabled());
    EXPECT_FALSE(manager().recent_files_menu()->isEnabled());
    DocumentManager::instance().document_busy(document.id(), false);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(insert->isEnabled());

    DocumentManager::instance().destroy_document(document.id(), true, true, false, DocumentId::null());
    EXPECT_FALSE(insert->isEnabled());
    EXPECT_FALSE(revert->isEnabled());
}

TEST_F(ManagerActions, OfferRevertForNativeDocumentsOnly)
{
    const auto readAs = [this](const std::string& key) {
        imp_test::TestDocument& document = imp_test::createDocument(1);
        document.datasource(std::make_shared<DataSource>(
            utilities::filesystem_to_url(files.path("m")), std::make_shared<imp_test::TestInformation>(key)));
        manager().enable_document_actions(true);
        return revert->isEnabled();
    };
    EXPECT_TRUE(readAs("RKX"));
    EXPECT_TRUE(readAs("QUAREX"));
    EXPECT_FALSE(readAs("DXF"));
    EXPECT_FALSE(readAs("rkx")) << "compared exactly";
}

TEST_F(ManagerActions, ListTheRecentDocumentsNewestFirst)
{
    fileMenu();
    recent({{files.write("a.quarex", ""), true}, {files.write("b.quarex", ""), true},
        {files.write("c.quarex", ""), true}});
    manager().slot_update_recent_file_names();
    EXPECT_EQ(line(0)->text(), "&1  c.quarex");
    EXPECT_EQ(line(0)->data().toInt(), 2);
    EXPECT_EQ(line(1)->text(), "&2  b.quarex");
    EXPECT_EQ(line(1)->data().toInt(), 1);
    EXPECT_EQ(line(2)->text(), "&3  a.quarex");
    EXPECT_EQ(line(2)->data().toInt(), 0);
    EXPECT_EQ(line(2)->statusTip(), files.path("a.quarex"));
    EXPECT_TRUE(line(2)->isVisible());
    for (std::size_t i = 3; i < ImportManager::RecentFileCount; ++i) {
        EXPECT_FALSE(line(i)->isVisible()) << i;
        EXPECT_FALSE(line(i)->isEnabled()) << i;
    }

    recent({{files.write("x/a&b.quarex", ""), true}});
    manager().slot_update_recent_file_names();
    EXPECT_EQ(line(0)->text(), "&1  a&&b.quarex");
    EXPECT_EQ(line(0)->statusTip(), files.path("x/a&b.quarex"));
    EXPECT_FALSE(line(1)->isVisible());
}

TEST_F(ManagerActions, OpenARecentDocumentWithItsStoredKeyWhenComplete)
{
    fileMenu();
    const QString stored = files.write("s.txt", "objects 1\n");
    const QString plain = files.write("p.rkx", "objects 1\n");
    recent({{stored, true}, {plain, false}});
    manager().slot_update_recent_file_names();

    line(1)->trigger(); // entry 0, the stored source
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(driver.wizards.back().key, "TEXT");
    EXPECT_EQ(manager().filePath(), stored);
    EXPECT_EQ(manager().last_filter(), "RKX Format (*.rkx *.quarex *.quarexz)");
    EXPECT_EQ(QSettings().value("file_paths/last_open").toString(), stored);

    line(0)->trigger(); // entry 1: its information is not enough, read as a model
    ASSERT_EQ(driver.wizards.size(), 2u);
    EXPECT_EQ(driver.wizards.back().key, "RKX");
    EXPECT_EQ(driver.wizards.back().urls, QStringList {plain});
}

TEST_F(ManagerActions, OpenNoRecentDocumentThatIsOpenOrWhileBusy)
{
    const QString path = files.write("o.rkx", "objects 1\n");
    recent({{path, true}});
    imp_test::TestDocument& document = imp_test::createDocument(1);
    document.datasource(std::make_shared<DataSource>(
        utilities::filesystem_to_url(path), std::make_shared<imp_test::TestInformation>("RKX")));
    imp_test::createDocument(1);
    manager().open_recent_file(0);
    EXPECT_TRUE(driver.wizards.empty());
    EXPECT_EQ(DocumentManager::const_instance().current_document_id(), document.id()) << "shown instead";

    DocumentManager::instance().document_busy(document.id(), true);
    manager().open_recent_file(0);
    manager().open_recent_file(7); // beyond the queue
    EXPECT_TRUE(driver.wizards.empty());
    DocumentManager::instance().document_busy(document.id(), false);
}

TEST_F(ManagerActions, OpenFilesDroppedOnTheWindowOnceItShows)
{
    const QString path = files.write("d.rkx", "objects 1\n");
    manager().post_init();
    emit window.dropped({path.toStdString()});
    EXPECT_TRUE(driver.wizards.empty()) << "a program without user interface takes no drops";

    housekeeping::ApplicationManager::instance().setGuiApp(true);
    manager().post_init();
    emit window.dropped({utilities::filesystem_to_url(path)});
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(driver.wizards.back().urls, QStringList {path});
}

} // namespace
