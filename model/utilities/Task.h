#pragma once

#include "housekeeping/DocumentId.h"
#include "utilities/AbstractProgress.h"

#include <QMutex>
#include <QString>

#include <atomic>

namespace nquarex::model::mdl_utilities {

// One unit of cancellable background work on a document. A caller builds the
// task, hands it to a task runner for the same document and reads the outcome
// (successful(), the messages and the subclass's own results) once the
// runner's run() has returned. taskWillBegin and taskHasCompleted run on the
// caller's thread; compute usually runs on a worker thread of the runner and
// must not let exceptions escape.
//
// The cancelled and success flags are written from one thread and read from
// the other while compute runs, so they are atomic. The process-wide
// "abandoned" flag tells library code without a progress object of its own
// that the user gave up on the running task; every new task clears it.
class Task : public utilities::AbstractProgress
{
    Q_OBJECT

public:
    Task(const housekeeping::DocumentId& id, bool canCancel);
    ~Task() override;

    void set_caption(const QString& caption) override;
    // Returns the cancelled flag, so that a loop can stop on it.
    bool set_progress(int value) override;
    int get_progress() override { return m_progress; }
    void start_progress(bool canCancel) override;
    void finish_progress() override;
    void pause_progress() override { }
    bool is_cancelled() override { return m_cancelled; }
    bool is_started() override { return m_started; }
    void set_non_determinate(bool nonDeterminate) override;

    virtual void compute() = 0;
    virtual void taskWillBegin();
    virtual void taskHasCompleted();
    // Asks the user (through the runner, which blocks this thread until the
    // answer) whether to go on; true when the task is now cancelled.
    virtual bool doesUserWishToCancel(const QString& message);

    housekeeping::DocumentId get_doc_id() const { return m_documentId; }
    QString get_fail_message() const;
    QString get_summary_message() const;
    bool successful() const { return m_successful; }

    static bool isTaskAbandoned();
    static void setAbandoned();

signals:
    void caption_changed(const QString& caption);
    void progress_changed(int value);
    void task_cancelled();
    void task_completed();
    void signal_does_user_wish_to_cancel(const QString& message);
    // The argument is the new non-determinate flag.
    void determinate_changed(bool nonDeterminate);

public slots:
    // compute(), then ends the event loop of the thread the task lives in.
    void run();
    void cancel();
    void pause() { }

protected slots:
    // Progress of a watched concurrent computation, mapped from the watch
    // range into percent.
    virtual void watch_set_progress_slot(int value);
    virtual void watch_set_caption_slot(const QString& caption);
    virtual void watch_set_range_slot(int minimum, int maximum);

protected:
    // Cancelled, "Cancelled" and not successful, as a cancel from the user.
    void mark_cancelled();
    // The messages are written by the computation on the worker thread and
    // by a cancel on the caller's thread, so they are only reached under a
    // lock.
    void set_fail_message(const QString& message);
    void append_fail_message(const QString& message);
    void set_summary_message(const QString& message);
    void append_summary_message(const QString& message);

    int m_rangeMinimum = 0;
    int m_rangeMaximum = 0;
    std::atomic<bool> m_successful{false};
    std::atomic<bool> m_cancelled{false};

private:
    // Stores and announces a progress value while the progress is determinate.
    void store_progress(int value);

    mutable QMutex m_messageLock;
    QString m_failMessage;
    QString m_summaryMessage;
    std::atomic<int> m_progress{0};
    std::atomic<bool> m_started{false};
    housekeeping::DocumentId m_documentId;

    static std::atomic<bool> m_sTaskAbandoned;

    friend class AbstractTaskRunner;
};

} // namespace nquarex::model::mdl_utilities
