// The progress-cancel hook: shares of files and stages, polling, clamping.

#include "import/ProgressCancelHook.h"
#include "base/qt/progress/AbstractProgress.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using nquarex::import::ProgressCancelHook;

namespace {

// A reporter that records what it was told.
class RecordingProgress : public rkBase::AbstractProgress
{
public:
    void set_caption(const QString&) override { }
    bool set_progress(int value) override
    {
        values.push_back(value);
        return cancelled;
    }
    int get_progress() override { return values.empty() ? 0 : values.back(); }
    void start_progress(bool) override { }
    void finish_progress() override { }
    void pause_progress() override { }
    bool is_cancelled() override
    {
        ++questions;
        return cancelled;
    }
    bool is_started() override { return true; }
    void set_non_determinate(bool) override { }

    std::vector<int> values;
    int questions = 0;
    bool cancelled = false;
};

// The layout records are per thread and live for the process; a test that
// needs the defaults forgets the record of its thread first.
class FreshLayout : public ProgressCancelHook
{
public:
    FreshLayout()
        : ProgressCancelHook(nullptr)
    {
        QMutexLocker locker(&m_mutex);
        m_map.remove(QThread::currentThreadId());
    }
};

template<class Body>
void inFreshThread(const Body& body)
{
    std::thread thread([&body] {
        FreshLayout fresh;
        body();
    });
    thread.join();
}

// Asks the hook n times.
void ask(CancelHook& hook, int n)
{
    for (int i = 0; i < n; ++i)
        hook.isCancelled();
}

// The overall value that a report of percent gives right at a poll moment.
int reportedAtPoll(double percent)
{
    RecordingProgress progress;
    ProgressCancelHook hook(&progress);
    ask(*hook.hook(), 50);
    hook.hook()->progress(percent);
    return progress.values.empty() ? -1 : progress.values.back();
}

TEST(ProgressCancelHook, SharesTheReadersPercentageAmongTheFiles)
{
    inFreshThread([] {
        ProgressCancelHook::setSize(4);
        ProgressCancelHook::setFileProgress(2, 100.0);
        EXPECT_EQ(reportedAtPoll(50.0), 62); // 25 x 50 / 100 + 2 x 25 = 62.5
        EXPECT_EQ(reportedAtPoll(0.0), 50);
        EXPECT_EQ(reportedAtPoll(150.0), 87);
        ProgressCancelHook::setFileProgress(3, 100.0);
        EXPECT_EQ(reportedAtPoll(100.0), 100);
        EXPECT_EQ(reportedAtPoll(1000.0), 100) << "clamped to the whole";
        EXPECT_EQ(reportedAtPoll(-500.0), 0) << "clamped to nothing";
    });
}

TEST(ProgressCancelHook, AddsUpStages)
{
    inFreshThread([] {
        ProgressCancelHook::setStageProgress(30.0);
        ProgressCancelHook::setStageProgress(70.0);
        EXPECT_EQ(reportedAtPoll(50.0), 65); // 70 / 100 x 50 + 30
        ProgressCancelHook::setFileProgress(0, 100.0);
        EXPECT_EQ(reportedAtPoll(50.0), 50) << "file progress again";
    });
}

TEST(ProgressCancelHook, TurnsEveryReportIntoNothingWithAnUnsetLayout)
{
    inFreshThread([] {
        EXPECT_EQ(reportedAtPoll(80.0), 0);
        // A layout of no files counts as nothing done, not as garbage.
        ProgressCancelHook::setSize(0);
        ProgressCancelHook::setFileProgress(0, 100.0);
        EXPECT_EQ(reportedAtPoll(80.0), 0);
    });
}

TEST(ProgressCancelHook, KeepsTheLayoutOfEachThreadApart)
{
    FreshLayout fresh;
    ProgressCancelHook::setSize(2);
    ProgressCancelHook::setFileProgress(1, 100.0);
    int other = -1;
    std::thread thread([&other] {
        FreshLayout fresh;
        ProgressCancelHook::setSize(10);
        ProgressCancelHook::setFileProgress(0, 100.0);
        other = reportedAtPoll(100.0);
    });
    thread.join();
    EXPECT_EQ(other, 10);
    EXPECT_EQ(reportedAtPoll(100.0), 100) << "this thread's layout is untouched";
}

TEST(ProgressCancelHook, AsksTheReporterOnlyEveryFiftyFirstQuery)
{
    RecordingProgress progress;
    progress.cancelled = true;
    ProgressCancelHook hook(&progress);
    CancelHook& readerHook = *hook.hook();
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(readerHook.isCancelled()) << "query " << i + 1;
    EXPECT_EQ(progress.questions, 0);
    EXPECT_TRUE(readerHook.isCancelled()) << "the 51st query asks";
    EXPECT_EQ(progress.questions, 1);
    progress.cancelled = false;
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(readerHook.isCancelled()) << "the last answer stands between polls";
    EXPECT_FALSE(readerHook.isCancelled());
    EXPECT_EQ(progress.questions, 2);

    hook.setProgressPoll(0);
    progress.cancelled = true;
    EXPECT_TRUE(readerHook.isCancelled()) << "with no interval every query asks";
    EXPECT_EQ(progress.questions, 3);
}

TEST(ProgressCancelHook, PassesReportsOnOnlyRightAfterAPoll)
{
    inFreshThread([] {
        ProgressCancelHook::setSize(1);
        ProgressCancelHook::setFileProgress(0, 100.0);
        RecordingProgress progress;
        ProgressCancelHook hook(&progress);
        CancelHook& readerHook = *hook.hook();
        ask(readerHook, 49);
        readerHook.progress(10.0);
        EXPECT_TRUE(progress.values.empty());
        ask(readerHook, 1);
        readerHook.progress(20.0);
        readerHook.progress(30.0);
        EXPECT_EQ(progress.values, (std::vector<int> {20, 30}));
        ask(readerHook, 1); // the poll itself starts the count again
        readerHook.progress(40.0);
        EXPECT_EQ(progress.values, (std::vector<int> {20, 30}));
    });
}

TEST(ProgressCancelHook, WithoutReporterNeverCancelsButKeepsTheEventsFlowing)
{
    ProgressCancelHook hook(nullptr);
    CancelHook& readerHook = *hook.hook();
    bool delivered = false;
    QTimer::singleShot(0, qApp, [&delivered] { delivered = true; });
    ask(readerHook, 50);
    readerHook.progress(50.0);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(readerHook.isCancelled());
    EXPECT_TRUE(delivered) << "events are processed at the poll";

    // A hook handed on without its object answers nothing.
    readerHook.setData(nullptr);
    ask(readerHook, 200);
    EXPECT_FALSE(readerHook.isCancelled());
    readerHook.progress(50.0);
}

} // namespace
