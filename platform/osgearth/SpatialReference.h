#pragma once

#include "platform/osgearth/Units.h"

#include <osg/Referenced>
#include <osg/ref_ptr>

#include <string>

namespace osgEarth {

// A coordinate system, read by GDAL from WKT, proj4 or "EPSG:n" text. Its
// axes are in the traditional GIS order: x easting or longitude.
class SpatialReference : public osg::Referenced
{
public:
    // Null when GDAL cannot read the definition.
    static SpatialReference* create(const std::string& definition);

    const std::string& getWKT() const { return m_wkt; }
    bool isGeographic() const { return m_geographic; }
    // Degrees for a geographic system, else its linear unit.
    const Units& getUnits() const { return m_units; }
    // The same system, whatever its text.
    bool isEquivalentTo(const SpatialReference* other) const;

protected:
    ~SpatialReference() override = default;

private:
    SpatialReference() = default;

    std::string m_wkt;
    bool m_geographic = false;
    Units m_units;
};

} // namespace osgEarth
