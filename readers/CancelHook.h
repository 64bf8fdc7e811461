#pragma once

// The channel through which a long reading reports progress and learns that
// the user wants to stop. A caller fills it with two plain callbacks and a
// data pointer and hands it to a reader's readWithCancel; the reader asks
// isCancelled every 100 lines and otherwise reports progress as a percentage
// (0 to 100) of the file read. A null hook means neither.
//
// The hook owns nothing: the caller keeps the data alive while the hook is in
// use. It has no locking and its callbacks run on the reading thread; a
// cancel callback that looks at state another thread changes (a cancel
// button) must make that state safe to read itself.
class CancelHook
{
public:
    // Answers whether the reading is to stop; called with the hook's data.
    using CancelCallback = bool (*)(void* data);
    // Receives the percentage read; called with the hook's data.
    using ProgressCallback = void (*)(void* data, double percent);

    CancelHook() = default;
    CancelHook(CancelCallback cancelCallback, void* data);
    CancelHook(CancelCallback cancelCallback, ProgressCallback progressCallback, void* data);

    // Marks the hook cancelled for good: isCancelled answers true from now on.
    void cancel();
    // True when cancel() was called; otherwise the cancel callback's answer,
    // asked anew at each call (false without a callback).
    bool isCancelled() const;
    // Hands the percentage to the progress callback; nothing without one.
    void progress(double percent) const;

    void setCancelCallback(CancelCallback cancelCallback);
    void setProgressCallback(ProgressCallback progressCallback);
    void setData(void* data);

private:
    CancelCallback m_cancelCallback = nullptr;
    ProgressCallback m_progressCallback = nullptr;
    void* m_data = nullptr;
    bool m_cancelled = false;
};
