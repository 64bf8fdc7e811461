#include "docview/gui/MainWindowTaskRunner.h"

#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/MainWindow.h"
#include "housekeeping/gui/UndoRedoPresentation.h"
#include "import/ImportManager.h"

#include <QCoreApplication>

namespace nquarex::docview::gui {

namespace {

void enableEditing(bool enable)
{
    if (auto undoRedo = housekeeping::gui::UndoRedoPresentation::instance())
        undoRedo->enable_edit_actions(enable);
    import::ImportManager::instance().enable_document_actions(enable);
}

} // namespace

MainWindowTaskRunner::MainWindowTaskRunner(const housekeeping::DocumentId& document)
    : AbstractTaskRunner(document, nullptr)
{
    if (MainWindow* window = MainWindow::instance())
        connect(window, &MainWindow::progress_cancelled, this, &MainWindowTaskRunner::cancel_progress_slot);
}

MainWindowTaskRunner::~MainWindowTaskRunner() = default;

void MainWindowTaskRunner::startingTask(bool canCancel)
{
    AbstractTaskRunner::startingTask(canCancel);
    MainWindow* window = MainWindow::instance();
    if (window) {
        window->progress_started_impl(canCancel);
        window->increment_allow_close();
    }
    if (DocumentViewPresentation* presentation = DocumentViewPresentation::instance())
        presentation->increment_close_exit();
    enableEditing(false);
}

void MainWindowTaskRunner::endingTask()
{
    if (DocumentViewPresentation* presentation = DocumentViewPresentation::instance())
        presentation->decrement_close_exit();
    MainWindow* window = MainWindow::instance();
    if (window) {
        window->decement_allow_close();
        if (window->allow_close())
            enableEditing(true);
        window->progress_finished_impl();
    } else {
        enableEditing(true);
    }
    AbstractTaskRunner::endingTask();
}

void MainWindowTaskRunner::set_caption_slot(const QString& caption)
{
    if (MainWindow* window = MainWindow::instance())
        window->progress_caption_impl(caption);
}

void MainWindowTaskRunner::set_progress_slot(int value)
{
    if (MainWindow* window = MainWindow::instance())
        window->progress_changed_impl(value);
    // Inline the task blocks the event loop: let the window draw.
    if (!useNonGuiThreadIfRunningATask())
        QCoreApplication::processEvents();
}

void MainWindowTaskRunner::determinate_changed_slot(bool nonDeterminate)
{
    if (MainWindow* window = MainWindow::instance())
        window->progress_determinate_changed_impl(nonDeterminate);
}

} // namespace nquarex::docview::gui
