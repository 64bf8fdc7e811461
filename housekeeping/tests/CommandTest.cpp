#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandExceptions.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/CompositeCommand.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/HousekeepingException.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "housekeeping/tests/MessageRecorder.h"
#include "housekeeping/tests/TestCommands.h"
#include "housekeeping/tests/TestDocuments.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

using namespace nquarex::housekeeping;
using hk_test::AddCommand;
using hk_test::Ledger;
using nquarex::MessageRecorder;

namespace {

// Keeps fatal-error texts off the test output.
class QuietStandardError
{
public:
    QuietStandardError()
        : m_saved(std::cerr.rdbuf(m_text.rdbuf()))
    {
    }
    ~QuietStandardError() { std::cerr.rdbuf(m_saved); }
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_saved;
};

class Commands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hk_test::closeAllDocuments();
        document = &hk_test::createDocument();
        id = document->id();
    }
    void TearDown() override { hk_test::closeAllDocuments(); }

    std::shared_ptr<AddCommand> add(
        const std::string& name, int amount, AddCommand::Failure failure = AddCommand::None)
    {
        auto command = std::make_shared<AddCommand>(id, name, ledger, amount);
        command->failure = failure;
        return command;
    }
    void insert(const std::shared_ptr<AbstractCommand>& command)
    {
        CommandManager::instance().insert(command);
    }
    AbstractDocumentHistory& history() { return document->document_history(); }

    hk_test::TestDocument* document = nullptr;
    DocumentId id;
    Ledger ledger;
};

// --- commands and their runs ---

TEST_F(Commands, ASuccessfulRunRemembersDoesReportsAndLogs)
{
    hk_test::RecordingProgress progress;
    auto command = add("Shift", 5);
    command->setProgress(&progress);
    MessageRecorder recorder;
    hk_test::LogWatch log;
    insert(command);

    EXPECT_EQ(ledger.value, 5);
    EXPECT_EQ(ledger.steps, (std::vector<std::string> {"remember Shift", "do Shift", "finished Shift ok"}));
    EXPECT_EQ(progress.calls, (std::vector<std::string> {"start fixed", "finish"}));
    ASSERT_EQ(recorder.commands.size(), 1u);
    EXPECT_EQ(recorder.commands[0].type, CommandMessage::Done);
    EXPECT_EQ(recorder.commands[0].id, command->id());
    EXPECT_EQ(recorder.commands[0].document, id);
    EXPECT_EQ(recorder.commands[0].name, "Shift");
    EXPECT_FALSE(recorder.commands[0].redo);
    EXPECT_EQ(log.added(), "DO>\tShift - Succeeded.\n");
    EXPECT_TRUE(document->modified());
    EXPECT_FALSE(DocumentManager::instance().document_busy(id));
    EXPECT_EQ(history().undoSize(), 1u);
}

TEST_F(Commands, WriteTheirDescriptionAfterTheirName)
{
    auto command = add("Shift", 1);
    command->appendDescription("by 1 m");
    EXPECT_EQ(command->details().description(), "by 1 m");
    command->appendDescription("northwards");
    EXPECT_EQ(command->details().description(), "by 1 m, northwards");
    hk_test::LogWatch log;
    insert(command);
    EXPECT_EQ(log.added(), "DO>\tShift: by 1 m, northwards - Succeeded.\n");
}

TEST_F(Commands, ACancelledRunIsRolledBackAndLeavesNothingToUndo)
{
    auto earlier = add("Earlier", 1);
    insert(earlier);
    auto command = add("Move", 7, AddCommand::Cancel);
    MessageRecorder recorder;
    hk_test::LogWatch log;
    insert(command);

    EXPECT_EQ(ledger.value, 1);
    EXPECT_EQ(ledger.steps.back(), "finished Move failed");
    EXPECT_FALSE(command->cancelledAfterRun());
    ASSERT_EQ(recorder.commands.size(), 1u);
    EXPECT_EQ(recorder.commands[0].type, CommandMessage::Failed);
    EXPECT_EQ(log.added(), "DO>\tMove - Failed.\n");

    // The command never changed anything: undo must reach the earlier one.
    EXPECT_EQ(history().undoSize(), 1u);
    CommandManager::instance().undo(id);
    EXPECT_EQ(ledger.value, 0);
    EXPECT_EQ(ledger.steps.back(), "finished Earlier ok");
}

