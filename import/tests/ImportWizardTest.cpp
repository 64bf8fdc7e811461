// The import wizard: the document it chooses, the results it records, its
// summary, its settings and its closing.

#include "base/qt/progress/WizardProgress.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "import/QCatchAllImportWizard.h"
#include "import/QImportWizardDefaultLoaderSheet.h"
#include "import/QImportWizardSummarySheet.h"
#include "import/import.h"
#include "import/tests/ImpTestSupport.h"
#include "import/tests/QtPrinters.h"
#include "import/tests/TestImporters.h"
#include "utilities/FileNaming.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

using namespace nquarex;
using namespace nquarex::import;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

// A wizard with an option sheet in front of the loader: nothing is loaded
// until the user goes on.
class OptionSheet : public QImportWizardSheet
{
public:
    explicit OptionSheet(QImportWizard* wizard)
        : QImportWizardSheet(wizard)
    {
        setWindowTitle("Options");
    }
};

class OptionWizard : public QImportWizard
{
public:
    explicit OptionWizard(const std::string& key)
        : QImportWizard(key, nullptr, Qt::WindowFlags())
    {
    }

protected:
    void populate_sheets() override
    {
        add_sheet(new OptionSheet(this));
        QImportWizard::populate_sheets();
    }
};

class ImportWizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        imp_test::closeAllDocuments();
        imp_test::importers().reset();
        QSettings().remove("qimportwizard");
    }
    void TearDown() override
    {
        EXPECT_FALSE(driver.timedOut);
        imp_test::closeAllDocuments();
    }

    // Runs the generic wizard of the key on the files.
    void run(const std::string& key, const QStringList& urls, DocumentId given = DocumentId::null())
    {
        QCatchAllImportWizard wizard(key);
        wizard.urls(urls);
        if (given != DocumentId::null())
            wizard.insert_into_doc(given);
        wizard.exec();
    }
    const imp_test::ModalDriver::Wizard& shown() const { return driver.wizards.back(); }
    static void hideSummary(const std::string& key, bool hide = true)
    {
        QSettings().setValue(QString::fromStdString("qimportwizard/" + key + "hide_summary"), hide);
    }

    imp_test::ModalDriver driver;
    imp_test::Files files;
};

TEST_F(ImportWizard, ReusesTheUntouchedStartUpDocument)
{
    if (DocumentManager::const_instance().first_id() != DocumentId::null())
        GTEST_SKIP() << "needs a process of its own: the start-up document is the first one made";
    imp_test::TestDocument& startUp = imp_test::createDocument();
    run("RKX", {files.write("model.rkx", "objects 3\n")});

    ASSERT_EQ(imp_test::documentCount(), 1u);
    EXPECT_EQ(imp_test::importers().reads.at(0).document, startUp.id());
    EXPECT_EQ(startUp.test_model().objects, 3u);
    ASSERT_TRUE(startUp.datasource());
    EXPECT_EQ(import::local_path(startUp.datasource()->url()), files.path("model.rkx"));
    EXPECT_FALSE(startUp.modified()) << "a native file read alone";
    EXPECT_EQ(shown().className, "nquarex::import::QCatchAllImportWizard");
    EXPECT_TRUE(shown().summary.contains(files.path("model.rkx") + ": <b>OK</b><br />\n"));
    EXPECT_TRUE(shown().summary.contains("<hr /><br />Loaded 3 objects in "));
    EXPECT_TRUE(shown().summary.endsWith(" secs<br />"));
}

TEST_F(ImportWizard, FailingInTheStartUpDocumentClosesItEvenAlone)
{
    if (DocumentManager::const_instance().first_id() != DocumentId::null())
        GTEST_SKIP() << "needs a process of its own: the start-up document is the first one made";
    imp_test::createDocument();
    run("TEXT", {files.write("bad.txt", "fail unreadable\n")});
    EXPECT_EQ(imp_test::documentCount(), 0u);
    EXPECT_TRUE(shown().summaryShown);
    EXPECT_TRUE(shown().summary.contains(
        files.path("bad.txt") + ": <b><font color='red'>Failed</font></b><br />" + files.path("bad.txt")));
}

