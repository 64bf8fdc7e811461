#include "exports/src/QSaveWizardSummarySheet.h"

#include "exports/src/QSaveWizard.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "utilities/FileNaming.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace nquarex::exports {

QSaveWizardSummarySheet::QSaveWizardSummarySheet(QSaveWizard* wizard)
    : QSaveWizardSheet(wizard)
    , m_browser(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_browser);
    setWindowTitle(tr("Save Wizard"));
}

QSaveWizardSummarySheet::~QSaveWizardSummarySheet() = default;

bool QSaveWizardSummarySheet::isAvailable() const
{
    NQUAREX_CHECK_TEXT(previous() != this, "m_previous_step != this");
    return !previous() || previous()->isComplete();
}

void QSaveWizardSummarySheet::activate()
{
    if (!m_wizard)
        return;
    const QString path = utilities::url_to_filesystem(m_wizard->fileURL());
    const QString target = QStringLiteral("<font color='blue'>") + path + QStringLiteral("</font>");
    if (m_wizard->cancelled()) {
        // A cancelled save wrote nothing the caller may rely on: the success
        // flag keeps what the saver answered.
        m_text = target + QStringLiteral(" : <b>Cancelled</b><br/>");
    } else if (m_wizard->success()) {
        m_text = QStringLiteral("<b>Successfully</b> saved ") + target
            + QStringLiteral(" in %1 secs.<br/>").arg(m_seconds, 0, 'f', 2);
        if (!m_warnings.isEmpty())
            m_text += QStringLiteral("<p>") + m_warnings + QStringLiteral("</p>");
    } else {
        m_text = QStringLiteral("<b><font color='red'>Failed</font> to save ") + target + QStringLiteral("</b><br/>");
        m_text += m_failure.isEmpty() ? QStringLiteral("Unknown error in attempting to save file") : m_failure;
        m_text += QStringLiteral("<br/>");
        housekeeping::ErrorHandler::instance().report_exception(m_text.toStdString());
        if (m_text.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
            housekeeping::ErrorHandler::instance().request_save_log_file("File Save Error");
    }
    m_browser->setHtml(m_text);
}

} // namespace nquarex::exports
