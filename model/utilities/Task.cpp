#include "model/utilities/Task.h"

#include <QThread>

namespace nquarex::model::mdl_utilities {

std::atomic<bool> Task::m_sTaskAbandoned{false};

Task::Task(const housekeeping::DocumentId& id, bool canCancel)
    : m_documentId(id)
{
    set_can_cancel(canCancel);
    m_sTaskAbandoned = false;
}

Task::~Task() = default;

bool Task::isTaskAbandoned()
{
    return m_sTaskAbandoned;
}

void Task::setAbandoned()
{
    m_sTaskAbandoned = true;
}

void Task::set_caption(const QString& caption)
{
    if (!is_non_determinate())
        emit caption_changed(caption);
}

void Task::store_progress(int value)
{
    if (value == m_progress || is_non_determinate())
        return;
    m_progress = value;
    emit progress_changed(value);
}

bool Task::set_progress(int value)
{
    store_progress(value);
    return is_cancelled();
}

void Task::start_progress(bool)
{
    m_started = true;
    m_cancelled = false;
    m_successful = false;
    set_progress(0);
}

void Task::finish_progress()
{
    m_started = false;
}

void Task::set_non_determinate(bool nonDeterminate)
{
    if (nonDeterminate == m_nonDeterminate)
        return;
    m_nonDeterminate = nonDeterminate;
    emit determinate_changed(nonDeterminate);
}

void Task::taskWillBegin()
{
    start_progress(can_cancel());
}

void Task::taskHasCompleted()
{
    finish_progress();
    emit task_completed();
}

bool Task::doesUserWishToCancel(const QString& message)
{
    emit signal_does_user_wish_to_cancel(message);
    return is_cancelled();
}

void Task::run()
{
    compute();
    if (QThread* thread = this->thread())
        thread->quit();
}

QString Task::get_fail_message() const
{
    QMutexLocker lock(&m_messageLock);
    return m_failMessage;
}

QString Task::get_summary_message() const
{
    QMutexLocker lock(&m_messageLock);
    return m_summaryMessage;
}

void Task::set_fail_message(const QString& message)
{
    QMutexLocker lock(&m_messageLock);
    m_failMessage = message;
}

void Task::append_fail_message(const QString& message)
{
    QMutexLocker lock(&m_messageLock);
    m_failMessage += message;
}

void Task::set_summary_message(const QString& message)
{
    QMutexLocker lock(&m_messageLock);
    m_summaryMessage = message;
}

void Task::append_summary_message(const QString& message)
{
    QMutexLocker lock(&m_messageLock);
    m_summaryMessage += message;
}

void Task::mark_cancelled()
{
    m_cancelled = true;
    set_fail_message(QStringLiteral("Cancelled"));
    m_successful = false;
    emit task_cancelled();
}

void Task::cancel()
{
    if (can_cancel())
        mark_cancelled();
}

void Task::watch_set_progress_slot(int value)
{
    int percent = value;
    if (m_rangeMaximum != m_rangeMinimum) {
        percent = static_cast<int>(static_cast<double>(value - m_rangeMinimum)
            / static_cast<double>(m_rangeMaximum - m_rangeMinimum) * 100.0);
    }
    store_progress(percent);
}

void Task::watch_set_caption_slot(const QString& caption)
{
    set_caption(caption);
}

void Task::watch_set_range_slot(int minimum, int maximum)
{
    m_rangeMinimum = minimum;
    m_rangeMaximum = maximum;
}

} // namespace nquarex::model::mdl_utilities
