#pragma once

#include "platform/osgearth/Profile.h"
#include "platform/osgearth/TerrainLayerOptions.h"

#include <osg/Referenced>
#include <osg/ref_ptr>

#include <memory>
#include <string>

namespace osgEarth {

// A layer of a map read from a tile source. Only the GDAL source is known:
// the layer's profile is the one its GDAL options give, else the raster's
// own coordinate system and extent, read once when first asked.
class TerrainLayer : public osg::Referenced
{
public:
    const std::string& getName() const { return m_initialOptions->name(); }
    // The options the layer was made with.
    const TerrainLayerOptions& getInitialOptions() const { return *m_initialOptions; }
    // The options in force; the same as the initial ones here.
    const TerrainLayerOptions& getTerrainLayerRuntimeOptions() const { return *m_initialOptions; }
    // Null when the source gives none (no profile in the options and a
    // raster that cannot be opened or has no coordinate system).
    const Profile* getProfile() const;
    // Whether the layer is drawn; new layers are.
    bool getVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // The raster of a GDAL source; empty for any other source.
    std::string rasterPath() const;

protected:
    explicit TerrainLayer(std::unique_ptr<TerrainLayerOptions> options);
    ~TerrainLayer() override;

private:
    std::unique_ptr<TerrainLayerOptions> m_initialOptions;
    mutable osg::ref_ptr<Profile> m_profile;
    mutable bool m_profileRead = false;
    bool m_visible = true;
};

} // namespace osgEarth
