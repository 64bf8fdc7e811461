// The default loader sheet: file by file or in one read, results, rebuild
// and the final steps that every run ends with.

#include "base/qt/progress/WizardProgress.h"
#include "housekeeping/DocumentManager.h"
#include "import/ImportManager.h"
#include "import/QCatchAllImportWizard.h"
#include "import/QImportWizardDefaultLoaderSheet.h"
#include "import/QImportWizardSummarySheet.h"
#include "import/tests/ImpTestSupport.h"
#include "import/tests/QtPrinters.h"
#include "import/tests/TestImporters.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <QSettings>

#include <gtest/gtest.h>

using namespace nquarex;
using namespace nquarex::import;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

class Loading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        imp_test::closeAllDocuments();
        imp_test::importers().reset();
        QSettings().remove("qimportwizard");
        // A document in use: every load that is not given one opens its own.
        elsewhere = &imp_test::createDocument(1);
        // What the wizard shows as each file is read.
        imp_test::importers().beforeRead = [this](const imp_test::ReaderCall&) { look(); };
    }
    void look()
    {
        auto* wizard = qobject_cast<QImportWizard*>(QApplication::activeModalWidget());
        ASSERT_TRUE(wizard);
        titles.push_back(wizard->windowTitle());
        captions.push_back(wizard->mq_progress_label->text());
        values.push_back(wizard->mq_progress_bar->value());
    }
    void TearDown() override
    {
        EXPECT_FALSE(driver.timedOut);
        imp_test::closeAllDocuments();
    }

    void run(QImportWizard& wizard, const QStringList& urls)
    {
        wizard.urls(urls);
        wizard.exec();
    }
    void run(const std::string& key, const QStringList& urls)
    {
        QCatchAllImportWizard wizard(key);
        run(wizard, urls);
    }
    QStringList write(const std::vector<std::pair<QString, std::string>>& contents)
    {
        QStringList paths;
        for (const auto& [name, content] : contents)
            paths.push_back(files.write(name, content));
        return paths;
    }
    const std::vector<imp_test::ReaderCall>& reads() const { return imp_test::importers().reads; }
    const imp_test::ModalDriver::Wizard& shown() const { return driver.wizards.back(); }
    static bool exists(const DocumentId& id) { return DocumentManager::const_instance().document_exists(id); }
    static void hideSummary(const std::string& key)
    {
        QSettings().setValue(QString::fromStdString("qimportwizard/" + key + "hide_summary"), true);
    }

    imp_test::ModalDriver driver;
    imp_test::Files files;
    imp_test::TestDocument* elsewhere = nullptr;
    std::vector<QString> titles;
    std::vector<QString> captions;
    std::vector<int> values;
};

TEST_F(Loading, ReadsTheFirstFileAndInsertsTheOthers)
{
    imp_test::DocumentMessages messages;
    ImportManager::instance().insert_on_section(true);
    run("TEXT", write({{"a.txt", "objects 1\n"}, {"b.txt", "objects 2\n"}, {"c.txt", "objects 3\n"}}));

    ASSERT_EQ(reads().size(), 3u);
    const DocumentId target = reads()[0].document;
    EXPECT_NE(target, elsewhere->id());
    EXPECT_FALSE(reads()[0].throughCommand);
    EXPECT_TRUE(reads()[1].throughCommand);
    EXPECT_TRUE(reads()[2].throughCommand);
    EXPECT_EQ(reads()[2].document, target);
    EXPECT_TRUE(reads()[0].withProgress);
    EXPECT_FALSE(reads()[0].importing);
    EXPECT_FALSE(reads()[0].inserting);
    EXPECT_EQ(titles, (std::vector<QString> {"Loading...", "Importing...", "Importing..."}));
    EXPECT_EQ(captions,
        (std::vector<QString> {"Reading file 1 of 3", "Reading file 2 of 3", "Reading file 3 of 3"}));
    EXPECT_EQ(values, (std::vector<int> {0, 33, 66}));

    imp_test::TestDocument& document = imp_test::document(target);
    EXPECT_EQ(document.test_model().objects, 6u);
    EXPECT_EQ(document.document_history().undoSize(), 2u) << "the second and third file can be undone";
    EXPECT_EQ(document.rebuilds, std::vector<int> {7}) << "rebuilt once, with the data information's mode";
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(document.contexts_recorded, 1);
    EXPECT_EQ(document.contexts_cleared, 1);
    EXPECT_FALSE(DocumentManager::const_instance().document_busy(target));
    const std::vector<int> types = messages.of(target);
    EXPECT_EQ(std::count(types.begin(), types.end(), housekeeping::DocumentMessage::Loaded), 1);
    EXPECT_FALSE(ImportManager::const_instance().inserting_state());
    EXPECT_FALSE(ImportManager::const_instance().insert_on_section());
    EXPECT_TRUE(shown().summary.contains("Loaded 6 objects in "));
}

