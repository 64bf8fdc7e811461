// The library's contributions to the factory registries, made while the
// library loads. They live in this one file so that their order of
// construction, and so the order in which each registry lists its keys, is
// the order written here; they are destroyed in the reverse order.

#include "housekeeping/AbstractDataInformationFactory.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/QImportWizardFactory.h"
#include "import/TImportConcreteFactory.h"
#include "import/rkx/dxf/src/DXFDataInformation.h"
#include "import/rkx/dxf/src/DXFImport.h"
#include "import/rkx/dxf/src/DXFImportWizard.h"
#include "import/rkx/options/CommonDataInformation.h"
#include "import/rkx/rkx_1_2/src/RKXParser1_2.h"
#include "import/rkx/src/RKXDataInformation.h"
#include "import/rkx/src/RKXImport.h"
#include "import/rkx/src/RKXImportWizard.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::import {

using CommonDataInformationFactory
    = utilities::TConcreteFactory<housekeeping::AbstractDataInformationFactory, CommonDataInformation>;

namespace dxf {
using DXFDataInformationFactory
    = utilities::TConcreteFactory<housekeeping::AbstractDataInformationFactory, DXFDataInformation>;
using DXFImportFactory = TImportConcreteFactory<AbstractFileReaderFactory, DXFImport>;
using DXFImportWizardFactory = TImportConcreteFactory<QImportWizardFactory, DXFImportWizard>;
} // namespace dxf

namespace {

// The common import options and the DXF importer.
const CommonDataInformationFactory s_commonImportData("COMMON_IMPORT_DATA");
const dxf::DXFDataInformationFactory s_dxfDataInformation("DXF");
const dxf::DXFImportFactory s_dxfImport("DXF");
const dxf::DXFImportWizardFactory s_dxfWizard("DXF");

} // namespace

} // namespace nquarex::import

namespace nquarex::import::rkx {

using RKXDataInformationFactory
    = utilities::TConcreteFactory<housekeeping::AbstractDataInformationFactory, RKXDataInformation>;
using QUAREXDataInformationFactory
    = utilities::TConcreteFactory<housekeeping::AbstractDataInformationFactory, QUAREXDataInformation>;
using RKXImportFactory = TImportConcreteFactory<AbstractFileReaderFactory, RKXImport>;
using QUAREXImportFactory = TImportConcreteFactory<AbstractFileReaderFactory, RKXImport>;
using RKXImportWizardFactory = TImportConcreteFactory<QImportWizardFactory, RKXImportWizard>;
using QUAREXImportWizardFactory = TImportConcreteFactory<QImportWizardFactory, RKXImportWizard>;
using RKXParser1_2Factory = TRKXConcreteParserFactory<AbstractRKXParserFactory, RKXParser1_2>;

namespace {

// Readers, wizards and their data-information records.
const RKXDataInformationFactory s_rkxDataInformation("RKX");
const QUAREXDataInformationFactory s_quarexDataInformation("QUAREX");
const RKXImportFactory s_rkxImport("RKX");
const QUAREXImportFactory s_quarexImport("QUAREX");
const RKXImportWizardFactory s_rkxWizard("RKX");
const QUAREXImportWizardFactory s_quarexWizard("QUAREX");

// The top-level reader of every schema version.
const RKXParser1_2Factory s_rkxParser1_2("1.2", true);

} // namespace

} // namespace nquarex::import::rkx
