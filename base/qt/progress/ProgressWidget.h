#pragma once

#include "base/qt/progress/AbstractProgress.h"

#include <atomic>

namespace rkBase {

class ProgressWidgetImpl;

// Lets a progress panel stand wherever an AbstractProgress is expected, on
// the GUI thread: start shows the panel, finish and a cancel hide it, and the
// reporting loop learns of a cancel from its next set_progress. The panel
// belongs to its Qt parent; this object must not outlive it.
class ProgressWidget : public AbstractProgress
{
    Q_OBJECT

public:
    explicit ProgressWidget(ProgressWidgetImpl* panel);
    ~ProgressWidget() override;

    void set_caption(const QString& caption) override;
    // True once the operation was cancelled.
    bool set_progress(int value) override;
    int get_progress() override;
    // Clears the cancel, shows the Cancel button only when canCancel, empties
    // the caption, sets 0, shows the panel and lets pending events run once
    // (unless the panel's dontProcessEvents is set).
    void start_progress(bool canCancel) override;
    void finish_progress() override;
    void pause_progress() override;
    bool is_cancelled() override;
    // Whether the panel is visible.
    bool is_started() override;
    void set_non_determinate(bool nonDeterminate) override;

    void setDontProcessEvents(bool dontProcess);
    // Marks the operation cancelled and hides the panel.
    void cancel();
    ProgressWidgetImpl* panel() const { return m_panel; }

public slots:
    void widgetCanceled();

private:
    ProgressWidgetImpl* m_panel;
    // Written on the GUI thread, read by a reporting worker thread.
    std::atomic<bool> m_cancelled {false};
};

} // namespace rkBase
