#pragma once

#include "platform/osgearth/TerrainLayer.h"

namespace osgEarth {

// A layer of terrain heights.
class ElevationLayer : public TerrainLayer
{
public:
    explicit ElevationLayer(const ElevationLayerOptions& options);
    ElevationLayer(const std::string& name, const TileSourceOptions& driver);
    const ElevationLayerOptions& getElevationLayerOptions() const;

protected:
    ~ElevationLayer() override = default;
};

} // namespace osgEarth
