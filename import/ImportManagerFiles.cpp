// The roads from files to an import: Open, Insert, drops on the main window
// and on views, images on sections, stored data sources and the reverts.

#include "import/ImportManager.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/FilesInsertMessage.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "import/QCatchAllImportWizard.h"
#include "import/QImportWizardFactory.h"
#include "import/import.h"
#include "utilities/Exception.h"
#include "utilities/FileNaming.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <iostream>

namespace nquarex::import {

using housekeeping::DataSource;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

// The one filter of the image dialog, as the raster drivers know them.
const QString rasterFilter = QStringLiteral("GIS Data - Raster Files (including images) ( "
                                            "*.adf *.blx *.xlb *.bag *.bmp *.dem *.doq "
                                            "*.dt0 *.dt1 *.dt2 "
                                            "*.grb *.hdr *.ers *.kap *.bt "
                                            "*.gif *.img *.mpr *.jpg *.jp2 *.j2k "
                                            "*.tif *.png *.im* *.jp* *.png *.xpm )\n");

// The wizard of the key, or the generic one when none is registered for it.
std::unique_ptr<QImportWizard> make_wizard(const std::string& key)
{
    try {
        std::unique_ptr<QImportWizard> wizard(QImportWizardFactory::create_unmanaged(key));
        if (wizard)
            return wizard;
    } catch (...) {
        // No wizard of its own: the generic one serves.
    }
    return std::make_unique<QCatchAllImportWizard>(key);
}

QWidget* main_window()
{
    using housekeeping::gui::AbstractMainWindow;
    return AbstractMainWindow::hasInstance() ? AbstractMainWindow::instance() : nullptr;
}

QString product_title()
{
    return QString::fromStdString(rkBase::rkProductInfo::const_instance().product_name());
}

// The files chosen in an Open dialog, with the filter selected at its end.
QStringList choose_files(
    const QString& caption, const QString& folder, const QString& filters, QString& selected)
{
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, folder, filters, &selected);
}

} // namespace

bool ImportManager::current_document_busy()
{
    const DocumentManager& documents = DocumentManager::const_instance();
    const DocumentId current = documents.current_document_id();
    return current != DocumentId::null() && documents.document_exists(current)
        && documents.document_from_id(current).is_cursor_busy();
}

void ImportManager::show_failure(const QString& message, const QString& separator)
{
    QString text = QStringLiteral("Unable to import file(s) using the selected importer.");
    if (!message.isEmpty())
        text += separator.arg(message);
    QMessageBox::warning(main_window(), product_title(), text, QMessageBox::Ok);
}

void ImportManager::remember_dialog(const QString& file, const std::string& filter)
{
    m_file_path = file;
    m_last_filter = filter;
    QSettings settings;
    settings.beginGroup(QStringLiteral("file_paths"));
    settings.setValue(QStringLiteral("last_open"), m_file_path);
    settings.setValue(QStringLiteral("last_filter"), QString::fromStdString(m_last_filter));
    settings.endGroup();
}

bool ImportManager::verify_files(const QStringList& files, const std::string& key, QString& message) const
{
    try {
        return verify_import_key(files, key, message);
    } catch (const std::exception& error) {
        // No reader for the key: the files cannot be imported under it.
        housekeeping::ErrorHandler::instance().report_exception(error);
        if (message.isEmpty())
            message = QString::fromStdString(error.what());
    } catch (Exception& error) {
        error.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().report_exception(error);
        if (message.isEmpty())
            message = QString::fromStdString(error.what());
    }
    return false;
}

bool ImportManager::open_urls_using_key(
    const QStringList& files, const std::string& key, const DocumentId& document)
{
    if (current_document_busy())
        return false;
    const std::unique_ptr<QImportWizard> wizard = make_wizard(key);
    wizard->insertingOnSection(m_insert_on_section);
    wizard->urls(files);
    if (document != DocumentId::null())
        wizard->insert_into_doc(document);
    wizard->exec();
    return true;
}

bool ImportManager::open_urls(const QStringList& files, const std::string& key)
{
    const std::string used = key.empty() ? std::string("RKX") : key;
    QString message;
    if (verify_files(files, used, message))
        return open_urls_using_key(files, used, DocumentId::null());
    show_failure(message, QStringLiteral("\n\n %1"));
    return false;
}

bool ImportManager::open_url(const std::string& file, const std::string& key)
{
    return open_urls(QStringList(QString::fromStdString(file)), key);
}

void ImportManager::slot_open()
{
    if (current_document_busy())
        return;
    QString selected = QString::fromStdString(m_last_filter);
    const QStringList files = choose_files(QStringLiteral("Open: Select one or more files"), m_file_path,
        QString::fromStdString(m_file_filters), selected);
    if (files.isEmpty())
        return;

    std::string key = importer_key(selected.toStdString());
    // The first file decides for all of them.
    const QString suffix = QFileInfo(files.front().toLower()).suffix();
    if (suffix == QLatin1String("rkx"))
        key = "RKX";
    else if (suffix == QLatin1String("quarex") || suffix == QLatin1String("quarexd"))
        key = "QUAREX";
    else if (suffix == QLatin1String("vbl"))
        key = "VBL";
    else if (suffix == QLatin1String("dxf"))
        key = "DXF";

    open_urls(files, key);
    remember_dialog(files.front(), selected.toStdString());
}

