// The roads of files into an import: Open, Insert, drops on the main window
// and on views, images on sections, stored data sources and reverts.

#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/FilesInsertMessage.h"
#include "import/ImportManager.h"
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
using housekeeping::DataSource;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

const QString rkxFilter = "RKX Format (*.rkx *.quarex *.quarexz)";
const QString failure = "Unable to import file(s) using the selected importer.";

class FileRoads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        imp_test::closeAllDocuments();
        imp_test::importers().reset();
        QSettings settings;
        settings.remove("file_paths");
        settings.remove("qimportwizard");
        Access::setFilePath(files.path(""));
        Access::setLastFilter(rkxFilter.toStdString());
        ImportManager::instance().insert_on_section(false);
        driver.close_wizards_at_once = true;
    }
    void TearDown() override
    {
        EXPECT_FALSE(driver.timedOut);
        imp_test::closeAllDocuments();
    }

    ImportManager& manager() { return ImportManager::instance(); }
    const imp_test::ModalDriver::Wizard& shown() const { return driver.wizards.back(); }
    static QString setting(const QString& key) { return QSettings().value("file_paths/" + key).toString(); }
    // A document read from the file, as the wizard leaves it.
    imp_test::TestDocument& openDocument(const QString& path, const std::string& key = "RKX")
    {
        imp_test::TestDocument& document = imp_test::createDocument(1);
        document.datasource(std::make_shared<DataSource>(
            utilities::filesystem_to_url(path), std::make_shared<imp_test::TestInformation>(key)));
        return document;
    }

    imp_test::TestMainWindow window;
    imp_test::ModalDriver driver;
    imp_test::Files files;
};

TEST_F(FileRoads, OpenTakesTheKeyFromTheFirstFilesSuffixInAnyCase)
{
    const QString model = files.write("A.QUAREX", "objects 1\n");
    const QString other = files.write("b.txt", "objects 1\n");
    driver.files({model, other}, rkxFilter);
    manager().slot_open();

    ASSERT_EQ(driver.dialogs.size(), 1u);
    EXPECT_EQ(driver.dialogs[0].caption, "Open: Select one or more files");
    EXPECT_EQ(driver.dialogs[0].filters.join(";;").toStdString(), manager().file_filters());
    EXPECT_EQ(QDir(driver.dialogs[0].folder), QDir(files.path("")));
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(shown().key, "QUAREX");
    EXPECT_EQ(shown().urls, (QStringList {model, other}));
    EXPECT_FALSE(shown().importing);
    EXPECT_EQ(setting("last_open"), model);
    EXPECT_EQ(setting("last_filter"), rkxFilter);
    EXPECT_EQ(manager().filePath(), model);
}

TEST_F(FileRoads, OpenLetsOnlyTheFirstFileDecide)
{
    driver.files({files.write("a.rkx", "objects 1\n"), files.write("b.dxf", "objects 1\n")}, "DXF (*.dxf)");
    manager().slot_open();
    EXPECT_EQ(shown().key, "RKX");

    driver.files({files.write("p.quarexz", "objects 1\n")}, "ASCII text (*.txt)");
    manager().slot_open();
    EXPECT_EQ(shown().key, "TEXT") << "an archive keeps the key of the filter";
    EXPECT_EQ(manager().last_filter(), "ASCII text (*.txt)");

    driver.files({files.write("d.DXF", "objects 1\n")}, rkxFilter);
    manager().slot_open();
    EXPECT_EQ(shown().key, "DXF");
}

TEST_F(FileRoads, OpenOfARefusedFileSaysSoAndStillRemembersTheDialog)
{
    const QString refused = files.write("r.txt", "reject\n");
    driver.files({refused}, "ASCII text (*.txt)");
    manager().slot_open();
    EXPECT_TRUE(driver.wizards.empty());
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].title, "Quarex");
    EXPECT_EQ(driver.boxes[0].text, failure + "\n\n not mine");
    EXPECT_TRUE(driver.boxes[0].hasParent) << "shown on the main window";
    EXPECT_EQ(setting("last_open"), refused);
    EXPECT_EQ(setting("last_filter"), "ASCII text (*.txt)");

    driver.files({});
    manager().slot_open();
    EXPECT_EQ(driver.dialogs.size(), 2u);
    EXPECT_EQ(setting("last_open"), refused) << "a cancelled dialog changes nothing";
}

