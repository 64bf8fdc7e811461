#pragma once

#include "exports/rkx/src/RKXExportDataInformation.h"

#include <string>

namespace nquarex::exports::rkx {

// The options record of a project save: keyed "QUAREX", with the project
// format version text ("2.0", "2.1" or "2.2") besides the XML record's own.
class QUAREXExportDataInformation : public RKXExportDataInformation
{
public:
    QUAREXExportDataInformation();
    ~QUAREXExportDataInformation() override;

    const std::string& projectVersion() const { return m_projectVersion; }
    void setProjectVersion(const std::string& version) { m_projectVersion = version; }

private:
    std::string m_projectVersion;
};

// The record's factory under "QUAREX20", "QUAREX21" or "QUAREX22".
class QUAREXExportDataInformationFactory : public housekeeping::AbstractDataInformationFactory
{
public:
    QUAREXExportDataInformationFactory(const std::string& key, bool isDefault);
    std::shared_ptr<housekeeping::AbstractDataInformation> create_product() override;
    housekeeping::AbstractDataInformation* create_unmanaged_product() override;
};

} // namespace nquarex::exports::rkx
