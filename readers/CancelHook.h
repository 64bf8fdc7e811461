#pragma once

// Cancellation and progress of a long reading operation. The creator owns the
// hook and hands it to the operation as a pointer that may be null; the
// operation asks isCancelled() at sensible steps and reports whole percentages
// 0 to 100 through progress(). Both callbacks receive the user data given with
// setData. Copied by value.
class CancelHook
{
public:
    using CancelCallback = bool (*)(void*);
    using ProgressCallback = void (*)(void*, double);

    CancelHook() = default;
    CancelHook(CancelCallback cancelCallback, ProgressCallback progressCallback, void* data);

    void setData(void* data) { m_data = data; }
    void setCancelCallback(CancelCallback callback) { m_cancelCallback = callback; }
    void setProgressCallback(ProgressCallback callback) { m_progressCallback = callback; }

    // Marks the operation as cancelled; isCancelled() is true from then on.
    void cancel() { m_cancelled = true; }
    // True once cancel() was called, otherwise the cancel callback's answer
    // for the user data (false without a callback).
    bool isCancelled() const;
    // Passes the percentage and the user data to the progress callback; does
    // nothing without one.
    void progress(double percent) const;

private:
    bool m_cancelled = false;
    CancelCallback m_cancelCallback = nullptr;
    ProgressCallback m_progressCallback = nullptr;
    void* m_data = nullptr;
};
