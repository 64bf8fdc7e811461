#pragma once

#include "import/AbstractFileReader.h"
#include "import/QImportWizardSheet.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QTextBrowser;

namespace nquarex::housekeeping {
class AbstractDataInformation;
class DataSource;
} // namespace nquarex::housekeeping

namespace nquarex::import {

// The sheet of an import wizard that does the loading. Activated, it reads
// every file of the wizard's list through the reader of the wizard's
// importer key into the document that the wizard chooses, file by file
// (the first one opened by the reader, the later ones inserted through
// undoable insert commands) or, when the wizard asks for it, all in one
// read; it reports progress per file, records each file's result with the
// wizard, rebuilds the document after success and hands over to the
// wizard's summary mode. The document stays marked busy for the whole run.
//
// Importer libraries derive their loaders from it, overriding
// create_importer and at times activate. Runs on the GUI thread inside the
// modal wizard; the progress-cancel hook keeps the dialog alive while a
// reader works.
class QImportWizardDefaultLoaderSheet : public QImportWizardSheet
{
    Q_OBJECT

public:
    explicit QImportWizardDefaultLoaderSheet(QImportWizard* wizard);
    ~QImportWizardDefaultLoaderSheet() override;

    // Loads once, then lets the wizard close or show its summary.
    void activate() override;
    // Available until the loading has run, complete afterwards.
    bool isComplete() const override { return !m_available; }
    bool isAvailable() const override { return m_available; }

    // The log of the run (HTML): one line per file begun.
    const QString& loading_text() const { return m_loading_text; }

protected:
    // The reader and data information of the wizard's key and a data source
    // of the urls (its single url empty, its key the first url). Throws the
    // factories' std::runtime_error for a key without reader.
    virtual void create_importer(const std::vector<std::string>& urls,
        std::shared_ptr<AbstractFileReader>& reader,
        std::shared_ptr<housekeeping::AbstractDataInformation>& information,
        std::shared_ptr<housekeeping::DataSource>& source);
    // The same for one url.
    virtual void create_importer(const std::string& url, std::shared_ptr<AbstractFileReader>& reader,
        std::shared_ptr<housekeeping::AbstractDataInformation>& information,
        std::shared_ptr<housekeeping::DataSource>& source);
    // The loading run.
    virtual void do_loading();

    bool m_available = true;
    QTextBrowser* m_browser;
    QString m_loading_text;

private:
    struct Run;

    void read_file_by_file(Run& run);
    void read_at_once(Run& run);
    // create_importer with its error reported as the failure of the file;
    // false when no reader could be made.
    template<class Urls>
    bool make_importer(Run& run, const Urls& urls, const QString& item);
};

} // namespace nquarex::import
