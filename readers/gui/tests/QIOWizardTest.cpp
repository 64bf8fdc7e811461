#include "readers/gui/QIOWizard.h"
#include "readers/tests/QtPrinters.h"
#include "base/qt/progress/WizardProgress.h"
#include "readers/gui/QIOWizardDefaultSheet.h"
#include "readers/gui/QIOWizardSummarySheet.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A wizard with the two sheets of a run, whose work the test supplies.
class TestIOWizard : public QIOWizard
{
public:
    explicit TestIOWizard(ProcessFunction process = nullptr, void* context = nullptr, bool exports = false)
        : QIOWizard(process, context, nullptr, Qt::WindowFlags())
    {
        exporter = exports;
    }

    using QIOWizard::addExtensionPattern;
    int pollCounter() const { return poll_counter; }
    bool processResult() const { return process_result; }

protected:
    void populate_sheets() override
    {
        m_io_sheet = new QIOWizardDefaultSheet(this);
        m_summary_sheet = new QIOWizardSummarySheet(this);
        add_sheet(m_io_sheet);
        add_sheet(m_summary_sheet);
    }
};

// Work that the test describes with a function object.
struct Work
{
    std::function<bool(QIOWizard*)> run;
    static bool call(void* context, QIOWizard* wizard) { return static_cast<Work*>(context)->run(wizard); }
};

// Shows the wizard and waits until its processing sheet has run.
void runWizard(TestIOWizard& wizard)
{
    wizard.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.io_sheet() && wizard.io_sheet()->isComplete(); }, 5000));
}

TEST(QIOWizard, WizardWithoutWorkFailsAndAlwaysShowsTheSummary)
{
    TestIOWizard wizard;
    wizard.set_show_summary(false);
    runWizard(wizard);
    EXPECT_FALSE(wizard.success());
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(wizard.summary_sheet()->isActive());
    EXPECT_FALSE(wizard.mq_question_check->isChecked());
    EXPECT_EQ(wizard.mq_question_check->text(), "Show import summary");
    EXPECT_EQ(wizard.mq_close_button->text(), "Close");
}

TEST(QIOWizard, SummaryListsEachFileAndTheTotals)
{
    QString caption;
    Work work {[&caption](QIOWizard* w) {
        w->set_text(1, "a.dat");
        w->register_success("a.dat");
        w->set_text(2, "b.dat");
        caption = w->mq_progress_label->text();
        w->register_failure("b.dat", "bad header");
        w->summary_sheet()->register_warning("odd units");
        return false;
    }};
    TestIOWizard wizard(&Work::call, &work);
    wizard.set_urls({"a.dat", "b.dat"});
    QSignalSpy complete(&wizard, &rkBase::Wizard::wizardComplete_signal);
    runWizard(wizard);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_FALSE(wizard.success());
    EXPECT_EQ(caption, "Reading file 2 of 2");

    const QString log = wizard.io_sheet()->text();
    EXPECT_TRUE(log.contains(
        "Loading a.dat ...<b>Done</b><br />\nLoading b.dat ...<b><font color='red'>Failed</font>"));
    const QString summary = wizard.summary_sheet()->text();
    EXPECT_TRUE(summary.contains("a.dat: <b>OK</b><br />\n"));
    EXPECT_TRUE(summary.contains("b.dat: <b><font color='red'>Failed</font></b><br />bad header"));
    EXPECT_TRUE(summary.contains("<b><font color='red'>Warning</font></b> : odd units<br />"));
    EXPECT_TRUE(summary.contains("Loaded 1 document in "));
    EXPECT_TRUE(summary.contains("Failed to load 1 document.<br />Please feel free to contact"));
    EXPECT_TRUE(summary.contains("mailto:"));

    // Every activation appends the totals again.
    wizard.summary_sheet()->activate();
    EXPECT_EQ(wizard.summary_sheet()->text().count("Loaded 1 document in "), 2);
}

TEST(QIOWizard, SuccessfulRunWithoutSummaryCloses)
{
    Work work {[](QIOWizard* w) {
        w->register_success("a.dat");
        return true;
    }};
    TestIOWizard wizard(&Work::call, &work, true);
    wizard.set_show_summary(false);
    runWizard(wizard);
    EXPECT_TRUE(wizard.success());
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.io_sheet()->windowTitle(), "Saving...");
    EXPECT_EQ(wizard.summary_sheet()->windowTitle(), "Save Summary");
}

TEST(QIOWizard, FailureAfterCancellationCountsAsCancelled)
{
    Work work {[](QIOWizard* w) {
        w->get_progress()->cancel_progress();
        w->register_failure("a.dat", "stopped");
        return false;
    }};
    TestIOWizard wizard(&Work::call, &work);
    wizard.set_show_summary(false);
    runWizard(wizard);
    EXPECT_TRUE(wizard.io_sheet()->text().contains("<font color='blue'>Cancelled</font>"));
    EXPECT_TRUE(wizard.summary_sheet()->text().contains("<b>Cancelled</b><br />"));
    EXPECT_EQ(wizard.summary_sheet()->failureCount(), 0);
    // Cancelled and not asked for: no summary, the dialog closes.
    EXPECT_FALSE(wizard.isVisible());
}

