#pragma once

#include "exports/src/ExportDataInformation.h"

#include <string>

namespace nquarex::exports::rkx {

// The options record of an XML model file: the export record keyed "RKX"
// with the schema version text to write ("1.6").
class RKXExportDataInformation : public ExportDataInformation
{
public:
    RKXExportDataInformation();
    ~RKXExportDataInformation() override;

    const std::string& version() const { return m_version; }
    void setVersion(const std::string& version) { m_version = version; }

protected:
    explicit RKXExportDataInformation(const std::string& key);

private:
    std::string m_version;
};

// The record's factories, one per schema key ("RKX16" … "RKX12").
class RKXExportDataInformationFactory : public housekeeping::AbstractDataInformationFactory
{
public:
    explicit RKXExportDataInformationFactory(const std::string& key);
    std::shared_ptr<housekeeping::AbstractDataInformation> create_product() override;
    housekeeping::AbstractDataInformation* create_unmanaged_product() override;
};

} // namespace nquarex::exports::rkx
