#pragma once

#include "housekeeping/AbstractDocumentHistory.h"
#include "housekeeping/DocumentHistory.h"
#include "housekeeping/DocumentId.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rkBase {
class RKCoordinateSystem;
}

namespace nquarex::utilities {
class TemporaryDirectory;
}

namespace nquarex::housekeeping {

class AbstractModel;
class AbstractState;
class DataSource;
class WorkFolderOwner;

// What the application frame knows of an open document: its identifier and
// title, its model, its command history and edit-history records, the
// controllers' states, the data source it came from, its private work
// folders and a few flags. The document/view library implements it and is
// created through AbstractDocumentFactory by the document manager, which
// holds every open document. GUI thread.
class AbstractDocument
{
public:
    using HistoryIterator = std::vector<DocumentHistory>::const_iterator;

    AbstractDocument(const AbstractDocument&) = delete;
    AbstractDocument& operator=(const AbstractDocument&) = delete;
    virtual ~AbstractDocument();

    // Forwarded to the model; without a model a failed check is logged.
    virtual bool empty() const;
    virtual std::uint64_t size() const;
    virtual void modified(bool modified) const = 0;
    virtual bool modified() const = 0;
    virtual const std::string& document_type() const;
    virtual void clear();
    // Trims the edit-history records; implementations call it.
    virtual void buildModel() = 0;
    virtual void buildModelAfterImport(int kind) = 0;
    virtual void update() = 0;
    virtual void recordContext() = 0;
    virtual void clearContext() = 0;
    virtual void set_cursor_busy(bool busy) = 0;
    virtual bool is_cursor_busy() const = 0;
    virtual bool beingRendered();
    virtual bool is_closing() const;
    // Nothing clears the closing flag again.
    virtual void set_closing();
    virtual bool is_transforming() const;
    virtual void set_transforming(bool transforming);
    // The document's last say before it is destroyed; false keeps it open.
    virtual bool prepare_to_be_destroyed(bool ask, bool revert) = 0;
    virtual rkBase::RKCoordinateSystem coordinate_system() const = 0;
    virtual bool set_coordinate_system(const rkBase::RKCoordinateSystem& system, bool undoable) = 0;
    virtual std::string journal_content() const = 0;
    virtual void journal_content(const std::string& content) = 0;
    virtual void journal_addcontent(const std::string& content, bool timestamp) = 0;
    virtual bool journal() const = 0;
    virtual bool journal_write(const std::string& text) const = 0;
    virtual bool journal_write(const QString& text) const = 0;
    virtual void journal_read(const QString& path) = 0;
    virtual void setupDatabase(const QString& path);
    virtual void mergeDatabase(const QString& path);
    virtual QString getDatabasePath() const;
    // Prepares the work folder; called right after the document is made.
    virtual void setup_work_dir() = 0;

    const DocumentId& id() const { return m_id; }
    const std::string& title() const { return m_title; }
    // The file name of the title without its suffix, "(Linked to Petrel)" added.
    std::string short_title() const;
    // Raises 7006 "Attempt to get invalid model from document" without one.
    AbstractModel& model() const;
    AbstractDocumentHistory& document_history() { return m_document_history; }
    const AbstractDocumentHistory& document_history() const { return m_document_history; }

    // The state kept for a controller; empty (and a failed check) for a name
    // that no controller registered.
    std::shared_ptr<AbstractState> state(const std::string& controller_name) const;

    // Keeps the source and titles the document after it.
    void datasource(std::shared_ptr<DataSource> source);
    std::shared_ptr<DataSource> datasource() const { return m_datasource; }
    void dataExport(std::shared_ptr<DataSource> source);
    std::shared_ptr<DataSource> dataExport() const { return m_export_datasource; }
    // Whether the data source's z values are times.
    bool inTime() const;

    // The document's first work folder, made on first use.
    std::shared_ptr<utilities::TemporaryDirectory> work_dir();
    // Keeps a further work folder alive with the document.
    void work_dir(std::shared_ptr<utilities::TemporaryDirectory> folder);
    const std::vector<std::shared_ptr<utilities::TemporaryDirectory>>& work_directories() const
    {
        return m_work_directories;
    }

    void linked_to_petrel(bool linked) { m_linked_to_petrel = linked; }
    bool linked_to_petrel() const { return m_linked_to_petrel; }

    // Appends a record of this run of the program; returns its description.
    std::string add_history();
    void add_history(const std::string& program, const std::string& version, const std::string& user,
        const std::string& name, const std::string& date);
    HistoryIterator history_begin() const { return m_history.cbegin(); }
    HistoryIterator history_end() const { return m_history.cend(); }

protected:
    AbstractDocument();

    // Refreshes the captions that show the title.
    virtual void update_title() = 0;
    // A document that gets a view again is no longer closing.
    void clear_closing() { m_closing = false; }

    std::shared_ptr<AbstractModel> m_model;

private:
    friend class DocumentManager;

    // Titles the document after a file; a second open document of the same
    // file name gets the name followed by a blank and the count.
    void title(const std::string& text);
    // Asks every registered controller for its state of this document.
    void create_states();
    // Keeps the first and the 49 newest records.
    void trim_history();

    bool m_closing = false;
    bool m_transforming = false;
    AbstractDocumentHistory m_document_history;
    std::string m_title;
    DocumentId m_id;
    std::map<std::string, std::shared_ptr<AbstractState>> m_states;
    std::shared_ptr<DataSource> m_datasource;
    std::shared_ptr<DataSource> m_export_datasource;
    std::vector<std::shared_ptr<utilities::TemporaryDirectory>> m_work_directories;
    // Marks the work folders as this process's while the document holds them.
    std::vector<std::unique_ptr<WorkFolderOwner>> m_work_folder_owners;
    std::vector<DocumentHistory> m_history;
    bool m_linked_to_petrel = false;

    static std::uint32_t m_s_new_document_counter;
};

} // namespace nquarex::housekeeping