TEST_F(Commands, AFailedRunShowsItsMessageAndIsRolledBack)
{
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::Ok);
    MessageRecorder recorder;
    insert(add("Erase", 3, AddCommand::Fail));
    EXPECT_EQ(ledger.value, 0);
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, "Error");
    EXPECT_EQ(answers.seen[0].text, "The horizon is locked\n");
    EXPECT_EQ(recorder.commands.back().type, CommandMessage::Failed);
    EXPECT_EQ(history().undoSize(), 0u);
    EXPECT_EQ(recorder.histories, 2) << "recorded, then taken off";
}

TEST_F(Commands, ACancellationThroughTheProgressReportIsRolledBack)
{
    hk_test::RecordingProgress progress;
    auto command = add("Long", 4, AddCommand::CancelThroughProgress);
    command->setProgress(&progress);
    insert(command);
    EXPECT_EQ(ledger.value, 0);
    EXPECT_EQ(progress.calls, (std::vector<std::string> {"start fixed", "finish"}))
        << "cancelled before reporting";
    EXPECT_FALSE(command->cancelledAfterRun());
}

struct FatalCase
{
    const char* name;
    AddCommand::Failure failure;
    const char* logged;
    // The system's exceptions are shown in a box even without a window.
    bool shown;
};

void PrintTo(const FatalCase& fatal, std::ostream* out)
{
    *out << fatal.name;
}

class FatalCommands : public Commands, public ::testing::WithParamInterface<FatalCase>
{
};

