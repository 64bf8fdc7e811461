#include "model/geo/AbstractRenderableImage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"
#include "model/geo/AbstractRenderableImageVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/geo/ConstAbstractRenderableImageVisitor.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "utilities/Colormap.h"

#include <cstdint>

namespace nquarex::model::geo {

namespace {

// GL_RGBA: the texture format every caller converts for.
constexpr unsigned int kGLRGBA = 0x1908;

inline quint32 swapRedBlue(quint32 p)
{
    return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
}

} // namespace

AbstractRenderableImage::AbstractRenderableImage() = default;

AbstractRenderableImage::AbstractRenderableImage(
    AttributeRegistry* registry, const std::string& folder, const Geo::GeoType& type)
    : AbstractImage(registry, folder, type)
{
}

AbstractRenderableImage::AbstractRenderableImage(const AbstractRenderableImage& other)
    : AbstractImage(other)
    , m_colorMap(other.m_colorMap)
    , m_hideInViews(other.m_hideInViews)
{
}

AbstractRenderableImage& AbstractRenderableImage::operator=(const AbstractRenderableImage& other)
{
    if (this == &other)
        return *this;
    AbstractImage::operator=(other);
    m_hideInViews = other.m_hideInViews;
    return *this;
}

AbstractRenderableImage::~AbstractRenderableImage() = default;

bool AbstractRenderableImage::accept(GeoVisitor& visitor) const
{
    if (auto* imageVisitor = dynamic_cast<ConstAbstractRenderableImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return AbstractImage::accept(visitor);
}

bool AbstractRenderableImage::accept(GeoVisitor& visitor)
{
    if (auto* imageVisitor = dynamic_cast<AbstractRenderableImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return AbstractImage::accept(visitor);
}

void AbstractRenderableImage::colorMap(std::shared_ptr<utilities::Colormap> map)
{
    if (map)
        m_colorMap = map;
    else
        map = m_colorMap;
    if (map && canBeColourMapped()) {
        QVector<unsigned int> table;
        createColorTable(map, table, 256);
        if (!table.isEmpty())
            setColorTable(table);
    }
    invalidateTexture();
}

std::shared_ptr<utilities::Colormap> AbstractRenderableImage::defaultColorMap()
{
    return nullptr;
}

std::shared_ptr<utilities::Colormap> AbstractRenderableImage::colorMap()
{
    return m_colorMap ? m_colorMap : defaultColorMap();
}

void AbstractRenderableImage::createColorTable(
    std::shared_ptr<utilities::Colormap> map, QVector<unsigned int>& table, int)
{
    if (map)
        map->getColorTable(table, 256);
}

void AbstractRenderableImage::fullResLocationChanged()
{
    AbstractImage::fullResLocationChanged();
    invalidateTexture();
}

void AbstractRenderableImage::invalidateTexture()
{
    if (!isOwnerValid())
        return;
    ModelMessage* message = ModelMessage::instance();
    message->document_id(owner().id());
    message->insert_invalidate_texture(id());
    housekeeping::Message::dispatch(message);
}

// Texture conversion -------------------------------------------------------

QImage AbstractRenderableImage::convertToGLFormat(const QImage& img)
{
    if (img.isNull())
        return QImage();
    QImage result(img.size(), QImage::Format_ARGB32);
    if (result.isNull())
        return QImage();
    convertToGLFormatHelper(result, img.convertToFormat(QImage::Format_ARGB32), kGLRGBA);
    return result;
}

QImage AbstractRenderableImage::convertSubImageToGLFormat(const QImage& img, const QRect& rect)
{
    return convertToGLFormat(img.copy(rect));
}

void AbstractRenderableImage::convertToGLFormatHelper(QImage& dst, const QImage& src, unsigned int)
{
    if (dst.isNull() || src.isNull())
        return;
    NQUAREX_CHECK_TEXT(dst.depth() == 32, "dst.depth() == 32");
    NQUAREX_CHECK_TEXT(src.depth() == 32, "img.depth() == 32");
    if (dst.depth() != 32 || src.depth() != 32)
        return; // reading 32-bit words from a narrower picture would overrun its rows
    const int height = dst.height();
    const int width = dst.width();
    if (dst.size() == src.size()) {
        for (int i = 0; i < height; ++i) {
            auto* out = reinterpret_cast<quint32*>(dst.scanLine(i));
            const auto* in = reinterpret_cast<const quint32*>(src.constScanLine(height - 1 - i));
            for (int j = 0; j < width; ++j)
                out[j] = swapRedBlue(in[j]);
        }
        return;
    }
    // 16.16 fixed point; 64 bits, so that tall pictures do not overflow.
    const std::int64_t stepX = std::int64_t(65536.0 / (double(width) / double(src.width())));
    const std::int64_t stepY = std::int64_t(65536.0 / (double(height) / double(src.height())));
    const std::int64_t startX = std::int64_t(double(stepX) * 0.5);
    const std::int64_t startY = std::int64_t(double(stepY) * 0.5);
    for (int i = 0; i < height; ++i) {
        const std::int64_t y = startY + i * stepY;
        const int row = int((src.height() - 1) - (y >> 16));
        auto* out = reinterpret_cast<quint32*>(dst.scanLine(i));
        const auto* in = reinterpret_cast<const quint32*>(src.constScanLine(row));
        for (int j = 0; j < width; ++j)
            out[j] = swapRedBlue(in[(startX + j * stepX) >> 16]);
    }
}

} // namespace nquarex::model::geo