TEST_F(FileRoads, InsertPutsTheFilesIntoTheCurrentDocument)
{
    imp_test::TestDocument& current = imp_test::createDocument(1);
    driver.close_wizards_at_once = false;
    const QString path = files.write("a.txt", "objects 2\n");
    driver.files({path}, "ASCII text (*.txt)");
    manager().slot_insert();
    ASSERT_EQ(driver.dialogs.size(), 1u);
    EXPECT_EQ(driver.dialogs[0].caption, "Insert: Select one or more files");
    EXPECT_EQ(shown().key, "TEXT");
    EXPECT_TRUE(shown().importing);
    EXPECT_EQ(current.test_model().objects, 3u);
    EXPECT_EQ(imp_test::documentCount(), 1u);
    EXPECT_EQ(setting("last_open"), path);

    // A refusal: the readers' message follows without the blank.
    driver.files({files.write("r.txt", "reject\n")}, "ASCII text (*.txt)");
    manager().slot_insert();
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, failure + "\n\nnot mine");
}

TEST_F(FileRoads, InsertNeedsADocumentAndIsNotOfferedByTheViewer)
{
    manager().slot_insert();
    EXPECT_TRUE(driver.dialogs.empty());

    imp_test::createDocument(1);
    imp_test::ProductName viewer("QuarexViewer");
    manager().slot_insert();
    EXPECT_TRUE(driver.dialogs.empty());
}

TEST_F(FileRoads, NothingStartsWhileTheCurrentDocumentIsBusy)
{
    imp_test::TestDocument& busy = imp_test::createDocument(1);
    DocumentManager::instance().document_busy(busy.id(), true);
    EXPECT_FALSE(
        manager().open_urls_using_key({files.write("a.txt", "objects 1\n")}, "TEXT", DocumentId::null()));
    manager().slot_open();
    manager().slot_insert();
    EXPECT_TRUE(driver.wizards.empty());
    EXPECT_TRUE(driver.dialogs.empty());
    DocumentManager::instance().document_busy(busy.id(), false);
}

TEST_F(FileRoads, UseTheGenericWizardForAKeyWithoutWizard)
{
    EXPECT_TRUE(
        manager().open_urls_using_key({files.write("a.vbl", "objects 1\n")}, "VBL", DocumentId::null()));
    EXPECT_EQ(shown().className, "nquarex::import::QCatchAllImportWizard");
    EXPECT_EQ(shown().key, "VBL");
    EXPECT_TRUE(
        manager().open_urls_using_key({files.write("a.dxf", "objects 1\n")}, "DXF", DocumentId::null()));
    EXPECT_EQ(shown().className, "nquarex::imp_test::SingleReadWizard");
}

TEST_F(FileRoads, DropsOnTheMainWindowSkipFilesThatAreOpen)
{
    const QString open = files.write("open.rkx", "objects 1\n");
    const QString fresh = files.write("fresh.rkx", "objects 1\n");
    imp_test::TestDocument& opened = openDocument(open);
    imp_test::createDocument(1);

    manager().slot_dynamic_open({open.toStdString(), utilities::filesystem_to_url(fresh)});
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(shown().key, "RKX");
    EXPECT_EQ(shown().urls, QStringList {fresh}) << "the open file is not opened again";
    EXPECT_EQ(DocumentManager::const_instance().current_document_id(), opened.id());

    manager().slot_dynamic_open({utilities::filesystem_to_url(open)});
    EXPECT_EQ(driver.wizards.size(), 1u) << "all open: nothing starts";
}

TEST_F(FileRoads, ADropOfAChangedOpenFileOffersToRevertIt)
{
    driver.close_wizards_at_once = false;
    const QString path = files.write("model.rkx", "objects 4\n");
    imp_test::TestDocument& changed = openDocument(path);
    const DocumentId changedId = changed.id();
    manager().insert(changed.datasource(), changedId, true, nullptr, nullptr);
    ASSERT_FALSE(changed.document_history().empty());

    driver.button(QMessageBox::No);
    manager().slot_dynamic_open({path.toStdString()});
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].title, "Information");
    EXPECT_EQ(driver.boxes[0].text, "File is already open\n\nRevert and lose changes?");
    EXPECT_TRUE(driver.wizards.empty());
    EXPECT_TRUE(DocumentManager::const_instance().document_exists(changedId));

    driver.button(QMessageBox::Yes);
    manager().slot_dynamic_open({path.toStdString()});
    EXPECT_FALSE(DocumentManager::const_instance().document_exists(changedId));
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(shown().key, "RKX");
    EXPECT_EQ(shown().urls, QStringList {path});
    EXPECT_EQ(imp_test::documentCount(), 1u);
    EXPECT_EQ(
        imp_test::document(DocumentManager::const_instance().current_document_id()).test_model().objects, 4u);
}