TEST_F(Loading, OfNoFilesOnlyRunsTheFinalSteps)
{
    imp_test::DocumentMessages messages;
    QCatchAllImportWizard wizard("TEXT");
    wizard.insert_into_doc(elsewhere->id());
    run(wizard, {});
    EXPECT_TRUE(reads().empty());
    EXPECT_TRUE(elsewhere->rebuilds.empty());
    EXPECT_EQ(elsewhere->contexts_recorded, 1);
    EXPECT_EQ(elsewhere->contexts_cleared, 1);
    EXPECT_FALSE(DocumentManager::const_instance().document_busy(elsewhere->id()));
    EXPECT_TRUE(messages.of(elsewhere->id()) == (std::vector<int> {5, 6})) << "busy and no longer busy only";
    EXPECT_FALSE(shown().summary.contains("Loaded"));
}

TEST_F(Loading, MarksTheDocumentModifiedUnlessANativeFileWasReadAlone)
{
    run("RKX", write({{"one.rkx", "objects 1\n"}}));
    EXPECT_FALSE(imp_test::document(reads().back().document).modified());
    EXPECT_EQ(imp_test::document(reads().back().document).rebuilds, std::vector<int> {7});

    run("QUAREX", write({{"a.quarex", "objects 1\n"}, {"b.quarex", "objects 1\n"}}));
    EXPECT_TRUE(imp_test::document(reads().back().document).modified());

    imp_test::SingleReadWizard single("RKX");
    run(single, write({{"c.rkx", "objects 1\n"}}));
    EXPECT_TRUE(imp_test::document(reads().back().document).modified()) << "every successful single read";
}

TEST_F(Loading, ShowsAReadersExceptionOnceAndGoesOnWithAFreshDocument)
{
    run("TEXT", write({{"broken.txt", "throw\n"}, {"good.txt", "objects 2\n"}}));
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].title, "caught exception");
    EXPECT_EQ(driver.boxes[0].text, "");
    ASSERT_EQ(reads().size(), 2u);
    EXPECT_FALSE(exists(reads()[0].document)) << "the failure closed the document made for it";
    ASSERT_TRUE(exists(reads()[1].document));
    EXPECT_FALSE(reads()[1].throughCommand) << "opened, not inserted into a closed document";
    imp_test::TestDocument& second = imp_test::document(reads()[1].document);
    EXPECT_EQ(second.test_model().objects, 2u);
    EXPECT_EQ(second.rebuilds.size(), 1u);
    EXPECT_FALSE(DocumentManager::const_instance().document_busy(second.id()));
    EXPECT_TRUE(shown().summary.contains(
        files.path("broken.txt") + ": <b><font color='red'>Failed</font></b><br />"));
    EXPECT_TRUE(shown().summary.contains(files.path("good.txt") + ": <b>OK</b>"));
}

TEST_F(Loading, StopsAtACancelledFile)
{
    imp_test::importers().beforeRead = [](const imp_test::ReaderCall& call) {
        if (call.urls.front().find("slow") != std::string::npos)
            qobject_cast<QImportWizard*>(QApplication::activeModalWidget())
                ->get_progress()
                ->cancel_progress();
    };
    run("TEXT", write({{"a.txt", "objects 1\n"}, {"slow.txt", "lines 1000000\n"}, {"c.txt", "objects 1\n"}}));
    ASSERT_EQ(reads().size(), 2u) << "the third file is not read";
    const DocumentId target = reads()[0].document;
    EXPECT_FALSE(exists(target)) << "the cancellation closed the document made for it";
    EXPECT_TRUE(shown().summary.contains("slow.txt: <b>Canceled</b><br />"));
    EXPECT_FALSE(shown().summary.contains("Loaded"));
    EXPECT_FALSE(ImportManager::const_instance().inserting_state());
}

TEST_F(Loading, CountsACancelledSingleReadOfWellsAsAFailure)
{
    hideSummary("WELLS");
    hideSummary("DXF");
    imp_test::SingleReadWizard wells("WELLS");
    run(wells, write({{"w.wel", "cancel\n"}}));
    EXPECT_FALSE(wells.result());
    EXPECT_TRUE(shown().summaryShown) << "a failure shows the summary although it is switched off";
    EXPECT_FALSE(exists(reads().back().document));

    imp_test::SingleReadWizard dxf("DXF");
    run(dxf, write({{"d.dxf", "cancel\n"}}));
    EXPECT_TRUE(dxf.result()) << "a cancellation is no failure";
    EXPECT_FALSE(shown().summaryShown);
    EXPECT_FALSE(exists(reads().back().document));
}

