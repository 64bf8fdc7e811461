#include "import/ProgressCancelHook.h"

#include "base/qt/progress/AbstractProgress.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace nquarex::import {

QMap<void*, ProgressCancelHookData> ProgressCancelHook::m_map;
QMutex ProgressCancelHook::m_mutex;

ProgressCancelHook::ProgressCancelHook(rkBase::AbstractProgress* progress)
    : m_progress(progress)
    , m_hook(&ProgressCancelHook::isCancelled, &ProgressCancelHook::progress, this)
{
}

ProgressCancelHook::~ProgressCancelHook() = default;

void ProgressCancelHook::setProgressPoll(int interval)
{
    m_poll_interval = interval;
}

bool ProgressCancelHook::isCancelledMethod()
{
    if (++m_poll_counter <= m_poll_interval)
        return m_last_answer;
    m_poll_counter = 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_last_answer = m_progress ? m_progress->is_cancelled() : false;
    return m_last_answer;
}

void ProgressCancelHook::progress(double percent)
{
    if (m_poll_counter < m_poll_interval || !m_progress)
        return;
    double overall = percent;
    {
        QMutexLocker locker(&m_mutex);
        const ProgressCancelHookData& layout = data();
        if (layout.progressType == 0) {
            const double share = layout.progressLimit / layout.size;
            overall = share * percent / 100.0 + layout.progressNo * share;
        } else if (layout.progressType == 1) {
            overall = layout.progressLimit / 100.0 * percent + layout.progressTotal;
        }
    }
    // NaN (a layout of no files) counts as nothing done.
    overall = overall > 0.0 ? std::min(overall, 100.0) : 0.0;
    m_progress->set_progress(static_cast<int>(overall));
}

void ProgressCancelHook::setSize(int n)
{
    QMutexLocker locker(&m_mutex);
    size() = n;
}

void ProgressCancelHook::setFileProgress(int number, double limit)
{
    QMutexLocker locker(&m_mutex);
    progressType() = 0;
    progressNo() = number;
    progressLimit() = limit;
}

void ProgressCancelHook::setStageProgress(double limit)
{
    QMutexLocker locker(&m_mutex);
    progressType() = 1;
    progressTotal() += progressLimit();
    progressLimit() = limit;
}

ProgressCancelHookData& ProgressCancelHook::data()
{
    return m_map[QThread::currentThreadId()];
}

int& ProgressCancelHook::size()
{
    return data().size;
}

double& ProgressCancelHook::progressLimit()
{
    return data().progressLimit;
}

int& ProgressCancelHook::progressNo()
{
    return data().progressNo;
}

double& ProgressCancelHook::progressTotal()
{
    return data().progressTotal;
}

int& ProgressCancelHook::progressType()
{
    return data().progressType;
}

bool ProgressCancelHook::isCancelled(void* data)
{
    return data ? static_cast<ProgressCancelHook*>(data)->isCancelledMethod() : false;
}

void ProgressCancelHook::progress(void* data, double percent)
{
    if (data)
        static_cast<ProgressCancelHook*>(data)->progress(percent);
}

} // namespace nquarex::import
