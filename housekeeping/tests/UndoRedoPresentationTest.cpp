// The undo and redo actions and drop-down lists, kept in step with the
// active document's history.

#include "housekeeping/gui/UndoRedoPresentation.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/tests/GuiTestSupport.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "housekeeping/tests/TestCommands.h"
#include "housekeeping/tests/TestDocuments.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nquarex::housekeeping;
using namespace nquarex::housekeeping::gui;
using hk_test::AddCommand;

namespace {

class UndoRedoActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hk_test::ensurePresentations();
        hk_test::closeAllDocuments();
        presentation = UndoRedoPresentation::instance();
        ASSERT_TRUE(presentation);
        // The main window's first message hands it the shortcut actions.
        MainWindowMessage* ready = MainWindowMessage::instance();
        ready->m_type = MainWindowMessage::MainWindowReady;
        ready->m_mainWindow = &window;
        Message::dispatch(ready);
        editUndo = window.undoAction;
        editRedo = window.redoAction;
        ASSERT_TRUE(editUndo && editRedo);
    }
    void TearDown() override { hk_test::closeAllDocuments(); }

    void open() { document = &hk_test::createDocument(); }

    AddCommand& insert(const std::string& name, int amount, const std::string& description = std::string())
    {
        auto command = std::make_shared<AddCommand>(document->id(), name, ledger, amount);
        command->setDescription(description);
        CommandManager::instance().insert(command);
        return *command;
    }

    // The lines of a drop-down list: "[x] text" for checked entries, "[ ]"
    // for unchecked ones, "|" for the separator, the text of the last line.
    static std::vector<std::string> lines(QMenu* menu)
    {
        std::vector<std::string> shown;
        for (QAction* line : menu->actions()) {
            if (line->isSeparator())
                shown.push_back("|");
            else if (line->isCheckable())
                shown.push_back((line->isChecked() ? "[x] " : "[ ] ") + line->text().toStdString());
            else
                shown.push_back(line->text().toStdString());
        }
        return shown;
    }

    QuickHelpKeySequenceEntry* help(const QString& text) const
    {
        for (auto* entry : presentation->findChildren<QuickHelpKeySequenceEntry*>()) {
            if (entry->description() == text)
                return entry;
        }
        return nullptr;
    }

    std::shared_ptr<UndoRedoPresentation> presentation;
    hk_test::TestMainWindow window;
    QAction* editUndo = nullptr;
    QAction* editRedo = nullptr;
    hk_test::TestDocument* document = nullptr;
    hk_test::Ledger ledger;
};