TEST_F(Loading, ReadsAllFilesInOneCallWhenTheWizardAsks)
{
    QSettings().remove("qimportwizard");
    imp_test::SingleReadWizard wizard("DXF");
    const QStringList paths = write({{"a.dxf", "objects 1\n"}, {"b.dxf", "objects 2\n"}});
    run(wizard, paths);
    ASSERT_EQ(reads().size(), 1u);
    EXPECT_EQ(reads()[0].urls.size(), 2u);
    EXPECT_FALSE(reads()[0].throughCommand);
    EXPECT_EQ(titles, std::vector<QString> {"Loading..."});
    EXPECT_EQ(imp_test::document(reads()[0].document).test_model().objects, 3u);
    // A data source of many files has no url of its own: the reader's text only.
    EXPECT_FALSE(shown().summary.contains(": <b>OK</b><br />\n<br"));
    EXPECT_TRUE(shown().summary.startsWith(files.path("a.dxf") + ": <b>OK</b><br />\n"));
    EXPECT_TRUE(shown().summary.contains("Loaded 3 objects"));
}

TEST_F(Loading, InsertsASingleReadThroughACommandThatCannotBeRedone)
{
    imp_test::SingleReadWizard wizard("DXF");
    wizard.insert_into_doc(elsewhere->id());
    run(wizard, write({{"a.dxf", "objects 2\n"}}));
    ASSERT_EQ(reads().size(), 1u);
    EXPECT_TRUE(reads()[0].throughCommand);
    EXPECT_EQ(titles, std::vector<QString> {"Inserting..."});
    EXPECT_EQ(imp_test::importers().stepsOf("INQuarex"),
        (std::vector<std::string> {"init with reader", "remember", "do", "finished ok"}));
    EXPECT_EQ(elsewhere->document_history().undoSize(), 1u);
    EXPECT_EQ(elsewhere->test_model().objects, 3u);
    EXPECT_EQ(elsewhere->rebuilds.size(), 1u);

    imp_test::SingleReadWizard direct("DXF");
    direct.noUndo = true;
    direct.insert_into_doc(elsewhere->id());
    run(direct, write({{"b.dxf", "objects 1\n"}}));
    EXPECT_FALSE(reads().back().throughCommand);
    EXPECT_TRUE(reads().back().importing);
    EXPECT_TRUE(reads().back().inserting);
    EXPECT_EQ(elsewhere->document_history().undoSize(), 1u);
}

TEST_F(Loading, WithoutReaderForTheKeyFailsAndReleasesTheDocument)
{
    run("NOREADER", write({{"a.xyz", "objects 1\n"}, {"b.xyz", "objects 1\n"}}));
    ASSERT_EQ(driver.boxes.size(), 1u) << "one box for the run, not one per file";
    EXPECT_EQ(driver.boxes[0].title, "caught exception");
    EXPECT_TRUE(driver.boxes[0].text.contains("does not have the required product name 'NOREADER'"));
    EXPECT_TRUE(shown().summaryShown);
    EXPECT_TRUE(
        shown().summary.contains(files.path("a.xyz") + ": <b><font color='red'>Failed</font></b><br />"));
    EXPECT_EQ(imp_test::documentCount(), 1u) << "the document made for the import is closed";
    EXPECT_FALSE(DocumentManager::const_instance().documents_busy());
}

TEST_F(Loading, LeavesTheSheetCompleteAndTheSummaryAvailable)
{
    driver.onSummaryShown = [](QWidget* widget) {
        auto* wizard = static_cast<QImportWizard*>(widget);
        auto* loader = dynamic_cast<QImportWizardDefaultLoaderSheet*>(wizard->summary_sheet()->previous());
        ASSERT_TRUE(loader);
        EXPECT_TRUE(loader->isComplete());
        EXPECT_FALSE(loader->isAvailable());
        EXPECT_TRUE(wizard->summary_sheet()->isAvailable());
        EXPECT_TRUE(loader->loading_text().startsWith("Loading "));
        EXPECT_EQ(wizard->windowTitle(), "Import Summary");
    };
    run("TEXT", write({{"a.txt", "objects 1\n"}}));
    EXPECT_TRUE(shown().summaryShown);
}

} // namespace
