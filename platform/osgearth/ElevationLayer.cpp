#include "platform/osgearth/ElevationLayer.h"

namespace osgEarth {

ElevationLayer::ElevationLayer(const ElevationLayerOptions& options)
    : TerrainLayer(std::make_unique<ElevationLayerOptions>(options))
{
}

ElevationLayer::ElevationLayer(const std::string& name, const TileSourceOptions& driver)
    : ElevationLayer(ElevationLayerOptions(name, driver))
{
}

const ElevationLayerOptions& ElevationLayer::getElevationLayerOptions() const
{
    return static_cast<const ElevationLayerOptions&>(getInitialOptions());
}

} // namespace osgEarth
