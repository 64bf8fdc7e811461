// The factories that this library enters into the registries while it
// loads. They live in one file so that each registry lists its keys in a
// fixed order: static objects of one file are built in the order written.
#include "base/export/AbstractSaverFactory.h"
#include "exports/rkx/src/DocumentSaver.h"
#include "exports/rkx/src/DocumentSaver20.h"
#include "exports/rkx/src/DocumentSaver21.h"
#include "exports/rkx/src/DocumentSaver22.h"
#include "exports/rkx/src/QUAREXExportDataInformation.h"
#include "exports/rkx/src/RKXExportDataInformation.h"
#include "exports/src/ExportDataInformation.h"
#include "exports/src/SaveController.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::exports {

class SaveControllerFactory
    : public utilities::TConcreteFactory<housekeeping::AbstractControllerFactory, SaveController>
{
public:
    SaveControllerFactory()
        : TConcreteFactory("SaveController")
    {
    }
};

namespace {

const SaveControllerFactory s_saveControllerFactory;

} // namespace

} // namespace nquarex::exports

namespace nquarex::exports::rkx {

// The savers of whole documents, made by key.
template<class Saver>
class TDocumentSaverFactory : public rkBaseExport::AbstractSaverFactory
{
public:
    TDocumentSaverFactory(const std::string& key, bool isDefault)
        : AbstractSaverFactory(key, isDefault)
    {
    }
    std::shared_ptr<rkBaseExport::AbstractSaver> create_product() override { return std::make_shared<Saver>(); }
    rkBaseExport::AbstractSaver* create_unmanaged_product() override { return new Saver(); }
};

using DocumentSaverFactory = TDocumentSaverFactory<DocumentSaver>;
using DocumentSaver20Factory = TDocumentSaverFactory<DocumentSaver20>;
using DocumentSaver21Factory = TDocumentSaverFactory<DocumentSaver21>;
using DocumentSaver22Factory = TDocumentSaverFactory<DocumentSaver22>;

namespace {

ExportDataInformationFactory s_exportDataInformationFactory;

RKXExportDataInformationFactory s_rkx16Information("RKX16");
RKXExportDataInformationFactory s_rkx15Information("RKX15");
RKXExportDataInformationFactory s_rkx14Information("RKX14");
RKXExportDataInformationFactory s_rkx13Information("RKX13");
RKXExportDataInformationFactory s_rkx12Information("RKX12");

DocumentSaverFactory s_documentSaverFactory("RKX16", false);
DocumentSaver20Factory s_documentSaver20Factory("QUAREX20", false);
DocumentSaver21Factory s_documentSaver21Factory("QUAREX21", false);
DocumentSaver22Factory s_documentSaver22Factory("QUAREX22", true);

QUAREXExportDataInformationFactory s_quarex20Information("QUAREX20", false);
QUAREXExportDataInformationFactory s_quarex21Information("QUAREX21", false);
QUAREXExportDataInformationFactory s_quarex22Information("QUAREX22", true);

} // namespace

} // namespace nquarex::exports::rkx
