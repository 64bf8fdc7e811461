#pragma once

#include "model/geo/AbstractImage.h"
#include "model/inc/Point3.h"

#include <QImage>
#include <QRect>
#include <QVector>

#include <memory>

namespace nquarex::utilities {
class Colormap;
}

namespace nquarex::model::geo {

// An image that the 3D and 2D views draw as a texture: it may carry a colour
// map for 8-bit indexed pictures and a flag that keeps it out of the views,
// announces texture changes to the views, and converts pictures into the
// byte order of an OpenGL RGBA texture. Subclasses tell the renderers where
// the picture lies: a number of faces, the corners of each face and the
// lower texture coordinate of a face.
class AbstractRenderableImage : public AbstractImage
{
public:
    AbstractRenderableImage();
    AbstractRenderableImage(AttributeRegistry* registry, const std::string& folder, const Geo::GeoType& type);
    ~AbstractRenderableImage() override;

    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;

    // Stores the map (an empty one re-applies the stored map), lays it on an
    // 8-bit indexed picture in memory and announces the texture change. A
    // picture that lives only in its file takes the stored map when the
    // views load it.
    virtual void colorMap(std::shared_ptr<utilities::Colormap> map);
    virtual std::shared_ptr<utilities::Colormap> defaultColorMap();
    virtual int facesSize() const = 0;
    // Corner 0..3 of a face in model coordinates.
    virtual Point3<double> point(int face, int corner) const = 0;
    virtual float lowerTextureCoord(int face) const = 0;

    // The stored map, else defaultColorMap().
    std::shared_ptr<utilities::Colormap> colorMap();
    bool colormapped() const { return m_colorMap != nullptr; }
    // Shares the other image's map object.
    void copyColormaps(const AbstractRenderableImage& other) { m_colorMap = other.m_colorMap; }
    void hideInViews(bool hide) { m_hideInViews = hide; }
    bool hideInViews() const { return m_hideInViews; }
    // Tells the views of the owning document to rebuild this image's
    // texture; nothing without an owner.
    void invalidateTexture();

    // The picture as 32-bit pixels whose bytes read R, G, B, A in memory,
    // rows bottom-up as OpenGL expects them; null for a null picture.
    static QImage convertToGLFormat(const QImage& img);
    static QImage convertSubImageToGLFormat(const QImage& img, const QRect& rect);
    // Fills dst from src (both 32 bits deep), resampling at nearest
    // neighbours when the sizes differ. textureFormat is not used.
    static void convertToGLFormatHelper(QImage& dst, const QImage& src, unsigned int textureFormat);

protected:
    // Shares the colour map with other and copies the hide flag.
    AbstractRenderableImage(const AbstractRenderableImage& other);
    // Copies the hide flag; the colour map stays.
    AbstractRenderableImage& operator=(const AbstractRenderableImage& other);

    void fullResLocationChanged() override;
    // The 256-entry colour table of map; count is not used.
    virtual void createColorTable(
        std::shared_ptr<utilities::Colormap> map, QVector<unsigned int>& table, int count);

private:
    std::shared_ptr<utilities::Colormap> m_colorMap;
    bool m_hideInViews = false;
};

} // namespace nquarex::model::geo