TEST_P(FatalCommands, TakeTheFatalRoadWithoutRollback)
{
    QuietStandardError quiet;
    hk_test::DialogAnswers answers;
    if (GetParam().shown)
        answers.button(QMessageBox::Ok).button(QMessageBox::No);
    MessageRecorder recorder;
    hk_test::LogWatch log;
    insert(add("Break", 2, GetParam().failure));
    EXPECT_TRUE(answers.exhausted());
    EXPECT_EQ(ledger.value, 2) << "nothing is rolled back on the fatal road";
    EXPECT_EQ(recorder.commands.back().type, CommandMessage::Failed);
    EXPECT_TRUE(log.contains(GetParam().logged)) << log.added();
    EXPECT_TRUE(log.contains("DO>\tBreak - Failed.\n"));
    if (GetParam().shown)
        EXPECT_TRUE(answers.seen.front().text.contains("has terminated unexpectedly"));
    else
        EXPECT_NE(quiet.text().find("has terminated unexpectedly"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FatalCommands,
    ::testing::Values(FatalCase {"Standard", AddCommand::Fatal,
                          "Further Information: An unknown serious error has occured in this Command : "
                          "disk gone",
                          false},
        FatalCase {"System", AddCommand::FatalSystem,
            "fatal error!\nCause: nquarex::Exception\nFurther Information: Number : 12", true},
        FatalCase {"Unknown", AddCommand::Unknown,
            "Number : 2\nText   : An unknown serious error has occured in this Command\n", true}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

TEST_F(Commands, ReportProgressOnlyWithAReporter)
{
    auto command = add("Report", 1);
    command->progress(101);
    command->progress_text("nothing to say");
    command->cancel();
    EXPECT_NO_THROW(command->progress(50)) << "without a reporter nothing happens";

    hk_test::RecordingProgress progress;
    auto reported = add("Reported", 1);
    reported->setProgress(&progress);
    hk_test::LogWatch log;
    reported->progress(101);
    reported->progress_text("Step 2");
    EXPECT_TRUE(log.contains(": 100 >= percentage\n"));
    EXPECT_EQ(progress.calls, (std::vector<std::string> {"progress 101", "caption Step 2"}));
    reported->cancel();
    try {
        reported->progress(50);
        FAIL() << "a cancelled command stops at its next report";
    } catch (const CancelCommandException& cancel) {
        EXPECT_EQ(cancel.number(), 1028u);
        EXPECT_STREQ(cancel.what(), "Command was cancelled by user!");
    }
    EXPECT_EQ(progress.calls.size(), 2u);
}

TEST_F(Commands, TakeConsecutiveIdentifiers)
{
    auto first = add("a", 1);
    auto second = add("b", 1);
    EXPECT_EQ(second->id().getId(), first->id().getId() + 1);
    EXPECT_GE(first->id(), CommandId::build(1));
}

TEST_F(Commands, AnUndoRunIsLoggedAndAnnounced)
{
    insert(add("Lift", 6));
    MessageRecorder recorder;
    hk_test::LogWatch log;
    CommandManager::instance().undo(id);
    EXPECT_EQ(ledger.value, 0);
    EXPECT_EQ(log.added(), "UNDO>\tLift - Succeeded.\n");
    ASSERT_EQ(recorder.commands.size(), 1u);
    EXPECT_EQ(recorder.commands[0].type, CommandMessage::Undone);
    EXPECT_FALSE(recorder.commands[0].redo);
}

// --- composite commands ---

class Composites : public Commands
{
protected:
    std::shared_ptr<CompositeCommand> composite(
        std::vector<std::shared_ptr<AbstractCommand>> children, bool stackIdentical = false)
    {
        auto group = std::make_shared<CompositeCommand>(id, "Import", stackIdentical);
        for (auto& child : children)
            group->push_back(child);
        return group;
    }
};

TEST_F(Composites, GoOnAfterAFailureWhenTheUserSaysYes)
{
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::Yes);
    auto group = composite({add("a", 1), add("b", 10, AddCommand::Fail), add("c", 100)});
    MessageRecorder recorder;
    insert(group);
    EXPECT_EQ(ledger.value, 111);
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, "Warning");
    EXPECT_EQ(answers.seen[0].text, "The horizon is locked\nContinue ?");
    EXPECT_EQ(answers.seen[0].buttons, QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel);
    EXPECT_EQ(recorder.commands.back().type, CommandMessage::Done);
    EXPECT_EQ(group->size(), 3u);
}

TEST_F(Composites, RollBackTheStartedChildrenWhenTheUserCancels)
{
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::Cancel);
    MessageRecorder recorder;
    insert(composite({add("a", 1), add("b", 10, AddCommand::Fail), add("c", 100)}));
    EXPECT_EQ(ledger.value, 0);
    EXPECT_EQ(ledger.steps,
        (std::vector<std::string> {
            "remember a", "do a", "finished a ok", "remember b", "do b", "rollback a", "rollback b"}));
    EXPECT_EQ(recorder.commands.back().type, CommandMessage::Failed);
    EXPECT_EQ(history().undoSize(), 0u) << "nothing was changed, nothing to undo";
}

TEST_F(Composites, AlwaysCancelWhenTheLastChildFails)
{
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::Ok);
    insert(composite({add("a", 1), add("b", 10, AddCommand::Fail)}));
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text, "The horizon is locked");
    EXPECT_EQ(answers.seen[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(ledger.value, 0);
}

TEST_F(Composites, PassOverLaterFailuresSilentlyAfterYesToAll)
{
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::YesToAll);
    MessageRecorder recorder;
    insert(composite({add("a", 1, AddCommand::Fail), add("b", 10), add("c", 100, AddCommand::Fail)}));
    EXPECT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(ledger.value, 111) << "failed children keep what they did";
    EXPECT_EQ(recorder.commands.back().type, CommandMessage::Done);
}

TEST_F(Composites, UndoOnlyTheChildrenThatRanInReverseOrder)
{
    hk_test::LogWatch log;
    insert(composite({add("a", 1), add("b", 10, AddCommand::Cancel), add("c", 100)}));
    EXPECT_EQ(ledger.value, 101);
    EXPECT_EQ(
        log.added(), "DO>\tImport - Succeeded.\n\t* a - Succeeded.\n\t* b - Failed.\n\t* c - Succeeded.\n");
    ledger.steps.clear();
    CommandManager::instance().undo(id);
    EXPECT_EQ(ledger.value, 0);
    EXPECT_EQ(
        ledger.steps, (std::vector<std::string> {"undo c", "finished c ok", "undo a", "finished a ok"}));
}

