#include "model/utilities/QRKWizardTaskRunner.h"

#include "base/qt/progress/Wizard.h"
#include "base/qt/progress/WizardProgress.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/gui/UndoRedoPresentation.h"
#include "import/ImportManager.h"

namespace nquarex::model::mdl_utilities {

QRKWizardTaskRunner::QRKWizardTaskRunner(rkBase::Wizard* wizard, const housekeeping::DocumentId& id, bool showProgress)
    : AbstractTaskRunner(id, nullptr)
    , m_wizard(wizard)
    , m_showProgress(showProgress)
{
    if (wizard)
        connect(wizard->get_progress(), &rkBase::WizardProgress::progress_cancelled, this,
            &QRKWizardTaskRunner::cancel_progress_slot);
}

QRKWizardTaskRunner::~QRKWizardTaskRunner() = default;

void QRKWizardTaskRunner::set_progress_slot(int value)
{
    if (m_wizard)
        m_wizard->progress_changed_impl(value);
}

void QRKWizardTaskRunner::set_caption_slot(const QString& caption)
{
    if (m_wizard)
        m_wizard->progress_caption_impl(caption);
}

void QRKWizardTaskRunner::determinate_changed_slot(bool nonDeterminate)
{
    if (m_wizard)
        m_wizard->progress_determinate_changed_impl(nonDeterminate);
}

void QRKWizardTaskRunner::enableActions(bool enable)
{
    const auto presentation = std::dynamic_pointer_cast<housekeeping::gui::UndoRedoPresentation>(
        housekeeping::gui::PresentationManager::instance().presentation("UndoRedoPresentation"));
    if (presentation)
        presentation->enable_edit_actions(enable);
    import::ImportManager::instance().enable_document_actions(enable);
}

void QRKWizardTaskRunner::startingTask(bool canCancel)
{
    AbstractTaskRunner::startingTask(canCancel);
    if (!m_showProgress)
        return;
    if (m_wizard) {
        // The wizard shows its progress page, with a cancel button only for
        // a task that can cancel.
        m_wizard->progress_started_impl(canCancel);
        rkBase::WizardProgress* progress = m_wizard->get_progress();
        progress->ensure_progress_is_started();
        progress->setProcessEvents(!useNonGuiThreadIfRunningATask());
    }
    enableActions(false);
}

void QRKWizardTaskRunner::endingTask()
{
    if (m_showProgress) {
        enableActions(true);
        if (m_wizard) {
            m_wizard->progress_finished_impl();
            m_wizard->get_progress()->setProcessEvents(true);
        }
    }
    AbstractTaskRunner::endingTask();
}

} // namespace nquarex::model::mdl_utilities
