#include "import/QImportWizardSummarySheet.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/ErrorProtocol.h"
#include "import/QImportWizard.h"
#include "import/import.h"
#include "utilities/FileNaming.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace nquarex::import {

QImportWizardSummarySheet::QImportWizardSummarySheet(QImportWizard* wizard)
    : QImportWizardSheet(wizard)
    , m_browser(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    setWindowTitle(tr("Import Summary"));
}

QImportWizardSummarySheet::~QImportWizardSummarySheet() = default;

void QImportWizardSummarySheet::startup()
{
    m_geos_before = m_wizard ? m_wizard->count_geos(housekeeping::DocumentId::null()) : 0;
    m_seconds = 0.0;
}

bool QImportWizardSummarySheet::isAvailable() const
{
    NQUAREX_CHECK_TEXT(previous() != this, "m_previous_step != this");
    return !previous() || previous()->isComplete();
}

void QImportWizardSummarySheet::register_success(const housekeeping::DocumentId&,
    std::shared_ptr<housekeeping::DataSource> source, double seconds, const QString& summary)
{
    const QString path = source ? local_path(source->url()) : QString();
    if (!path.isEmpty())
        m_text += path + QStringLiteral(": <b>OK</b><br />\n");
    m_text += summary;
    m_seconds += seconds;
    const std::uint64_t now = m_wizard ? m_wizard->count_geos(housekeeping::DocumentId::null()) : 0;
    m_geos_added = now > m_geos_before ? now - m_geos_before : 0;
}

void QImportWizardSummarySheet::register_failure(
    std::shared_ptr<housekeeping::DataSource> source, const QString& message)
{
    const QString path = source ? local_path(source->url()) : QString();
    if (!path.isEmpty())
        m_text += path + QStringLiteral(": <b><font color='red'>Failed</font></b><br />");
    m_text += message;
}

void QImportWizardSummarySheet::register_cancel(std::shared_ptr<housekeeping::DataSource> source)
{
    const QString name = source ? utilities::file_from_url(source->url()) : QString();
    if (!name.isEmpty())
        m_text += name + QStringLiteral(": <b>Canceled</b><br />");
    m_cancelled = true;
}

void QImportWizardSummarySheet::register_comment(const QString& comment)
{
    m_text += comment;
}

void QImportWizardSummarySheet::register_document(const housekeeping::AbstractDocument&)
{
    m_geos_before = 0;
}

void QImportWizardSummarySheet::activate()
{
    // The closing lines are added once, however often the sheet is shown.
    if (m_completed) {
        m_browser->setHtml(m_text);
        return;
    }
    m_completed = true;
    if (!m_cancelled && m_wizard && (!m_wizard->importing() || m_geos_added > 0)) {
        m_text += QStringLiteral("<hr /><br />");
        m_text += m_wizard->summaryText().arg(m_geos_added);
        m_text += QStringLiteral(" in ") + QString::number(m_seconds, 'f', 2) + QStringLiteral(" secs<br />");
    }
    if (rkBase::rkProductInfo::const_instance().product_name() == "FieldQuarex") {
        m_text += QStringLiteral("<br />3DViews and SectionViews will not appear in FieldQuarex.");
        m_text += QStringLiteral("<br />");
    }
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);
    m_browser->setHtml(m_text);
}

} // namespace nquarex::import