TEST_F(UndoRedoActions, AreMadeWithTheirShortcutsTipsAndQuickHelp)
{
    EXPECT_EQ(AbstractPresentationFactory::products().front(), "UndoRedoPresentation");
    EXPECT_EQ(editUndo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(editRedo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_EQ(editUndo->shortcutContext(), Qt::WidgetShortcut);
    EXPECT_EQ(editUndo->statusTip(), "Undo the last operation completed on the active document");
    EXPECT_EQ(editRedo->statusTip(), "Redo the last operation undone on the active document");
    EXPECT_FALSE(editUndo->icon().isNull());
    EXPECT_TRUE(presentation->undo_action()->shortcut().isEmpty());
    EXPECT_EQ(presentation->undo_action()->text(), "&Undo");
    EXPECT_EQ(presentation->redo_action()->text(), "&Redo");
    ASSERT_TRUE(help("Undo"));
    ASSERT_TRUE(help("Redo"));
    EXPECT_TRUE(help("Undo")->attached());
    EXPECT_EQ(help("Undo")->section(), Editing);
    EXPECT_EQ(help("Undo")->keySequence(), editUndo->shortcut());
    EXPECT_EQ(help("Undo")->documentId(), DocumentId::null());
    EXPECT_EQ(window.undoRedoHandOvers, 1);
}

TEST_F(UndoRedoActions, AreDisabledWithoutAnActiveDocument)
{
    presentation->enable_edit_actions(true);
    EXPECT_EQ(editUndo->text(), "&Undo");
    EXPECT_EQ(editUndo->toolTip(), "Undo");
    EXPECT_EQ(editRedo->text(), "&Redo");
    EXPECT_EQ(editRedo->toolTip(), "Redo");
    for (QAction* action : {editUndo, editRedo, presentation->undo_action(), presentation->redo_action()})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_EQ(presentation->undo_action()->menu(), nullptr);
    EXPECT_EQ(presentation->redo_action()->menu(), nullptr);
    EXPECT_FALSE(help("Undo")->visible());
    EXPECT_FALSE(help("Redo")->visible());

    // A request made by code then changes nothing and fails nowhere.
    hk_test::LogWatch log;
    presentation->undos_selected(1);
    EXPECT_EQ(log.added(), "");
}

TEST_F(UndoRedoActions, NameTheNewestCommand)
{
    open();
    insert("Delete", 1);
    EXPECT_EQ(editUndo->text(), "&Undo Delete");
    EXPECT_EQ(editUndo->toolTip(), "Undo Delete");
    EXPECT_EQ(presentation->undo_action()->toolTip(), "Undo Delete");
    EXPECT_EQ(presentation->undo_action()->text(), "&Undo") << "the drop-down action keeps its text";
    EXPECT_EQ(presentation->undo_action()->menu(), nullptr) << "one command needs no list";
    EXPECT_TRUE(editUndo->isEnabled());
    EXPECT_TRUE(presentation->undo_action()->isEnabled());
    EXPECT_FALSE(editRedo->isEnabled());
    EXPECT_TRUE(help("Undo")->visible());
    EXPECT_FALSE(help("Redo")->visible());

    editUndo->trigger();
    EXPECT_EQ(ledger.value, 0);
    EXPECT_FALSE(editUndo->isEnabled());
    EXPECT_EQ(editRedo->text(), "&Redo Delete");
    EXPECT_TRUE(help("Redo")->visible());
    editRedo->trigger();
    EXPECT_EQ(ledger.value, 1);
}

TEST_F(UndoRedoActions, ShortenLongDescriptionsAfterTheirFirstLateComma)
{
    struct Case
    {
        std::string description;
        std::string tip;
    };
    const std::string seventy(70, 'x');
    std::string lateComma = seventy;
    lateComma[58] = ',';
    lateComma[65] = ',';
    std::string earlyComma = seventy;
    earlyComma[20] = ',';
    std::string sixty(60, 'y');
    sixty[56] = ',';
    const std::vector<Case> cases {
        {lateComma, "Undo Move: " + lateComma.substr(0, 59) + " ..."},
        {earlyComma, "Undo Move: " + earlyComma},
        {sixty, "Undo Move: " + sixty},
        {"two objects", "Undo Move: two objects"},
    };
    open();
    for (const Case& c : cases) {
        insert("Move", 1, c.description);
        EXPECT_EQ(editUndo->toolTip().toStdString(), c.tip);
        EXPECT_EQ(editUndo->text(), "&Undo Move") << "the text names the command only";
    }
}

TEST_F(UndoRedoActions, ListTheFifteenNewestAndUndoThemAllFromTheLastLine)
{
    open();
    for (int step = 1; step <= 20; ++step)
        insert("Step " + std::to_string(step), step, step == 20 ? "the last" : "");
    QMenu* list = presentation->undo_action()->menu();
    ASSERT_TRUE(list);
    std::vector<std::string> expected {"[ ] Step 20: the last"};
    for (int step = 19; step >= 6; --step)
        expected.push_back("[ ] Step " + std::to_string(step));
    expected.push_back("|");
    expected.push_back("Undo 0 Actions");
    EXPECT_EQ(lines(list), expected);
    EXPECT_EQ(list->actions().front()->data().toULongLong(), 1u);
    EXPECT_EQ(list->actions().last()->data().toULongLong(), 15u);
    EXPECT_EQ(presentation->redo_action()->menu(), nullptr);

    list->actions().last()->trigger();
    EXPECT_EQ(ledger.value, 1 + 2 + 3 + 4 + 5);
    EXPECT_EQ(document->document_history().undoSize(), 5u);
    EXPECT_EQ(editUndo->text(), "&Undo Step 5");
    QMenu* redoList = presentation->redo_action()->menu();
    ASSERT_TRUE(redoList);
    EXPECT_EQ(lines(redoList).front(), "[ ] Step 6");

    // A click on entry 3 of the redo list redoes three.
    redoList->actions().at(2)->trigger();
    EXPECT_EQ(ledger.value, 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8);
}

TEST_F(UndoRedoActions, CountWhatAClickWouldUndoWhileThePointerMoves)
{
    open();
    for (int step = 1; step <= 5; ++step)
        insert("Step " + std::to_string(step), 1);
    QMenu* list = presentation->undo_action()->menu();
    ASSERT_TRUE(list);
    emit list->hovered(list->actions().at(2));
    EXPECT_EQ(lines(list),
        (std::vector<std::string> {
            "[x] Step 5", "[x] Step 4", "[x] Step 3", "[ ] Step 2", "[ ] Step 1", "|", "Undo 3 Actions"}));
    emit list->hovered(list->actions().at(0));
    EXPECT_EQ(lines(list).back(), "Undo 1 Action");
    EXPECT_EQ(lines(list)[1], "[ ] Step 4");
    emit list->hovered(list->actions().last());
    EXPECT_EQ(lines(list).back(), "Undo 5 Actions");
    emit list->aboutToShow();
    EXPECT_EQ(lines(list),
        (std::vector<std::string> {
            "[ ] Step 5", "[ ] Step 4", "[ ] Step 3", "[ ] Step 2", "[ ] Step 1", "|", "Undo 0 Actions"}));
}

TEST_F(UndoRedoActions, IgnoreRequestsWhileADocumentIsBusy)
{
    open();
    insert("Paint", 1);
    insert("Move", 1);
    DocumentManager::instance().document_busy(document->id(), true);
    EXPECT_FALSE(editUndo->isEnabled());
    EXPECT_FALSE(presentation->undo_action()->isEnabled());
    EXPECT_EQ(presentation->undo_action()->menu(), nullptr);
    presentation->undo();
    presentation->undos_selected(2);
    EXPECT_EQ(ledger.value, 2);
    DocumentManager::instance().document_busy(document->id(), false);
    EXPECT_TRUE(editUndo->isEnabled());
    EXPECT_TRUE(presentation->undo_action()->menu());

    presentation->enable_edit_actions(false);
    EXPECT_FALSE(editUndo->isEnabled());
    EXPECT_EQ(editUndo->text(), "&Undo");
    EXPECT_FALSE(help("Undo")->visible());
    presentation->enable_edit_actions(true);
    EXPECT_TRUE(editUndo->isEnabled());
}

TEST_F(UndoRedoActions, LeaveTheDocumentUnmarkedAfterAnUndo)
{
    open();
    insert("Paint", 1);
    presentation->undos_selected(1);
    EXPECT_FALSE(DocumentManager::instance().documents_busy());
    EXPECT_FALSE(document->is_cursor_busy());
    presentation->redos_selected(1);
    EXPECT_FALSE(DocumentManager::instance().documents_busy());
    EXPECT_EQ(ledger.value, 1);
}

// A command whose undo run ends in an error that leaves the run.
class BreakingUndo : public AddCommand
{
public:
    using AddCommand::AddCommand;
    bool breakNext = false;

protected:
    void finished(bool success) override
    {
        AddCommand::finished(success);
        if (breakNext)
            throw std::runtime_error("broken after the step");
    }
};

TEST_F(UndoRedoActions, UnmarkTheDocumentWhenAnUndoEndsInAnError)
{
    open();
    auto command = std::make_shared<BreakingUndo>(document->id(), "Paint", ledger, 1);
    CommandManager::instance().insert(command);
    command->breakNext = true;
    EXPECT_THROW(presentation->undos_selected(1), std::runtime_error);
    EXPECT_FALSE(DocumentManager::instance().documents_busy());
    EXPECT_FALSE(document->is_cursor_busy());
    command->breakNext = false;
    EXPECT_TRUE(editUndo->isEnabled() || editRedo->isEnabled()) << "the actions come back with the document";
}

TEST_F(UndoRedoActions, TakeTheFirstPlacesOfTheEditMenuOnly)
{
    QMenu edit(QStringLiteral("&Edit"));
    QMenu view(QStringLiteral("&View"));
    for (QMenu* menu : {&edit, &view}) {
        MainWindowMessage* fill = MainWindowMessage::instance();
        fill->m_type = MainWindowMessage::Menu;
        fill->m_widget = menu;
        Message::dispatch(fill);
    }
    ASSERT_EQ(edit.actions().size(), 3);
    EXPECT_EQ(edit.actions().at(0), editUndo);
    EXPECT_EQ(edit.actions().at(1), editRedo);
    EXPECT_TRUE(edit.actions().at(2)->isSeparator());
    EXPECT_TRUE(view.actions().isEmpty());
}

TEST(UndoRedoWithoutUserInterface, MakesNoActions)
{
    hk_test::ensurePresentations();
    hk_test::markGuiApplication(false);
    UndoRedoPresentation presentation;
    presentation.init();
    hk_test::markGuiApplication(true);
    EXPECT_EQ(presentation.undo_action(), nullptr);
    EXPECT_EQ(presentation.redo_action(), nullptr);
    EXPECT_NO_THROW(presentation.enable_edit_actions(true));
    EXPECT_TRUE(presentation.findChildren<QuickHelpKeySequenceEntry*>().isEmpty());
}

} // namespace
