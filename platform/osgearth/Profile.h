#pragma once

#include "platform/osgearth/GeoExtent.h"
#include "platform/osgearth/ProfileOptions.h"

namespace osgEarth {

// The coordinate system and extent over which a layer or a map is tiled.
class Profile : public osg::Referenced
{
public:
    // Null when the coordinate system cannot be read.
    static Profile* create(const std::string& srs, const Bounds& bounds);
    // Null without a coordinate system; a profile without bounds spans the
    // whole globe of a geographic system and nothing of a projected one.
    static Profile* create(const ProfileOptions& options);

    const SpatialReference* getSRS() const { return m_srs.get(); }
    const GeoExtent& getExtent() const { return m_extent; }
    ProfileOptions toProfileOptions() const;
    bool isEquivalentTo(const Profile* other) const;

protected:
    ~Profile() override = default;

private:
    Profile(SpatialReference* srs, const Bounds& bounds);

    osg::ref_ptr<SpatialReference> m_srs;
    GeoExtent m_extent;
};

} // namespace osgEarth
