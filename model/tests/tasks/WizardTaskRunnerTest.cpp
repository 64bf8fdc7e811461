#include "model/utilities/QRKWizardTaskRunner.h"
#include "model/utilities/Task.h"

#include "base/qt/progress/Wizard.h"
#include "base/qt/progress/WizardProgress.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>

#include <atomic>
#include <vector>

using nquarex::housekeeping::DocumentId;
using nquarex::model::mdl_utilities::QRKWizardTaskRunner;
using nquarex::model::mdl_utilities::Task;

namespace {

// A wizard that records what reaches its progress page.
class RecordingWizard : public rkBase::Wizard
{
public:
    RecordingWizard()
        : Wizard(nullptr, Qt::WindowFlags())
    {
    }
    std::vector<int> values;
    QStringList captions;
    int started = 0;
    int finished = 0;

protected:
    void progress_finished_impl() override { ++finished; }
    void populate_sheets() override { }
    void progress_changed_impl(int value) override { values.push_back(value); }
    void progress_caption_impl(const QString& caption) override { captions << caption; }
    void progress_started_impl(bool) override { ++started; }
};

// Reports 10 to 100 and then waits for a cancel when asked to.
class StepTask : public Task
{
public:
    explicit StepTask(bool waitForCancel)
        : Task(DocumentId::null(), true)
        , m_wait(waitForCancel)
    {
    }
    void compute() override
    {
        set_caption("Stepping");
        for (int p = 10; p <= 100; p += 10)
            set_progress(p);
        reported = true;
        while (m_wait && !is_cancelled())
            QThread::msleep(1);
    }
    std::atomic<bool> reported{false};

private:
    bool m_wait;
};

} // namespace

TEST(WizardTaskRunnerTest, TheWizardShowsTheTasksProgressAndCaption)
{
    RecordingWizard wizard;
    QRKWizardTaskRunner runner(&wizard, DocumentId::null(), false);
    StepTask task(false);
    runner.run(&task);
    ASSERT_FALSE(wizard.values.empty());
    EXPECT_EQ(wizard.values.back(), 100);
    EXPECT_TRUE(wizard.captions.contains("Stepping"));
    // Without showProgress the wizard keeps its page.
    EXPECT_EQ(wizard.started, 0);
}

TEST(WizardTaskRunnerTest, TheWizardsCancelReachesTheTask)
{
    RecordingWizard wizard;
    QRKWizardTaskRunner runner(&wizard, DocumentId::null(), false);
    StepTask task(true);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (task.reported)
            wizard.get_progress()->cancel_progress();
    });
    poll.start(5);
    runner.run(&task);
    EXPECT_TRUE(task.is_cancelled());
    EXPECT_EQ(task.get_fail_message(), "Cancelled");
}

TEST(WizardTaskRunnerTest, AskedToShowProgressTheWizardOpensAndClosesItsProgressPage)
{
    RecordingWizard wizard;
    QRKWizardTaskRunner runner(&wizard, DocumentId::null(), true);
    StepTask task(false);
    runner.run(&task);
    EXPECT_EQ(wizard.started, 1);
    EXPECT_EQ(wizard.finished, 1);
}

TEST(WizardTaskRunnerTest, WithoutAWizardTheTaskStillRuns)
{
    QRKWizardTaskRunner runner(nullptr, DocumentId::null(), false);
    StepTask task(false);
    runner.run(&task);
    EXPECT_TRUE(task.reported);
}
