#pragma once

#include "platform/osgearth/ElevationLayer.h"
#include "platform/osgearth/ImageLayer.h"
#include "platform/osgearth/MapOptions.h"

#include <osg/Referenced>
#include <osg/ref_ptr>

#include <vector>

namespace osgEarth {

using ImageLayerVector = std::vector<osg::ref_ptr<ImageLayer>>;
using ElevationLayerVector = std::vector<osg::ref_ptr<ElevationLayer>>;

// The layers shown together over one terrain: a stack of image layers and
// a stack of elevation layers, position 0 at the bottom. The map's profile
// is the one of its options, else that of the first layer added with one.
// The map holds a reference to each of its layers.
class Map : public osg::Referenced
{
public:
    explicit Map(const MapOptions& options = MapOptions());

    const MapOptions& getMapOptions() const { return m_options; }
    const Profile* getProfile() const { return m_profile.get(); }

    // Adding a layer the map holds already, or a null layer, does nothing.
    void addImageLayer(ImageLayer* layer);
    void addElevationLayer(ElevationLayer* layer);
    void removeImageLayer(ImageLayer* layer);
    void removeElevationLayer(ElevationLayer* layer);
    // Moves a held layer to a position of its stack (clamped to the stack).
    void moveImageLayer(ImageLayer* layer, unsigned position);
    void moveElevationLayer(ElevationLayer* layer, unsigned position);
    unsigned getNumImageLayers() const { return unsigned(m_imageLayers.size()); }
    unsigned getNumElevationLayers() const { return unsigned(m_elevationLayers.size()); }
    void getImageLayers(ImageLayerVector& out) const { out = m_imageLayers; }
    void getElevationLayers(ElevationLayerVector& out) const { out = m_elevationLayers; }
    // The position of a layer in its stack; -1 when the map does not hold it.
    int getIndexOfImageLayer(const ImageLayer* layer) const;
    int getIndexOfElevationLayer(const ElevationLayer* layer) const;

protected:
    ~Map() override;

private:
    void adoptProfile(const TerrainLayer* layer);

    MapOptions m_options;
    osg::ref_ptr<const Profile> m_profile;
    ImageLayerVector m_imageLayers;
    ElevationLayerVector m_elevationLayers;
};

} // namespace osgEarth
