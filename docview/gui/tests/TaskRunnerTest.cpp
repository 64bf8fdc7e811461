// Background tasks with their progress in the main window.
#include "docview/gui/tests/GuiTestSupport.h"

#include "docview/gui/MainWindowTaskRunner.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "housekeeping/DocumentManager.h"
#include "model/utilities/Task.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>

using namespace nquarex;
using namespace nquarex::docview::gui;
using dvgui_test::mainWindow;
using dvgui_test::presentation;

namespace {

// Reports a caption and three values; with cancelOnly it instead waits, in
// bounded steps, to be cancelled.
class StepTask : public model::mdl_utilities::Task
{
public:
    StepTask(const housekeeping::DocumentId& id, bool cancelOnly)
        : Task(id, true)
        , m_cancelOnly(cancelOnly)
    {
    }

    void compute() override
    {
        busyDuringRun = housekeeping::DocumentManager::const_instance().document_busy(get_doc_id());
        set_caption(QStringLiteral("Stepping"));
        if (!m_cancelOnly) {
            for (int value : {10, 50, 90})
                set_progress(value);
            return;
        }
        // At most five seconds: the test cancels after a few milliseconds.
        for (int i = 0; i < 500 && !set_progress(i % 100); ++i)
            QThread::msleep(10);
    }

    std::atomic<bool> busyDuringRun {false};

private:
    bool m_cancelOnly;
};

class TaskRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvgui_test::startApplication();
        presentation()->new_document(false, false);
        document = housekeeping::DocumentManager::instance().current_document_id();
    }
    void TearDown() override { dvgui_test::closeAllDocuments(); }

    housekeeping::DocumentId document;
};

TEST_F(TaskRunnerTest, ATaskReportsInTheStatusBarsAndBlocksClosingWhileItRuns)
{
    QCoordinatesStatusModel* model = mainWindow()->statusBarModel();
    QSignalSpy started(model, &QCoordinatesStatusModel::updateStartProgress);
    QSignalSpy captions(model, &QCoordinatesStatusModel::updateSetCaption);
    QSignalSpy values(model, &QCoordinatesStatusModel::updateSetProgress);
    QSignalSpy finished(model, &QCoordinatesStatusModel::updateFinishProgress);
    StepTask task(document, false);
    MainWindowTaskRunner runner(document);
    runner.run(&task);
    EXPECT_TRUE(task.busyDuringRun);
    EXPECT_EQ(started.count(), 1);
    ASSERT_GE(captions.count(), 1);
    EXPECT_EQ(captions.last().at(0).toString(), QStringLiteral("Stepping"));
    ASSERT_GE(values.count(), 1);
    EXPECT_EQ(values.last().at(0).toInt(), 90);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(housekeeping::DocumentManager::const_instance().document_busy(document));
    EXPECT_TRUE(mainWindow()->allow_close());
    EXPECT_EQ(presentation()->closeExitBlocks(), 0);
    EXPECT_TRUE(presentation()->exitAction()->isEnabled());
}

TEST_F(TaskRunnerTest, TheStatusBarsCancelButtonCancelsTheTask)
{
    StepTask task(document, true);
    MainWindowTaskRunner runner(document);
    QTimer::singleShot(30, mainWindow(), [] { emit mainWindow()->progress_cancelled(); });
    const auto begin = std::chrono::steady_clock::now();
    runner.run(&task);
    EXPECT_TRUE(task.is_cancelled());
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(4));
    EXPECT_TRUE(mainWindow()->allow_close());
}

TEST_F(TaskRunnerTest, AnInlineTaskKeepsTheWindowResponsive)
{
    QSignalSpy values(mainWindow()->statusBarModel(), &QCoordinatesStatusModel::updateSetProgress);
    StepTask task(document, false);
    MainWindowTaskRunner runner(document);
    runner.setUseWorkerThread(false);
    runner.run(&task);
    ASSERT_GE(values.count(), 1);
    EXPECT_EQ(values.last().at(0).toInt(), 90);
    EXPECT_TRUE(mainWindow()->allow_close());
}

} // namespace
