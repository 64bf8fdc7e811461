#include "import/ImportManager.h"

#include "housekeeping/CommandManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/FilesInsertMessage.h"
#include "housekeeping/RecentDocumentsQueue.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/InsertCommand.h"
#include "import/InsertCommandConstructionException.h"
#include "import/import.h"
#include "utilities/FileNaming.h"
#include "utilities/InvalidPath.h"
#include "utilities/SystemPaths.h"

#include <QDir>
#include <QMenu>
#include <QSettings>

#include <algorithm>

namespace nquarex::import {

std::unique_ptr<ImportManager>& ImportManager::get_instance()
{
    return rkBase::singletonHolder<ImportManager>([] { return new ImportManager(); });
}

void ImportManager::destroy_instance()
{
    get_instance().reset();
}

ImportManager& ImportManager::instance()
{
    return *get_instance();
}

const ImportManager& ImportManager::const_instance()
{
    return *get_instance();
}

ImportManager::ImportManager()
{
    housekeeping::RecentDocumentsQueue::instance().load();
    register_file_filters();
    set_first_file_open_path();
    housekeeping::gui::MainWindowMessage::subscribe(
        this, SLOT(handle_message(housekeeping::gui::MainWindowMessage&)), Qt::AutoConnection);
    housekeeping::DocumentMessage::subscribe(
        this, SLOT(handle_message(housekeeping::DocumentMessage&)), Qt::AutoConnection);
    housekeeping::FilesInsertMessage::subscribe(
        this, SLOT(handle_message(housekeeping::FilesInsertMessage&)), Qt::AutoConnection);
}

ImportManager::~ImportManager()
{
    // The sub-menu has no parent; the File menu only shows it.
    delete m_p_recent_files_menu;
}

void ImportManager::set_first_file_open_path()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("file_paths"));
    if (settings.contains(QStringLiteral("last_open"))) {
        m_file_path = settings.value(QStringLiteral("last_open")).toString();
        return;
    }
    try {
        m_file_path = utilities::url_to_filesystem(utilities::SystemPaths::instance().user_documents_path());
    } catch (utilities::InvalidPath& error) {
        error.caught_here("import/src/ImportManager", 942);
        m_file_path = QDir::root().absolutePath();
    }
}

void ImportManager::sort_importer_order(std::vector<std::string>& keys)
{
    std::map<std::string, std::string> byFilter;
    for (const std::string& key : keys) {
        const std::shared_ptr<AbstractFileReader> reader = AbstractFileReaderFactory::create(key);
        // The first key of a filter text keeps it.
        byFilter.emplace(reader->dialog_filter(), key);
    }
    keys.clear();
    for (const auto& entry : byFilter)
        keys.push_back(entry.second);

    const auto moveToFront = [&keys](const std::string& key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return;
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
        keys.insert(keys.begin(), key);
    };
    moveToFront("VBL");
    moveToFront("GDF");
    keys.erase(std::remove(keys.begin(), keys.end(), std::string("PETTRANS")), keys.end());
    moveToFront("RKX");
}

void ImportManager::register_file_filters()
{
    m_file_filters.clear();
    std::vector<std::string> keys = AbstractFileReaderFactory::products();
    sort_importer_order(keys);
    for (const std::string& key : keys) {
        const std::shared_ptr<AbstractFileReader> p_import = AbstractFileReaderFactory::create(key);
        NQUAREX_CHECK(p_import.get());
        if (!p_import)
            continue;
        const std::string filter = p_import->dialog_filter();
        if (filter.rfind("Check", 0) == 0)
            continue;
        if (!m_file_filters.empty())
            m_file_filters += ";;";
        m_file_filters += filter;
        m_filter_keys.emplace(filter, key);
        if (key == "RKX")
            m_last_filter = filter;
    }
}

std::string ImportManager::importer_key(const std::string& filter) const
{
    const auto found = m_filter_keys.find(filter);
    return found != m_filter_keys.end() ? found->second : all_files_extension();
}

bool ImportManager::verify_import_key(const QString& file, const std::string& key, QString& message) const
{
    const std::string url = utilities::filesystem_to_url(file);
    const std::shared_ptr<AbstractFileReader> reader = AbstractFileReaderFactory::create(key);
    const AbstractFileReader::Verification result = reader->verify(url, message);
    return result.test(AbstractFileReader::Recognised) || result.test(AbstractFileReader::Readable);
}

bool ImportManager::verify_import_key(
    const QStringList& files, const std::string& key, QString& message) const
{
    for (const QString& file : files) {
        if (!verify_import_key(file, key, message))
            return false;
    }
    return true;
}

AbstractFileReader::ImportState ImportManager::insert(std::shared_ptr<housekeeping::DataSource> source,
    const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
    QString* summary)
{
    try {
        const auto command = std::make_shared<InsertCommand>(source, document, importing, true, progress);
        housekeeping::CommandManager::instance().insert(command, true);
        if (summary)
            *summary = command->summary();
        return command->import_state();
    } catch (InsertCommandConstructionException& error) {
        error.caught_here("import/src/ImportManager", 827);
        housekeeping::ErrorHandler::instance().message("Error",
            "Unable to run Insert file.\n\n Please contact Kestrane with an error log.", QMessageBox::Ok);
    } catch (Exception& error) {
        error.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().report_exception(error);
    } catch (const std::exception& error) {
        housekeeping::ErrorHandler::instance().report_exception(error);
    } catch (...) {
        housekeeping::ErrorHandler::instance().report_exception(
            std::string("Unknown exception in an insert"));
    }
    return AbstractFileReader::ImportFailed;
}

AbstractFileReader::ImportState ImportManager::open(std::shared_ptr<housekeeping::DataSource> source,
    const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
    bool want_summary, QString* summary)
{
    NQUAREX_CHECK(source);
    if (!source)
        return AbstractFileReader::ImportFailed;
    const std::shared_ptr<AbstractFileReader> reader = AbstractFileReaderFactory::create(source->key());
    const AbstractFileReader::ImportState state
        = reader->open(source, document, importing, progress, want_summary);
    NQUAREX_CHECK(!want_summary || summary);
    if (want_summary && summary)
        *summary = reader->import_summary();
    return state;
}

} // namespace nquarex::import
