#include "platform/osgearth/ImageLayer.h"

namespace osgEarth {

ImageLayer::ImageLayer(const ImageLayerOptions& options)
    : TerrainLayer(std::make_unique<ImageLayerOptions>(options))
{
}

ImageLayer::ImageLayer(const std::string& name, const TileSourceOptions& driver)
    : ImageLayer(ImageLayerOptions(name, driver))
{
}

const ImageLayerOptions& ImageLayer::getImageLayerOptions() const
{
    return static_cast<const ImageLayerOptions&>(getInitialOptions());
}

} // namespace osgEarth
