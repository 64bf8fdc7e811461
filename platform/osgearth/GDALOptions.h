#pragma once

#include "platform/osgearth/ProfileOptions.h"
#include "platform/osgearth/TileSourceOptions.h"

#include <optional>
#include <string>

namespace osgEarth::Drivers {

// The options of the GDAL tile source: the raster's location, an optional
// profile that overrides the raster's own, and the tile size in pixels.
class GDALOptions : public TileSourceOptions
{
public:
    GDALOptions();
    // Reads the GDAL settings of any tile source's options.
    explicit GDALOptions(const TileSourceOptions& options);

    const std::string& url() const { return m_url; }
    void url(const std::string& url) { m_url = url; }
    const std::optional<ProfileOptions>& profile() const { return m_profile; }
    void profile(const ProfileOptions& profile) { m_profile = profile; }
    int tileSize() const { return m_tileSize; }
    void tileSize(int pixels) { m_tileSize = pixels; }

    Config getConfig() const override;

private:
    std::string m_url;
    std::optional<ProfileOptions> m_profile;
    int m_tileSize = 256;
};

} // namespace osgEarth::Drivers
