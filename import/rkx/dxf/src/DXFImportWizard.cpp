#include "import/rkx/dxf/src/DXFImportWizard.h"

#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/ErrorProtocol.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/QImportWizardSummarySheet.h"
#include "import/rkx/dxf/src/RkxDXFImport.h"
#include "import/rkx/options/CommonDataInformation.h"
#include "import/rkx/options/LocationImportOptionsSheet.h"
#include "readers/gui/DxfImportOptionsWidget.h"
#include "utilities/FileNaming.h"

#include <QVBoxLayout>

namespace nquarex::import::dxf {

DXFImportSheet::DXFImportSheet(QImportWizard* wizard)
    : QImportWizardSheet(wizard)
{
    setWindowTitle(tr("DXF Import Options"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_widget = new DxfImportOptionsWidget(this);
    layout->addWidget(m_widget);
}

DXFImportSheet::~DXFImportSheet() = default;

DXFImportWizard::DXFImportWizard()
    : QImportWizard(
        "DXF", nullptr, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
}

DXFImportWizard::~DXFImportWizard() = default;

void DXFImportWizard::populate_sheets()
{
    bool dialect = false;
    if (!urls().isEmpty()) {
        RkxDXFImport test;
        QString name;
        dialect = test.recognise(QImportWizard::urlFromString(urls().front(), name));
    }
    setWindowTitle(tr("DXF Import Wizard"));
    if (!dialect) {
        m_optionsSheet = new DXFImportSheet(this);
        add_sheet(m_optionsSheet);
        impOptions options;
        options.readSettings(import_key());
        m_optionsSheet->options_widget()->set_options(options);
        m_locationSheet = new LocationImportOptionsSheet(this);
        add_sheet(m_locationSheet);
    }
    add_sheet(new DXFWizardLoaderSheet(this));
    m_summary_sheet = new QImportWizardSummarySheet(this);
    add_sheet(m_summary_sheet);
    set_ready2load_mode(true, true, false);
    m_summary_sheet->setWindowTitle(windowTitle());
}

DXFWizardLoaderSheet::DXFWizardLoaderSheet(QImportWizard* wizard)
    : QImportWizardDefaultLoaderSheet(wizard)
{
}

DXFWizardLoaderSheet::~DXFWizardLoaderSheet() = default;

void DXFWizardLoaderSheet::create_importer(const std::vector<std::string>& urls,
    std::shared_ptr<AbstractFileReader>& reader,
    std::shared_ptr<housekeeping::AbstractDataInformation>& information,
    std::shared_ptr<housekeeping::DataSource>& source)
{
    if (m_wizard && m_wizard->import_key() != "DXF")
        housekeeping::ErrorProtocol::instance().log_assert(
            "m_wizard->import_key() == \"DXF\"", __PRETTY_FUNCTION__, __FILE__, __LINE__);
    reader = AbstractFileReaderFactory::create("DXF");
    information = housekeeping::AbstractDataInformationFactory::create("COMMON_IMPORT_DATA");
    source = std::make_shared<housekeeping::DataSource>(urls, information);
    auto* wizard = dynamic_cast<DXFImportWizard*>(m_wizard);
    auto common = std::dynamic_pointer_cast<CommonDataInformation>(information);
    if (wizard && wizard->options_sheet() && wizard->options_sheet()->options_widget() && common)
        common->set_options(wizard->options_sheet()->options_widget()->get_options());
}

} // namespace nquarex::import::dxf
