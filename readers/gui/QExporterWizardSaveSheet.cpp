#include "readers/gui/QExporterWizardSaveSheet.h"

#include "readers/gui/QExporterWizard.h"
#include "readers/gui/QExporterWizardFileSheet.h"
#include "readers/gui/QIOWizard.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString settingsGroup(const QExporterWizard* wizard)
{
    return QStringLiteral("QExporterWizardSaveSheet") + (wizard ? wizard->settings_key() : QString());
}

// The path with its last component cut off, ending with the separator.
QString folderOf(const QString& path)
{
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator()));
    return path.left(slash + 1);
}

} // namespace

QExporterWizardSaveSheet::QExporterWizardSaveSheet(QExporterWizard* wizard)
    : QExporterWizardSheet(wizard)
{
    setWindowTitle(tr("File Export: Location Selection"));
    auto* layout = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    layout->addWidget(browser);
    browser->setHtml(htmlHead()
        + tr("Select the file to export the data into from the shown file selection dialog.") + htmlTail());
}

QString QExporterWizardSaveSheet::text() const
{
    return browser->toHtml();
}

void QExporterWizardSaveSheet::set_file()
{
    file = true;
    browser->setHtml(htmlHead()
        + tr("<b>Select the file to export the data into from the shown file selection dialog.</b>")
        + htmlTail());
}

void QExporterWizardSaveSheet::set_directory()
{
    file = false;
    const QString extension = wizard ? wizard->default_extension() : QString();
    QString text = htmlHead();
    text += QStringLiteral("<b>Select the base name and location to save files to.</b><br/><br/>");
    text += QStringLiteral("The name of each file will be the <b>base</b> name plus the exported object "
                           "<b>name</b> along with its file extension.<br/><br/>");
    text += QStringLiteral("<b>For example</b> : If you are exporting 2 objects called <b><i>surface</i></b> "
                           "and <b><i>line</i></b> ");
    text += QStringLiteral("and select a base name <font color='blue' size=3>exp_</font> whose export type "
                           "extension is <b><i>.")
        + extension;
    text += QStringLiteral("</i></b> then 2 files will be created <font color='blue' size=3>exp_surface.")
        + extension + QStringLiteral("</font> containing the data for object <b><i>surface</i></b> ");
    text += QStringLiteral("and <font color='blue' size=3>exp_line.") + extension
        + QStringLiteral("</font> containing the data for object <b><i>line</i></b>.");
    text += htmlTail();
    browser->setHtml(text);
}

void QExporterWizardSaveSheet::load_settings()
{
    {
        QSettings settings;
        settings.beginGroup(settingsGroup(wizard));
        if (settings.contains(QStringLiteral("directory")))
            directory = settings.value(QStringLiteral("directory")).toString();
        settings.endGroup();
    }
    if (directory.isEmpty())
        directory = QDir::homePath();
}

void QExporterWizardSaveSheet::save_settings()
{
    if (directory.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(settingsGroup(wizard));
    settings.setValue(QStringLiteral("directory"), directory);
    settings.endGroup();
}

void QExporterWizardSaveSheet::activate()
{
    if (!wizard)
        return;
    load_settings();
    wizard->set_save_mode();

    const QStringList filters = wizard->get_filter();
    const QString filter = filters.isEmpty() ? tr("All Files (*.*)") : filters.join(QStringLiteral(";;"));
    QFileDialog::Options options;
    if (wizard->noFileChecking())
        options |= QFileDialog::DontConfirmOverwrite;
    const QString caption
        = file ? tr("File Export: File Location Selection") : tr("File Export: Base File Name Selection");
    QString answer = QFileDialog::getSaveFileName(wizard, caption, directory, filter, nullptr, options);
    if (answer.isEmpty())
        return;
    if (!file)
        QIOWizard::removeFilenameExtension(answer, nullptr);

    directory = folderOf(answer);
    save_settings();
    wizard->set_urls(answer);
    wizard->set_next_mode();
    if (wizard->file_sheet())
        wizard->activate_sheet(wizard->file_sheet(), true);
}
