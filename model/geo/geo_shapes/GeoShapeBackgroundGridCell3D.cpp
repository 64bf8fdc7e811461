#include "model/geo/geo_shapes/GeoShapeBackgroundGridCell3D.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

bool GeoShapeBackgroundGridCell3D::addVertexKey(std::uint64_t key)
{
    if (inCell(key))
        return false;
    addVertexKeyUnchecked(key);
    return true;
}

bool GeoShapeBackgroundGridCell3D::removeVertexKey(std::uint64_t key)
{
    const auto it = std::find(m_keys.begin(), m_keys.end(), key);
    if (it == m_keys.end())
        return false;
    m_keys.erase(it);
    return true;
}

bool GeoShapeBackgroundGridCell3D::inCell(std::uint64_t key) const
{
    return std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end();
}

} // namespace nquarex::model::geo::geo_shapes
