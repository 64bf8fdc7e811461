#pragma once

#include <osg/Texture2D>
#include <osg/ref_ptr>

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace rkBase {
template<class T>
class TrkDestructor;
}

namespace nquarex::vedra {

// The process-wide cache of the textures that 3D render items lay on their
// geometry: textures of image files and resources by path and small
// repeating lithology patterns by name, together with the texture limits of
// the graphics driver.
//
// Getters hand out plain pointers without a reference, valid while the entry
// is cached; a caller that keeps a texture holds its own reference. Threads:
// the getters are called from the render threads of all views at once; the
// limits are written once by the GUI thread before any render thread asks.
class OSGTextureManager : public QObject
{
    Q_OBJECT

public:
    static OSGTextureManager& instance();
    static const OSGTextureManager& const_instance();

    int getMaxTextureSize() const { return m_maxTextureSize; }
    int getMax3DTextureSize() const { return m_max3DTextureSize; }
    int numTextureUnits() const { return m_numTextureUnits; }
    // The edge of a full tile of a tiled texture: the maximum, at most 4096.
    int tileSize() const { return m_tileSize; }
    void setMaxTextureSize(int size);
    void setMax3DTextureSize(int size) { m_max3DTextureSize = size; }
    void setNumTextureUnits(int count) { m_numTextureUnits = count; }

    // The texture of an image file or Qt resource; null (and nothing cached)
    // when it cannot be read.
    osg::Texture2D* getResourceTexture(const std::string& path);
    // An 8 x 8 repeating pattern, white strokes on black, by pattern name;
    // type chooses the strokes the first time the name is asked for.
    osg::Texture2D* getPatternTexture(const std::string& name, int type);
    void clearAllTextures();

    ~OSGTextureManager() override;

private:
    friend class rkBase::TrkDestructor<OSGTextureManager>;
    friend struct std::default_delete<OSGTextureManager>;

    OSGTextureManager();
    static std::unique_ptr<OSGTextureManager>& get_instance();
    static void destroy_instance();

    int m_maxTextureSize = 1024;
    int m_tileSize = 1024;
    int m_numTextureUnits = 2;
    int m_max3DTextureSize = 1024;
    std::mutex m_mutex;
    std::map<std::string, osg::ref_ptr<osg::Texture2D>> m_namedTextures;
};

} // namespace nquarex::vedra