TEST(QIOWizard, CancelButtonStopsTheRunAndKeepsItsCaption)
{
    Work work {[](QIOWizard* w) {
        const CancelHook hook = w->cancel_func();
        w->mq_cancel_button->click();
        w->set_caption(QString("Reading on"));
        EXPECT_EQ(w->mq_progress_label->text(), "Cancelling...");
        EXPECT_FALSE(w->mq_cancel_button->isEnabled());
        for (int i = 0; i < 1000; ++i) {
            if (hook.isCancelled()) {
                w->register_failure("a.dat", "stopped");
                return false;
            }
        }
        ADD_FAILURE() << "the hook never reported the cancellation";
        return false;
    }};
    TestIOWizard wizard(&Work::call, &work);
    wizard.set_show_summary(true);
    runWizard(wizard);
    EXPECT_TRUE(wizard.is_cancelled());
    EXPECT_FALSE(wizard.success());
    EXPECT_TRUE(wizard.summary_sheet()->text().contains("<b>Cancelled</b>"));
    EXPECT_TRUE(wizard.mq_cancel_button->isEnabled()) << "enabled again when the progress finished";
}

TEST(QIOWizard, CancelCallbackPollsOnlyEveryFiftyFirstCall)
{
    TestIOWizard wizard;
    const CancelHook hook = wizard.cancel_func();
    wizard.get_progress()->start_progress(true);
    wizard.get_progress()->cancel_progress();
    for (int i = 0; i < 50; ++i)
        ASSERT_FALSE(hook.isCancelled()) << i;
    EXPECT_EQ(wizard.pollCounter(), 50);
    EXPECT_TRUE(hook.isCancelled());
    EXPECT_EQ(wizard.pollCounter(), 0);
    wizard.get_progress()->finish_progress();
}

struct ProgressCase
{
    const char* name;
    int files;
    std::function<void(QIOWizard&)> setUp;
    double percent;
    int expected;
};

TEST(QIOWizard, ProgressReachesTheBarOnlyAroundRealPolls)
{
    const ProgressCase cases[] = {
        {"second of two files", 2, [](QIOWizard& w) { w.set_file_progress(1, 100); }, 50, 75},
        {"second of four files", 4, [](QIOWizard& w) { w.set_file_progress(1, 100); }, 50, 37},
        {"beyond the end", 2, [](QIOWizard& w) { w.set_file_progress(3, 100); }, 90, 100},
        {"no files", 0, [](QIOWizard& w) { w.set_file_progress(0, 100); }, 40, 40},
        {"second stage", 1,
            [](QIOWizard& w) {
                w.set_stage_progress(30);
                w.set_stage_progress(70);
            },
            50, 65},
    };
    for (const ProgressCase& c : cases) {
        TestIOWizard wizard;
        QStringList files;
        for (int i = 0; i < c.files; ++i)
            files << QString("f%1").arg(i);
        wizard.set_urls(files);
        c.setUp(wizard);
        rkBase::WizardProgress* progress = wizard.get_progress();
        progress->start_progress(true);
        const CancelHook hook = wizard.cancel_func();
        hook.progress(c.percent);
        EXPECT_EQ(progress->get_progress(), 0) << c.name << ": taken before the 50th cancel check";
        for (int i = 0; i < 50; ++i)
            hook.isCancelled();
        hook.progress(c.percent);
        EXPECT_EQ(progress->get_progress(), c.expected) << c.name;
        progress->finish_progress();
    }
}

TEST(QIOWizard, ClosingWhileProgressRunsIsRefused)
{
    TestIOWizard wizard;
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    wizard.get_progress()->start_progress(true);
    EXPECT_FALSE(wizard.QWidget::close());
    EXPECT_TRUE(wizard.isVisible());
    wizard.get_progress()->finish_progress();
    EXPECT_TRUE(wizard.QWidget::close());
}

TEST(QIOWizard, FileNameExtensions)
{
    const QString folder = QDir::currentPath();
    QString name = folder + "/data.tar.gz";
    QIOWizard::removeFilenameExtension(name, "tar");
    EXPECT_EQ(name, folder + "/data.tar.gz");
    QIOWizard::removeFilenameExtension(name, nullptr);
    EXPECT_EQ(name, folder + "/data");
    EXPECT_EQ(QIOWizard::getFilenameExtension("/a.b/c"), "");
    EXPECT_EQ(QIOWizard::getFilenameExtension("/a.b/c.Dat"), "Dat");

    name = "/tmp/pic.PNG";
    EXPECT_TRUE(QIOWizard::addFilenameExtension(name, "png", false));
    EXPECT_EQ(name, "/tmp/pic.PNG.png");
    name = "/tmp/pic.png";
    EXPECT_FALSE(QIOWizard::addFilenameExtension(name, "png", true));
    name = "/tmp/pic.tar.gz";
    EXPECT_TRUE(QIOWizard::addFilenameExtension(name, "png", true));
    EXPECT_EQ(name, "/tmp/pic.png");

    name = "/tmp/pic.PNG";
    TestIOWizard::addExtensionPattern(name, {"png"});
    EXPECT_EQ(name, "/tmp/pic.PNG");

    const struct
    {
        const char* name;
        const char* filter;
        const char* expected;
    } filters[] = {
        {"/tmp/view", "PNG images (*.png)", "/tmp/view.png"},
        {"/tmp/view.jpg", "JPEG images (*.jpg *.jpeg)", "/tmp/view.jpg"},
        {"/tmp/view.jpeg", "JPEG images (*.jpg *.jpeg)", "/tmp/view.jpeg"},
        {"/tmp/view", "JPEG images (*.jpg *.jpeg)", "/tmp/view.jpeg"},
        {"/tmp/view", "Text (*.txt)", "/tmp/view"},
    };
    for (const auto& f : filters) {
        QString n = f.name;
        QIOWizard::addExtensionFromPattern(n, f.filter);
        EXPECT_EQ(n, f.expected) << f.filter;
    }
}

} // namespace
