#pragma once

#include <QObject>
#include <QString>

namespace rkBase {

// The one interface through which long operations report their caption and
// advance and learn of cancellation. Implementations show a dialog, a wizard
// page, a status-bar bar or nothing at all.
//
// set_progress returns true once the operation has been cancelled, so that a
// caller can stop its work. None of the operations reports a failure.
class AbstractProgress : public QObject
{
    Q_OBJECT
public:
    AbstractProgress() = default;

    bool can_cancel() const { return m_canCancel; }
    void set_can_cancel(bool canCancel) { m_canCancel = canCancel; }
    bool is_non_determinate() const { return m_nonDeterminate; }

    virtual void set_caption(const QString& caption) = 0;
    virtual bool set_progress(int value) = 0;
    virtual int get_progress() = 0;
    // Opens the display; a cancel action is offered only when canCancel is true.
    virtual void start_progress(bool canCancel) = 0;
    virtual void finish_progress() = 0;
    virtual void pause_progress() = 0;
    virtual bool is_cancelled() = 0;
    virtual bool is_started() = 0;
    // Keeps the user interface responsive inside a loop: processes pending
    // events when index is a positive multiple of every (never at index 0).
    virtual void processEvents(int index, int every);
    // True shows a busy indicator instead of a value.
    virtual void set_non_determinate(bool nonDeterminate) = 0;

protected:
    bool m_canCancel = true;
    bool m_nonDeterminate = false;
};

} // namespace rkBase
