#include "platform/osgearth/Map.h"

#include <algorithm>

namespace osgEarth {

namespace {

template<class Layer>
int indexOf(const std::vector<osg::ref_ptr<Layer>>& stack, const Layer* layer)
{
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (stack[i].get() == layer)
            return int(i);
    return -1;
}

template<class Layer>
bool add(std::vector<osg::ref_ptr<Layer>>& stack, Layer* layer)
{
    if (!layer || indexOf(stack, static_cast<const Layer*>(layer)) >= 0)
        return false;
    stack.emplace_back(layer);
    return true;
}

template<class Layer>
void remove(std::vector<osg::ref_ptr<Layer>>& stack, Layer* layer)
{
    const int i = indexOf(stack, static_cast<const Layer*>(layer));
    if (i >= 0)
        stack.erase(stack.begin() + i);
}

template<class Layer>
void move(std::vector<osg::ref_ptr<Layer>>& stack, Layer* layer, unsigned position)
{
    const int i = indexOf(stack, static_cast<const Layer*>(layer));
    if (i < 0)
        return;
    osg::ref_ptr<Layer> held = stack[std::size_t(i)];
    stack.erase(stack.begin() + i);
    const std::size_t to = std::min<std::size_t>(position, stack.size());
    stack.insert(stack.begin() + std::ptrdiff_t(to), held);
}

} // namespace

Map::Map(const MapOptions& options)
    : m_options(options)
{
    if (options.profile())
        m_profile = Profile::create(*options.profile());
}

Map::~Map() = default;

void Map::adoptProfile(const TerrainLayer* layer)
{
    if (!m_profile && layer)
        m_profile = layer->getProfile();
}

void Map::addImageLayer(ImageLayer* layer)
{
    if (add(m_imageLayers, layer))
        adoptProfile(layer);
}

void Map::addElevationLayer(ElevationLayer* layer)
{
    if (add(m_elevationLayers, layer))
        adoptProfile(layer);
}

void Map::removeImageLayer(ImageLayer* layer)
{
    remove(m_imageLayers, layer);
}

void Map::removeElevationLayer(ElevationLayer* layer)
{
    remove(m_elevationLayers, layer);
}

void Map::moveImageLayer(ImageLayer* layer, unsigned position)
{
    move(m_imageLayers, layer, position);
}

void Map::moveElevationLayer(ElevationLayer* layer, unsigned position)
{
    move(m_elevationLayers, layer, position);
}

int Map::getIndexOfImageLayer(const ImageLayer* layer) const
{
    return indexOf(m_imageLayers, layer);
}

int Map::getIndexOfElevationLayer(const ElevationLayer* layer) const
{
    return indexOf(m_elevationLayers, layer);
}

} // namespace osgEarth
