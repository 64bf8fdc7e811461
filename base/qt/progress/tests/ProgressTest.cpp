#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/progress/QDefaultProgress.h"
#include "base/qt/progress/SharedProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Records every reported value; may be called from several threads.
class RecordingProgress : public rkBase::AbstractProgress
{
public:
    void set_caption(const QString&) override { }
    bool set_progress(int value) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        values.push_back(value);
        return cancelled;
    }
    int get_progress() override { return values.empty() ? 0 : values.back(); }
    void start_progress(bool canCancel) override { m_canCancel = canCancel; }
    void finish_progress() override { }
    void pause_progress() override { }
    bool is_cancelled() override { return cancelled; }
    bool is_started() override { return true; }
    void set_non_determinate(bool on) override { m_nonDeterminate = on; }

    std::mutex mutex;
    std::vector<int> values;
    std::atomic<bool> cancelled {false};
};

class DialogProgress : public rkBase::QDefaultProgress
{
public:
    using QDefaultProgress::QDefaultProgress;
    void set_non_determinate(bool on) override { m_nonDeterminate = on; }
};

// An object that counts the events it receives, to see whether processEvents ran.
class EventCounter : public QObject
{
public:
    int received = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++received;
            return true;
        }
        return QObject::event(e);
    }
};

TEST(AbstractProgress, DefaultsAndFlags)
{
    RecordingProgress p;
    EXPECT_TRUE(p.can_cancel());
    EXPECT_FALSE(p.is_non_determinate());
    p.set_can_cancel(false);
    EXPECT_FALSE(p.can_cancel());
    p.set_non_determinate(true);
    EXPECT_TRUE(p.is_non_determinate());
}

TEST(AbstractProgress, ProcessEventsOnlyAtPositiveMultiples)
{
    struct Case
    {
        int index, every;
        bool processes;
    };
    const Case cases[] = {{0, 10, false}, {5, 10, false}, {15, 10, false}, {10, 10, true}, {20, 10, true},
        {10, 0, false}, {0, 0, false}, {-10, 10, false}};
    RecordingProgress p;
    for (const Case& c : cases) {
        EventCounter counter;
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        p.processEvents(c.index, c.every);
        EXPECT_EQ(counter.received, c.processes ? 1 : 0) << c.index << " every " << c.every;
        QCoreApplication::removePostedEvents(&counter);
    }
}

TEST(SharedProgress, ReportsStagesInPercent)
{
    RecordingProgress parent;
    rkBase::SharedProgress shared(&parent, 4, 100.0f);
    for (int i = 0; i < 4; ++i)
        shared.incrementProgress();
    EXPECT_EQ(parent.values, (std::vector<int> {25, 50, 75, 100}));

    RecordingProgress staged;
    rkBase::SharedProgress s(&staged, 0, 10.0f);
    s.startNewStage(2, 50.0f);
    s.incrementProgress();
    s.incrementProgress();
    EXPECT_EQ(staged.values, (std::vector<int> {30, 50}));
    // More chunks than announced run past the stage end.
    s.incrementProgress();
    EXPECT_EQ(staged.values.back(), 70);
}

TEST(SharedProgress, CountsNothingWithoutParentStageOrAfterCancel)
{
    rkBase::SharedProgress orphan(nullptr, 4, 100.0f);
    orphan.incrementProgress();
    EXPECT_FALSE(orphan.isCancelled());

    RecordingProgress parent;
    rkBase::SharedProgress uncounted(&parent, 0, 100.0f);
    uncounted.incrementProgress();
    EXPECT_TRUE(parent.values.empty());

    rkBase::SharedProgress s(&parent, 4, 100.0f);
    parent.cancelled = true;
    s.incrementProgress();
    EXPECT_TRUE(s.isCancelled());
    EXPECT_TRUE(parent.values.empty());
    // The skipped chunk was not counted: after the cancel is lifted the next one reports 25.
    parent.cancelled = false;
    s.incrementProgress();
    EXPECT_EQ(parent.values, std::vector<int> {25});
}

TEST(SharedProgress, CountsEveryChunkFromManyThreads)
{
    RecordingProgress parent;
    constexpr int kThreads = 8;
    constexpr int kChunksEach = 500;
    rkBase::SharedProgress shared(&parent, kThreads * kChunksEach, 100.0f);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&shared] {
            for (int i = 0; i < kChunksEach; ++i)
                shared.incrementProgress();
        });
    for (auto& w : workers)
        w.join();
    ASSERT_EQ(parent.values.size(), size_t(kThreads * kChunksEach));
    EXPECT_EQ(*std::max_element(parent.values.begin(), parent.values.end()), 100);
}

TEST(QDefaultProgress, IdleBeforeStart)
{
    DialogProgress p;
    EXPECT_FALSE(p.set_progress(10));
    EXPECT_EQ(p.get_progress(), 0);
    EXPECT_FALSE(p.is_started());
    EXPECT_FALSE(p.is_cancelled());
}

TEST(QDefaultProgress, DialogWithAndWithoutCancelButton)
{
    DialogProgress p(50);
    p.set_caption(QStringLiteral("Reading horizons"));
    p.start_progress(false);
    ASSERT_TRUE(p.is_started());
    EXPECT_FALSE(p.can_cancel());
    QProgressDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto d = qobject_cast<QProgressDialog*>(w))
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Reading horizons"));
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Reading horizons"));
    EXPECT_EQ(dialog->maximum(), 50);
    EXPECT_TRUE(dialog->findChildren<QPushButton*>().isEmpty());
    EXPECT_FALSE(p.set_progress(20));
    EXPECT_EQ(p.get_progress(), 20);

    p.start_progress(true);
    QProgressDialog* second = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto d = qobject_cast<QProgressDialog*>(w))
            second = d;
    ASSERT_NE(second, nullptr);
    const auto buttons = second->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("Cancel"));
    p.set_range(200);
    EXPECT_EQ(second->maximum(), 200);
    p.finish_progress();
    EXPECT_FALSE(p.is_started());
}

TEST(QDefaultProgress, RestartForgetsCancellation)
{
    DialogProgress p;
    p.start_progress(true);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto d = qobject_cast<QProgressDialog*>(w))
            d->cancel();
    EXPECT_TRUE(p.is_cancelled());
    p.start_progress(true);
    EXPECT_FALSE(p.is_cancelled());
    EXPECT_FALSE(p.set_progress(5));
}

} // namespace
