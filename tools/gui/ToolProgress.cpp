#include "tools/gui/ToolProgress.h"

#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/MainWindow.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/gui/UndoRedoPresentation.h"
#include "import/ImportManager.h"
#include "tools/gui/Tool.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace nquarex::tools::gui {

namespace {

// Shared by every reporter and used on the GUI thread only: the throttle
// of event processing for unchanged reports.
QTimer* s_events_timer = nullptr;
int s_unchanged_reports = 0;
constexpr int eventsIntervalMs = 500;
constexpr int unchangedReportsLimit = 2000;

void enableActions(bool enable)
{
    auto& presentations = housekeeping::gui::PresentationManager::instance();
    if (const auto undo = std::dynamic_pointer_cast<housekeeping::gui::UndoRedoPresentation>(
            presentations.presentation("UndoRedoPresentation")))
        undo->enable_edit_actions(enable);
    import::ImportManager::instance().enable_document_actions(enable);
}

} // namespace

ToolProgress::ToolProgress(Tool* tool)
    : m_tool(tool)
    , m_thread(QThread::currentThread())
{
}

ToolProgress::~ToolProgress() = default;

void ToolProgress::raiseGuards()
{
    if (auto* window = docview::gui::MainWindow::instance())
        window->increment_allow_close();
    if (auto* presentation = docview::gui::DocumentViewPresentation::instance())
        presentation->increment_close_exit();
    enableActions(false);
}

void ToolProgress::lowerGuards()
{
    if (auto* presentation = docview::gui::DocumentViewPresentation::instance())
        presentation->decrement_close_exit();
    auto* window = docview::gui::MainWindow::instance();
    if (window)
        window->decement_allow_close();
    if (!window || window->allow_close())
        enableActions(true);
}

void ToolProgress::renewConnections()
{
    disconnect(this, &ToolProgress::progress_changed, nullptr, nullptr);
    disconnect(this, &ToolProgress::caption_changed, nullptr, nullptr);
    disconnect(this, &ToolProgress::progress_started, nullptr, nullptr);
    disconnect(this, &ToolProgress::progress_finished, nullptr, nullptr);
    disconnect(this, &ToolProgress::progress_paused, nullptr, nullptr);
    disconnect(this, &ToolProgress::determinate_changed, nullptr, nullptr);
    // Started on the reporter's own thread, reports from that thread arrive
    // at once and reports from workers are queued to it (the connection
    // decides when the signal is emitted); started elsewhere, all are queued.
    // Either way the tool's hooks, which touch widgets, run on its thread.
    const Qt::ConnectionType type = QThread::currentThread() == m_thread ? Qt::AutoConnection : Qt::QueuedConnection;
    connect(this, &ToolProgress::progress_changed, this, &ToolProgress::set_progress_slot, type);
    connect(this, &ToolProgress::caption_changed, this, &ToolProgress::set_caption_slot, type);
    connect(this, &ToolProgress::progress_started, this, &ToolProgress::start_progress_slot, type);
    connect(this, &ToolProgress::progress_finished, this, &ToolProgress::finish_progress_slot, type);
    connect(this, &ToolProgress::progress_paused, this, &ToolProgress::pause_progress_slot, type);
    connect(this, &ToolProgress::determinate_changed, this, &ToolProgress::determinate_changed_slot, type);
}

void ToolProgress::start_progress(bool canCancel)
{
    NQUAREX_CHECK_TEXT(!m_cancelled, "!m_progress_cancelled");
    renewConnections();
    m_value = 0;
    m_started = true;
    set_can_cancel(canCancel);
    raiseGuards();
    emit progress_started();
    emit progress_changed(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ToolProgress::start_progress(const housekeeping::DocumentId& id, bool canCancel)
{
    m_document = id;
    if (id != housekeeping::DocumentId::null())
        housekeeping::DocumentManager::instance().document_busy(id, true);
    start_progress(canCancel);
}

bool ToolProgress::set_progress(int value)
{
    NQUAREX_CHECK_TEXT(m_started, "m_progress_started");
    if (QThread::currentThread() != m_thread) {
        m_value = value;
        emit progress_changed(value);
        return m_cancelled;
    }
    if (!s_events_timer) {
        s_events_timer = new QTimer(QCoreApplication::instance());
        s_events_timer->setSingleShot(true);
        s_events_timer->start(eventsIntervalMs);
    }
    if (value != m_value && !m_cancelled) {
        m_value = value;
        emit progress_changed(value);
        s_unchanged_reports = 0;
    } else if (++s_unchanged_reports >= unchangedReportsLimit || !s_events_timer->isActive()) {
        QCoreApplication::processEvents();
        s_unchanged_reports = 0;
        s_events_timer->start(eventsIntervalMs);
    }
    return m_cancelled;
}

void ToolProgress::set_caption(const QString& caption)
{
    emit caption_changed(caption);
}

void ToolProgress::pause_progress()
{
    emit progress_paused();
}

void ToolProgress::set_non_determinate(bool nonDeterminate)
{
    if (nonDeterminate == m_nonDeterminate)
        return;
    m_nonDeterminate = nonDeterminate;
    emit determinate_changed(nonDeterminate);
}

void ToolProgress::finish_progress()
{
    if (m_document != housekeeping::DocumentId::null())
        housekeeping::DocumentManager::instance().document_busy(m_document, false);
    emit progress_finished();
    const bool cancelled = m_cancelled;
    m_started = false;
    m_cancelled = false;
    // A cancellation has lowered the guards already.
    if (!cancelled)
        lowerGuards();
}

void ToolProgress::cancel_progress()
{
    m_cancelled = true;
    lowerGuards();
    emit progress_cancelled();
}

void ToolProgress::ensure_progress_is_stopped()
{
    m_started = false;
    m_cancelled = false;
}

void ToolProgress::set_progress_slot(int value)
{
    if (m_tool)
        m_tool->progress_changed_impl(value);
}

void ToolProgress::set_caption_slot(const QString& caption)
{
    m_caption = caption;
    if (m_tool)
        m_tool->progress_caption_impl(caption);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ToolProgress::start_progress_slot()
{
    if (m_tool)
        m_tool->progress_started_impl(can_cancel());
}

void ToolProgress::finish_progress_slot()
{
    if (m_tool)
        m_tool->progress_finished_impl();
}

void ToolProgress::pause_progress_slot()
{
    if (m_tool)
        m_tool->progress_paused_impl();
}

void ToolProgress::set_range_slot(int minimum, int maximum)
{
    if (m_tool)
        m_tool->progress_range_changed_impl(minimum, maximum);
}

void ToolProgress::determinate_changed_slot(bool nonDeterminate)
{
    if (m_tool)
        m_tool->progress_determinate_changed_impl(nonDeterminate);
}

} // namespace nquarex::tools::gui
