#include "base/qt/progress/ProgressWidgetContainer.h"

#include "base/qt/progress/ProgressWidgetImpl.h"

#include <QThread>

namespace rkBase {

ProgressWidgetContainer::ProgressWidgetContainer(ProgressWidgetImpl* panel)
    : m_widget(panel)
    , m_thread(QThread::currentThread())
{
    connect(this, &ProgressWidgetContainer::caption_changed, this, &ProgressWidgetContainer::set_caption_slot,
        Qt::DirectConnection);
    connect(this, &ProgressWidgetContainer::caption_changed_worker, this,
        &ProgressWidgetContainer::set_caption_slot, Qt::QueuedConnection);
    connect(this, &ProgressWidgetContainer::progress_changed, this,
        &ProgressWidgetContainer::set_progress_slot, Qt::DirectConnection);
    connect(this, &ProgressWidgetContainer::progress_changed_worker, this,
        &ProgressWidgetContainer::set_progress_slot, Qt::QueuedConnection);
    connect(this, &ProgressWidgetContainer::progress_started, this,
        &ProgressWidgetContainer::start_progress_slot, Qt::DirectConnection);
    connect(this, &ProgressWidgetContainer::progress_started_worker, this,
        &ProgressWidgetContainer::start_progress_slot, Qt::QueuedConnection);
    connect(this, &ProgressWidgetContainer::progress_finished, this,
        &ProgressWidgetContainer::finish_progress_slot, Qt::DirectConnection);
    connect(this, &ProgressWidgetContainer::progress_finished_worker, this,
        &ProgressWidgetContainer::finish_progress_slot, Qt::QueuedConnection);
    connect(this, &ProgressWidgetContainer::progress_paused, this,
        &ProgressWidgetContainer::pause_progress_slot, Qt::DirectConnection);
    connect(this, &ProgressWidgetContainer::progress_paused_worker, this,
        &ProgressWidgetContainer::pause_progress_slot, Qt::QueuedConnection);
    if (panel)
        panel->setDontProcessEvents(true);
}

ProgressWidgetContainer::~ProgressWidgetContainer() = default;

bool ProgressWidgetContainer::onOwnThread() const
{
    return QThread::currentThread() == m_thread;
}

void ProgressWidgetContainer::set_caption(const QString& caption)
{
    if (onOwnThread())
        emit caption_changed(caption);
    else
        emit caption_changed_worker(caption);
}

bool ProgressWidgetContainer::set_progress(int value)
{
    if (onOwnThread())
        emit progress_changed(value);
    else
        emit progress_changed_worker(value);
    return m_widget.is_cancelled();
}

int ProgressWidgetContainer::get_progress()
{
    return m_widget.get_progress();
}

void ProgressWidgetContainer::start_progress(bool canCancel)
{
    m_canCancel = canCancel;
    if (onOwnThread())
        emit progress_started(canCancel);
    else
        emit progress_started_worker(canCancel);
}

void ProgressWidgetContainer::finish_progress()
{
    if (onOwnThread())
        emit progress_finished();
    else
        emit progress_finished_worker();
}

void ProgressWidgetContainer::pause_progress()
{
    if (onOwnThread())
        emit progress_paused();
    else
        emit progress_paused_worker();
}

bool ProgressWidgetContainer::is_cancelled()
{
    return m_widget.is_cancelled();
}

bool ProgressWidgetContainer::is_started()
{
    return m_widget.is_started();
}

void ProgressWidgetContainer::processEvents(int index, int every)
{
    m_widget.processEvents(index, every);
}

void ProgressWidgetContainer::set_non_determinate(bool nonDeterminate)
{
    m_nonDeterminate = nonDeterminate;
    m_widget.set_non_determinate(nonDeterminate);
}

void ProgressWidgetContainer::cancel()
{
    m_widget.cancel();
}

void ProgressWidgetContainer::set_caption_slot(QString caption)
{
    m_widget.set_caption(caption);
}

void ProgressWidgetContainer::set_progress_slot(int value)
{
    m_widget.set_progress(value);
}

void ProgressWidgetContainer::start_progress_slot(bool canCancel)
{
    m_widget.start_progress(canCancel);
}

void ProgressWidgetContainer::finish_progress_slot()
{
    m_widget.finish_progress();
}

void ProgressWidgetContainer::pause_progress_slot()
{
    m_widget.pause_progress();
}

} // namespace rkBase
