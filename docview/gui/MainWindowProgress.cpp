#include "docview/gui/MainWindowProgress.h"

#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/MainWindow.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/gui/UndoRedoPresentation.h"
#include "import/ImportManager.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace nquarex::docview::gui {

namespace {

// Process-wide state of set_progress.
bool s_in_set_progress = false;

QTimer& pumpTimer()
{
    static QTimer* timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        return t;
    }();
    return *timer;
}

void enableEditing(bool enable)
{
    if (auto undoRedo = housekeeping::gui::UndoRedoPresentation::instance())
        undoRedo->enable_edit_actions(enable);
    import::ImportManager::instance().enable_document_actions(enable);
}

} // namespace

MainWindowProgress::MainWindowProgress(MainWindow* window)
    : m_window(window)
    , m_owner_thread(QThread::currentThread())
{
    // The window owns its progress.
    setParent(window);
}

MainWindowProgress::~MainWindowProgress() = default;

void MainWindowProgress::setup_connections()
{
    disconnect(this, &MainWindowProgress::progress_changed, nullptr, nullptr);
    disconnect(this, &MainWindowProgress::caption_changed, nullptr, nullptr);
    disconnect(this, &MainWindowProgress::progress_started, nullptr, nullptr);
    disconnect(this, &MainWindowProgress::progress_finished, nullptr, nullptr);
    disconnect(this, &MainWindowProgress::progress_paused, nullptr, nullptr);
    disconnect(this, &MainWindowProgress::determinate_changed, nullptr, nullptr);
    if (m_window)
        disconnect(m_window, &MainWindow::progress_cancelled, this, &MainWindowProgress::cancel_progress);
    const bool owner = QThread::currentThread() == m_owner_thread;
    const Qt::ConnectionType type = owner ? Qt::DirectConnection : Qt::QueuedConnection;
    connect(this, &MainWindowProgress::progress_changed, this, &MainWindowProgress::set_progress_slot, type);
    connect(this, &MainWindowProgress::caption_changed, this, &MainWindowProgress::set_caption_slot, type);
    connect(this, &MainWindowProgress::progress_started, this, &MainWindowProgress::start_progress_slot, type);
    connect(this, &MainWindowProgress::progress_finished, this, &MainWindowProgress::finish_progress_slot, type);
    connect(this, &MainWindowProgress::progress_paused, this, &MainWindowProgress::pause_progress_slot, type);
    connect(this, &MainWindowProgress::determinate_changed, this, &MainWindowProgress::determinate_changed_slot, type);
    if (owner && m_window)
        connect(m_window, &MainWindow::progress_cancelled, this, &MainWindowProgress::cancel_progress,
            Qt::DirectConnection);
}

void MainWindowProgress::start_progress(bool cancellable)
{
    NQUAREX_CHECK_TEXT(!m_cancelled, "!m_progress_cancelled");
    setup_connections();
    m_value = 0;
    m_started = true;
    set_can_cancel(cancellable);
    if (m_window)
        m_window->increment_allow_close();
    if (auto* presentation = DocumentViewPresentation::instance())
        presentation->increment_close_exit();
    enableEditing(false);
    m_document = housekeeping::DocumentId::null();
    emit progress_started();
    emit progress_changed(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindowProgress::start_progress(const housekeeping::DocumentId& document, bool cancellable)
{
    start_progress(cancellable);
    m_document = document;
    housekeeping::DocumentManager::instance().document_busy(document, true);
}

void MainWindowProgress::set_caption(const QString& caption)
{
    emit caption_changed(caption);
}

bool MainWindowProgress::set_progress(int value)
{
    if (s_in_set_progress)
        return m_cancelled;
    s_in_set_progress = true;
    QTimer& timer = pumpTimer();
    static bool timerStarted = false;
    if (!timerStarted) {
        timerStarted = true;
        timer.start(2000);
    }
    NQUAREX_CHECK_TEXT(m_started, "m_progress_started");
    if (value == m_value || m_cancelled) {
        if (!timer.isActive()) {
            QCoreApplication::processEvents();
            timer.start(2000);
        }
    } else {
        m_value = value;
        emit progress_changed(value);
    }
    s_in_set_progress = false;
    return m_cancelled;
}

void MainWindowProgress::pause_progress()
{
    emit progress_paused();
}

void MainWindowProgress::set_non_determinate(bool nonDeterminate)
{
    if (nonDeterminate == m_nonDeterminate)
        return;
    m_nonDeterminate = nonDeterminate;
    emit determinate_changed(nonDeterminate);
}

void MainWindowProgress::cancel_progress()
{
    m_cancelled = true;
    release_blocks();
    emit progress_cancelled();
}

void MainWindowProgress::finish_progress()
{
    if (m_document != housekeeping::DocumentId::null()) {
        auto& manager = housekeeping::DocumentManager::instance();
        if (manager.document_exists(m_document))
            manager.document_busy(m_document, false);
        m_document = housekeeping::DocumentId::null();
    }
    emit progress_finished();
    const bool wasCancelled = m_cancelled;
    m_started = false;
    m_cancelled = false;
    if (!wasCancelled)
        release_blocks();
}

void MainWindowProgress::release_blocks()
{
    if (auto* presentation = DocumentViewPresentation::instance())
        presentation->decrement_close_exit();
    if (m_window) {
        m_window->decement_allow_close();
        if (m_window->allow_close())
            enableEditing(true);
    } else {
        enableEditing(true);
    }
}

void MainWindowProgress::set_caption_slot(const QString& caption)
{
    m_caption = caption;
    if (m_window)
        m_window->progress_caption_impl(caption);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindowProgress::set_progress_slot(int value)
{
    if (m_window)
        m_window->progress_changed_impl(value);
    QCoreApplication::processEvents();
}

void MainWindowProgress::start_progress_slot()
{
    if (m_window)
        m_window->progress_started_impl(can_cancel());
}

void MainWindowProgress::finish_progress_slot()
{
    if (m_window)
        m_window->progress_finished_impl();
}

void MainWindowProgress::pause_progress_slot()
{
    if (m_window)
        m_window->progress_paused_impl();
}

void MainWindowProgress::determinate_changed_slot(bool nonDeterminate)
{
    if (m_window)
        m_window->progress_determinate_changed_impl(nonDeterminate);
}

MainWindowProgressWatch::MainWindowProgressWatch(
    const housekeeping::DocumentId& document, QWidget* widget, bool cancellable)
    : m_widget(widget)
{
    MainWindow* window = MainWindow::instance();
    m_progress = window ? window->progress() : nullptr;
    if (auto* progress = dynamic_cast<MainWindowProgress*>(m_progress)) {
        if (!progress->is_started())
            progress->start_progress(document, cancellable);
    } else if (m_progress) {
        m_progress->start_progress(cancellable);
    }
    if (m_widget)
        m_widget->setEnabled(false);
}

MainWindowProgressWatch::~MainWindowProgressWatch()
{
    if (m_widget)
        m_widget->setEnabled(true);
    if (m_progress)
        m_progress->finish_progress();
}

} // namespace nquarex::docview::gui