TEST_F(Composites, MergeOnlyWhenTheyAllowIt)
{
    auto first = add("a", 1);
    first->allowMerging();
    auto closed = composite({first}, false);
    EXPECT_FALSE(closed->stackWith(add("x", 1)));
    EXPECT_TRUE(ledger.steps.empty()) << "the children were not asked";

    auto open = composite({first}, true);
    auto partnerGroup = composite({add("p", 1), add("q", 2)});
    EXPECT_TRUE(open->stackWith(partnerGroup));
    EXPECT_EQ(ledger.steps, (std::vector<std::string> {"merge p into a", "merge q into a"}));
}

TEST_F(Composites, TakeTheDescriptionOfTheirOnlyChild)
{
    auto child = add("a", 1);
    child->setDescription("one well");
    hk_test::LogWatch log;
    insert(composite({child}));
    EXPECT_EQ(log.added(), "DO>\tImport: one well - Succeeded.\n\t* a: one well - Succeeded.\n");
}

TEST_F(Composites, RefuseANullChildAndLogAnEmptyInsertion)
{
    auto group = composite({});
    hk_test::LogWatch log;
    group->push_back(nullptr);
    EXPECT_TRUE(log.contains(": utilities::valid_pointer(command)\n"));
    EXPECT_TRUE(group->empty());
    insert(group);
    EXPECT_TRUE(log.contains(": !sp_command->empty()\n"));
    EXPECT_EQ(history().undoSize(), 1u) << "logged and inserted all the same";
}

// --- the document history ---

TEST_F(Commands, HistoryMovesCommandsBetweenItsStacks)
{
    insert(add("first", 1));
    insert(add("second", 2));
    insert(add("third", 3));
    CommandManager::instance().undo(id);
    CommandManager::instance().undo(id);
    EXPECT_EQ(history().undoSize(), 1u);
    EXPECT_EQ(history().redoSize(), 2u);
    const auto redo = history().getRedoCommandDetails(10);
    ASSERT_EQ(redo.size(), 2u);
    EXPECT_EQ(redo[0].name(), "second");
    EXPECT_EQ(redo[1].name(), "third");
    insert(add("fourth", 4));
    EXPECT_EQ(history().redoSize(), 0u);
    EXPECT_EQ(ledger.value, 5);
}

TEST_F(Commands, HistoryKeepsNoEntryForACommandWithoutUndo)
{
    auto command = add("transient", 1);
    command->keepNoHistory();
    MessageRecorder recorder;
    insert(command);
    EXPECT_EQ(ledger.value, 1);
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(recorder.histories, 1);
}

TEST_F(Commands, HistoryMergesCommandsThatBothAllowIt)
{
    auto first = add("a", 1);
    first->allowMerging();
    auto second = add("b", 2);
    second->allowMerging();
    insert(first);
    insert(second);
    EXPECT_EQ(history().undoSize(), 1u);
    EXPECT_EQ(ledger.value, 3);
    CommandManager::instance().undo(id);
    EXPECT_EQ(ledger.value, 0) << "the merged change is undone with the first";

    auto plain = add("c", 1);
    auto eager = add("d", 1);
    eager->allowMerging();
    insert(plain);
    insert(eager);
    EXPECT_EQ(history().undoSize(), 2u);
    EXPECT_EQ(std::count(ledger.steps.begin(), ledger.steps.end(), "merge d into c"), 0);
}

TEST_F(Commands, HistoryForgetsTheRedoStackForACommandThatClearsIt)
{
    auto clearing = add("a", 1);
    clearing->keepNoRedo();
    insert(clearing);
    insert(add("b", 2));
    insert(add("c", 3));
    CommandManager::instance().undo(id);
    CommandManager::instance().undo(id);
    EXPECT_EQ(history().redoSize(), 2u);
    CommandManager::instance().undo(id);
    EXPECT_EQ(history().redoSize(), 0u);
    EXPECT_EQ(ledger.value, 0);
    MessageRecorder recorder;
    CommandManager::instance().redo(id);
    EXPECT_EQ(recorder.histories, 0);
    EXPECT_TRUE(recorder.commands.empty());
}

TEST_F(Commands, HistoryListsTheNewestDetailsFirst)
{
    for (int n = 1; n <= 5; ++n)
        insert(add("c" + std::to_string(n), n));
    EXPECT_TRUE(history().getUndoCommandDetails(0).empty());
    const auto two = history().getUndoCommandDetails(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].name(), "c5");
    EXPECT_EQ(two[1].name(), "c4");
    AbstractDocumentHistory empty;
    empty.removeLastUndo();
    EXPECT_TRUE(empty.empty());
}

