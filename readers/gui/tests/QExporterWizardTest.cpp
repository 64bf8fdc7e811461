#include "readers/gui/QExporterWizard.h"
#include "readers/tests/DialogAnswer.h"
#include "readers/tests/FileDialogChoice.h"
#include "readers/tests/QtPrinters.h"
#include "base/qt/progress/WizardProgress.h"
#include "readers/gui/QExporterWizardFileSheet.h"
#include "readers/gui/QExporterWizardSaveSheet.h"
#include "readers/gui/QExporterWizardSummarySheet.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An exporter whose work, filters and save mode the test chooses. It starts
// on the save sheet.
class TestExporter : public QExporterWizard
{
public:
    explicit TestExporter(const std::string& key)
        : QExporterWizard(key)
    {
        m_default_extension = QStringLiteral("dat");
    }

    QStringList get_filter() override { return filters; }
    bool process() override { return work ? work(*this) : false; }

    std::function<bool(TestExporter&)> work;
    QStringList filters;
    bool baseName = false;

protected:
    void populate_sheets() override
    {
        QExporterWizard::populate_sheets();
        if (baseName)
            m_save_sheet->set_directory();
        m_first_sheet = m_save_sheet;
    }
};

// What the save dialog showed.
struct SaveDialogSeen
{
    QString caption;
    QString directory;
    QStringList filters;
    bool confirmsOverwrite = true;
};

// Runs the exporter and answers its save dialog with the path (or cancels
// it for an empty path).
SaveDialogSeen runExport(TestExporter& exporter, const QString& path)
{
    SaveDialogSeen seen;
    DialogAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
        seen.caption = dialog->windowTitle();
        seen.directory = dialog->directory().absolutePath();
        seen.filters = dialog->nameFilters();
        seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            chooseFile(dialog, path);
        }
    });
    exporter.run_wizard();
    EXPECT_TRUE(answer.seen());
    return seen;
}

TEST(QExporterWizard, SaveSheetAsksInTheRememberedFolderWithTheExportersFilter)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.dat");
    {
        TestExporter exporter("remembering");
        exporter.work = [](TestExporter& e) {
            e.register_success(e.urls().first());
            return true;
        };
        const SaveDialogSeen seen = runExport(exporter, out);
        EXPECT_EQ(seen.caption, "File Export: File Location Selection");
        EXPECT_EQ(seen.directory, QDir::homePath());
        EXPECT_EQ(seen.filters, QStringList {"All Files (*.*)"});
        EXPECT_TRUE(seen.confirmsOverwrite);
        EXPECT_EQ(exporter.urls(), QStringList {out});
        EXPECT_TRUE(exporter.result());
        EXPECT_TRUE(exporter.summary_sheet()->isActive());
        EXPECT_EQ(exporter.mq_question_check->text(), "Show export summary");
    }
    QSettings settings;
    EXPECT_EQ(settings.value("QExporterWizardSaveSheetremembering/directory").toString(), dir.path() + "/");

    TestExporter again("remembering");
    again.filters = QStringList {"Text (*.txt)", "Data (*.dat)"};
    again.setNoFileChecking(true);
    const SaveDialogSeen seen = runExport(again, QString());
    EXPECT_EQ(seen.directory, dir.path());
    EXPECT_EQ(seen.filters, (QStringList {"Text (*.txt)", "Data (*.dat)"}));
    EXPECT_FALSE(seen.confirmsOverwrite);
}

TEST(QExporterWizard, ShownBeforeItsFirstRunItBuildsItsFormOnce)
{
    QTemporaryDir dir;
    TestExporter exporter("shown_first");
    // Shown, the wizard activates its save sheet, which asks at once.
    DialogAnswer<QFileDialog> cancel([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    exporter.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancel.seen(); }, 5000));
    QCheckBox* question = exporter.mq_question_check;
    ASSERT_NE(question, nullptr);
    runExport(exporter, QString());
    EXPECT_EQ(exporter.mq_question_check, question);
    EXPECT_EQ(exporter.windowTitle(), "File Export: Location Selection");
}

TEST(QExporterWizard, CancelledSaveDialogStaysOnTheSaveSheet)
{
    TestExporter exporter("cancelling");
    bool ran = false;
    exporter.work = [&](TestExporter&) {
        ran = true;
        return true;
    };
    runExport(exporter, QString());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(exporter.save_sheet()->isActive());
    EXPECT_TRUE(exporter.urls().isEmpty());
    EXPECT_TRUE(exporter.mq_close_button->isHidden());
    EXPECT_TRUE(exporter.mq_next_button->isHidden());
}

TEST(QExporterWizard, BaseNameModeDropsTheExtensionOfTheChosenName)
{
    QTemporaryDir dir;
    TestExporter exporter("basename");
    exporter.baseName = true;
    const SaveDialogSeen seen = runExport(exporter, dir.filePath("exp_.dat"));
    EXPECT_EQ(seen.caption, "File Export: Base File Name Selection");
    EXPECT_EQ(exporter.urls(), QStringList {dir.path() + "/exp_"});
    EXPECT_TRUE(exporter.is_directory());
    EXPECT_TRUE(exporter.save_sheet()->text().contains("exp_surface.dat"));
}

