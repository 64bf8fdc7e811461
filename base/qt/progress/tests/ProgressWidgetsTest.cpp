// The progress panel and its adapters: the event-processing rate limit, the
// Cancel button, busy display, reports from worker threads and the
// non-determinate watch.

#include "base/qt/progress/NonDeterminateProgressWatch.h"
#include "base/qt/progress/ProgressWidget.h"
#include "base/qt/progress/ProgressWidgetContainer.h"
#include "base/qt/progress/ProgressWidgetImpl.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using namespace rkBase;

namespace {

// Counts how often pending events were processed: a zero timer fires only
// then. A timer still pending when the probe goes is dropped with it.
class EventProbe
{
public:
    void arm()
    {
        QTimer::singleShot(0, &m_context, [this]() { ++fired; });
    }
    int fired = 0;

private:
    QObject m_context;
};

TEST(ProgressWidgetImpl, AFreshPanelShowsAnUntitledFrameAndTheCancelButton)
{
    ProgressWidgetImpl panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("ProgressWidget"));
    EXPECT_TRUE(panel.groupBox()->title().isEmpty());
    EXPECT_TRUE(panel.label()->text().isEmpty());
    EXPECT_EQ(panel.cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(panel.groupBox()->minimumHeight(), 56);
    panel.setCaption(QStringLiteral("Gridding"));
    EXPECT_EQ(panel.groupBox()->title(), QStringLiteral("Gridding"));
}

TEST(ProgressWidgetImpl, ProcessesEventsAtMostOncePerHalfSecond)
{
    ProgressWidgetImpl panel;
    EventProbe probe;
    panel.setValue(1); // whatever happened before, the interval now runs
    probe.arm();
    panel.setValue(2);
    panel.setValue(3);
    EXPECT_EQ(probe.fired, 0);
    EXPECT_EQ(panel.progressBar()->value(), 3);

    QTest::qWait(600); // the interval runs out (and the probe fires here)
    probe.fired = 0;
    probe.arm();
    panel.setValue(4);
    EXPECT_EQ(probe.fired, 1);
}

TEST(ProgressWidgetImpl, NeverProcessesEventsWhenTold)
{
    ProgressWidgetImpl panel;
    panel.setDontProcessEvents(true);
    ProgressWidget progress(&panel);
    QTest::qWait(600);
    EventProbe probe;
    probe.arm();
    panel.setValue(5);
    progress.start_progress(true);
    EXPECT_EQ(probe.fired, 0);
    EXPECT_TRUE(progress.is_started());
}

TEST(ProgressWidget, StartShowsTheCancelButtonOnlyWhenCancellingIsAllowed)
{
    ProgressWidgetImpl panel;
    ProgressWidget progress(&panel);
    progress.set_caption(QStringLiteral("old"));
    progress.start_progress(false);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.cancelButton()->isHidden());
    EXPECT_TRUE(panel.groupBox()->title().isEmpty());
    EXPECT_EQ(progress.get_progress(), 0);
    progress.start_progress(true);
    EXPECT_FALSE(panel.cancelButton()->isHidden());
    progress.finish_progress();
    EXPECT_FALSE(progress.is_started());
}

TEST(ProgressWidget, CancelIsReportedByTheNextProgressUntilARestart)
{
    ProgressWidgetImpl panel;
    ProgressWidget progress(&panel);
    progress.setDontProcessEvents(true);
    progress.start_progress(true);
    EXPECT_FALSE(progress.set_progress(10));
    QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(progress.is_cancelled());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(progress.set_progress(20));

    progress.finish_progress();
    EXPECT_FALSE(progress.set_progress(30));
    progress.cancel();
    progress.start_progress(true);
    EXPECT_FALSE(progress.set_progress(40));
}

TEST(ProgressWidget, BusyDisplayComesAndGoesWithTheRange)
{
    ProgressWidgetImpl panel;
    ProgressWidget progress(&panel);
    panel.progressBar()->setRange(5, 7);
    progress.set_non_determinate(true);
    EXPECT_EQ(panel.progressBar()->maximum(), 0);
    EXPECT_TRUE(progress.is_non_determinate());
    progress.set_non_determinate(false);
    EXPECT_EQ(panel.progressBar()->minimum(), 0);
    EXPECT_EQ(panel.progressBar()->maximum(), 100);
}

TEST(ProgressWidgetContainer, WorkerReportsWaitForTheEventLoopGuiReportsActAtOnce)
{
    ProgressWidgetImpl panel;
    ProgressWidgetContainer container(&panel);
    EXPECT_TRUE(panel.dontProcessEvents());
    container.start_progress(true);
    container.set_progress(10);
    EXPECT_EQ(panel.progressBar()->value(), 10);
    EXPECT_TRUE(container.is_started());

    bool cancelledSeen = true;
    QThread* worker = QThread::create([&]() {
        container.set_caption(QStringLiteral("from worker"));
        cancelledSeen = container.set_progress(42);
        container.finish_progress();
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_FALSE(cancelledSeen);
    EXPECT_EQ(panel.progressBar()->value(), 10);
    EXPECT_TRUE(panel.isVisible());

    QCoreApplication::processEvents();
    EXPECT_EQ(panel.progressBar()->value(), 42);
    EXPECT_EQ(panel.groupBox()->title(), QStringLiteral("from worker"));
    EXPECT_FALSE(panel.isVisible());
}

TEST(ProgressWidgetContainer, AWorkerSeesACancelAtItsNextReport)
{
    ProgressWidgetImpl panel;
    ProgressWidgetContainer container(&panel);
    container.start_progress(true);
    QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    bool cancelledSeen = false;
    QThread* worker = QThread::create([&]() { cancelledSeen = container.set_progress(50); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_TRUE(cancelledSeen);
    EXPECT_TRUE(container.is_cancelled());
    QCoreApplication::processEvents();
}

TEST(NonDeterminateProgressWatch, BusyForTheScopeThenAsBefore)
{
    ProgressWidgetImpl panel;
    ProgressWidget progress(&panel);
    {
        NonDeterminateProgressWatch watch(&progress);
        EXPECT_TRUE(progress.is_non_determinate());
        EXPECT_EQ(panel.progressBar()->maximum(), 0);
    }
    EXPECT_FALSE(progress.is_non_determinate());
    EXPECT_EQ(panel.progressBar()->maximum(), 100);

    progress.set_non_determinate(true);
    {
        NonDeterminateProgressWatch watch(&progress);
    }
    EXPECT_TRUE(progress.is_non_determinate());
    NonDeterminateProgressWatch nothing(nullptr);
}

} // namespace
