#pragma once

#include "import/QImportWizard.h"
#include "import/QImportWizardDefaultLoaderSheet.h"
#include "import/QImportWizardSheet.h"

class DxfImportOptionsWidget;

namespace nquarex::import {
class LocationImportOptionsSheet;
}

namespace nquarex::import::dxf {

// The page on which the user edits the DXF import options.
class DXFImportSheet : public QImportWizardSheet
{
    Q_OBJECT

public:
    explicit DXFImportSheet(QImportWizard* wizard);
    ~DXFImportSheet() override;

    bool isAvailable() const override { return true; }
    bool isComplete() const override { return true; }
    DxfImportOptionsWidget* options_widget() const { return m_widget; }

private:
    DxfImportOptionsWidget* m_widget;
};

// The import wizard of DXF files: the options and location pages (unless
// the first file is in the 2D product's dialect), the loading page and the
// summary. All selected files go to one importer in one read.
class DXFImportWizard : public QImportWizard
{
    Q_OBJECT

public:
    DXFImportWizard();
    ~DXFImportWizard() override;

    bool useSingleBuilder() override { return true; }
    DXFImportSheet* options_sheet() const { return m_optionsSheet; }

protected:
    void populate_sheets() override;

private:
    DXFImportSheet* m_optionsSheet = nullptr;
    LocationImportOptionsSheet* m_locationSheet = nullptr;
};

// The loading page of the DXF wizard: hands the options of the options page
// to the importer in a common import options record.
class DXFWizardLoaderSheet : public QImportWizardDefaultLoaderSheet
{
    Q_OBJECT

public:
    explicit DXFWizardLoaderSheet(QImportWizard* wizard);
    ~DXFWizardLoaderSheet() override;

protected:
    void create_importer(const std::vector<std::string>& urls, std::shared_ptr<AbstractFileReader>& reader,
        std::shared_ptr<housekeeping::AbstractDataInformation>& information,
        std::shared_ptr<housekeeping::DataSource>& source) override;
    using QImportWizardDefaultLoaderSheet::create_importer;
};

} // namespace nquarex::import::dxf
