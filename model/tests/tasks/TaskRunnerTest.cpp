#include "model/utilities/AbstractTaskRunner.h"
#include "model/utilities/Task.h"

#include "housekeeping/ApplicationManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>
#include <numeric>
#include <functional>
#include <vector>

using nquarex::housekeeping::DocumentId;
using nquarex::model::mdl_utilities::AbstractTaskRunner;
using nquarex::model::mdl_utilities::Task;

namespace {

// A task whose computation is a function; it records the threads its hooks
// ran on.
class FunctionTask : public Task
{
public:
    FunctionTask(bool canCancel, std::function<void(FunctionTask&)> work = {})
        : Task(DocumentId::null(), canCancel)
        , m_work(std::move(work))
    {
    }

    void compute() override
    {
        computeThread = QThread::currentThread();
        if (m_work)
            m_work(*this);
    }
    void taskWillBegin() override
    {
        beganThread = QThread::currentThread();
        Task::taskWillBegin();
    }
    void taskHasCompleted() override
    {
        completedThread = QThread::currentThread();
        Task::taskHasCompleted();
    }

    void succeed() { m_successful = true; }
    void setRange(int minimum, int maximum) { watch_set_range_slot(minimum, maximum); }
    void watch(int value) { watch_set_progress_slot(value); }

    QThread* computeThread = nullptr;
    QThread* beganThread = nullptr;
    QThread* completedThread = nullptr;

private:
    std::function<void(FunctionTask&)> m_work;
};

// A runner that records what reaches its progress slots and can cancel from
// the caller's thread.
class RecordingRunner : public AbstractTaskRunner
{
public:
    explicit RecordingRunner(bool threaded = true)
        : AbstractTaskRunner(DocumentId::null(), nullptr)
    {
        setUseNonGuiThreadIfRunningATask(threaded);
    }

    void cancelNow() { cancel_progress_slot(); }
    void ask(const QString& text) { slot_does_user_wish_to_quit(text); }

    std::vector<int> progress;
    QStringList captions;
    std::vector<QThread*> progressThreads;

protected:
    void set_progress_slot(int value) override
    {
        progress.push_back(value);
        progressThreads.push_back(QThread::currentThread());
    }
    void set_caption_slot(const QString& caption) override { captions << caption; }
};

int square(const int& value)
{
    return value * value;
}

std::vector<int> progressValues(const QSignalSpy& spy)
{
    std::vector<int> values;
    for (const auto& arguments : spy)
        values.push_back(arguments.at(0).toInt());
    return values;
}

} // namespace

TEST(TaskTest, ProgressIsAnnouncedOnceAndNotWhileNonDeterminate)
{
    FunctionTask task(true);
    QSignalSpy progress(&task, &Task::progress_changed);
    QSignalSpy captions(&task, &Task::caption_changed);
    QSignalSpy determinate(&task, &Task::determinate_changed);
    EXPECT_FALSE(task.set_progress(5));
    EXPECT_FALSE(task.set_progress(5));
    EXPECT_EQ(progressValues(progress), std::vector<int>{5});

    task.set_non_determinate(true);
    task.set_non_determinate(true);
    EXPECT_EQ(determinate.count(), 1);
    EXPECT_TRUE(determinate.at(0).at(0).toBool());
    task.set_progress(9);
    task.set_caption("hidden");
    EXPECT_EQ(task.get_progress(), 5);
    EXPECT_EQ(progress.count(), 1);
    EXPECT_EQ(captions.count(), 0);

    // The cancelled flag comes back even while nothing is shown.
    task.cancel();
    EXPECT_TRUE(task.set_progress(10));
}

TEST(TaskTest, WatchedProgressIsMappedFromTheWatchRangeIntoPercent)
{
    struct Case {
        int minimum, maximum, value, percent;
    };
    for (const Case c : {Case{0, 200, 50, 25}, Case{7, 7, 50, 50}, Case{0, 3, 1, 33}, Case{0, 4, 1, 25},
             Case{0, 4, 3, 75}}) {
        FunctionTask task(true);
        task.setRange(c.minimum, c.maximum);
        task.watch(c.value);
        EXPECT_EQ(task.get_progress(), c.percent) << c.minimum << ".." << c.maximum << " at " << c.value;
    }
}

