#include "platform/osgearth/TerrainLayerOptions.h"

namespace osgEarth {

TerrainLayerOptions::TerrainLayerOptions(const std::string& name, const TileSourceOptions& driver)
    : m_name(name)
{
    this->driver(driver);
}

Config TerrainLayerOptions::getConfig() const
{
    Config config;
    config.add("name", m_name);
    config.add("default_tile_size", std::to_string(m_defaultTileSize));
    if (m_driver)
        config.merge(m_driver->getConfig());
    return config;
}

Config ImageLayerOptions::getConfig() const
{
    Config config = TerrainLayerOptions::getConfig();
    config.key("image");
    return config;
}

Config ElevationLayerOptions::getConfig() const
{
    Config config = TerrainLayerOptions::getConfig();
    config.key("elevation");
    return config;
}

} // namespace osgEarth
