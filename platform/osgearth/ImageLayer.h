#pragma once

#include "platform/osgearth/TerrainLayer.h"

namespace osgEarth {

// A layer of imagery draped over the terrain.
class ImageLayer : public TerrainLayer
{
public:
    explicit ImageLayer(const ImageLayerOptions& options);
    ImageLayer(const std::string& name, const TileSourceOptions& driver);
    const ImageLayerOptions& getImageLayerOptions() const;

protected:
    ~ImageLayer() override = default;
};

} // namespace osgEarth
