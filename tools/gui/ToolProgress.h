#pragma once

#include "housekeeping/DocumentId.h"
#include "utilities/AbstractProgress.h"

#include <QString>

#include <atomic>

class QThread;

namespace nquarex::tools::gui {

class Tool;

// The progress reporter of one tool. Each report becomes a signal that the
// reporter delivers to itself and forwards to the tool's progress hooks:
// directly when the progress was started on the thread that made the
// reporter (the GUI thread), queued otherwise, so the hooks always run on
// the GUI thread. While a progress runs the application may not close
// documents or quit, and the edit, undo/redo and document actions are off;
// nested progresses release them only when the last one ends. Long loops on
// the GUI thread stay responsive: unchanged reports process events at most
// every 2000 calls or 500 ms.
class ToolProgress : public utilities::AbstractProgress
{
    Q_OBJECT

public:
    explicit ToolProgress(Tool* tool);
    ~ToolProgress() override;

    void set_caption(const QString& caption) override;
    // Returns whether the progress was cancelled; the caller stops then.
    bool set_progress(int value) override;
    int get_progress() override { return m_value; }
    void start_progress(bool canCancel) override;
    // Marks the document busy until the progress finishes (a null id marks nothing).
    void start_progress(const housekeeping::DocumentId& id, bool canCancel);
    void finish_progress() override;
    void pause_progress() override;
    bool is_cancelled() override { return m_cancelled; }
    bool is_started() override { return m_started; }
    void set_non_determinate(bool nonDeterminate) override;
    // Cancels the running progress: from now on set_progress answers true.
    void cancel_progress();
    void ensure_progress_is_started() { m_started = true; }
    void ensure_progress_is_stopped();
    const housekeeping::DocumentId& get_doc_id() const { return m_document; }

    // Raise and lower the main window's guards against closing and the
    // edit, undo/redo and document actions; counted.
    static void raiseGuards();
    static void lowerGuards();

signals:
    void progress_changed(int value);
    void caption_changed(const QString& caption);
    void progress_started();
    void progress_finished();
    void progress_paused();
    void determinate_changed(bool nonDeterminate);
    void progress_cancelled();

private slots:
    void set_progress_slot(int value);
    void set_caption_slot(const QString& caption);
    void start_progress_slot();
    void finish_progress_slot();
    void pause_progress_slot();
    void set_range_slot(int minimum, int maximum);
    void determinate_changed_slot(bool nonDeterminate);

private:
    void renewConnections();

    Tool* m_tool;
    // Written by workers that report, read by the GUI thread.
    std::atomic<int> m_value {0};
    QString m_caption;
    std::atomic<bool> m_started {false};
    std::atomic<bool> m_cancelled {false};
    QThread* m_thread;
    housekeeping::DocumentId m_document;
};

} // namespace nquarex::tools::gui