TEST(QExporterWizard, SummaryCountsFilesAndTablesEachResult)
{
    QTemporaryDir dir;
    TestExporter exporter("summary");
    exporter.work = [&](TestExporter& e) {
        e.set_file_count(3);
        e.register_file("a");
        e.register_success(dir.filePath("a.dat"));
        e.register_failure(dir.filePath("b.dat"), "disk full");
        e.register_failure(dir.filePath("c.dat"), "SUCCESS");
        e.register_warning("units <i>guessed</i>");
        e.register_comment("three objects");
        return false;
    };
    runExport(exporter, dir.filePath("a.dat"));
    ASSERT_TRUE(exporter.summary_sheet()->isActive());
    const QString html = exporter.summary_sheet()->text();
    EXPECT_TRUE(html.contains("exported data into 1 file.</font>"));
    EXPECT_TRUE(html.contains("to export data to 2 files.</font>"));
    EXPECT_TRUE(html.contains(" : units <i>guessed</i></font>"));
    EXPECT_TRUE(html.contains("three objects</font>"));
    EXPECT_TRUE(html.contains(dir.path() + "/</font>"));
    EXPECT_EQ(html.count("<tr>"), 3);
    EXPECT_TRUE(html.contains(">a.dat</td><td>Success</font>"));
    EXPECT_TRUE(html.contains(">c.dat</td><td>Success</font>"));
    EXPECT_TRUE(html.contains("Failure! </font><font color='black' size=4>disk full</font>"));
    EXPECT_TRUE(exporter.file_sheet()->text().contains("Exporting a ...<b>Done</b>"));
}

TEST(QExporterWizard, WithoutSummaryOnlyFailedRunsStayOpen)
{
    const struct
    {
        const char* name;
        std::function<bool(TestExporter&)> work;
        bool staysOpen;
    } cases[] = {
        {"success", [](TestExporter&) { return true; }, false},
        {"cancelled",
            [](TestExporter& e) {
                e.register_cancel();
                return false;
            },
            false},
        {"failed", [](TestExporter&) { return false; }, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        TestExporter exporter(std::string("quiet_") + c.name);
        exporter.set_show_summary(false);
        exporter.work = c.work;
        runExport(exporter, dir.filePath("out.dat"));
        EXPECT_EQ(exporter.isVisible(), c.staysOpen) << c.name;
        EXPECT_EQ(exporter.summary_sheet()->isActive(), c.staysOpen) << c.name;
    }
}

TEST(QExporterWizard, CancelledExportSummarySaysSoAndFailuresCountAsCancelled)
{
    QTemporaryDir dir;
    TestExporter exporter("cancelled_summary");
    exporter.work = [](TestExporter& e) {
        e.get_progress()->cancel_progress();
        e.register_failure("x.dat", "stopped");
        return false;
    };
    runExport(exporter, dir.filePath("x.dat"));
    EXPECT_EQ(exporter.summary_sheet()->failureCount(), 0);
    EXPECT_TRUE(exporter.file_sheet()->text().contains("<font color='blue'>Cancelled</font>"));
    EXPECT_TRUE(exporter.summary_sheet()->text().contains("Export </font>"));
    EXPECT_TRUE(exporter.summary_sheet()->text().contains("<b>Cancelled</b></font><br/>"));
}

TEST(QExporterWizard, CancelPollsAndProgressFollowTheFileCount)
{
    TestExporter exporter("progress");
    rkBase::WizardProgress* progress = exporter.get_progress();
    progress->start_progress(true);
    CancelHook* hook = exporter.cancelhook();
    exporter.set_file_count(4);
    exporter.increment_file_count();

    hook->progress(50);
    EXPECT_EQ(progress->get_progress(), 0);
    progress->cancel_progress();
    for (int i = 0; i < 50; ++i)
        ASSERT_FALSE(hook->isCancelled());
    hook->progress(50);
    EXPECT_EQ(progress->get_progress(), 0) << "a cancelled progress passes nothing on";
    EXPECT_TRUE(hook->isCancelled());
    progress->finish_progress();

    TestExporter second("progress_two");
    progress = second.get_progress();
    progress->start_progress(true);
    hook = second.cancelhook();
    second.set_file_count(4);
    second.increment_file_count();
    for (int i = 0; i < 50; ++i)
        hook->isCancelled();
    hook->progress(50);
    EXPECT_EQ(progress->get_progress(), 37);
    second.set_file_count(1);
    second.increment_file_count();
    second.increment_file_count();
    hook->progress(10);
    EXPECT_EQ(progress->get_progress(), 100);
    progress->finish_progress();
}

} // namespace
