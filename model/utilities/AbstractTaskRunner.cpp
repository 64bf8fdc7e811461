#include "model/utilities/AbstractTaskRunner.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/utilities/Task.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QThread>

namespace nquarex::model::mdl_utilities {

AbstractTaskRunner::AbstractTaskRunner(const housekeeping::DocumentId& id, QObject* parent)
    : QObject(parent)
    , m_documentId(id)
{
}

AbstractTaskRunner::~AbstractTaskRunner()
{
    // The worker threads of earlier runs have finished; wait for their last
    // clean-up before they are deleted with their parent.
    for (QThread* thread : findChildren<QThread*>(QString(), Qt::FindDirectChildrenOnly))
        thread->wait();
}

void AbstractTaskRunner::start(Task*)
{
    NQUAREX_CHECK(false);
}

void AbstractTaskRunner::run(Task* task)
{
    if (!task)
        return;
    m_task = task;
    startingTask(task->can_cancel());
    task->taskWillBegin();
    set_progress_slot(0);

    if (m_useThread) {
        auto* thread = new QThread(this);
        connect(task, &Task::progress_changed, this, &AbstractTaskRunner::set_progress_slot, Qt::QueuedConnection);
        connect(task, &Task::caption_changed, this, &AbstractTaskRunner::set_caption_slot, Qt::QueuedConnection);
        connect(task, &Task::determinate_changed, this, &AbstractTaskRunner::determinate_changed_slot,
            Qt::QueuedConnection);
        connect(this, &AbstractTaskRunner::cancel_task, task, &Task::cancel, Qt::QueuedConnection);
        QEventLoop loop;
        connect(thread, &QThread::started, task, &Task::run);
        connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
        connect(task, &Task::signal_does_user_wish_to_cancel, this, &AbstractTaskRunner::slot_does_user_wish_to_quit,
            Qt::BlockingQueuedConnection);
        task->moveToThread(thread);
        try {
            thread->start(QThread::InheritPriority);
            loop.exec();
        } catch (...) {
            // The run goes on to completion whatever escaped the loop.
        }
        // finished() has been delivered; let the thread wind down fully.
        thread->wait();
    } else {
        connect(task, &Task::progress_changed, this, &AbstractTaskRunner::set_progress_slot, Qt::DirectConnection);
        connect(task, &Task::caption_changed, this, &AbstractTaskRunner::set_caption_slot, Qt::DirectConnection);
        connect(task, &Task::determinate_changed, this, &AbstractTaskRunner::determinate_changed_slot,
            Qt::DirectConnection);
        connect(this, &AbstractTaskRunner::cancel_task, task, &Task::cancel, Qt::DirectConnection);
        task->compute();
    }

    task->taskHasCompleted();
    m_task = nullptr;
    endingTask();
}

void AbstractTaskRunner::startingTask(bool)
{
    if (m_documentId != housekeeping::DocumentId::null())
        housekeeping::DocumentManager::instance().document_busy(m_documentId, true);
}

void AbstractTaskRunner::endingTask()
{
    if (m_documentId != housekeeping::DocumentId::null())
        housekeeping::DocumentManager::instance().document_busy(m_documentId, false);
}

void AbstractTaskRunner::set_caption_slot(const QString&)
{
}

void AbstractTaskRunner::set_progress_slot(int)
{
}

void AbstractTaskRunner::determinate_changed_slot(bool)
{
}

void AbstractTaskRunner::cancel_progress_slot()
{
    if (m_task) {
        if (m_task->can_cancel())
            m_task->mark_cancelled();
        Task::setAbandoned();
    }
    emit cancel_task();
}

void AbstractTaskRunner::slot_does_user_wish_to_quit(const QString& message)
{
    if (housekeeping::ApplicationManager::const_instance().isGuiApp()) {
        const auto answer = QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Quarex"),
            QStringLiteral("%1\nDo you wish to continue with task?").arg(message), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No);
        if (answer != QMessageBox::No)
            return;
    }
    if (m_task && m_task->can_cancel())
        m_task->mark_cancelled();
}

} // namespace nquarex::model::mdl_utilities
