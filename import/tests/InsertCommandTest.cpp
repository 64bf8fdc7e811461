// The undoable insert commands and their forwarding to the implementations.

#include "import/InsertCommand.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DataSource.h"
#include "import/InsertImportCommand.h"
#include "import/tests/ImpTestSupport.h"
#include "import/tests/TestImporters.h"
#include "utilities/FileNaming.h"

#include <gtest/gtest.h>

using namespace nquarex;
using namespace nquarex::import;
using housekeeping::CommandManager;
using housekeeping::DataSource;

namespace {

class InsertCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        imp_test::closeAllDocuments();
        imp_test::importers().reset();
        document = &imp_test::createDocument(2);
    }
    void TearDown() override { imp_test::closeAllDocuments(); }

    std::shared_ptr<DataSource> source(
        const QString& name, const std::string& content, const std::string& key)
    {
        const QString path = files.write(name, content);
        return std::make_shared<DataSource>(
            utilities::filesystem_to_url(path), std::make_shared<imp_test::TestInformation>(key));
    }

    imp_test::Files files;
    imp_test::TestDocument* document = nullptr;
};

TEST_F(InsertCommands, AreNamedAfterTheirReaderAndDescribedByTheFileName)
{
    const InsertCommand bare(nullptr, document->id(), false, true, nullptr);
    EXPECT_EQ(bare.name(), "Insert");
    EXPECT_EQ(bare.details().description(), "");

    const auto reader = std::make_shared<imp_test::TestReader>("TEXT");
    const InsertImportCommand withReader(nullptr, reader, document->id(), true, true, nullptr);
    EXPECT_EQ(withReader.name(), "Insert TEXT Data");
    const InsertImportCommand withoutReader(nullptr, nullptr, document->id(), true, true, nullptr);
    EXPECT_EQ(withoutReader.name(), "Insert");

    // The data source key as a file URL or as a plain path: the file's name.
    const InsertCommand byUrl(
        source("sub/well one.txt", "objects 1\n", "TEXT"), document->id(), false, true, nullptr);
    EXPECT_EQ(byUrl.details().description(), "well one.txt");
    const auto byPath = std::make_shared<DataSource>(
        files.path("sub/b.txt").toStdString(), std::make_shared<imp_test::TestInformation>("TEXT"));
    EXPECT_EQ(
        InsertImportCommand(byPath, reader, document->id(), true, true, nullptr).details().description(),
        "b.txt");
}

TEST_F(InsertCommands, ForwardEveryStepAndCanBeRedone)
{
    const auto command = std::make_shared<InsertCommand>(
        source("a.txt", "objects 3\n", "TEXT"), document->id(), false, true, nullptr);
    EXPECT_FALSE(command->shouldClearRedoWhenUndoing());
    CommandManager::instance().insert(command, true);

    EXPECT_EQ(document->test_model().objects, 5u);
    EXPECT_EQ(command->import_state(), AbstractFileReader::ImportSucceeded);
    EXPECT_TRUE(command->summary().contains("a.txt: <b>OK</b>"));
    ASSERT_EQ(imp_test::importers().reads.size(), 1u);
    EXPECT_TRUE(imp_test::importers().reads[0].throughCommand);
    EXPECT_EQ(imp_test::importers().stepsOf("NQuarex"),
        (std::vector<std::string> {"init", "remember", "do", "finished ok"}));

    CommandManager::instance().undo(document->id());
    EXPECT_EQ(document->test_model().objects, 2u);
    EXPECT_EQ(document->document_history().redoSize(), 1u);
    CommandManager::instance().redo(document->id());
    EXPECT_EQ(document->test_model().objects, 5u);
    EXPECT_EQ(imp_test::importers().stepsOf("NQuarex"),
        (std::vector<std::string> {"init", "remember", "do", "finished ok", "undo", "finished ok", "remember",
            "do", "finished ok"}));
}

TEST_F(InsertCommands, WithTheirOwnReaderCannotBeRedone)
{
    const auto reader = std::make_shared<imp_test::TestReader>("TEXT");
    const auto command = std::make_shared<InsertImportCommand>(
        source("a.txt", "objects 4\nfail half\n", "TEXT"), reader, document->id(), true, true, nullptr);
    EXPECT_TRUE(command->shouldClearRedoWhenUndoing());
    CommandManager::instance().insert(command, true);
    EXPECT_EQ(document->test_model().objects, 6u);
    EXPECT_EQ(command->import_state(), AbstractFileReader::ImportSucceeded);
    EXPECT_EQ(command->summary(), reader->import_summary());
    EXPECT_EQ(imp_test::importers().stepsOf("INQuarex"),
        (std::vector<std::string> {"init with reader", "remember", "do", "finished ok"}));

    CommandManager::instance().undo(document->id());
    EXPECT_EQ(document->test_model().objects, 2u);
    EXPECT_EQ(document->document_history().redoSize(), 0u);
    EXPECT_EQ(document->document_history().undoSize(), 0u);
}

TEST_F(InsertCommands, ReportAFailedImportThroughTheirState)
{
    const auto command = std::make_shared<InsertCommand>(
        source("bad.txt", "fail broken header\n", "TEXT"), document->id(), false, true, nullptr);
    CommandManager::instance().insert(command, true);
    EXPECT_EQ(command->import_state(), AbstractFileReader::ImportFailed);
    EXPECT_TRUE(command->summary().endsWith("<font color='red'>Failed</font></b><br />broken header"));
    EXPECT_EQ(document->test_model().objects, 2u);
}

} // namespace
