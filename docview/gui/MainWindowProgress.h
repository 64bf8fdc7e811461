#pragma once

#include "housekeeping/DocumentId.h"
#include "utilities/AbstractProgress.h"

#include <QString>

class QThread;

namespace nquarex::docview::gui {

class MainWindow;

// The main window's progress reporter: long operations report their caption
// and advance here, and the coordinates status bars show them (through the
// main window's progress hooks). While an operation runs, closing the main
// window and exiting are blocked, the editing and document actions are off
// and, when started for a document, the document is marked busy.
//
// Reports made on the owner thread update the status model at once and
// process pending events; reports from another thread are queued to the GUI
// thread. set_progress is guarded against re-entry by a process-wide flag.
class MainWindowProgress : public utilities::AbstractProgress
{
    Q_OBJECT

public:
    explicit MainWindowProgress(MainWindow* window);
    ~MainWindowProgress() override;

    void set_caption(const QString& caption) override;
    // Returns whether the operation was cancelled.
    bool set_progress(int value) override;
    int get_progress() override { return m_value; }
    void start_progress(bool cancellable) override;
    // The same, marking the document busy until finish_progress.
    void start_progress(const housekeeping::DocumentId& document, bool cancellable);
    void finish_progress() override;
    void pause_progress() override;
    bool is_cancelled() override { return m_cancelled; }
    bool is_started() override { return m_started; }
    void set_non_determinate(bool nonDeterminate) override;

signals:
    void caption_changed(const QString& caption);
    void progress_changed(int value);
    void progress_started();
    void progress_finished();
    void progress_paused();
    void progress_cancelled();
    void determinate_changed(bool nonDeterminate);

public slots:
    void cancel_progress();
    void set_caption_slot(const QString& caption);
    void set_progress_slot(int value);
    void start_progress_slot();
    void finish_progress_slot();
    void pause_progress_slot();
    void determinate_changed_slot(bool nonDeterminate);

private:
    void setup_connections();
    // Lets closing, exiting and the editing actions go again.
    void release_blocks();

    MainWindow* m_window;
    int m_value = 0;
    QString m_caption;
    bool m_started = false;
    bool m_cancelled = false;
    QThread* m_owner_thread;
    housekeeping::DocumentId m_document;
};

// A scoped guard: starts the main window's progress for a document (unless
// an enclosing guard did), disables a widget, and on leaving the scope
// enables the widget and finishes the progress.
class MainWindowProgressWatch
{
public:
    MainWindowProgressWatch(const housekeeping::DocumentId& document, QWidget* widget, bool cancellable);
    ~MainWindowProgressWatch();
    MainWindowProgressWatch(const MainWindowProgressWatch&) = default;
    MainWindowProgressWatch& operator=(const MainWindowProgressWatch&) = default;

    rkBase::AbstractProgress* operator->() const { return m_progress; }

private:
    rkBase::AbstractProgress* m_progress = nullptr;
    QWidget* m_widget = nullptr;
};

} // namespace nquarex::docview::gui
