#include "vedra/src/OSGTextureManager.h"

#include "base/core/TrkDestructor.h"

#include <osg/Image>

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstring>

namespace nquarex::vedra {

namespace {

constexpr int kPatternSize = 8;

// Copies a Qt image, already in OpenGL's row order and RGBA bytes, into an
// OpenSceneGraph image.
osg::ref_ptr<osg::Image> toOsgImage(const QImage& gl)
{
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(gl.width(), gl.height(), 1, GL_RGBA, GL_UNSIGNED_BYTE, 1);
    for (int row = 0; row < gl.height(); ++row)
        std::memcpy(image->data(0, row), gl.constScanLine(row), static_cast<std::size_t>(gl.width()) * 4);
    return image;
}

// OpenGL's layout: RGBA bytes, first row at the bottom.
QImage toGlFormat(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGBA8888).mirrored();
}

const char* patternBitmap(int type)
{
    switch (type) {
    case 6:
        return ":/2DQuarex/Resources/2DQuarex/limestone8x8.bmp";
    case 7:
        return ":/2DQuarex/Resources/2DQuarex/granite8x8.bmp";
    case 8:
        return ":/2DQuarex/Resources/2DQuarex/coal8x8.bmp";
    case 9:
        return ":/2DQuarex/Resources/2DQuarex/sandston8x8.bmp";
    case 10:
        return ":/2DQuarex/Resources/2DQuarex/shale8x8.bmp";
    case 11:
        return ":/2DQuarex/Resources/2DQuarex/basalt8x8.bmp";
    case 12:
        return ":/2DQuarex/Resources/2DQuarex/seateart8x8.bmp";
    case 13:
        return ":/2DQuarex/Resources/2DQuarex/igneousr8x8.bmp";
    case 14:
        return ":/2DQuarex/Resources/2DQuarex/siltston8x8.bmp";
    case 15:
        return ":/2DQuarex/Resources/2DQuarex/conglome8x8.bmp";
    default:
        return nullptr;
    }
}

QBrush patternBrush(int type)
{
    static const Qt::BrushStyle styles[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern, Qt::BDiagPattern,
        Qt::CrossPattern, Qt::DiagCrossPattern};
    QBrush brush(Qt::white, Qt::SolidPattern);
    if (type >= 0 && type <= 5)
        brush.setStyle(styles[type]);
    else if (const char* bitmap = patternBitmap(type))
        brush.setTexture(QPixmap(QString::fromLatin1(bitmap)));
    if (brush.style() == Qt::TexturePattern) {
        QImage inverted = brush.textureImage();
        inverted.invertPixels(QImage::InvertRgb);
        brush.setTextureImage(inverted);
    }
    brush.setColor(Qt::white);
    return brush;
}

} // namespace

OSGTextureManager::OSGTextureManager() = default;

OSGTextureManager::~OSGTextureManager()
{
    clearAllTextures();
}

std::unique_ptr<OSGTextureManager>& OSGTextureManager::get_instance()
{
    return rkBase::singletonHolder<OSGTextureManager>(
        [] { return new OSGTextureManager; }, rkBase::rkDestructionPhase(5));
}

void OSGTextureManager::destroy_instance()
{
    get_instance().reset();
}

OSGTextureManager& OSGTextureManager::instance()
{
    return *get_instance();
}

const OSGTextureManager& OSGTextureManager::const_instance()
{
    return *get_instance();
}

void OSGTextureManager::setMaxTextureSize(int size)
{
    m_maxTextureSize = size;
    m_tileSize = size < 4096 ? size : 4096;
}

osg::Texture2D* OSGTextureManager::getResourceTexture(const std::string& path)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    auto found = m_namedTextures.find(path);
    if (found != m_namedTextures.end())
        return found->second.get();
    const QImage loaded(QString::fromLatin1(path.c_str()));
    if (loaded.isNull())
        return nullptr;
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(toOsgImage(toGlFormat(loaded)));
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
    texture->setMaxAnisotropy(4.0f);
    texture->setInternalFormatMode(osg::Texture::USE_S3TC_DXT3_COMPRESSION);
    texture->setResizeNonPowerOfTwoHint(false);
    texture->setUnRefImageDataAfterApply(true);
    m_namedTextures[path] = texture;
    return texture.get();
}

osg::Texture2D* OSGTextureManager::getPatternTexture(const std::string& name, int type)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    auto found = m_namedTextures.find(name);
    if (found != m_namedTextures.end())
        return found->second.get();

    QImage pattern(kPatternSize, kPatternSize, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&pattern);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QBrush(Qt::black, Qt::SolidPattern));
        painter.fillRect(0, 0, kPatternSize, kPatternSize, patternBrush(type));
    }
    const QImage gl = toGlFormat(pattern);
    if (gl.isNull())
        return nullptr;
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(toOsgImage(gl));
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::REPEAT);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::REPEAT);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    texture->setResizeNonPowerOfTwoHint(false);
    m_namedTextures[name] = texture;
    return texture.get();
}

void OSGTextureManager::clearAllTextures()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_namedTextures.clear();
}

} // namespace nquarex::vedra
