#pragma once

#include "base/qt/progress/Wizard.h"
#include "housekeeping/DocumentId.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

namespace nquarex::housekeeping {
class DataSource;
}

namespace nquarex::import {

class QImportWizardSummarySheet;

// The modal dialog that runs one import: it belongs to one importer key,
// holds the files to read, chooses the document they go into, carries the
// sheets (the loader and summary sheets, before them the option sheets of a
// derived wizard) and records the result of every file. The import manager
// creates it through QImportWizardFactory (or as QCatchAllImportWizard),
// gives it its files and, when inserting, the target document, runs it with
// exec() and deletes it.
//
// After loading the wizard closes, or shows the HTML summary when the user
// wants it (the check box "Show import summary", kept per importer in the
// settings group "qimportwizard" as key + "hide_summary") or when a file
// failed. GUI thread only.
class QImportWizard : public rkBase::Wizard
{
    Q_OBJECT

public:
    QImportWizard(const std::string& key, QWidget* parent, Qt::WindowFlags flags);
    ~QImportWizard() override;

    // The imported data goes into this existing document.
    virtual void insert_into_doc(const housekeeping::DocumentId& id);
    // Whether all files are read in one call of the reader (false here).
    virtual bool useSingleBuilder();
    // Whether a single read into a document skips the undoable insert
    // command (false here).
    virtual bool doNotUseInsertUndo();
    // Records a failed file for the summary and closes the target document
    // unless it was given to the wizard. True: the import goes on with the
    // next file.
    virtual bool process_import_failed(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& id, const QString& message);
    // Records a file read in seconds; an untitled document that the wizard
    // chose takes the source as its data source.
    virtual void process_import_successful(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& id, double seconds, const QString& summary);
    // Records a cancelled file and asks the target document to close unless
    // it was given to the wizard.
    virtual void process_import_cancelled(
        std::shared_ptr<housekeeping::DataSource> source, const housekeeping::DocumentId& id);
    // The summary's count line, "%1" standing for the number of objects.
    virtual QString summaryText();
    virtual void set_show_summary(bool show);
    virtual bool get_show_summary();
    // Writes the summary setting of this importer.
    virtual void save_summary_settings();
    // Lets option sheets take their values from a stored data source.
    virtual void set_sheets_from_datasource(std::shared_ptr<housekeeping::DataSource> source);

    // The paths or file URLs to read.
    void urls(const QStringList& urls) { m_urls = urls; }
    const QStringList& urls() const { return m_urls; }
    // Reads the one file of a stored data source, with its settings.
    void data_source(std::shared_ptr<housekeeping::DataSource> source);
    // The file URL of a path or URL; name receives the path with native separators.
    static std::string urlFromString(const QString& text, QString& name);

    // Whether a target document was given (insert_into_doc).
    bool importing() const { return m_given_document != housekeeping::DocumentId::null(); }
    bool inserting() const { return m_inserting; }
    bool cancelled() const { return m_cancelled; }
    // False once a file failed.
    bool result() const { return m_result; }
    const std::string& import_key() const { return m_import_key; }
    void insertingOnSection(const bool& on) { m_inserting_on_section = on; }
    bool insertingOnSection() const { return m_inserting_on_section; }

    // The document of the import: the given one, else the one chosen before,
    // else the untouched start-up document (first, empty, without history)
    // when it is current, else a new document.
    housekeeping::DocumentId find_document_id();
    // Forgets the chosen document, so that the next find_document_id chooses
    // again (after a failure closed it).
    void forget_chosen_document() { m_chosen_document = housekeeping::DocumentId::null(); }
    // The number of objects of the chosen document, else of the given one,
    // else of id; 0 when none of them is open.
    std::uint64_t count_geos(const housekeeping::DocumentId& id) const;

    void set_ready(bool enable);
    void set_ready2load_mode(bool enable, bool load, bool previous);
    void set_sheet_position(bool load, bool previous);

    // Appends to the summary report (HTML).
    void register_comment(const QString& comment);
    // After loading: closes the wizard, or shows the summary sheet.
    void set_summary_mode();
    QImportWizardSummarySheet* summary_sheet() const { return m_summary_sheet; }

    // Set by the loader around its reading; a close request meanwhile
    // cancels the reading and waits for it.
    void set_loading(bool loading) { m_loading = loading; }
    bool loading() const { return m_loading; }

public slots:
    // While loading, only cancels the reading.
    void reject() override;

protected:
    // Cancels the progress; closed before the import finished, it discards
    // the document chosen for it (unless it is the only one) and makes the
    // previous document current again. Saves the summary setting.
    void closeEvent(QCloseEvent* event) override;
    void progress_changed_impl(int value) override;
    void progress_started_impl(bool can_cancel) override;
    void progress_finished_impl() override;
    void setupQuestionCheck() override;
    // Appends the summary to the journal of the import's document.
    void journalButtonClicked() override;
    void startup() override;
    // The default loader sheet, then the summary sheet.
    void populate_sheets() override;

    QImportWizardSummarySheet* m_summary_sheet = nullptr;
    bool m_cancelled = false;

private:
    bool m_inserting = false;
    std::string m_import_key;
    QStringList m_urls;
    housekeeping::DocumentId m_given_document;
    housekeeping::DocumentId m_chosen_document;
    bool m_show_summary = true;
    bool m_result = true;
    bool m_inserting_on_section = false;
    housekeeping::DocumentId m_previous_document;
    bool m_form_built = false;
    bool m_loading = false;
    bool m_close_requested = false;
};

} // namespace nquarex::import
