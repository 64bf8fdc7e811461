#pragma once

#include "import/ProgressCancelHookData.h"
#include "readers/CancelHook.h"

#include <QMap>
#include <QMutex>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::import {

// Connects the cancel hook of a reader to a progress reporter (usually the
// import wizard's). It turns the reader's percentage of its own file into a
// percentage of the whole import, asks the reporter for cancellation only
// once every poll interval + 1 queries, and at each such poll lets the event
// loop run, so that the dialog stays responsive and its cancel button works
// while a reader works on the GUI thread.
//
// The layout of the import (number of files, current file, stage shares) is
// kept per thread in static records: the loader sets it before it calls the
// reader, and the hook that the importer makes later on the same thread
// finds it. A hook lives for one read; the CancelHook it hands out must not
// outlive it.
class ProgressCancelHook
{
public:
    // progress may be null (then nothing is reported and nothing cancelled);
    // not owned.
    explicit ProgressCancelHook(rkBase::AbstractProgress* progress);
    ProgressCancelHook(const ProgressCancelHook&) = delete;
    ProgressCancelHook& operator=(const ProgressCancelHook&) = delete;
    // Virtual, as the class has virtual operations to override.
    virtual ~ProgressCancelHook();

    // The hook to hand to a reader; valid while this object lives.
    CancelHook* hook() { return &m_hook; }

    // The number of queries answered from the last answer before the next poll.
    virtual void setProgressPoll(int interval);
    // Counts a query; at a poll processes events and asks the reporter.
    virtual bool isCancelledMethod();
    // Reports a reader's percentage as a share of the whole, clamped to 0 to
    // 100; passed on only right after a poll.
    virtual void progress(double percent);

    // The calling thread's layout. setSize: n files; setFileProgress: file
    // number of them, with limit percent of the whole to share among them;
    // setStageProgress: a new stage of limit percent after the stages so far.
    static void setSize(int n);
    static void setFileProgress(int number, double limit);
    static void setStageProgress(double limit);

protected:
    // The calling thread's record and its fields; call with m_mutex held.
    static ProgressCancelHookData& data();
    static int& size();
    static double& progressLimit();
    static int& progressNo();
    static double& progressTotal();
    static int& progressType();

    // The callbacks of the hook; data is the ProgressCancelHook.
    static bool isCancelled(void* data);
    static void progress(void* data, double percent);

    static QMap<void*, ProgressCancelHookData> m_map;
    static QMutex m_mutex;

private:
    rkBase::AbstractProgress* m_progress;
    CancelHook m_hook;
    bool m_last_answer = false;
    int m_poll_counter = 0;
    int m_poll_interval = 50;
};

} // namespace nquarex::import