TEST_F(FileRoads, DropsOnAViewGoIntoTheCurrentDocumentQuietly)
{
    driver.close_wizards_at_once = false;
    imp_test::TestDocument& other = imp_test::createDocument(1);
    imp_test::TestDocument& current = imp_test::createDocument(1);
    auto* message = housekeeping::FilesInsertMessage::instance();
    std::vector<std::string> dropped {utilities::filesystem_to_url(files.write("a.rkx", "objects 2\n"))};
    message->files(dropped);
    message->documentId(other.id());
    housekeeping::Message::dispatch(message);
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(shown().key, "RKX");
    EXPECT_TRUE(shown().importing);
    EXPECT_EQ(current.test_model().objects, 3u) << "the current document, not the message's";
    EXPECT_EQ(other.test_model().objects, 1u);

    message = housekeeping::FilesInsertMessage::instance();
    dropped = {files.write("r.rkx", "reject\n").toStdString()};
    message->files(dropped);
    housekeeping::Message::dispatch(message);
    EXPECT_EQ(driver.wizards.size(), 1u);
    EXPECT_TRUE(driver.boxes.empty()) << "a refusal stays silent";

    // A drop of a file that the current document holds already starts nothing.
    const QString own = files.write("own.rkx", "objects 1\n");
    openDocument(own);
    message = housekeeping::FilesInsertMessage::instance();
    dropped = {utilities::filesystem_to_url(own)};
    message->files(dropped);
    housekeeping::Message::dispatch(message);
    EXPECT_EQ(driver.wizards.size(), 1u);
}

TEST_F(FileRoads, ImagesGoOntoTheCurrentSection)
{
    imp_test::TestDocument& current = imp_test::createDocument(1);
    const QString image = files.write("map.tif", "objects 1\n");
    driver.files({image});
    manager().insert_image_on_section();
    ASSERT_EQ(driver.dialogs.size(), 1u);
    EXPECT_EQ(driver.dialogs[0].caption, "Insert: Select image");
    EXPECT_TRUE(
        driver.dialogs[0].filters.join(' ').startsWith("GIS Data - Raster Files (including images) ( *.adf"));
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(shown().key, "DEMRaster");
    EXPECT_TRUE(shown().onSection);
    EXPECT_TRUE(shown().importing);
    ASSERT_EQ(imp_test::importers().reads.size(), 1u);
    EXPECT_EQ(imp_test::importers().reads[0].document, current.id());
    EXPECT_FALSE(manager().insert_on_section()) << "cleared by the loader's end";
    EXPECT_EQ(setting("last_open"), image);
}

TEST_F(FileRoads, AnImageThatNoWizardTakesLeavesNoSectionFlagBehind)
{
    imp_test::createDocument(1);
    driver.files({files.write("bad.tif", "reject\n")});
    manager().insert_image_on_section();
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, failure + "\n\n not mine");
    EXPECT_FALSE(manager().insert_on_section());
    manager().open_urls_using_key({files.write("a.txt", "objects 1\n")}, "TEXT", DocumentId::null());
    EXPECT_FALSE(shown().onSection);
}

TEST_F(FileRoads, AStoredDataSourceWhoseFileHasGoneIsReported)
{
    const QString missing = files.path("gone.rkx");
    Access::openDataSource(std::make_shared<DataSource>(
        utilities::filesystem_to_url(missing), std::make_shared<imp_test::TestInformation>("RKX")));
    EXPECT_TRUE(driver.wizards.empty());
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].title, "Quarex");
    EXPECT_EQ(driver.boxes[0].text, "This file cannot be located:\n'" + missing + "'");

    const QString present = files.write("here.txt", "objects 1\n");
    Access::openDataSource(std::make_shared<DataSource>(
        utilities::filesystem_to_url(present), std::make_shared<imp_test::TestInformation>("TEXT")));
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(shown().key, "TEXT") << "the stored key";
    EXPECT_EQ(shown().urls, QStringList {present});
}

TEST_F(FileRoads, RevertReadsTheFileAgainUnlessTheDocumentRefuses)
{
    driver.close_wizards_at_once = false;
    const QString path = files.write("m.quarex", "objects 2\n");
    imp_test::TestDocument& document = openDocument(path, "QUAREX");
    const DocumentId id = document.id();
    document.refuse_to_close = true;
    manager().slot_revert();
    EXPECT_TRUE(DocumentManager::const_instance().document_exists(id));
    EXPECT_TRUE(driver.wizards.empty());

    document.refuse_to_close = false;
    manager().slot_revert();
    EXPECT_FALSE(DocumentManager::const_instance().document_exists(id));
    ASSERT_EQ(driver.wizards.size(), 1u);
    EXPECT_EQ(shown().key, "RKX") << "read again as a native model, whatever its key was";
    EXPECT_EQ(imp_test::documentCount(), 1u);
}

TEST_F(FileRoads, NoReaderForTheChosenFilterIsAFailureNotACrash)
{
    QString message;
    EXPECT_FALSE(Access::insertUrls({files.write("a.txt", "objects 1\n")}, "NOREADER", message));
    EXPECT_TRUE(message.contains("'NOREADER'"));
    EXPECT_FALSE(Access::openUrls({files.write("b.txt", "objects 1\n")}, "NOREADER"));
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_TRUE(driver.boxes[0].text.startsWith(failure + "\n\n Abstract factory"));
}

} // namespace
