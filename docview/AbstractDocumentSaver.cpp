#include "docview/AbstractDocumentSaver.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/qt/progress/AbstractProgress.h"
#include "docview/Document.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "utilities/FileNaming.h"
#include "utilities/SystemPaths.h"
#include "utilities/Exception.h"

#include <QFileDialog>
#include <QMessageBox>

namespace nquarex::docview {

AbstractDocumentSaver::AbstractDocumentSaver(const std::string& key)
    : AbstractSaver(key)
{
}

bool AbstractDocumentSaver::save(const Document& document)
{
    if (ok_to_save(document) && document.datasource()
        && save_document(document.datasource()->url(), document, nullptr))
        return true;
    return save_as(document);
}

bool AbstractDocumentSaver::save_as(const Document& document)
{
    const QString filter = QStringLiteral("Quarex (*.quarex)\n");
    // A user without a documents folder still gets the dialog, in its
    // default folder.
    QString start;
    try {
        start = utilities::url_to_filesystem(utilities::SystemPaths::instance().user_documents_path());
    } catch (const nquarex::Exception&) {
    }
    QWidget* parent = housekeeping::gui::AbstractMainWindow::instance();
    const QString chosen = QFileDialog::getSaveFileName(parent, QString(), start, filter);
    if (chosen.isEmpty())
        return false;
    QString name = chosen;
    const bool exists = correct_save_name(name);
    // The file dialog has asked about the name it gave, not about a
    // completed one.
    if (exists && name != chosen) {
        const auto answer = QMessageBox::warning(parent, QStringLiteral("Overwrite File?"),
            QStringLiteral("A file called %1 already exists.\nDo you want to overwrite it?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::No)
            return false;
    }
    if (save_document(utilities::filesystem_to_url(name), document, nullptr))
        return true;
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(rkBase::rkProductInfo::const_instance().product_name()),
        QObject::tr("Unable to write to %1.  No write permission.").arg(name), QMessageBox::NoButton, parent);
    box.addButton(QObject::tr("&OK"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

bool AbstractDocumentSaver::save(const std::vector<QString>& files, rkBase::AbstractProgress* progress)
{
    const auto& document = dynamic_cast<const Document&>(housekeeping::DocumentManager::instance().current_document());
    if (progress)
        progress->start_progress(true);
    bool result = false;
    if (files.size() == 1) {
        result = save_document(utilities::filesystem_to_url(files.front()), document, progress);
    } else if (files.size() > 1) {
        std::vector<std::string> urls;
        urls.reserve(files.size());
        for (const QString& file : files)
            urls.push_back(utilities::filesystem_to_url(file));
        result = save_document(urls, document, progress);
    }
    if (progress && result)
        progress->finish_progress();
    return result;
}

bool AbstractDocumentSaver::new_save(const std::string& url, rkBase::AbstractProgress* progress)
{
    const auto& document = dynamic_cast<const Document&>(housekeeping::DocumentManager::instance().current_document());
    return new_save_document(url, document, progress);
}

bool AbstractDocumentSaver::new_save_document(const std::string&, const Document&, rkBase::AbstractProgress*)
{
    return false;
}

} // namespace nquarex::docview
