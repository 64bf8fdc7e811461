#pragma once

#include "base/qt/progress/AbstractProgress.h"

#include <QPointer>

class QProgressDialog;

namespace rkBase {

// A progress reporter that shows a modeless progress dialog over the active
// window while started. Cancellation lives in the dialog and is forgotten when
// the dialog goes. Belongs to the user-interface thread.
class QDefaultProgress : public AbstractProgress
{
public:
    explicit QDefaultProgress(int range = 100);
    ~QDefaultProgress() override;

    void set_range(int range);

    void set_caption(const QString& caption) override;
    bool set_progress(int value) override;
    int get_progress() override;
    // Replaces a dialog left from an earlier run.
    void start_progress(bool canCancel) override;
    void finish_progress() override;
    void pause_progress() override { }
    bool is_cancelled() override;
    bool is_started() override;

private:
    int m_range;
    // Parented to the active window, which may delete it first.
    QPointer<QProgressDialog> m_dialog;
    QString m_caption;
};

} // namespace rkBase
