#include "readers/gui/QIOWizardDefaultSheet.h"

#include "base/qt/progress/WizardProgress.h"
#include "readers/gui/QIOWizard.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

bool exporting(const QIOWizard* wizard)
{
    return wizard && wizard->is_exporter();
}

} // namespace

QIOWizardDefaultSheet::QIOWizardDefaultSheet(QIOWizard* wizard)
    : QIOWizardSheet(wizard)
{
    setWindowTitle(exporting(wizard) ? tr("Saving...") : tr("Loading..."));
    auto* layout = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    layout->addWidget(browser);
    html = htmlHead();
}

void QIOWizardDefaultSheet::show_html()
{
    browser->setHtml(html + htmlTail());
}

void QIOWizardDefaultSheet::set_text(const QString& text)
{
    html += (exporting(wizard) ? QStringLiteral("Saving ") : QStringLiteral("Loading ")) + text
        + QStringLiteral(" ...");
    show_html();
}

void QIOWizardDefaultSheet::register_success()
{
    html += QStringLiteral("<b>Done</b><br />\n");
    show_html();
}

void QIOWizardDefaultSheet::register_failure()
{
    html += QStringLiteral("<b><font color='red'>Failed</font></b><br />");
    show_html();
}

void QIOWizardDefaultSheet::register_cancel()
{
    html += QStringLiteral("<b><font color='blue'>Cancelled</font></b><br />");
    show_html();
}

void QIOWizardDefaultSheet::activate()
{
    if (!wizard)
        return;
    wizard->enable_cancel(true);
    rkBase::WizardProgress* progress = wizard->get_progress();
    progress->start_progress(true);
    wizard->do_process();
    progress->finish_progress();
    available = false;
    wizard->set_summary_mode();
}