// --- the command manager ---

TEST_F(Commands, InsertRecordsRunsAndAnnouncesInOrder)
{
    MessageRecorder recorder;
    insert(add("a", 1));
    // Busy, recorded, done, no longer busy.
    EXPECT_EQ(recorder.order, "DHCD");
    EXPECT_EQ(recorder.documents.front().type, DocumentMessage::Busy);
    EXPECT_EQ(recorder.documents.back().type, DocumentMessage::NotBusy);

    recorder.order.clear();
    recorder.commands.clear();
    CommandManager::instance().undo(id);
    EXPECT_EQ(history().redoSize(), 1u);
    EXPECT_EQ(recorder.commands.back().type, CommandMessage::Undone);
    CommandManager::instance().redo(id);
    EXPECT_EQ(history().undoSize(), 1u);
    EXPECT_EQ(recorder.commands.back().type, CommandMessage::Done);
    EXPECT_TRUE(recorder.commands.back().redo);
    EXPECT_EQ(ledger.value, 1);

    // Nothing to undo beyond the stack.
    CommandManager::instance().undo(id);
    recorder.order.clear();
    CommandManager::instance().undo(id);
    EXPECT_EQ(recorder.order, "");
}

TEST_F(Commands, InsertRunsWithoutBusyMarkWhenTheCommandAsksNone)
{
    auto command = add("quiet", 1);
    command->noBusyMark();
    MessageRecorder recorder;
    insert(command);
    EXPECT_EQ(recorder.order, "HC");
}

TEST_F(Commands, InsertIgnoresItsFlag)
{
    CommandManager::instance().insert(add("a", 1), true);
    CommandManager::instance().insert(add("b", 2), false);
    EXPECT_EQ(history().undoSize(), 2u);
    EXPECT_EQ(ledger.value, 3);
}

TEST_F(Commands, InsertRefusesADocumentThatIsNotOpen)
{
    auto command = std::make_shared<AddCommand>(DocumentId::build(987654), "lost", ledger, 1);
    EXPECT_THROW(insert(command), HousekeepingException);
    EXPECT_TRUE(ledger.steps.empty());
    EXPECT_FALSE(DocumentManager::instance().documents_busy());
}

TEST_F(Commands, ACommandStoppedByItsRememberStepLeavesNoEntry)
{
    insert(add("kept", 1));
    MessageRecorder recorder;
    EXPECT_THROW(insert(add("broken", 5, AddCommand::RememberFails)), std::runtime_error);
    EXPECT_EQ(ledger.value, 1);
    EXPECT_TRUE(recorder.commands.empty()) << "no run was reported";
    EXPECT_EQ(history().undoSize(), 1u);
    EXPECT_FALSE(DocumentManager::instance().document_busy(id));
    CommandManager::instance().undo(id);
    EXPECT_EQ(ledger.value, 0);
}

TEST_F(Commands, AFailedRedoWaitsOnTheRedoStackAgain)
{
    auto command = add("a", 1);
    insert(command);
    CommandManager::instance().undo(id);
    command->failure = AddCommand::Cancel;
    CommandManager::instance().redo(id);
    EXPECT_EQ(ledger.value, 0);
    EXPECT_EQ(history().undoSize(), 0u);
    EXPECT_EQ(history().redoSize(), 1u);
    command->failure = AddCommand::None;
    CommandManager::instance().redo(id);
    EXPECT_EQ(ledger.value, 1);
}

// finish() is for good: it is checked in a process of its own.
TEST_F(Commands, AfterFinishInsertDropsCommandsWhileUndoAndRedoWork)
{
    insert(add("kept", 1));
    EXPECT_EXIT(
        {
            CommandManager::instance().finish();
            insert(add("dropped", 10));
            const bool dropped = ledger.value == 1 && history().undoSize() == 1;
            CommandManager::instance().undo(id);
            const bool undone = ledger.value == 0;
            CommandManager::instance().redo(id);
            const bool redone = ledger.value == 1;
            std::_Exit(dropped && undone && redone ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
