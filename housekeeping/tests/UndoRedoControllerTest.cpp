#include "housekeeping/UndoRedoController.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/ControllerLocker.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/Updateable.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "housekeeping/tests/TestCommands.h"
#include "housekeeping/tests/TestDocuments.h"

#include <gtest/gtest.h>

using namespace nquarex::housekeeping;
using hk_test::AddCommand;
using hk_test::Ledger;

namespace {

// Stands for the undo and redo presentation: counts its refreshes.
class Presentation : public Updateable
{
public:
    explicit Presentation(AbstractController* controller) { register_controller(controller); }
    int refreshes = 0;

private:
    void update() override { ++refreshes; }
};

class UndoRedo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hk_test::closeAllDocuments();
        document = &hk_test::createDocument();
        controller = std::dynamic_pointer_cast<UndoRedoController>(
            ControllerManager::const_instance().controller("UndoRedoController"));
        ASSERT_TRUE(controller);
    }
    void TearDown() override { hk_test::closeAllDocuments(); }

    void insert(const std::string& name, int amount)
    {
        CommandManager::instance().insert(std::make_shared<AddCommand>(document->id(), name, ledger, amount));
    }

    hk_test::TestDocument* document = nullptr;
    std::shared_ptr<UndoRedoController> controller;
    Ledger ledger;
};

TEST_F(UndoRedo, IsRegisteredAfterTheProgressBarsAndServesTheNewDocument)
{
    const auto products = AbstractControllerFactory::products();
    ASSERT_GE(products.size(), 2u);
    EXPECT_EQ(products[0], "ProgressBarsController");
    EXPECT_EQ(products[1], "UndoRedoController");
    EXPECT_EQ(controller->controller_name(), "UndoRedoController");
    EXPECT_TRUE(controller->state_exists());
}

TEST_F(UndoRedo, UndoesSeveralStepsAndRefreshesOnce)
{
    insert("a", 1);
    insert("b", 10);
    Presentation presentation(controller.get());
    {
        ControllerLocker locker(*controller);
        controller->undo(3);
        locker.finished();
    }
    EXPECT_EQ(ledger.value, 0);
    EXPECT_EQ(presentation.refreshes, 1) << "the history messages of the steps refresh nothing";
    EXPECT_EQ(document->document_history().redoSize(), 2u);

    controller->undo(0);
    controller->redo(1);
    EXPECT_EQ(ledger.value, 1);
    const auto redo = controller->getRedoCommandDetails(5);
    ASSERT_EQ(redo.size(), 1u);
    EXPECT_EQ(redo[0].name(), "b");
}

TEST_F(UndoRedo, ListsTheServedDocumentsCommandsNewestFirst)
{
    insert("a", 1);
    insert("b", 2);
    const auto undo = controller->getUndoCommandDetails(5);
    ASSERT_EQ(undo.size(), 2u);
    EXPECT_EQ(undo[0].name(), "b");
    EXPECT_EQ(undo[1].name(), "a");
}

TEST_F(UndoRedo, RefreshesForAHistoryChangeOfAnyDocument)
{
    hk_test::TestDocument& other = hk_test::createDocument();
    DocumentManager::instance().current_document(document->id());
    Presentation presentation(controller.get());
    CommandManager::instance().insert(std::make_shared<AddCommand>(other.id(), "elsewhere", ledger, 1));
    EXPECT_GE(presentation.refreshes, 1);
    EXPECT_TRUE(controller->getUndoCommandDetails(5).empty()) << "it still serves the current document";
}

TEST_F(UndoRedo, HasNoStateOnceTheLastDocumentIsGone)
{
    insert("a", 1);
    DocumentManager::instance().destroy_document(document->id(), true, true, false, DocumentId::null());
    EXPECT_FALSE(controller->state_exists());
    hk_test::LogWatch log;
    EXPECT_TRUE(controller->getRedoCommandDetails(5).empty());
    EXPECT_TRUE(log.contains(": utilities::valid_pointer(m_sp_undo_redo_state)\n"));
    log.mark();
    controller->undo(1);
    EXPECT_TRUE(log.contains(": !utilities::null_pointer(m_sp_undo_redo_state)\n"));
}

} // namespace
