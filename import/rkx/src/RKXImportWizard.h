#pragma once

#include "import/QImportWizard.h"
#include "import/QImportWizardDefaultLoaderSheet.h"

namespace nquarex::import::rkx {

// The import wizard of the native formats ("RKX" and "QUAREX"): a loading
// page and the summary. A document read from a file that is not a project
// archive joins the recent documents.
class RKXImportWizard : public QImportWizard
{
    Q_OBJECT

public:
    RKXImportWizard();
    ~RKXImportWizard() override;

    void process_import_successful(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& id, double seconds, const QString& summary) override;

    void set_remember_recent(bool remember) { m_rememberRecent = remember; }
    bool remember_recent() const { return m_rememberRecent; }

protected:
    void populate_sheets() override;

private:
    bool m_rememberRecent = true;
};

// The loading page of the native formats: chooses the project road for
// ".quarex" and ".quarexd" paths and reads a project's index file beside its
// folder rather than the copy inside it.
class RkxWizardLoaderSheet : public QImportWizardDefaultLoaderSheet
{
    Q_OBJECT

public:
    explicit RkxWizardLoaderSheet(QImportWizard* wizard);
    ~RkxWizardLoaderSheet() override;

    // The importer key of a URL: the wizard's, or "QUAREX" for a project
    // path; `url` becomes the index file beside the project folder when the
    // URL names the copy inside it and the other exists.
    static std::string key_for(const std::string& wizardKey, std::string& url);

protected:
    // The loading; afterwards warns when the first rendering of much 2D
    // seismic in a 3D view will take a while.
    void do_loading() override;
    // Restores a project archive into a temporary folder that the target
    // document keeps, and gives the URL of its index file; throws the
    // import exception when it cannot.
    std::string restore_archive(const QString& path);
    void create_importer(const std::vector<std::string>& urls, std::shared_ptr<AbstractFileReader>& reader,
        std::shared_ptr<housekeeping::AbstractDataInformation>& information,
        std::shared_ptr<housekeeping::DataSource>& source) override;
    void create_importer(const std::string& url, std::shared_ptr<AbstractFileReader>& reader,
        std::shared_ptr<housekeeping::AbstractDataInformation>& information,
        std::shared_ptr<housekeeping::DataSource>& source) override;
};

} // namespace nquarex::import::rkx
