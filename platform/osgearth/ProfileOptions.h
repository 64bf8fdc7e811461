#pragma once

#include "platform/osgearth/Bounds.h"
#include "platform/osgearth/Config.h"

#include <optional>
#include <string>

namespace osgEarth {

// The description of a tiling profile: its coordinate system and,
// optionally, its extent. Written as a Config under the key "profile".
class ProfileOptions
{
public:
    ProfileOptions() = default;
    explicit ProfileOptions(const Config& config);

    const std::string& srsString() const { return m_srs; }
    void srsString(const std::string& srs) { m_srs = srs; }
    const std::optional<Bounds>& bounds() const { return m_bounds; }
    void bounds(const Bounds& bounds) { m_bounds = bounds; }
    bool defined() const { return !m_srs.empty(); }

    Config getConfig() const;

private:
    std::string m_srs;
    std::optional<Bounds> m_bounds;
};

} // namespace osgEarth
