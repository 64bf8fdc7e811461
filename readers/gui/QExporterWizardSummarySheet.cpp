#include "readers/gui/QExporterWizardSummarySheet.h"

#include "readers/gui/QExporterWizard.h"

#include <QDir>
#include <QGridLayout>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

QString folderOf(const QString& path)
{
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator()));
    return path.left(slash + 1);
}

} // namespace

QExporterWizardSummarySheet::QExporterWizardSummarySheet(QExporterWizard* wizard)
    : QExporterWizardSheet(wizard)
    , blue_font(QStringLiteral("<font color='blue' size=4>"))
    , red_font(QStringLiteral("<font color='red' size=4>"))
    , black_font(QStringLiteral("<font color='black' size=4>"))
{
    setWindowTitle(tr("Export Summary"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    text_edit = new QTextEdit(this);
    text_edit->setReadOnly(true);
    text_edit->setFont(QFont(QStringLiteral("Helvetica [Cronyx]"), 12));
    layout->addWidget(text_edit, 0, 0);
    document = new QTextDocument(QString(), this);
    text_edit->setDocument(document);
    html = htmlHead();
}

void QExporterWizardSummarySheet::register_success(const QString& name)
{
    ++successes;
    results[name] = QStringLiteral("Success");
}

void QExporterWizardSummarySheet::register_failure(const QString& name, const QString& reason)
{
    ++failures;
    results[name] = reason;
}

void QExporterWizardSummarySheet::register_comment(const QString& text)
{
    comments += text;
}

void QExporterWizardSummarySheet::register_warning(const QString& text)
{
    warnings += text;
}

void QExporterWizardSummarySheet::clean()
{
    successes = 0;
    failures = 0;
    warnings.clear();
    comments.clear();
    results.clear();
}

void QExporterWizardSummarySheet::activate()
{
    html = htmlHead();
    if (wizard && wizard->is_cancelled()) {
        html += QStringLiteral("<hr /><br />") + black_font + QStringLiteral("Export </font>") + blue_font
            + QStringLiteral("<b>Cancelled</b></font><br/>");
    } else {
        const QString folder = results.isEmpty() ? QString() : folderOf(results.firstKey());
        html += QStringLiteral("<hr /><br />");
        if (successes > 0) {
            html += black_font + QStringLiteral("<b>Successfully</b> exported data into ")
                + QString::number(successes) + QStringLiteral(" file")
                + (successes > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(".</font><br/>");
        }
        if (failures > 0) {
            html += red_font + QStringLiteral("<b>Failed</b> to export data to ") + QString::number(failures)
                + QStringLiteral(" file") + (failures > 1 ? QStringLiteral("s") : QString())
                + QStringLiteral(".</font><br/>");
        }
        html += QStringLiteral("<br/>");
        if (!warnings.isEmpty()) {
            html += red_font + QStringLiteral("<b>Warning</b></font>") + black_font + QStringLiteral(" : ")
                + warnings + QStringLiteral("</font><br/>");
        }
        if (!comments.isEmpty())
            html += black_font + comments + QStringLiteral("</font><br/>");
        if (successes > 0 || failures > 0) {
            html += black_font + QStringLiteral("The data is stored as follows:</font><br><br>");
            html += black_font + QStringLiteral("<u><b>Directory</b>:</u></font> ") + blue_font + folder
                + QStringLiteral("</font><br><br>");
            html += QStringLiteral("<table align=\"center\" border=1 width=500 cellpadding=5>");
            for (auto it = results.constBegin(); it != results.constEnd(); ++it) {
                const QString file = it.key().mid(folder.length());
                html += QStringLiteral("<tr><td>");
                if (it.value().compare(QLatin1String("success"), Qt::CaseInsensitive) == 0) {
                    html += blue_font + file + QStringLiteral("</td><td>Success</font>");
                } else {
                    html += red_font + file + QStringLiteral("</font><td>") + red_font
                        + QStringLiteral("Failure! </font>") + black_font + it.value()
                        + QStringLiteral("</font>");
                }
                html += QStringLiteral("</td></tr>");
            }
            html += QStringLiteral("</table>");
        }
    }
    document->setHtml(html);
    text_edit->setDocument(document);
}

bool QExporterWizardSummarySheet::isAvailable() const
{
    const rkBase::AbstractSheet* before = previous();
    return !before || before->isComplete();
}
