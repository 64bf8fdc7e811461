#pragma once

#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/DataSource.h"

#include <QString>

namespace nquarex::import::dxf {

// The data-information record of the key "DXF": the horizontal unit of the
// drawing (metres until set) and whether it overrides the user's settings.
class DXFDataInformation : public housekeeping::AbstractDataInformation
{
public:
    DXFDataInformation();
    ~DXFDataInformation() override;

    void xy_units(housekeeping::DataSource::Units units) { m_xyUnits = units; }
    void xy_units(const QString& name) { m_xyUnits = housekeeping::DataSource::unitsFromString(name); }
    housekeeping::DataSource::Units xy_units() const { return m_xyUnits; }
    void overRideUserUnitsSettings(bool on) { m_override = on; }
    bool overridesUserUnitsSettings() const { return m_override; }

private:
    housekeeping::DataSource::Units m_xyUnits = housekeeping::DataSource::Metres;
    bool m_override = false;
};

} // namespace nquarex::import::dxf
