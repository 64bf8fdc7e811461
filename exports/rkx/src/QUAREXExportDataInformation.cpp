#include "exports/rkx/src/QUAREXExportDataInformation.h"

namespace nquarex::exports::rkx {

QUAREXExportDataInformation::QUAREXExportDataInformation()
    : RKXExportDataInformation("QUAREX")
{
}

QUAREXExportDataInformation::~QUAREXExportDataInformation() = default;

QUAREXExportDataInformationFactory::QUAREXExportDataInformationFactory(const std::string& key, bool isDefault)
    : AbstractDataInformationFactory(key, isDefault)
{
}

std::shared_ptr<housekeeping::AbstractDataInformation> QUAREXExportDataInformationFactory::create_product()
{
    return std::make_shared<QUAREXExportDataInformation>();
}

housekeeping::AbstractDataInformation* QUAREXExportDataInformationFactory::create_unmanaged_product()
{
    return new QUAREXExportDataInformation();
}

} // namespace nquarex::exports::rkx
