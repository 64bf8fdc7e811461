#pragma once

#include "platform/osgearth/Config.h"
#include "platform/osgearth/TileSourceOptions.h"

#include <optional>
#include <string>

namespace osgEarth {

// The options of an image or elevation layer: its name, its tile size and
// the options of its tile source (driver), written flat into one Config.
class TerrainLayerOptions
{
public:
    TerrainLayerOptions() = default;
    TerrainLayerOptions(const std::string& name, const TileSourceOptions& driver);
    virtual ~TerrainLayerOptions() = default;

    const std::string& name() const { return m_name; }
    void name(const std::string& name) { m_name = name; }
    // The driver's options as a plain tile source; unset for a layer
    // without one.
    const std::optional<TileSourceOptions>& driver() const { return m_driver; }
    void driver(const TileSourceOptions& driver) { m_driver = TileSourceOptions(driver.getConfig()); }
    int defaultTileSize() const { return m_defaultTileSize; }

    virtual Config getConfig() const;

private:
    std::string m_name;
    std::optional<TileSourceOptions> m_driver;
    int m_defaultTileSize = 256;
};

// The options of an image layer.
class ImageLayerOptions : public TerrainLayerOptions
{
public:
    using TerrainLayerOptions::TerrainLayerOptions;
    Config getConfig() const override;
};

// The options of an elevation layer.
class ElevationLayerOptions : public TerrainLayerOptions
{
public:
    using TerrainLayerOptions::TerrainLayerOptions;
    Config getConfig() const override;
};

} // namespace osgEarth
