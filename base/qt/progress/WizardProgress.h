#pragma once

#include "base/qt/progress/AbstractProgress.h"

#include <QElapsedTimer>
#include <QString>

#include <atomic>

class QThread;

namespace rkBase {

class Wizard;

// The progress reporter that a wizard hands to its task. The task may report
// from any thread; each report travels to the wizard's progress page on the
// wizard's own thread (queued when the run was started on another thread,
// direct otherwise), in order. A value equal to the last one passed on is
// dropped unless more than 200 ms have gone by since then.
//
// Once cancelled, set_progress passes nothing on and returns true until
// finish_progress. The wizard creates one reporter and keeps it.
class WizardProgress : public AbstractProgress
{
    Q_OBJECT

public:
    // The reporter belongs to the wizard's thread, whichever thread makes it.
    explicit WizardProgress(Wizard* wizard);

    void set_caption(const QString& caption) override;
    // Returns whether the run has been cancelled.
    bool set_progress(int value) override;
    int get_progress() override;
    // Renews the connections for the calling thread and passes 0 on. A
    // cancellation made before stays in force.
    void start_progress(bool canCancel) override;
    // Ends the run and forgets a cancellation.
    void finish_progress() override;
    void pause_progress() override;
    bool is_cancelled() override;
    bool is_started() override;
    void set_non_determinate(bool nonDeterminate) override;

    // For a task that reports into a progress page that is already showing:
    // marks the run started and connects, without passing anything on.
    void ensure_progress_is_started();

    // Whether a value reported on the wizard's own thread is followed by the
    // processing of pending events (on by default). Reports from another
    // thread are queued and shown by the wizard's event loop; they never
    // process events, and processing never nests.
    void setProcessEvents(bool process) { m_processEvents = process; }
    bool shouldProcessEvents() const { return m_processEvents; }

signals:
    void caption_changed(const QString& caption);
    void progress_changed(int value);
    void progress_started();
    void progress_finished();
    void progress_paused();
    // Not connected by the reporter; for whoever must hear of a cancellation.
    void progress_cancelled();
    void determinate_changed(bool nonDeterminate);

public slots:
    void cancel_progress();

private slots:
    void set_caption_slot(const QString& caption);
    void set_progress_slot(int value);
    void start_progress_slot();
    void finish_progress_slot();
    void pause_progress_slot();
    void determinate_changed_slot(bool nonDeterminate);

private:
    // Connects the report signals to the slots, queued when the calling
    // thread is not the wizard's.
    void setup_connections();
    // Processes pending events after a value passed on from the wizard's
    // own thread, unless switched off or already doing so.
    void process_events_after_value();

    Wizard* m_wizard;
    std::atomic<int> m_lastValue {0};
    QString m_caption;
    std::atomic<bool> m_started {false};
    std::atomic<bool> m_cancelled {false};
    QThread* m_ownerThread;
    // Used by the reporting thread only.
    QElapsedTimer m_timer;
    std::atomic<bool> m_processEvents {true};
    // Set while set_progress processes events on the wizard's thread.
    bool m_pumping = false;
};

} // namespace rkBase
