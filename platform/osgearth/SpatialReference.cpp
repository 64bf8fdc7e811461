#include "platform/osgearth/SpatialReference.h"

#include <cpl_conv.h>
#include <ogr_spatialref.h>

namespace osgEarth {

SpatialReference* SpatialReference::create(const std::string& definition)
{
    if (definition.empty())
        return nullptr;
    OGRSpatialReference srs;
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (srs.SetFromUserInput(definition.c_str()) != OGRERR_NONE)
        return nullptr;
    auto* result = new SpatialReference();
    char* wkt = nullptr;
    if (srs.exportToWkt(&wkt) == OGRERR_NONE && wkt)
        result->m_wkt = wkt;
    CPLFree(wkt);
    result->m_geographic = srs.IsGeographic();
    if (result->m_geographic) {
        result->m_units = Units::DEGREES;
    } else {
        const char* name = nullptr;
        const double toMetres = srs.GetLinearUnits(&name);
        result->m_units = Units(name ? name : "", Units::TYPE_LINEAR, toMetres);
    }
    return result;
}

bool SpatialReference::isEquivalentTo(const SpatialReference* other) const
{
    if (!other)
        return false;
    if (other == this || other->m_wkt == m_wkt)
        return true;
    OGRSpatialReference a;
    OGRSpatialReference b;
    if (a.importFromWkt(m_wkt.c_str()) != OGRERR_NONE || b.importFromWkt(other->m_wkt.c_str()) != OGRERR_NONE)
        return false;
    return a.IsSame(&b);
}

} // namespace osgEarth
