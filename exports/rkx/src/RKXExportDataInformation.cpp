#include "exports/rkx/src/RKXExportDataInformation.h"

namespace nquarex::exports::rkx {

RKXExportDataInformation::RKXExportDataInformation()
    : ExportDataInformation("RKX")
{
}

RKXExportDataInformation::RKXExportDataInformation(const std::string& key)
    : ExportDataInformation(key)
{
}

RKXExportDataInformation::~RKXExportDataInformation() = default;

RKXExportDataInformationFactory::RKXExportDataInformationFactory(const std::string& key)
    : AbstractDataInformationFactory(key, false)
{
}

std::shared_ptr<housekeeping::AbstractDataInformation> RKXExportDataInformationFactory::create_product()
{
    return std::make_shared<RKXExportDataInformation>();
}

housekeeping::AbstractDataInformation* RKXExportDataInformationFactory::create_unmanaged_product()
{
    return new RKXExportDataInformation();
}

} // namespace nquarex::exports::rkx
