#pragma once

#include "import/ImportManager.h"

namespace nquarex::import {

// The tests' way to the import manager's private steps.
class ImportManagerTestAccess
{
public:
    static ImportManager& manager() { return ImportManager::instance(); }
    static void sort(std::vector<std::string>& keys) { ImportManager::sort_importer_order(keys); }
    static std::string key(const std::string& filter) { return manager().importer_key(filter); }
    static bool verify(const QStringList& files, const std::string& key, QString& message)
    {
        return manager().verify_import_key(files, key, message);
    }
    static void firstPath() { manager().set_first_file_open_path(); }
    static bool openUrls(const QStringList& files, const std::string& key)
    {
        return manager().open_urls(files, key);
    }
    static bool openUrl(const std::string& file, const std::string& key)
    {
        return manager().open_url(file, key);
    }
    static bool insertUrls(const QStringList& files, const std::string& key, QString& message)
    {
        return manager().insert_urls(files, key, message);
    }
    static bool isOpen(const std::string& file) { return manager().is_open(file); }
    static void openDataSource(std::shared_ptr<housekeeping::DataSource> source)
    {
        manager().open_data_source(std::move(source));
    }
    static void revert() { manager().revert_document(); }
    static void setFilePath(const QString& path) { manager().m_file_path = path; }
    static void setLastFilter(const std::string& filter) { manager().m_last_filter = filter; }
    static housekeeping::AbstractQuickHelpEntry* openHelp() { return manager().m_p_open_help_entry; }
    static housekeeping::AbstractQuickHelpEntry* insertHelp() { return manager().m_p_insert_help_entry; }
    static QMenu* fileMenu() { return manager().m_p_file_menu; }
};

} // namespace nquarex::import
