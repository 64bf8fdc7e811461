#pragma once

#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "model/inc/GeoId.h"

#include <memory>
#include <string>
#include <vector>

namespace nquarex::exports {

// The options record of one export or save: the objects chosen in the
// export wizard (by id and by name) and the attribute names chosen for
// them. Records of particular savers derive from it and add their format
// options; every record is made by key through the data-information
// registry, the key being the saver's own.
class ExportDataInformation : public housekeeping::AbstractDataInformation
{
public:
    explicit ExportDataInformation(const std::string& key = "ExportDataInformation");
    ~ExportDataInformation() override;

    // Each replaces the whole list by a copy.
    void setGeoIds(const std::vector<model::GeoId>& ids) { m_geoIds = ids; }
    void setGeoNames(const std::vector<std::string>& names) { m_geoNames = names; }
    void setAttributeNames(const std::vector<std::string>& names) { m_attributeNames = names; }

    std::vector<model::GeoId>& selectedGeoIds() { return m_geoIds; }
    const std::vector<model::GeoId>& selectedGeoIds() const { return m_geoIds; }
    std::vector<std::string>& selectedGeoNames() { return m_geoNames; }
    const std::vector<std::string>& selectedGeoNames() const { return m_geoNames; }
    std::vector<std::string>& selectedAttributeNames() { return m_attributeNames; }
    const std::vector<std::string>& selectedAttributeNames() const { return m_attributeNames; }

private:
    std::vector<model::GeoId> m_geoIds;
    // Kept with the record for derived records; nothing here uses it.
    std::vector<std::string> m_extra;
    std::vector<std::string> m_attributeNames;
    std::vector<std::string> m_geoNames;
};

} // namespace nquarex::exports

// The record's factory under "ExportDataInformation", registered at load.
class ExportDataInformationFactory : public nquarex::housekeeping::AbstractDataInformationFactory
{
public:
    ExportDataInformationFactory();
    std::shared_ptr<nquarex::housekeeping::AbstractDataInformation> create_product() override;
    nquarex::housekeeping::AbstractDataInformation* create_unmanaged_product() override;
};