TEST_F(ImportWizard, OpensANewDocumentWhenTheCurrentOneIsInUse)
{
    imp_test::TestDocument& used = imp_test::createDocument(4);
    run("TEXT", {files.write("a.txt", "objects 2\n")});
    ASSERT_EQ(imp_test::documentCount(), 2u);
    const DocumentId target = imp_test::importers().reads.at(0).document;
    EXPECT_NE(target, used.id());
    EXPECT_EQ(DocumentManager::const_instance().current_document_id(), target);
    EXPECT_EQ(used.test_model().objects, 4u);
    EXPECT_TRUE(imp_test::document(target).modified()) << "not a native file";
    EXPECT_TRUE(shown().summary.contains("Loaded 2 objects in "))
        << "counted from the new document's nothing";
}

TEST_F(ImportWizard, NeverClosesTheDocumentItWasGiven)
{
    imp_test::TestDocument& given = imp_test::createDocument(6);
    run("TEXT", {files.write("bad.txt", "fail no\n")}, given.id());
    EXPECT_TRUE(DocumentManager::const_instance().document_exists(given.id()));
    EXPECT_EQ(imp_test::documentCount(), 1u);
    EXPECT_TRUE(shown().importing);
    EXPECT_FALSE(shown().summary.contains("Loaded")) << "nothing was added to the given document";
    EXPECT_FALSE(given.datasource()) << "a given document keeps its own data source";

    run("TEXT", {files.write("good.txt", "objects 5\n")}, given.id());
    EXPECT_TRUE(shown().summary.contains("Loaded 5 objects in ")) << "only the added ones count";
}

TEST_F(ImportWizard, CountsTheChosenDocumentBeforeTheGivenOne)
{
    imp_test::TestDocument& given = imp_test::createDocument(2);
    imp_test::TestDocument& other = imp_test::createDocument(9);
    QCatchAllImportWizard wizard("TEXT");
    EXPECT_EQ(wizard.count_geos(other.id()), 9u);
    EXPECT_EQ(wizard.count_geos(DocumentId::null()), 0u);
    wizard.insert_into_doc(given.id());
    EXPECT_TRUE(wizard.importing());
    EXPECT_TRUE(wizard.inserting());
    EXPECT_EQ(wizard.count_geos(other.id()), 2u);
    EXPECT_EQ(wizard.find_document_id(), given.id());
}

TEST_F(ImportWizard, ClosedBeforeLoadingDiscardsItsDocumentAndRestoresThePreviousOne)
{
    imp_test::TestMainWindow window;
    imp_test::TestDocument& previous = imp_test::createDocument(1);
    DocumentId chosen;
    driver.onWizardShown = [&chosen](QWidget* widget) {
        chosen = static_cast<QImportWizard*>(widget)->find_document_id();
        QMetaObject::invokeMethod(widget, "close", Qt::QueuedConnection);
    };
    OptionWizard wizard("TEXT");
    wizard.urls({files.write("a.txt", "objects 1\n")});
    wizard.exec();

    EXPECT_NE(chosen, previous.id());
    EXPECT_FALSE(DocumentManager::const_instance().document_exists(chosen));
    EXPECT_EQ(DocumentManager::const_instance().current_document_id(), previous.id());
    EXPECT_TRUE(imp_test::importers().reads.empty());
    EXPECT_EQ(window.focusRequests, 1);
    EXPECT_EQ(window.lastFocusReason, Qt::OtherFocusReason);
}

TEST_F(ImportWizard, ClosedBeforeLoadingKeepsTheOnlyDocument)
{
    DocumentId chosen;
    driver.onWizardShown = [&chosen](QWidget* widget) {
        chosen = static_cast<QImportWizard*>(widget)->find_document_id();
        QMetaObject::invokeMethod(widget, "close", Qt::QueuedConnection);
    };
    OptionWizard wizard("TEXT");
    wizard.exec();
    EXPECT_TRUE(DocumentManager::const_instance().document_exists(chosen));
    EXPECT_EQ(imp_test::documentCount(), 1u);
}

TEST_F(ImportWizard, OffersTheSummaryAsAQuestionRememberedPerImporter)
{
    driver.onWizardShown = [](QWidget* widget) {
        auto* wizard = static_cast<QImportWizard*>(widget);
        EXPECT_TRUE(wizard->mq_question_check->isVisibleTo(wizard));
        EXPECT_EQ(wizard->mq_question_check->text(), "Show import summary");
        EXPECT_TRUE(wizard->mq_question_check->isChecked());
        EXPECT_FALSE(wizard->mq_help_button->autoDefault());
        wizard->set_show_summary(false);
    };
    run("TEXT", {files.write("a.txt", "objects 1\n")});
    EXPECT_FALSE(shown().summaryShown) << "switched off and all went well: closed at once";
    EXPECT_TRUE(QSettings().value("qimportwizard/TEXThide_summary").toBool());

    driver.onWizardShown = [](QWidget* widget) {
        EXPECT_FALSE(static_cast<QImportWizard*>(widget)->mq_question_check->isChecked());
    };
    run("TEXT", {files.write("b.txt", "fail no\n")});
    EXPECT_TRUE(shown().summaryShown) << "a failure is always shown";
    EXPECT_FALSE(QSettings().contains("qimportwizard/RKXhide_summary"));
}

