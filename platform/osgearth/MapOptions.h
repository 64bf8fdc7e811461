#pragma once

#include "platform/osgearth/ProfileOptions.h"

#include <optional>
#include <string>

namespace osgEarth {

// The options of a map: its kind of coordinate system, an optional
// profile, and the folder of its file-system tile cache.
class MapOptions
{
public:
    enum CoordinateSystemType
    {
        CSTYPE_GEOCENTRIC = 0,
        CSTYPE_GEOCENTRIC_CUBE = 1,
        CSTYPE_PROJECTED = 2
    };

    CoordinateSystemType coordSysType() const { return m_type; }
    void coordSysType(CoordinateSystemType type) { m_type = type; }
    const std::optional<ProfileOptions>& profile() const { return m_profile; }
    void profile(const ProfileOptions& profile) { m_profile = profile; }
    const std::string& cachePath() const { return m_cachePath; }
    void cachePath(const std::string& folder) { m_cachePath = folder; }

private:
    CoordinateSystemType m_type = CSTYPE_GEOCENTRIC;
    std::optional<ProfileOptions> m_profile;
    std::string m_cachePath;
};

} // namespace osgEarth
