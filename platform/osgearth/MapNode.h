#pragma once

#include "platform/osgearth/Map.h"
#include "platform/osgearth/MapNodeOptions.h"

#include <osg/Geode>
#include <osg/Group>
#include <osg/ref_ptr>

#include <vector>

namespace osgEarth {

// The node under which the terrain engine draws its tiles.
class TerrainEngineNode : public osg::Group
{
public:
    TerrainEngineNode() = default;

protected:
    ~TerrainEngineNode() override = default;
};

// The scene of a map: one terrain surface per image layer, draped with the
// layer's raster over its extent (in the map's coordinates) and raised by
// the heights of the map's elevation layers, the upper layers drawn over
// the lower ones. Without image layers the elevation layers are drawn in
// white. A hidden layer is left out of the drawing from the next update
// traversal on. Built once from the layers the map holds when the node is
// made; rasters are read through GDAL and shrunk to at most maxTextureSize
// pixels along an edge.
class MapNode : public osg::Group
{
public:
    MapNode(Map* map, const MapNodeOptions& options = MapNodeOptions());

    Map* getMap() const { return m_map.get(); }
    const MapNodeOptions& getMapNodeOptions() const { return m_options; }
    // Null never: the engine is made with the node.
    TerrainEngineNode* getTerrainEngine() const { return m_terrain.get(); }

    // The height of the terrain at a point of the map's plane from the
    // first elevation layer that covers it; false where none does.
    bool getTerrainHeight(double x, double y, double& height) const;

    void traverse(osg::NodeVisitor& nv) override;

    static const int maxTextureSize = 1024;
    // Cells of a terrain surface along each edge.
    static const int gridCells = 64;

protected:
    ~MapNode() override;

private:
    struct HeightGrid;
    struct Surface {
        osg::ref_ptr<TerrainLayer> layer;
        osg::ref_ptr<osg::Geode> geode;
    };

    void build();
    osg::ref_ptr<osg::Geode> buildSurface(const GeoExtent& extent, osg::Image* texture, int bin) const;

    osg::ref_ptr<Map> m_map;
    MapNodeOptions m_options;
    osg::ref_ptr<TerrainEngineNode> m_terrain;
    std::vector<HeightGrid> m_heights;
    std::vector<Surface> m_surfaces;
};

} // namespace osgEarth