TEST_F(ImportWizard, ReportsACancelledFileWithoutCountLine)
{
    imp_test::createDocument(1);
    run("TEXT", {files.write("gone.txt", "objects 4\ncancel\n")});
    EXPECT_TRUE(shown().summary.contains("gone.txt: <b>Canceled</b><br />"));
    EXPECT_FALSE(shown().summary.contains(files.path("gone.txt") + ": <b>Canceled")) << "the file name only";
    EXPECT_FALSE(shown().summary.contains("Loaded"));
}

TEST_F(ImportWizard, NotesTheFieldProductsMissingViewsInItsSummary)
{
    {
        imp_test::ProductName field("FieldQuarex");
        run("TEXT", {files.write("a.txt", "objects 1\n")});
    }
    EXPECT_TRUE(
        shown().summary.endsWith("<br />3DViews and SectionViews will not appear in FieldQuarex.<br />"));
    imp_test::ProductName almost("FieldQuarexViewer");
    run("TEXT", {files.write("b.txt", "objects 1\n")});
    EXPECT_FALSE(shown().summary.contains("FieldQuarex."));
}

TEST_F(ImportWizard, SavesItsReportInTheJournalOfTheImportsDocument)
{
    imp_test::TestDocument& elsewhere = imp_test::createDocument(1);
    DocumentId target;
    driver.onSummaryShown = [&elsewhere, &target](QWidget* widget) {
        auto* wizard = static_cast<QImportWizard*>(widget);
        target = wizard->find_document_id();
        EXPECT_TRUE(wizard->mq_journal_button->isVisible());
        EXPECT_EQ(wizard->mq_close_button->text(), "Close");
        DocumentManager::instance().current_document(elsewhere.id());
        wizard->mq_journal_button->click();
        wizard->mq_journal_button->click();
    };
    run("TEXT", {files.write("a.txt", "objects 1\n")});
    ASSERT_NE(target, elsewhere.id());
    EXPECT_EQ(QString::fromStdString(imp_test::document(target).journal_text), shown().summary)
        << "appended once, the second time it is there already";
    EXPECT_EQ(elsewhere.journal_text, "");
}

TEST_F(ImportWizard, TakesItsFileFromAStoredDataSource)
{
    const QString path = files.write("a.txt", "objects 1\n");
    QCatchAllImportWizard wizard("TEXT");
    wizard.data_source(std::make_shared<housekeeping::DataSource>(
        utilities::filesystem_to_url(path), std::make_shared<imp_test::TestInformation>("TEXT")));
    EXPECT_EQ(wizard.urls(), QStringList {path});
    QString name;
    EXPECT_EQ(QImportWizard::urlFromString(path, name), utilities::filesystem_to_url(path));
    EXPECT_EQ(name, path);
}

TEST_F(ImportWizard, StopsTheReaderWhenClosedWhileLoading)
{
    imp_test::TestDocument& previous = imp_test::createDocument(1);
    imp_test::importers().beforeRead = [](const imp_test::ReaderCall& call) {
        // The user closes the window while the reader works.
        QMetaObject::invokeMethod(call.wizard, "close", Qt::QueuedConnection);
    };
    run("TEXT", {files.write("long.txt", "lines 1000000\n")});

    ASSERT_EQ(imp_test::importers().reads.size(), 1u);
    const DocumentId target = imp_test::importers().reads[0].document;
    EXPECT_NE(target, previous.id());
    EXPECT_FALSE(DocumentManager::const_instance().document_exists(target))
        << "closed by the cancellation, once the reader had stopped";
    EXPECT_EQ(DocumentManager::const_instance().current_document_id(), previous.id());
    EXPECT_FALSE(shown().summaryShown);
    EXPECT_FALSE(DocumentManager::const_instance().document_busy(previous.id()));
}

} // namespace
