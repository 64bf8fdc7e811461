#pragma once

#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/progress/ProgressWidget.h"

class QThread;

namespace rkBase {

class ProgressWidgetImpl;

// Lets an operation on another thread report through a progress panel:
// caption, value, start, finish and pause reach the panel through queued
// signals and run on the GUI thread in order; called on the GUI thread they
// act at once. A cancel is seen by the worker at its next set_progress.
// Construct it on the GUI thread; get_progress, is_started and
// set_non_determinate act on the panel directly and belong to that thread.
// The panel never runs the event loop itself while the container drives it.
class ProgressWidgetContainer : public AbstractProgress
{
    Q_OBJECT

public:
    explicit ProgressWidgetContainer(ProgressWidgetImpl* panel);
    ~ProgressWidgetContainer() override;

    void set_caption(const QString& caption) override;
    bool set_progress(int value) override;
    int get_progress() override;
    void start_progress(bool canCancel) override;
    void finish_progress() override;
    void pause_progress() override;
    bool is_cancelled() override;
    bool is_started() override;
    void processEvents(int index, int every) override;
    void set_non_determinate(bool nonDeterminate) override;

    // Marks the operation cancelled and hides the panel.
    void cancel();

signals:
    void caption_changed(QString caption);
    void caption_changed_worker(QString caption);
    void progress_changed(int value);
    void progress_changed_worker(int value);
    void progress_started(bool canCancel);
    void progress_started_worker(bool canCancel);
    void progress_finished();
    void progress_finished_worker();
    void progress_paused();
    void progress_paused_worker();

private slots:
    void set_caption_slot(QString caption);
    void set_progress_slot(int value);
    void start_progress_slot(bool canCancel);
    void finish_progress_slot();
    void pause_progress_slot();

private:
    bool onOwnThread() const;

    ProgressWidget m_widget;
    QThread* m_thread;
};

} // namespace rkBase
