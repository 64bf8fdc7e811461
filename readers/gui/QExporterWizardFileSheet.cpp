#include "readers/gui/QExporterWizardFileSheet.h"

#include "base/qt/progress/WizardProgress.h"
#include "readers/gui/QExporterWizard.h"
#include "readers/gui/QExporterWizardSummarySheet.h"

#include <QTextBrowser>
#include <QVBoxLayout>

QExporterWizardFileSheet::QExporterWizardFileSheet(QExporterWizard* wizard)
    : QExporterWizardSheet(wizard)
{
    setWindowTitle(tr("Exporting..."));
    auto* layout = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    layout->addWidget(browser);
    log = htmlHead();
}

void QExporterWizardFileSheet::show_log()
{
    browser->setHtml(log + htmlTail());
}

void QExporterWizardFileSheet::set_text(const QString& name)
{
    log += QStringLiteral("Exporting ") + name + QStringLiteral(" ...");
    show_log();
}

void QExporterWizardFileSheet::register_success()
{
    log += QStringLiteral("<b>Done</b><br />\n");
    show_log();
}

void QExporterWizardFileSheet::register_failure()
{
    log += QStringLiteral("<b><font color='red'>Failed</font></b><br />");
    show_log();
}

void QExporterWizardFileSheet::register_cancel()
{
    log += QStringLiteral("<b><font color='blue'>Cancelled</font></b><br />");
    show_log();
}

void QExporterWizardFileSheet::activate()
{
    if (!wizard)
        return;
    busy = true;
    log = htmlHead();
    show_log();
    if (wizard->summary_sheet())
        wizard->summary_sheet()->clean();
    rkBase::WizardProgress* progress = wizard->get_progress();
    progress->start_progress(true);
    wizard->do_process();
    progress->finish_progress();
    busy = false;
    wizard->set_summary_mode();
}

bool QExporterWizardFileSheet::isComplete() const
{
    if (!busy)
        return true;
    return wizard && wizard->get_progress()->is_cancelled();
}