TEST(TaskTest, CancelSetsTheFlagsOnlyOfACancellableTask)
{
    FunctionTask fixed(false);
    fixed.succeed();
    QSignalSpy fixedCancelled(&fixed, &Task::task_cancelled);
    fixed.cancel();
    EXPECT_FALSE(fixed.is_cancelled());
    EXPECT_TRUE(fixed.successful());
    EXPECT_TRUE(fixed.get_fail_message().isEmpty());
    EXPECT_EQ(fixedCancelled.count(), 0);

    FunctionTask task(true);
    task.succeed();
    QSignalSpy cancelled(&task, &Task::task_cancelled);
    task.cancel();
    EXPECT_TRUE(task.is_cancelled());
    EXPECT_FALSE(task.successful());
    EXPECT_EQ(task.get_fail_message(), "Cancelled");
    EXPECT_EQ(cancelled.count(), 1);
}

TEST(TaskTest, EveryNewTaskClearsTheAbandonedFlag)
{
    Task::setAbandoned();
    EXPECT_TRUE(Task::isTaskAbandoned());
    FunctionTask task(false);
    EXPECT_FALSE(Task::isTaskAbandoned());
}

TEST(TaskRunnerTest, AThreadedRunComputesOnAWorkerAndCompletesOnTheCallersThread)
{
    RecordingRunner runner;
    FunctionTask task(true, [](FunctionTask& self) {
        self.set_caption("Working");
        for (int p = 10; p <= 100; p += 10)
            self.set_progress(p);
        self.succeed();
    });
    QSignalSpy completed(&task, &Task::task_completed);
    runner.run(&task);

    QThread* gui = QThread::currentThread();
    EXPECT_EQ(task.beganThread, gui);
    EXPECT_EQ(task.completedThread, gui);
    ASSERT_NE(task.computeThread, nullptr);
    EXPECT_NE(task.computeThread, gui);
    EXPECT_TRUE(task.successful());
    EXPECT_FALSE(task.is_started());
    EXPECT_EQ(completed.count(), 1);

    // The first report is the runner's own 0; the task's reports came queued
    // and were delivered on the caller's thread while it waited.
    QCoreApplication::processEvents();
    ASSERT_FALSE(runner.progress.empty());
    EXPECT_EQ(runner.progress.front(), 0);
    EXPECT_EQ(runner.progress.back(), 100);
    for (QThread* thread : runner.progressThreads)
        EXPECT_EQ(thread, gui);
    EXPECT_TRUE(runner.captions.contains("Working"));
}

TEST(TaskRunnerTest, AnInlineRunComputesOnTheCallersThreadWithDirectProgress)
{
    RecordingRunner runner(false);
    FunctionTask task(true, [](FunctionTask& self) {
        self.set_progress(40);
        self.succeed();
    });
    runner.run(&task);
    EXPECT_EQ(task.computeThread, QThread::currentThread());
    EXPECT_EQ(runner.progress, (std::vector<int>{0, 40}));
    EXPECT_TRUE(task.successful());
    EXPECT_TRUE(runner.findChildren<QThread*>().isEmpty());
}

TEST(TaskRunnerTest, EachThreadedRunLeavesItsFinishedThreadWithTheRunner)
{
    RecordingRunner runner;
    FunctionTask first(false);
    FunctionTask second(false);
    runner.run(&first);
    runner.run(&second);
    const auto threads = runner.findChildren<QThread*>();
    ASSERT_EQ(threads.size(), 2);
    for (QThread* thread : threads)
        EXPECT_TRUE(thread->isFinished());
    EXPECT_NE(first.computeThread, second.computeThread);
}

