#include "model/inc/Geo.h"

#include "model/inc/Section.h"
#include "model/utilities/GeoShapeUtilities.h"

namespace nquarex::model {

bool Geo::updateShape2D(bool map)
{
    const std::shared_ptr<const AbstractGeoShape> main = shape();
    if (map) {
        GeoShapeUtilities::updateShape2D(main, m_shapeMap);
        return m_shapeMap != nullptr;
    }
    GeoShapeUtilities::updateShape2D(main, m_shapeSection, section());
    return m_shapeSection != nullptr;
}

void Geo::updateShape3DFromMap()
{
    if (!m_shapeMap)
        return;
    GeoShapeUtilities::updateShape3D(shape(), m_shapeMap, 0.0);
}

void Geo::updateShape3DFromSection()
{
    if (!m_shapeSection)
        return;
    if (isTraceLine())
        GeoShapeUtilities::updateSectionTrace3D(shape(), m_shapeSection, section());
    else
        GeoShapeUtilities::updateShape3D(shape(), m_shapeSection, section());
}

} // namespace nquarex::model
