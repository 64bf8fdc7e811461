#include "exports/src/ExportDataInformation.h"

namespace nquarex::exports {

ExportDataInformation::ExportDataInformation(const std::string& key)
    : AbstractDataInformation(key)
{
}

ExportDataInformation::~ExportDataInformation() = default;

} // namespace nquarex::exports

ExportDataInformationFactory::ExportDataInformationFactory()
    : AbstractDataInformationFactory("ExportDataInformation", false)
{
}

std::shared_ptr<nquarex::housekeeping::AbstractDataInformation> ExportDataInformationFactory::create_product()
{
    return std::make_shared<nquarex::exports::ExportDataInformation>();
}

nquarex::housekeeping::AbstractDataInformation* ExportDataInformationFactory::create_unmanaged_product()
{
    return new nquarex::exports::ExportDataInformation();
}
