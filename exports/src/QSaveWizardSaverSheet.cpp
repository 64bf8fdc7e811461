#include "exports/src/QSaveWizardSaverSheet.h"

#include "base/qt/progress/WizardProgress.h"
#include "docview/AbstractDocumentSaver.h"
#include "docview/Document.h"
#include "exports/src/QSaveWizard.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorHandler.h"
#include "utilities/Exception.h"
#include "utilities/FileNaming.h"

#include <QElapsedTimer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <exception>

namespace nquarex::exports {

QSaveWizardSaverSheet::QSaveWizardSaverSheet(QSaveWizard* wizard)
    : QSaveWizardSheet(wizard)
    , m_browser(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_browser);
    setWindowTitle(tr("Save Wizard"));
}

QSaveWizardSaverSheet::~QSaveWizardSaverSheet() = default;

void QSaveWizardSaverSheet::activate()
{
    QElapsedTimer timer;
    timer.start();
    do_save();
    m_available = false;
    if (m_wizard)
        m_wizard->set_summary_mode(static_cast<double>(timer.elapsed()) / 1000.0);
}

void QSaveWizardSaverSheet::do_save()
{
    if (!m_wizard)
        return;
    const docview::Document& document = m_wizard->document();
    housekeeping::DocumentManager& documents = housekeeping::DocumentManager::instance();
    documents.document_busy(document.id(), true);
    m_browser->setText(QStringLiteral("Saving ") + utilities::url_to_filesystem(m_wizard->fileURL())
        + QStringLiteral(" ..."));

    rkBase::WizardProgress* progress = m_wizard->get_progress();
    progress->start_progress(true);
    progress->set_caption(QStringLiteral("Saving"));
    progress->set_progress(0);

    bool success = false;
    // Savers report their own failures; one that throws all the same must
    // not leave the document busy for good.
    try {
        const auto saver = m_wizard->writer();
        success = saver && saver->save_document(m_wizard->fileURL(), document, progress);
    } catch (nquarex::Exception& exception) {
        exception.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().report_exception(exception);
        m_wizard->register_failure(QString::fromStdString(exception.message()));
        success = false;
    } catch (const std::exception& exception) {
        housekeeping::ErrorHandler::instance().report_exception(exception);
        m_wizard->register_failure(QString::fromUtf8(exception.what()));
        success = false;
    }
    m_wizard->set_success(success);
    m_wizard->set_cancel(progress->is_cancelled());

    documents.document_busy(document.id(), false);
    progress->finish_progress();
}

} // namespace nquarex::exports
