// The import manager's importers, filters, verification, text helpers and
// its insert and open operations.

#include "housekeeping/DataSource.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/TImportConcreteFactory.h"
#include "import/import.h"
#include "import/tests/ImpTestSupport.h"
#include "import/tests/ImportManagerTestAccess.h"
#include "import/tests/QtPrinters.h"
#include "import/tests/TestImporters.h"
#include "utilities/FileNaming.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

using namespace nquarex;
using namespace nquarex::import;
using Access = nquarex::import::ImportManagerTestAccess;

namespace {

using Keys = std::vector<std::string>;

const std::string rkxFilter = "RKX Format (*.rkx *.quarex *.quarexz)";

TEST(ImporterOrder, PutsTheNativeFormatsFirstAndDropsRepeatedFilters)
{
    // As the native-format importer library registers them.
    Keys keys {"DXF", "VBL", "PETTRANS", "RKX", "QUAREX"};
    Access::sort(keys);
    EXPECT_EQ(keys, (Keys {"RKX", "VBL", "DXF"}));

    // The first key of a filter keeps it: "RKX" drops out and is not put first.
    keys = {"DXF", "VBL", "PETTRANS", "QUAREX", "RKX"};
    Access::sort(keys);
    EXPECT_EQ(keys, (Keys {"VBL", "DXF", "QUAREX"}));

    // The others by the byte order of their filters, upper case first; a
    // "Check" reader keeps its place in the order.
    imp_test::ReaderTestFactory gdf("GDF");
    keys = {"WELLS", "TEXT", "CHECK", "GDF", "VBL", "RKX"};
    Access::sort(keys);
    EXPECT_EQ(keys, (Keys {"RKX", "GDF", "VBL", "TEXT", "CHECK", "WELLS"}));
}

TEST(ImporterOrder, GivesTheDialogFiltersOfTheRegisteredReaders)
{
    ImportManager& manager = ImportManager::instance();
    EXPECT_EQ(manager.file_filters(),
        rkxFilter + ";;VBL Format (*.vbl);;ASCII text (*.txt);;DXF (*.dxf);;Raster (*.tif);;Wells (*.wel)");
    EXPECT_EQ(manager.last_filter(), rkxFilter);
    EXPECT_EQ(manager.filter_keys().size(), 6u);
    EXPECT_EQ(manager.filter_keys().at(rkxFilter), "RKX") << "not QUAREX, registered after it";
    EXPECT_EQ(Access::key("DXF (*.dxf)"), "DXF");
    EXPECT_EQ(Access::key("Check files (*.chk)"), "*.*");
    EXPECT_EQ(Access::key("dxf (*.dxf)"), "*.*") << "compared case-sensitively";
    EXPECT_EQ(Access::key(""), "*.*");
}

TEST(FileVerification, StopsAtTheFirstFileThatTheReaderRefuses)
{
    imp_test::Files files;
    ImportManager::instance(); // made first: building its filters makes readers too
    imp_test::importers().reset();
    QString message;
    EXPECT_TRUE(Access::verify({}, "NO READER FOR THIS", message)) << "an empty list makes no reader";
    EXPECT_EQ(imp_test::importers().readersMade, 0);

    const QStringList list {files.write("a.txt", "objects 1\n"), files.write("b.txt", "reject\n"),
        files.write("c.txt", "objects 1\n")};
    EXPECT_FALSE(Access::verify(list, "TEXT", message));
    EXPECT_EQ(message, "not mine");
    EXPECT_EQ(imp_test::importers().verifications, 2);
    EXPECT_EQ(imp_test::importers().readersMade, 2) << "a reader of its own for each file";

    message.clear();
    EXPECT_FALSE(Access::verify({files.path("missing.txt")}, "TEXT", message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(Access::verify({list[0], list[2]}, "TEXT", message));
    EXPECT_THROW(Access::verify(list, "NO READER FOR THIS", message), std::runtime_error);
}

TEST(FileDialogFolder, ComesFromTheSettingsElseTheDocumentsFolderElseTheRoot)
{
    QSettings settings;
    settings.remove("file_paths");
    settings.sync();
    const QString documents = QDir::home().filePath("Documents");
    QDir(documents).removeRecursively();
    Access::firstPath();
    EXPECT_EQ(ImportManager::const_instance().filePath(), QDir::root().absolutePath());

    QDir().mkpath(documents);
    Access::firstPath();
    EXPECT_EQ(QDir::cleanPath(ImportManager::const_instance().filePath()), QDir::cleanPath(documents));

    settings.setValue("file_paths/last_open", "/data/last.rkx");
    settings.sync();
    Access::firstPath();
    EXPECT_EQ(ImportManager::const_instance().filePath(), "/data/last.rkx");
    settings.remove("file_paths");
}

struct TextCase
{
    std::string in;
    std::string out;
};

TEST(ImportTextHelpers, StripQuotesBlanksAndFileNames)
{
    const auto applied = [](void (*helper)(std::string&), std::string text) {
        helper(text);
        return text;
    };
    EXPECT_EQ(applied(strip_all_quotes, "\"a\"b\""), "ab");
    EXPECT_EQ(applied(strip_all_white_space, " a b c"), " abc");
    EXPECT_EQ(applied(strip_all_white_space, " "), " ");
    EXPECT_EQ(applied(strip_all_white_space, "a\tb c"), "a\tbc") << "only blanks go";
    EXPECT_EQ(applied(strip_all_white_space, ""), "");
    // The platform's separator: a slash here.
    EXPECT_EQ(applied(strip_file_name, "/data/well.las"), "well");
    EXPECT_EQ(applied(strip_file_name, "/dir.old/name"), "name");
    EXPECT_EQ(applied(strip_file_name, "/data/a.b.c"), "a.b");
    EXPECT_EQ(applied(strip_file_name, "well.las"), "well.las");
    EXPECT_EQ(applied(strip_file_name, "/data/"), "");
    EXPECT_EQ(applied(trim_left, "\t a "), "a ");
    EXPECT_EQ(applied(trim_right, " a \r\n"), " a");
    EXPECT_EQ(applied(trim_right, "   "), "");
    EXPECT_EQ(applied(trim_left, "\v\f"), "");
    EXPECT_EQ(all_files_extension(), "*.*");
}

class ManagerOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        imp_test::closeAllDocuments();
        imp_test::importers().reset();
        document = &imp_test::createDocument(1);
    }
    void TearDown() override { imp_test::closeAllDocuments(); }

    std::shared_ptr<housekeeping::DataSource> source(
        const std::string& content, const std::string& key = "TEXT")
    {
        return std::make_shared<housekeeping::DataSource>(
            utilities::filesystem_to_url(files.write("f.txt", content)),
            std::make_shared<imp_test::TestInformation>(key));
    }

    imp_test::Files files;
    imp_test::TestDocument* document = nullptr;
};

TEST_F(ManagerOperations, OpenRunsTheReaderOfTheSourcesKey)
{
    QString summary = "before";
    EXPECT_EQ(ImportManager::instance().open(
                  source("objects 2\n", "DXF"), document->id(), false, nullptr, false, &summary),
        AbstractFileReader::ImportSucceeded);
    EXPECT_EQ(summary, "before") << "no summary asked for";
    ASSERT_EQ(imp_test::importers().reads.size(), 1u);
    EXPECT_EQ(imp_test::importers().reads[0].key, "DXF");
    EXPECT_FALSE(imp_test::importers().reads[0].inserting);

    EXPECT_EQ(
        ImportManager::instance().open(source("fail no\n"), document->id(), true, nullptr, true, &summary),
        AbstractFileReader::ImportFailed);
    EXPECT_TRUE(summary.endsWith("Failed</font></b><br />no"));
    EXPECT_TRUE(imp_test::importers().reads[1].importing);
    EXPECT_TRUE(imp_test::importers().reads[1].inserting);
    EXPECT_EQ(document->test_model().objects, 3u);
}

TEST_F(ManagerOperations, InsertRunsAnUndoableCommand)
{
    QString summary;
    EXPECT_EQ(
        ImportManager::instance().insert(source("objects 4\n"), document->id(), true, nullptr, &summary),
        AbstractFileReader::ImportSucceeded);
    EXPECT_TRUE(summary.contains("<b>OK</b>"));
    EXPECT_EQ(document->document_history().undoSize(), 1u);
    EXPECT_EQ(document->test_model().objects, 5u);
    EXPECT_EQ(ImportManager::instance().insert(source("objects 1\n"), document->id(), true, nullptr, nullptr),
        AbstractFileReader::ImportSucceeded)
        << "a null summary is left alone";
}

TEST_F(ManagerOperations, InsertTellsTheUserWhenTheCommandCannotBeBuilt)
{
    imp_test::ModalDriver driver;
    imp_test::importers().failNextConstruction = true;
    QString summary = "kept";
    EXPECT_EQ(
        ImportManager::instance().insert(source("objects 4\n"), document->id(), true, nullptr, &summary),
        AbstractFileReader::ImportFailed);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].title, "Error");
    EXPECT_EQ(
        driver.boxes[0].text, "Unable to run Insert file.\n\n Please contact Kestrane with an error log.");
    EXPECT_EQ(summary, "kept");
    EXPECT_TRUE(document->document_history().empty());

    // Any other error (here the document's) gives a failure without a word.
    EXPECT_EQ(ImportManager::instance().insert(
                  source("objects 4\n"), housekeeping::DocumentId::build(424242), true, nullptr, nullptr),
        AbstractFileReader::ImportFailed);
    EXPECT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(imp_test::importers().reads.size(), 0u);
}

TEST(ImportManagerState, KeepsTheLoadersFlags)
{
    ImportManager& manager = ImportManager::instance();
    manager.inserting_state(true);
    manager.insert_on_section(true);
    EXPECT_TRUE(manager.inserting_state());
    EXPECT_TRUE(manager.insert_on_section());
    manager.inserting_state(false);
    manager.insert_on_section(false);
    EXPECT_FALSE(manager.inserting_state());
    EXPECT_FALSE(manager.insert_on_section());
    EXPECT_EQ(&ImportManager::const_instance(), &manager);
}

} // namespace
