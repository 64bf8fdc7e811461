#pragma once

#include "platform/osgearth/TerrainOptions.h"

namespace osgEarth {

// The options of a map node: the options of its terrain engine.
class MapNodeOptions
{
public:
    MapNodeOptions() = default;
    explicit MapNodeOptions(const TerrainOptions& terrain)
        : m_terrain(terrain)
    {
    }

    const TerrainOptions& getTerrainOptions() const { return m_terrain; }
    void setTerrainOptions(const TerrainOptions& terrain) { m_terrain = terrain; }

private:
    TerrainOptions m_terrain;
};

} // namespace osgEarth
