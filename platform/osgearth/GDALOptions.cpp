#include "platform/osgearth/GDALOptions.h"

namespace osgEarth::Drivers {

GDALOptions::GDALOptions()
{
    setDriver("gdal");
}

GDALOptions::GDALOptions(const TileSourceOptions& options)
    : TileSourceOptions(options.getConfig())
{
    setDriver("gdal");
    m_url = m_config.value("url");
    if (m_config.hasChild("profile"))
        m_profile = ProfileOptions(m_config.child("profile"));
    if (m_config.hasValue("tile_size"))
        m_tileSize = std::stoi(m_config.value("tile_size"));
}

Config GDALOptions::getConfig() const
{
    Config config = m_config;
    config.update("url", m_url);
    config.update("tile_size", std::to_string(m_tileSize));
    if (m_profile)
        config.updateChild(m_profile->getConfig());
    else
        config.remove("profile");
    return config;
}

} // namespace osgEarth::Drivers
