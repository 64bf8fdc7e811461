#include "readers/gui/QIOWizardSummarySheet.h"

#include "readers/gui/QIOWizard.h"

#include <QTextBrowser>
#include <QVBoxLayout>

const char* const QIOWizardSummarySheet::helpDeskAddress = "helpdesk@rkx-geology.example";

namespace {

bool exporting(const QIOWizard* wizard)
{
    return wizard && wizard->is_exporter();
}

} // namespace

QIOWizardSummarySheet::QIOWizardSummarySheet(QIOWizard* wizard)
    : QIOWizardSheet(wizard)
{
    setWindowTitle(exporting(wizard) ? tr("Save Summary") : tr("Import Summary"));
    auto* layout = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(true);
    layout->addWidget(browser);
    html = htmlHead();
}

void QIOWizardSummarySheet::register_success(const QString& name, double secs, const QString& text)
{
    html += name + QStringLiteral(": <b>OK</b><br />\n") + text;
    seconds += secs;
    ++successes;
}

void QIOWizardSummarySheet::register_failure(const QString& name, const QString& text)
{
    html += name + QStringLiteral(": <b><font color='red'>Failed</font></b><br />") + text;
    ++failures;
}

void QIOWizardSummarySheet::register_comment(const QString& text)
{
    html += text + QStringLiteral("<br />");
}

void QIOWizardSummarySheet::register_warning(const QString& text)
{
    html += QStringLiteral("<b><font color='red'>Warning</font></b> : ") + text + QStringLiteral("<br />");
}

void QIOWizardSummarySheet::register_cancel()
{
    html += QStringLiteral("<b>Cancelled</b><br />");
}

void QIOWizardSummarySheet::startup()
{
    seconds = 0.0;
    successes = 0;
    failures = 0;
}

void QIOWizardSummarySheet::activate()
{
    const bool exports = exporting(wizard);
    if (!(wizard && wizard->is_cancelled())) {
        html += QStringLiteral("<hr /><br />");
        if (successes > 0) {
            html += (exports ? QStringLiteral("Saved ") : QStringLiteral("Loaded "))
                + QString::number(successes)
                + (successes == 1 ? QStringLiteral(" document in ") : QStringLiteral(" documents in "))
                + QString::number(seconds, 'f', 2) + QStringLiteral(" secs. ") + QStringLiteral("<br />");
        }
        if (failures > 0) {
            const QString address = QString::fromLatin1(helpDeskAddress);
            html += (exports ? QStringLiteral("Failed to save ") : QStringLiteral("Failed to load "))
                + QString::number(failures)
                + (failures == 1 ? QStringLiteral(" document.") : QStringLiteral(" documents."))
                + QStringLiteral("<br />Please feel free to contact Kestrane's help desk at ")
                + QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address)
                + QStringLiteral(" in order for us to help resolve this issue for you.<br />");
        }
    }
    browser->setHtml(html + htmlTail());
}

bool QIOWizardSummarySheet::isAvailable() const
{
    const rkBase::AbstractSheet* before = previous();
    return !before || before->isComplete();
}