TEST(TaskRunnerTest, ACancelFromTheProgressStopsACancellableComputation)
{
    RecordingRunner runner;
    std::atomic<bool> computing{false};
    FunctionTask task(true, [&computing](FunctionTask& self) {
        computing = true;
        // Polls the flag as long work does between its steps.
        while (!self.is_cancelled())
            QThread::msleep(1);
        self.succeed();
    });
    // The cancel comes from the caller's thread while it waits in its loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (computing)
            runner.cancelNow();
    });
    poll.start(5);
    runner.run(&task);
    poll.stop();

    EXPECT_TRUE(task.is_cancelled());
    EXPECT_TRUE(Task::isTaskAbandoned());
    // The computation set its success after the cancel; callers test both.
    EXPECT_EQ(task.get_fail_message(), "Cancelled");
}

TEST(TaskRunnerTest, ACancelRequestLeavesATaskThatCannotCancelRunning)
{
    RecordingRunner runner;
    QSignalSpy cancelRequests(&runner, &AbstractTaskRunner::cancel_task);
    bool cancelledDuringCompute = true;
    // Inline, so that the request arrives while the task computes.
    RecordingRunner inlineRunner(false);
    FunctionTask inlineTask(false, [&inlineRunner, &cancelledDuringCompute](FunctionTask& self) {
        inlineRunner.cancelNow();
        cancelledDuringCompute = self.is_cancelled();
        self.succeed();
    });
    QSignalSpy inlineRequests(&inlineRunner, &AbstractTaskRunner::cancel_task);
    inlineRunner.run(&inlineTask);
    EXPECT_FALSE(cancelledDuringCompute);
    EXPECT_TRUE(inlineTask.successful());
    EXPECT_TRUE(inlineTask.get_fail_message().isEmpty());
    EXPECT_TRUE(Task::isTaskAbandoned());
    EXPECT_EQ(inlineRequests.count(), 1);

    // Without a running task the request is still passed on.
    runner.cancelNow();
    EXPECT_EQ(cancelRequests.count(), 1);
}

TEST(TaskRunnerTest, OutsideAGuiApplicationTheQuestionCancelsWithoutAsking)
{
    ASSERT_FALSE(nquarex::housekeeping::ApplicationManager::const_instance().isGuiApp());
    RecordingRunner runner;
    bool answer = false;
    FunctionTask task(true, [&answer](FunctionTask& self) {
        answer = self.doesUserWishToCancel("Many pieces");
        if (!answer)
            self.succeed();
    });
    runner.run(&task);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(task.is_cancelled());
    EXPECT_FALSE(task.successful());

    // A task that cannot cancel is not cancelled by the question.
    FunctionTask fixed(false, [&answer](FunctionTask& self) { answer = self.doesUserWishToCancel("x"); });
    runner.run(&fixed);
    EXPECT_FALSE(answer);
}

TEST(TaskRunnerTest, AWatchedConcurrentComputationReportsThroughTheTask)
{
    RecordingRunner runner;
    FunctionTask task(true, [](FunctionTask& self) {
        QVector<int> inputs(40);
        std::iota(inputs.begin(), inputs.end(), 0);
        QFuture<int> future = QtConcurrent::mapped(inputs, square);
        self.setRange(0, 100);
        QFutureWatcher<int> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
        QObject::connect(&watcher, &QFutureWatcher<int>::progressRangeChanged, &self,
            [&self](int minimum, int maximum) { self.setRange(minimum, maximum); }, Qt::DirectConnection);
        QObject::connect(&watcher, &QFutureWatcher<int>::progressValueChanged, &self,
            [&self](int value) { self.watch(value); }, Qt::DirectConnection);
        watcher.setFuture(future);
        if (!future.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (future.resultCount() == 40 && future.resultAt(39) == 39 * 39)
            self.succeed();
    });
    runner.run(&task);
    EXPECT_TRUE(task.successful());
}

TEST(TaskRunnerTest, StartRunsNothingAndReportsTheMisuse)
{
    RecordingRunner runner;
    FunctionTask task(true, [](FunctionTask& self) { self.succeed(); });
    runner.start(&task);
    EXPECT_EQ(task.computeThread, nullptr);
    EXPECT_FALSE(task.is_started());
}
