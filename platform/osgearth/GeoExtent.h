#pragma once

#include "platform/osgearth/Bounds.h"
#include "platform/osgearth/SpatialReference.h"

namespace osgEarth {

// A rectangle in a coordinate system.
class GeoExtent
{
public:
    GeoExtent() = default;
    GeoExtent(const SpatialReference* srs, const Bounds& bounds)
        : m_srs(srs)
        , m_bounds(bounds)
    {
    }
    const SpatialReference* getSRS() const { return m_srs.get(); }
    const Bounds& bounds() const { return m_bounds; }
    double xMin() const { return m_bounds.xMin; }
    double yMin() const { return m_bounds.yMin; }
    double xMax() const { return m_bounds.xMax; }
    double yMax() const { return m_bounds.yMax; }
    bool isValid() const { return m_srs.valid() && m_bounds.valid(); }

private:
    osg::ref_ptr<const SpatialReference> m_srs;
    Bounds m_bounds;
};

} // namespace osgEarth
