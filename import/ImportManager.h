#pragma once

#include "base/core/TrkDestructor.h"
#include "housekeeping/DocumentId.h"
#include "import/AbstractFileReader.h"
#include "utilities/UrlList.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::housekeeping {
class AbstractQuickHelpEntry;
class DataSource;
class DocumentMessage;
class FilesInsertMessage;
namespace gui {
class MainWindowMessage;
}
} // namespace nquarex::housekeeping

namespace nquarex::import {

// The one object through which files become model data. Open and Insert of
// the File menu, files dropped on the main window or on a view, the recent
// documents, Revert, the viewer's command line and the document side of the
// insert command all end here. Every road picks one importer key (by the
// chosen dialog filter, the suffix of the first file or a fixed key),
// verifies the files with that key's reader and runs the key's import
// wizard modally; the wizard's loader comes back through insert() and
// open().
//
// The importers are those registered with AbstractFileReaderFactory when
// the manager is made: "RKX", "GDF" and "VBL" first (as far as registered),
// then the others in the byte order of their dialog filters; "PETTRANS" and
// filters beginning with "Check" are not offered. The list is fixed from
// then on.
//
// A singleton of the GUI thread, made on first use and torn down in
// destruction phase 5.
class ImportManager : public QObject
{
    Q_OBJECT

public:
    // The number of lines of the recent-documents menu.
    static constexpr std::size_t RecentFileCount = 20;

    // Throws the reader factory's errors while the filter list is built.
    static ImportManager& instance();
    static const ImportManager& const_instance();

    // The folder in which the file dialogs open.
    const QString& filePath() const { return m_file_path; }
    // The filter list of the Open and Insert dialogs, joined by ";;".
    const std::string& file_filters() const { return m_file_filters; }
    // The filter that the dialogs pre-select.
    const std::string& last_filter() const { return m_last_filter; }
    // Dialog filter text to importer key.
    const std::map<std::string, std::string>& filter_keys() const { return m_filter_keys; }

    // Runs the reader of the source's key into the document and, when
    // want_summary is true, stores its summary in *summary (which must then
    // not be null). The loader's insert command comes back here.
    AbstractFileReader::ImportState open(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
        bool want_summary, QString* summary);
    // Wraps the source in an undoable InsertCommand and runs it on the
    // document; summary (may be null) gets the command's summary. A command
    // that cannot be built is reported to the user and gives ImportFailed.
    AbstractFileReader::ImportState insert(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
        QString* summary);
    // The next import goes onto the current section; cleared when a load ends.
    void insert_on_section(bool on) { m_insert_on_section = on; }
    bool insert_on_section() const { return m_insert_on_section; }
    // Kept for the loaders: set after a file was read, cleared otherwise.
    void inserting_state(bool state) { m_inserting_state = state; }
    bool inserting_state() const { return m_inserting_state; }

    // Runs the wizard of the key on the files, into the document (the null id
    // lets the wizard choose). False, and nothing done, while the current
    // document is busy; else true, whatever the wizard did.
    bool open_urls_using_key(
        const QStringList& files, const std::string& key, const housekeeping::DocumentId& document);
    // Asks for raster images and inserts them on the current section.
    void insert_image_on_section();

    // The last set-up step, once the main window shows: files dropped on it
    // are opened.
    void post_init();
    // Enables or disables Open, Insert, Revert and the recent documents
    // (always disabled without a document).
    void enable_document_actions(bool enable);
    // Opens entry index of the recent-documents queue.
    void open_recent_file(int index);

    // The actions, made at the first main-window message (again for a new
    // window once the old one deleted them); null before.
    QAction* open_action() const { return m_p_open_action; }
    QAction* insert_action() const { return m_p_insert_action; }
    QAction* revert_action() const { return m_p_revert_action; }
    QMenu* recent_files_menu() const { return m_p_recent_files_menu; }
    QAction* recent_file_action(std::size_t line) const { return m_p_recent_file_actions.at(line); }

public slots:
    void slot_open();
    void slot_insert();
    // Files dropped on the main window.
    void slot_dynamic_open(const utilities::UrlList& urls);
    void slot_revert();
    void slot_open_recent_file();
    void slot_update_recent_file_names();
    // Files dropped on a view: inserted into the current document.
    void handle_message(housekeeping::FilesInsertMessage& message);
    void handle_message(housekeeping::gui::MainWindowMessage& message);
    void handle_message(housekeeping::DocumentMessage& message);

private:
    friend class rkBase::TrkDestructor<ImportManager>;
    friend struct std::default_delete<ImportManager>;
    // The tests reach the private steps through it.
    friend class ImportManagerTestAccess;

    ImportManager();
    ~ImportManager() override;
    ImportManager(const ImportManager&) = delete;
    ImportManager& operator=(const ImportManager&) = delete;

    static std::unique_ptr<ImportManager>& get_instance();
    static void destroy_instance();

    void set_first_file_open_path();
    void register_file_filters();
    static void sort_importer_order(std::vector<std::string>& keys);
    std::string importer_key(const std::string& filter) const;
    bool verify_import_key(const QString& file, const std::string& key, QString& message) const;
    bool verify_import_key(const QStringList& files, const std::string& key, QString& message) const;
    // verify_import_key of the files with the reader factory's error (no
    // reader for the key) reported as a failed verification, its text in
    // message: the roads start from menus and drops, where an exception
    // would end the program.
    bool verify_files(const QStringList& files, const std::string& key, QString& message) const;

    bool open_url(const std::string& file, const std::string& key);
    bool open_urls(const QStringList& files, const std::string& key);
    void open_data_source(std::shared_ptr<housekeeping::DataSource> source);
    bool insert_urls(const QStringList& files, const std::string& key, QString& message);
    bool insert_urls_using_key(const QStringList& files, const std::string& key);
    bool is_open(const std::string& file);
    void revert_document();
    void revert_document(
        const housekeeping::DocumentId& document, std::shared_ptr<housekeeping::DataSource> source);

    void build_actions(QWidget* parent);
    housekeeping::AbstractQuickHelpEntry* createQuickHelpKeySequenceEntry(QAction* action);

    // Whether the current document exists and is marked busy.
    static bool current_document_busy();
    // Whether the current document was read from a file under "RKX" or "QUAREX".
    static bool current_document_revertible();
    // Remembers the folder of file and the filter for the next dialog.
    void remember_dialog(const QString& file, const std::string& filter);
    // "Unable to import file(s) using the selected importer." with the
    // readers' message after separator.
    static void show_failure(const QString& message, const QString& separator);

    // The main window's; forgotten when the window deletes it.
    QPointer<QMenu> m_p_file_menu;
    QMenu* m_p_recent_files_menu = nullptr;
    // Owned by the main window: forgotten when it deletes them, so that a
    // later window gets new ones and document messages after the window has
    // gone touch nothing.
    QPointer<QAction> m_p_open_action;
    QPointer<QAction> m_p_insert_action;
    QPointer<QAction> m_p_revert_action;
    std::array<QAction*, RecentFileCount> m_p_recent_file_actions {};
    housekeeping::AbstractQuickHelpEntry* m_p_open_help_entry = nullptr;
    housekeeping::AbstractQuickHelpEntry* m_p_insert_help_entry = nullptr;
    std::map<std::string, std::string> m_filter_keys;
    QString m_file_path;
    std::string m_file_filters;
    std::string m_last_filter;
    bool m_inserting_state = false;
    bool m_insert_on_section = false;
};

} // namespace nquarex::import