void ImportManager::slot_insert()
{
    const DocumentManager& documents = DocumentManager::const_instance();
    if (documents.current_document_id() == DocumentId::null() || current_document_busy())
        return;
    if (rkBase::rkProductInfo::const_instance().product_name() == "QuarexViewer")
        return;
    QString selected = QString::fromStdString(m_last_filter);
    const QStringList files = choose_files(QStringLiteral("Insert: Select one or more files"), m_file_path,
        QString::fromStdString(m_file_filters), selected);
    if (files.isEmpty())
        return;

    std::string key = importer_key(selected.toStdString());
    if (key.empty())
        key = "RKX";
    QString message;
    const bool verified = verify_files(files, key, message);
    if (!verified || !open_urls_using_key(files, key, documents.current_document_id()))
        show_failure(message, QStringLiteral("\n\n%1"));
    remember_dialog(files.front(), selected.toStdString());
}

void ImportManager::slot_dynamic_open(const utilities::UrlList& urls)
{
    QStringList paths;
    for (const std::string& url : urls) {
        const QString path = local_path(url);
        if (!is_open(path.toStdString()))
            paths.push_back(path);
    }
    if (!paths.isEmpty())
        open_urls(paths, std::string());
}

void ImportManager::handle_message(housekeeping::FilesInsertMessage& message)
{
    QStringList paths;
    for (const std::string& url : message.files()) {
        const QString path = local_path(url);
        if (!is_open(path.toStdString()))
            paths.push_back(path);
    }
    // Files that are all open already leave nothing to import: no wizard
    // is started for an empty list, as for drops on the main window.
    if (paths.isEmpty())
        return;
    // The files go into the current document, whichever view they were
    // dropped on; a refusal stays silent.
    QString unused;
    if (verify_files(paths, "RKX", unused))
        open_urls_using_key(paths, "RKX", DocumentManager::const_instance().current_document_id());
}

void ImportManager::insert_image_on_section()
{
    QString selected = QString::fromStdString(m_last_filter);
    const QStringList files
        = choose_files(QStringLiteral("Insert: Select image"), m_file_path, rasterFilter, selected);
    if (files.isEmpty())
        return;
    m_insert_on_section = true;
    QString message;
    const bool verified = verify_files(files, "DEMRaster", message);
    if (!verified
        || !open_urls_using_key(
            files, "DEMRaster", DocumentManager::const_instance().current_document_id())) {
        // No wizard ran to clear it: the next import must not land on a section.
        m_insert_on_section = false;
        show_failure(message, QStringLiteral("\n\n %1"));
    }
    remember_dialog(files.front(), selected.toStdString());
}

bool ImportManager::insert_urls(const QStringList& files, const std::string& key, QString& message)
{
    const std::string used = key.empty() ? std::string("RKX") : key;
    if (!verify_files(files, used, message))
        return false;
    return open_urls_using_key(files, used, DocumentManager::const_instance().current_document_id());
}

bool ImportManager::insert_urls_using_key(const QStringList& files, const std::string& key)
{
    return open_urls_using_key(files, key, DocumentManager::const_instance().current_document_id());
}

void ImportManager::open_data_source(std::shared_ptr<DataSource> source)
{
    const QString path = local_path(source->url());
    if (!QFileInfo::exists(path)) {
        housekeeping::ErrorProtocol::const_instance().log_message(
            QStringLiteral("Cannot locate file '%1'").arg(path).toStdString());
        QMessageBox::warning(main_window(), product_title(),
            QStringLiteral("This file cannot be located:\n'%1'").arg(path), QMessageBox::Ok);
        return;
    }
    try {
        const std::unique_ptr<QImportWizard> wizard = make_wizard(source->key());
        wizard->data_source(source);
        wizard->exec();
    } catch (...) {
        std::cerr
            << "ImportManager::open_data_source( boost::shared_ptr<housekeeping::DataSource> p_ds) exception"
            << std::endl;
    }
}

bool ImportManager::is_open(const std::string& file)
{
    DocumentManager& documents = DocumentManager::instance();
    for (const DocumentId& id : documents.current_documents()) {
        housekeeping::AbstractDocument& document = documents.document_from_id(id);
        const std::shared_ptr<DataSource> source = document.datasource();
        // Documents keep their files as URLs while drops name them by path:
        // both sides are compared as local paths.
        if (!source || local_path(source->url()) != local_path(file))
            continue;
        documents.current_document(id);
        if (document.document_history().empty())
            return true;
        const QMessageBox::StandardButton answer
            = housekeeping::ErrorHandler::instance().message("Information",
                "File is already open\n\nRevert and lose changes?", QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            revert_document(id, source);
        return true;
    }
    return false;
}

void ImportManager::revert_document()
{
    DocumentManager& documents = DocumentManager::instance();
    const DocumentId id = documents.current_document_id();
    if (id == DocumentId::null())
        return;
    const std::shared_ptr<DataSource> source = documents.document_from_id(id).datasource();
    if (!source)
        return;
    if (documents.destroy_document(id, false, false, true, DocumentId::null()))
        open_url(local_path(source->url()).toStdString(), std::string());
}

void ImportManager::revert_document(const DocumentId& document, std::shared_ptr<DataSource> source)
{
    if (DocumentManager::instance().destroy_document(document, true, false, false, DocumentId::null()))
        open_url(local_path(source->url()).toStdString(), std::string());
}

} // namespace nquarex::import
