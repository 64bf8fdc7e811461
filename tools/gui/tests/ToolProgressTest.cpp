#include "tools/gui/ToolProgress.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/DocumentManager.h"
#include "tools/gui/ToolProgressWatch.h"
#include "tools/gui/ToolTaskRunner.h"
#include "model/utilities/Task.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <thread>
#include <vector>

using namespace nquarex;
using namespace nquarex::tools::gui;
using namespace tls_test;

namespace {

// A tool that records what its progress hooks receive and on which thread.
class ProgressTool : public ToolKind<1>
{
public:
    ProgressTool()
        : ToolKind<1>(QStringLiteral("Progress"))
    {
    }
    std::vector<int> values;
    int started = 0;
    int finished = 0;
    bool offGuiThread = false;

protected:
    void progress_changed_impl(int value) override
    {
        values.push_back(value);
        offGuiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    }
    void progress_started_impl(bool) override { ++started; }
    void progress_finished_impl() override { ++finished; }
};

// Counts the posted events it receives: event processing made progress.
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

class ToolProgressTest : public ::testing::Test
{
protected:
    void SetUp() override { rkBase::rkProductInfo::init("QuarexViewer"); }
    void TearDown() override { closeAllDocuments(); }
};

} // namespace

TEST_F(ToolProgressTest, ReportsReachTheToolsHooksAndCancellationStopsThem)
{
    ProgressTool tool;
    ToolProgress& progress = *tool.get_progress();
    EXPECT_FALSE(tool.isRunning());
    progress.start_progress(true);
    EXPECT_TRUE(tool.isRunning());
    EXPECT_EQ(tool.started, 1);
    EXPECT_FALSE(progress.set_progress(10));
    EXPECT_EQ(tool.values, (std::vector<int> {0, 10}));

    QSignalSpy changes(&progress, &ToolProgress::progress_changed);
    QSignalSpy cancels(&progress, &ToolProgress::progress_cancelled);
    progress.cancel_progress();
    EXPECT_EQ(cancels.count(), 1);
    EXPECT_TRUE(progress.set_progress(20));
    EXPECT_TRUE(progress.set_progress(30));
    EXPECT_EQ(changes.count(), 0);

    progress.finish_progress();
    EXPECT_EQ(tool.finished, 1);
    EXPECT_FALSE(progress.is_started());
    EXPECT_FALSE(progress.is_cancelled());
}

TEST_F(ToolProgressTest, UnchangedReportsKeepTheEventLoopTurning)
{
    ProgressTool tool;
    ToolProgress& progress = *tool.get_progress();
    progress.start_progress(false);
    EventCounter counter;

    // A new value never processes events.
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    progress.set_progress(1);
    EXPECT_EQ(counter.received, 0);
    // At the latest the 2000th unchanged report does.
    for (int i = 0; i < 2000 && counter.received == 0; ++i)
        progress.set_progress(1);
    EXPECT_EQ(counter.received, 1);
    progress.finish_progress();
}

TEST_F(ToolProgressTest, ADocumentIsBusyExactlyWhileItsProgressRuns)
{
    docview::Document& document = newDocument();
    auto& documents = housekeeping::DocumentManager::instance();
    ProgressTool tool;
    auto* button = new QPushButton(&tool);
    {
        ToolProgressWatch watch(tool.get_progress(), button, document.id(), true);
        EXPECT_TRUE(documents.document_busy(document.id()));
        EXPECT_FALSE(button->isEnabled());
    }
    EXPECT_FALSE(documents.document_busy(document.id()));
    EXPECT_TRUE(button->isEnabled());

    // Without a document no busy mark is touched.
    tool.get_progress()->start_progress(housekeeping::DocumentId::null(), false);
    EXPECT_FALSE(documents.document_busy(document.id()));
    tool.get_progress()->finish_progress();

    // A watch without a progress only disables its widget.
    {
        ToolProgressWatch watch(nullptr, button, document.id(), true);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(documents.document_busy(document.id()));
    }
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ToolProgressTest, TheDeterminateStateIsAnnouncedOnlyWhenItChanges)
{
    ProgressTool tool;
    ToolProgress& progress = *tool.get_progress();
    QSignalSpy spy(&progress, &ToolProgress::determinate_changed);
    progress.set_non_determinate(false);
    EXPECT_EQ(spy.count(), 0);
    progress.set_non_determinate(true);
    progress.set_non_determinate(true);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(ToolProgressTest, ReportsFromAWorkerThreadReachTheHooksOnTheGuiThread)
{
    ProgressTool tool;
    ToolProgress& progress = *tool.get_progress();
    progress.start_progress(true);
    std::thread worker([&progress] {
        for (int value = 1; value <= 200; ++value)
            progress.set_progress(value);
    });
    worker.join();
    for (int i = 0; i < 50 && (tool.values.empty() || tool.values.back() != 200); ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(tool.values.empty());
    EXPECT_EQ(tool.values.back(), 200);
    EXPECT_FALSE(tool.offGuiThread);
    progress.finish_progress();
}

namespace {

// A task that reports half-way and waits for a cancellation when asked to.
class HalfwayTask : public model::mdl_utilities::Task
{
public:
    explicit HalfwayTask(const housekeeping::DocumentId& id)
        : Task(id, true)
    {
    }
    void compute() override
    {
        busyDuringRun = housekeeping::DocumentManager::const_instance().document_busy(get_doc_id());
        set_caption(QStringLiteral("Halfway"));
        set_progress(50);
        if (waitForCancel) {
            for (int i = 0; i < 2000 && !is_cancelled(); ++i)
                QThread::msleep(1);
        }
    }
    bool waitForCancel = false;
    bool busyDuringRun = false;
};

} // namespace

TEST_F(ToolProgressTest, ATaskRunForAToolReportsToItsHooksAndMarksItRunning)
{
    docview::Document& document = newDocument();
    ProgressTool tool;
    auto* button = new QPushButton(&tool);
    ToolTaskRunner runner(&tool, button, document.id());
    HalfwayTask task(document.id());
    runner.run(&task);

    EXPECT_TRUE(task.busyDuringRun);
    EXPECT_FALSE(housekeeping::DocumentManager::instance().document_busy(document.id()));
    EXPECT_EQ(tool.started, 1);
    EXPECT_EQ(tool.finished, 1);
    EXPECT_NE(std::find(tool.values.begin(), tool.values.end(), 50), tool.values.end());
    EXPECT_FALSE(tool.offGuiThread);
    EXPECT_FALSE(tool.get_progress()->is_started());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ToolProgressTest, CancellingTheToolsProgressCancelsItsTask)
{
    docview::Document& document = newDocument();
    ProgressTool tool;
    ToolTaskRunner runner(&tool, nullptr, document.id());
    HalfwayTask task(document.id());
    task.waitForCancel = true;
    QTimer::singleShot(20, &tool, [&tool] { tool.get_progress()->cancel_progress(); });
    runner.run(&task);
    EXPECT_TRUE(task.is_cancelled());
    EXPECT_FALSE(task.successful());
}
