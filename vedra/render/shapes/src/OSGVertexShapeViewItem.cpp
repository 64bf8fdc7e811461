#include "vedra/render/shapes/src/OSGVertexShapeViewItem.h"

#include "docview/AbstractView.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/Pattern.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItem.h"
#include "model/utilities/DipDataProxy.h"
#include "utilities/Colormap.h"
#include "utilities/Hardware.h"
#include "vedra/render/shapes/src/OSGDefaultFont.h"
#include "vedra/render/shapes/src/OSGDipGeometry.h"
#include "vedra/render/src/RenderUtilities.h"
#include "vedra/render/src/ScaleInverter.h"
#include "vedra/render/src/osgViewItemGroup.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/PickDetail.h"
#include "vedra/src/osgIntersection.h"

#include <osg/AutoTransform>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Group>
#include <osg/Image>
#include <osg/Point>
#include <osg/PositionAttitudeTransform>
#include <osgText/Text>

#include <QPointF>
#include <QRegularExpression>
#include <QVector2D>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace nquarex::vedra::render {

using model::AttributeHandler;
using model::AttributeName;
using model::geo::geo_shapes::GeoVertexShape;

namespace {

constexpr const char* kSource = "vedra/render/shapes/src/OSGVertexShapeViewItem";

#define NQ_CHECK(cond)                                                                                             \
    do {                                                                                                           \
        if (!(cond))                                                                                               \
            housekeeping::ErrorProtocol::const_instance().log_assert(#cond, Q_FUNC_INFO, kSource, __LINE__);      \
    } while (false)

bool finite(const model::Point3<double>& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

// A value as a number for colouring: a two-component vector counts by its
// length.
bool numericValue(const QVariant& value, double& out)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.canConvert<QVector2D>() && value.userType() == QMetaType::QVector2D) {
        out = value.value<QVector2D>().length();
        return true;
    }
    if (value.userType() == QMetaType::QPointF) {
        const QPointF p = value.toPointF();
        out = std::sqrt(p.x() * p.x() + p.y() * p.y());
        return true;
    }
    if (value.userType() == QMetaType::QVariantList) {
        const auto list = value.toList();
        if (list.size() >= 2) {
            const double a = list[0].toDouble(), b = list[1].toDouble();
            out = std::sqrt(a * a + b * b);
            return true;
        }
        return false;
    }
    bool ok = false;
    out = value.toDouble(&ok);
    return ok;
}

std::mutex& labelMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

unsigned short lineStipplePattern(int style)
{
    switch (style) {
    case 2: return 0x0F0F;
    case 3: return 0xAAAA;
    case 4: return 0x0F0A;
    case 5: return 0x0FAA;
    default: return 0xFFFF;
    }
}

OSGVertexShapeViewItem::OSGVertexShapeViewItem()
{
    m_appearance_auto_mask = g_points_mask;
    m_appearance_restriction_mask = g_points_mask | g_auto_mask;
    colormapTextureSize();
}

OSGVertexShapeViewItem::OSGVertexShapeViewItem(const OSGVertexShapeViewItem& other)
    : OSGGeoViewItem(other)
    , m_has_transparent_colors(other.m_has_transparent_colors)
    , m_colormap_clamp_min(other.m_colormap_clamp_min)
    , m_colormap_clamp_max(other.m_colormap_clamp_max)
    , m_marker_size(other.m_marker_size)
    , m_image_marker(other.m_image_marker)
{
}

OSGVertexShapeViewItem& OSGVertexShapeViewItem::operator=(const OSGVertexShapeViewItem& other)
{
    if (this != &other) {
        OSGGeoViewItem::operator=(other);
        m_has_transparent_colors = other.m_has_transparent_colors;
        m_colormap_clamp_min = other.m_colormap_clamp_min;
        m_colormap_clamp_max = other.m_colormap_clamp_max;
        m_marker_size = other.m_marker_size;
        m_image_marker = other.m_image_marker;
    }
    return *this;
}

OSGVertexShapeViewItem::~OSGVertexShapeViewItem() = default;

unsigned OSGVertexShapeViewItem::colormapTextureSizeFor(std::int64_t hardware_maximum)
{
    return hardware_maximum >= 1 && hardware_maximum <= 2047 ? unsigned(hardware_maximum) : 2048u;
}

unsigned OSGVertexShapeViewItem::colormapTextureSize()
{
    // Two threads computing it at once store the same value.
    static std::atomic<unsigned> size{0};
    unsigned value = size.load();
    if (value == 0) {
        value = colormapTextureSizeFor(utilities::Hardware::const_instance().maximum_texture_size());
        size.store(value);
    }
    return value;
}

std::shared_ptr<model::Geo> OSGVertexShapeViewItem::currentGeo() const
{
    if (m_temp_geo)
        return m_temp_geo;
    if (m_geodocid.m_geo_id == model::GeoId::null())
        return nullptr;
    auto& documents = housekeeping::DocumentManager::instance();
    if (!documents.document_exists(m_geodocid.m_document_id))
        return nullptr;
    try {
        auto& model = model::Model::instance(m_geodocid.m_document_id);
        auto it = model.find(m_geodocid.m_geo_id);
        return it == model.end() ? nullptr : it->second;
    } catch (const std::exception&) {
        return nullptr;
    }
}

osg::Group* OSGVertexShapeViewItem::body()
{
    auto* group = m_p_body_new.valid() ? m_p_body_new->asGroup() : nullptr;
    if (!group) {
        m_p_body_new = new osg::Group;
        group = m_p_body_new->asGroup();
    }
    return group;
}

osg::Group* OSGVertexShapeViewItem::selectionGroup()
{
    auto* group = m_p_selection_new.valid() ? m_p_selection_new->asGroup() : nullptr;
    if (!group) {
        m_p_selection_new = new osg::Group;
        group = m_p_selection_new->asGroup();
    }
    return group;
}

osg::Vec4f OSGVertexShapeViewItem::toVec4(const QColor& colour)
{
    return osg::Vec4f(colour.red() / 255.0f, colour.green() / 255.0f, colour.blue() / 255.0f, colour.alpha() / 255.0f);
}

osg::Vec4f OSGVertexShapeViewItem::highlightColour()
{
    const auto& app = housekeeping::ApplicationManager::const_instance();
    if (!app.useHighlightColourForSelection())
        return osg::Vec4f(1, 1, 1, 1);
    osg::Vec4f colour = toVec4(app.viewHighlightColour());
    colour.a() = 1.0f;
    return colour;
}

float OSGVertexShapeViewItem::pointSize() const
{
    float size = m_point_size;
    if (m_attribute_handler)
        m_attribute_handler->object_attribute(AttributeName::POINT_SIZE, size);
    return size;
}

float OSGVertexShapeViewItem::lineWidth() const
{
    float width = m_line_width;
    if (m_attribute_handler)
        m_attribute_handler->object_attribute(AttributeName::LINE_WIDTH, width);
    return width;
}

int OSGVertexShapeViewItem::lineStyle() const
{
    int style = m_line_style;
    if (m_attribute_handler)
        m_attribute_handler->object_attribute(AttributeName::LINE_STYLE, style);
    return style;
}

int OSGVertexShapeViewItem::selectionHighlightThickness()
{
    auto& documents = housekeeping::DocumentManager::instance();
    const auto id = documents.current_document_id();
    if (id == housekeeping::DocumentId::null() || !documents.document_exists(id))
        return 2;
    try {
        auto selection = std::as_const(model::Model::instance(id)).selection();
        return selection ? selection->highlightThickness() : 2;
    } catch (const std::exception&) {
        return 2;
    }
}

osg::Vec4f OSGVertexShapeViewItem::contrastColour(const osg::Vec4f& colour)
{
    const int r = int(255.0f * colour.r()) & 0xFF;
    const int g = int(255.0f * colour.g()) & 0xFF;
    const int b = int(255.0f * colour.b()) & 0xFF;
    return osg::Vec4f(b / 255.0f, (r ^ 0x85) / 255.0f, (g ^ 0x85) / 255.0f, 0.0f);
}

bool OSGVertexShapeViewItem::isVirtualIndex(std::uint64_t) const
{
    return false;
}

std::uint64_t OSGVertexShapeViewItem::convertVirtualToRealIndex(std::uint64_t index) const
{
    return index;
}

std::uint64_t OSGVertexShapeViewItem::convertRealToVirtualIndex(std::uint64_t index) const
{
    return index;
}

void OSGVertexShapeViewItem::cache_coord3()
{
    auto shape = std::dynamic_pointer_cast<GeoVertexShape>(m_shape);
    if (!shape)
        return;
    const auto& offset = model_offset();
    m_p_coord3_array = new osg::Vec3Array(static_cast<unsigned>(shape->numberVertices()));
    std::size_t i = 0;
    for (auto it = std::as_const(*shape).beginVertices(), end = std::as_const(*shape).endVertices();
         it != end && i < m_p_coord3_array->size(); ++it, ++i) {
        const auto& p = *it;
        if (!finite(p)) {
            m_p_coord3_array = nullptr;
            housekeeping::ErrorProtocol::const_instance().log_message(
                "Invalid vertex value detected, cannot render shape");
            return;
        }
        (*m_p_coord3_array)[i] = osg::Vec3f(float(p.x() - offset.x()), float(p.y() - offset.y()), float(p.z() - offset.z()));
    }
}

bool OSGVertexShapeViewItem::colormaped()
{
    const auto& key = active_colormap_key();
    auto it = m_colormaps.find(key);
    if (it != m_colormaps.end() && it->first.m_attribute_id == key.m_attribute_id
        && it->first.m_attachment == key.m_attachment && it->second && overlay_mode() == OVERLAY_COLORMAP) {
        m_p_active_colormap = it->second;
        m_colormap = it->second;
        m_colormap_property = key.m_attribute_id;
        m_colormap_attribute = key.m_attribute_id;
        return true;
    }
    if (overlay_mode() == OVERLAY_COLORMAP)
        setNoOverlay();
    m_colormap_property = 0;
    m_colormap_attribute = 0;
    return false;
}

void OSGVertexShapeViewItem::cache_material()
{
    if (!m_p_coord3_array.valid() || m_p_coord3_array->empty())
        return;
    m_p_colormap = nullptr;
    m_p_colormap_coords = nullptr;
    m_p_color_points_array = nullptr;
    m_p_color_array = new osg::Vec4Array;
    m_p_normal_array = new osg::Vec3Array;

    if (m_attribute_handler) {
        QColor colour;
        if (m_attribute_handler->object_attribute(AttributeName::COLOUR, colour) && colour.isValid())
            m_colour = colour;
    }
    cache_material_points();

    osg::Vec4f overall(1, 1, 1, 1);
    const int texture = textureObjectId();
    if (texture == -1 || texture == -2) {
        int pattern = model::attribute::Pattern::defaultPatternType();
        int display = 7;
        QColor foreground = m_colour, background = m_colour;
        if (m_attribute_handler) {
            m_attribute_handler->object_attribute(AttributeName::PATTERN, pattern);
            m_attribute_handler->object_attribute(AttributeName::PATTERN_DISPLAY, display);
            m_attribute_handler->object_attribute(AttributeName::BACKGROUND_COLOUR, background);
            m_attribute_handler->object_attribute(AttributeName::COLOUR, foreground);
        }
        osg::Vec4f f = toVec4(foreground), g = toVec4(background);
        f.a() = 1.0f;
        g.a() = 1.0f;
        const osg::Vec4f black(0, 0, 0, 1), none(0, 0, 0, 0);
        switch (display) {
        case 0: m_pattern_color = f; overall = g; break;
        case 1: m_pattern_color = f; overall = pattern == 16 ? f : black; break;
        case 2: m_pattern_color = none; overall = f; break;
        case 3: m_pattern_color = none; overall = g; break;
        case 4: m_pattern_color = g; overall = f; break;
        case 5: m_pattern_color = g; overall = pattern == 16 ? g : black; break;
        case 6: overall = g; break;
        default: overall = f; break;
        }
    }
    m_p_color_array->push_back(overall);
    m_p_normal_array->push_back(osg::Vec3f(0, -1, 0));

    if (colormaped() && m_p_active_colormap) {
        const int attachment = m_p_active_colormap->attachment();
        auto geo = currentGeo();
        if (attachment == 5 && geo && geo->isWell())
            cache_colormap_markers();
        else if (attachment == 5 || attachment == 0 || attachment == 6)
            cache_colormap_vertices();
    }
}

void OSGVertexShapeViewItem::cache_material_points()
{
    auto shape = std::dynamic_pointer_cast<const GeoVertexShape>(m_shape);
    if (!shape || !m_attribute_handler)
        return;
    auto geo = currentGeo();
    std::shared_ptr<const model::AttributeContainer> colours;
    const bool vertexColours = geo && geo->colourSetting() == model::Geo::eColourVertex;
    if (vertexColours) {
        for (const auto* name : {&AttributeName::COLOUR, &AttributeName::VERTEX_COLOUR}) {
            if (m_attribute_handler->vertex_attribute_container_exists(*name)) {
                colours = m_attribute_handler->get_vertex_attribute_container(*name);
                if (colours && !colours->empty())
                    break;
                colours = nullptr;
            }
        }
    }
    std::string dataType;
    const bool dipData = geo && geo->isVertexCloud()
        && m_attribute_handler->object_attribute(AttributeName::DATA_TYPE, dataType)
        && (dataType == "pointdata" || dataType == "origindata");
    if (!colours && !dipData)
        return;

    NQ_CHECK(m_p_color_points_array == nullptr);
    const auto n = shape->numberVertices();
    m_p_color_points_array = new osg::Vec4Array(static_cast<unsigned>(n));
    const auto itemColour = [this] {
        osg::Vec4f c = toVec4(checkWithBackgroundColor(m_colour));
        c.a() = 1.0f;
        return c;
    };
    if (colours) {
        std::size_t i = 0;
        for (auto it = shape->beginVertices(), end = shape->endVertices(); it != end && i < n; ++it, ++i) {
            const auto key = it.currentKey();
            if (!colours->attribute_defined(key)) {
                (*m_p_color_points_array)[i] = osg::Vec4f(0, 0, 0, 0);
                m_has_transparent_colors = true;
                continue;
            }
            const QColor colour = checkWithBackgroundColor(colours->value(key).value<QColor>());
            (*m_p_color_points_array)[i] = toVec4(colour);
            if (colour.alphaF() < 1.0)
                m_has_transparent_colors = true;
        }
        return;
    }
    QSet<quint64> selectedKeys;
    const bool partSelected = selected_part(model::Selection::PART_VERTEX, selectedKeys) && !selectedKeys.isEmpty();
    if (m_selected && !partSelected && geo->sizeSetting() != 2) {
        std::fill(m_p_color_points_array->begin(), m_p_color_points_array->end(), itemColour());
        return;
    }
    auto proxy = geo->dipDataProxy();
    if (proxy) {
        for (auto it = proxy->begin(); it != proxy->end(); ++it) {
            if (it->index >= n || !proxy->visible(it))
                continue;
            QColor colour = dataType == "origindata" ? QColor(Qt::red) : proxy->color(it);
            colour.setAlpha(255);
            (*m_p_color_points_array)[it->index] = toVec4(checkWithBackgroundColor(colour));
        }
    }
    for (auto index : getVertexIndexesFromKeys(selectedKeys, shape))
        if (index < n)
            (*m_p_color_points_array)[index] = itemColour();
}

void OSGVertexShapeViewItem::cache_points()
{
    // Items that draw points of their own override it.
}

osg::ref_ptr<osg::Texture2D> OSGVertexShapeViewItem::generate_image(std::shared_ptr<utilities::Colormap> colormap)
{
    if (!colormap)
        return nullptr;
    const unsigned n = colormapTextureSize();
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(1, int(n), 1, GL_RGBA, GL_UNSIGNED_BYTE);
    image->setInternalTextureFormat(GL_RGBA8);
    unsigned char* data = image->data();
    const auto put = [data](unsigned texel, const QColor& c) {
        data[4 * texel] = static_cast<unsigned char>(c.red());
        data[4 * texel + 1] = static_cast<unsigned char>(c.green());
        data[4 * texel + 2] = static_cast<unsigned char>(c.blue());
        data[4 * texel + 3] = static_cast<unsigned char>(c.alpha());
    };
    unsigned first = 0, last = n;
    if (colormap->minOverflowColor().isValid())
        put(first++, colormap->minOverflowColor());
    if (colormap->maxOverflowColor().isValid())
        put(--last, colormap->maxOverflowColor());
    const unsigned remaining = last > first ? last - first : 0;
    const double minimum = colormap->min_value(), maximum = colormap->max_value();
    for (unsigned i = 0; i < remaining; ++i)
        put(first + i, colormap->value_to_color(minimum + i * (maximum - minimum) / remaining));

    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image.get());
    texture->setInternalFormat(GL_RGBA8);
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    return texture;
}

void OSGVertexShapeViewItem::setColormapTextureBlendState(osg::Texture2D* texture, osg::Geometry* geometry)
{
    if (texture && texture->getImage() && texture->getImage()->getPixelFormat() == GL_RGBA)
        setupGeomTransparency(geometry);
}

void OSGVertexShapeViewItem::cache_colormap_vertices()
{
    auto shape = std::dynamic_pointer_cast<const GeoVertexShape>(m_shape);
    if (!shape || !m_p_active_colormap)
        return;
    NQ_CHECK(m_p_colormap == nullptr);
    NQ_CHECK(m_p_colormap_coords == nullptr);
    auto& map = *m_p_active_colormap;
    const double minimum = map.min_value(), maximum = map.max_value();
    double range = maximum - minimum;
    if (range == 0.0)
        range = 1.0;
    const auto n = shape->numberVertices();

    if (m_colormap_property == -1) {
        auto texture = generate_image(m_p_active_colormap);
        if (!texture)
            return;
        osg::ref_ptr<osg::Vec2Array> coords = new osg::Vec2Array;
        osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
        coords->reserve(n);
        colours->reserve(n);
        for (auto it = shape->beginVertices(), end = shape->endVertices(); it != end; ++it) {
            const double z = it->z();
            coords->push_back(osg::Vec2f(0.0f, float((z - minimum) / range)));
            const osg::Vec4f colour = toVec4(map.value_to_color(z));
            if (colour.a() < 1.0f)
                m_has_transparent_colors = true;
            colours->push_back(colour);
        }
        m_p_colormap = texture;
        m_p_colormap_coords = coords;
        m_p_color_points_array = colours;
    } else if (m_attribute_handler && m_attribute_handler->has_attributes(AttributeHandler::VERTEX_ATTACHMENT)) {
        auto values = m_attribute_handler->get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, m_colormap_property);
        if (!values || values->empty())
            return;
        const osg::Vec4f missing = toVec4(checkWithBackgroundColor(QColor(Qt::gray)));
        const bool transparentNull = map.transparentNullAttributes();
        if (transparentNull) {
            QColor clear(Qt::gray);
            clear.setAlpha(0);
            map.minOverflowColor(clear);
        }
        auto texture = generate_image(m_p_active_colormap);
        if (!texture)
            return;
        const bool withCoords = map.attachment() == utilities::Colormap::VertexTexture;
        // Texel 0 stands for "no value" (the min overflow colour); a value at
        // the map's minimum moves half a texel inwards so that it shows the
        // colour of the minimum.
        const float shift = 0.5f / float(colormapTextureSize()) + (map.minOverflowColor().isValid() ? 1.0f / float(colormapTextureSize()) : 0.0f);
        osg::ref_ptr<osg::Vec2Array> coords = withCoords ? new osg::Vec2Array : nullptr;
        osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
        colours->reserve(n);
        for (auto it = shape->beginVertices(), end = shape->endVertices(); it != end; ++it) {
            const auto key = it.currentKey();
            double v = 0.0;
            const bool defined = values->attribute_defined(key) && numericValue(values->value(key), v);
            osg::Vec4f colour;
            if (defined) {
                colour = toVec4(map.value_to_color(v));
            } else if (transparentNull) {
                colour = osg::Vec4f(0, 0, 0, 0);
                m_has_transparent_colors = true;
            } else {
                colour = missing;
            }
            if (colour.a() < 1.0f)
                m_has_transparent_colors = true;
            colours->push_back(colour);
            if (coords) {
                float t = defined ? float((v - minimum) / range) : 0.0f;
                if (defined && t <= 0.0f)
                    t = std::max(t, 0.0f) + shift;
                coords->push_back(osg::Vec2f(0.0f, t));
            }
        }
        m_p_colormap = texture;
        m_p_colormap_coords = coords;
        m_p_color_points_array = colours;
    }
    m_p_color_array = new osg::Vec4Array;
    m_p_color_array->push_back(osg::Vec4f(1, 1, 1, 1));
}

void OSGVertexShapeViewItem::cache_colormap_markers()
{
    // Wells colour their markers through their own item; a plain vertex set
    // colours its vertices.
    cache_colormap_vertices();
}

void OSGVertexShapeViewItem::cache_texture_faces()
{
    m_p_face_texture = nullptr;
    m_p_face_texture_coords = nullptr;
    m_p_volume_texture = nullptr;
    m_p_volume_matrix = nullptr;
    m_p_transfer_function = nullptr;
    m_texture_bounds[0] = m_texture_bounds[1] = std::numeric_limits<float>::max();
    m_texture_bounds[2] = m_texture_bounds[3] = -std::numeric_limits<float>::max();
}

QSet<quint64> OSGVertexShapeViewItem::getVertexIndexesFromKeys(
    const QSet<quint64>& keys, std::shared_ptr<const GeoVertexShape> shape)
{
    QSet<quint64> indices;
    if (!shape) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "utilities::valid_pointer(shape)", Q_FUNC_INFO, kSource, __LINE__);
        return indices;
    }
    for (auto key : keys)
        if (shape->isVertexKey(key))
            indices.insert(shape->getVertexIndexFromKey(key));
    return indices;
}

osg::Matrixd OSGVertexShapeViewItem::dipOrientation(bool has_dip, float dip, bool has_azimuth, float azimuth)
{
    osg::Matrixd orientation;
    if (has_dip) {
        if (dip < 0.0f)
            dip += 180.0f;
        orientation = osg::Matrixd::rotate(-dip * M_PI / 180.0, osg::Vec3d(1, 0, 0));
    }
    if (has_azimuth)
        orientation = orientation * osg::Matrixd::rotate(-azimuth * M_PI / 180.0, osg::Vec3d(0, 0, 1));
    return orientation;
}

void OSGVertexShapeViewItem::cache_marker_geometry(int style, std::uint64_t vertex_index, std::uint64_t vertex_key,
    const QColor& colour, float size, float pixel_size, const osg::Matrixd& orientation, const std::string& label,
    bool oriented)
{
    // A marker without its vertex is refused before anything is appended,
    // so that the per-marker arrays keep equal lengths.
    if (!m_p_coord3_array.valid() || vertex_index >= m_p_coord3_array->size() || !m_p_markers_style.valid())
        return;
    m_markers_key[vertex_key] = m_p_markers_position->size();
    m_p_markers_color->push_back(toVec4(checkWithBackgroundColor(colour)));
    m_p_markers_style->push_back(oriented ? (style | MarkerOriented) : style);
    m_p_markers_size->push_back(size);
    m_p_markers_pixelsize->push_back(pixel_size);
    m_marker_size = std::max(m_marker_size, size);
    m_p_markers_position->push_back((*m_p_coord3_array)[vertex_index]);
    m_rendered_to_vertex.push_back(vertex_index);
    m_p_markers_orientation_row0->push_back(
        osg::Vec3f(orientation(0, 0), orientation(0, 1), orientation(0, 2)));
    m_p_markers_orientation_row1->push_back(
        osg::Vec3f(orientation(1, 0), orientation(1, 1), orientation(1, 2)));
    m_markers_label.push_back(label);
}

void OSGVertexShapeViewItem::cache_vertex_attributes(bool suppress)
{
    auto geo = currentGeo();
    if (!geo)
        return;
    m_markers_label.clear();
    m_rendered_to_vertex.clear();
    m_p_markers_style = nullptr;
    m_p_markers_size = nullptr;
    m_p_markers_pixelsize = nullptr;
    m_p_markers_position = nullptr;
    m_p_markers_color = nullptr;
    m_p_markers_orientation_row0 = nullptr;
    m_p_markers_orientation_row1 = nullptr;
    m_marker_size = 10.0f;
    m_label_size = 100.0f;
    m_label_pixelsize = 10.0f;

    const auto makeArrays = [this] {
        m_p_markers_color = new osg::Vec4Array;
        m_p_markers_style = new osg::IntArray;
        m_p_markers_style->setName("a_marker_style");
        m_p_markers_size = new osg::FloatArray;
        m_p_markers_size->setName("a_marker_size");
        m_p_markers_pixelsize = new osg::FloatArray;
        m_p_markers_pixelsize->setName(m_image_marker ? "a_marker_pixelsize" : "a_markers_pixelsize");
        m_p_markers_orientation_row0 = new osg::Vec3Array;
        m_p_markers_orientation_row0->setName("a_markers_orientation_row0");
        m_p_markers_orientation_row1 = new osg::Vec3Array;
        m_p_markers_orientation_row1->setName("a_markers_orientation_row1");
        m_p_markers_position = new osg::Vec3Array;
        m_markers_key.clear();
    };

    if (geo->isPointReferencedImage()) {
        m_image_marker = true;
        makeArrays();
        if (!m_p_coord3_array.valid() || m_p_coord3_array->empty())
            return;
        bool displayText = false;
        if (m_attribute_handler)
            m_attribute_handler->object_attribute(AttributeName::DISPLAY_TEXT, displayText);
        const QColor colour = checkWithBackgroundColor(m_colour);
        m_rendered_to_vertex.push_back(0);
        m_p_markers_position->push_back((*m_p_coord3_array)[0]);
        m_p_markers_color->push_back(toVec4(colour));
        m_p_markers_size->push_back(10.0f);
        m_p_markers_pixelsize->push_back(10.0f);
        m_p_markers_style->push_back(PointMarkerStyle);
        m_p_markers_orientation_row0->push_back(osg::Vec3f(1, 0, 0));
        m_p_markers_orientation_row1->push_back(osg::Vec3f(0, 1, 0));
        m_markers_label.push_back(displayText ? geo->name() : std::string());
        return;
    }
    if (geo->isHorizontalImage() || geo->isVerticalOrSegyImage() || geo->isNonReferencedImage())
        return;

    auto proxy = geo->dipDataProxy();
    if (!proxy)
        return;
    const bool plainCloud = geo->isPlainPointVertexCloud();
    const bool kinds = plainCloud || geo->isWell() || proxy->isPointData() || proxy->isDipData()
        || proxy->isLineationData() || proxy->isFaultStructureData() || proxy->isFoldStructureData();
    if (!(kinds && (!plainCloud || proxy->isSizedByAttribute()) && (plainCloud || proxy->hasMarkerData())))
        return;
    if (m_attribute_handler) {
        m_attribute_handler->object_attribute(AttributeName::SYMBOL_LABEL_SIZE, m_label_size);
        float pixel = m_label_pixelsize;
        if (m_attribute_handler->object_attribute("$SymbolLabelPixelSize", pixel))
            m_label_pixelsize = pixel;
    }
    makeArrays();
    auto shape = std::dynamic_pointer_cast<const GeoVertexShape>(m_shape);
    const int colourSource = geo->colourSetting();
    const auto markerColour = [&](model::mdl_utilities::DipDataProxy::const_iterator it) {
        switch (colourSource) {
        case 1: return proxy->color(it);
        case 2: return proxy->symbolColor(it);
        case 3: return proxy->attributeColor(it);
        default: return m_colour;
        }
    };

    if (!plainCloud || !proxy->isSizedByAttribute()) {
        m_vertex_to_rendered.clear();
        const bool orientedKind = proxy->isDipData() || proxy->isFoldStructureData() || proxy->isFaultStructureData()
            || proxy->isLineationData();
        const bool plainPoints = !geo->isWell() && !orientedKind;
        for (auto it = proxy->begin(); it != proxy->end(); ++it) {
            const std::uint64_t position = std::uint64_t(it - proxy->begin());
            if (m_vertex_to_rendered.size() < position)
                m_vertex_to_rendered.resize(position, NoRenderedMarker);
            m_vertex_to_rendered.push_back(NoRenderedMarker);
            const bool marker = proxy->isMarker(it) || proxy->isWellMarkerData(it);
            float dip = 0.0f, azimuth = 0.0f;
            bool hasDip = false, hasAzimuth = false;
            if (!marker) {
                hasDip = proxy->dip(it, dip);
                hasAzimuth = proxy->azimuth(it, azimuth);
                float plunge = 0.0f, plungeAzimuth = 0.0f;
                if (proxy->isLineationData(it) && proxy->isPlunge(it, plunge, plungeAzimuth)) {
                    hasDip = hasAzimuth = true;
                    dip = plunge;
                    azimuth = plungeAzimuth;
                }
            }
            const osg::Matrixd orientation = dipOrientation(hasDip, dip, hasAzimuth, azimuth);
            const bool oriented = orientedKind || (hasDip && !plainPoints);
            if (suppress || !(oriented || marker || plainPoints) || !proxy->visible(it))
                continue;
            const int style = proxy->style3D(it);
            float size = proxy->metricSize(it);
            if (geo->sizeSetting() == 3)
                size = std::fabs(proxy->vertexAttributeSize(it));
            const float pixel = float(proxy->pixelSize(it));
            const std::string label = proxy->showText(it) ? proxy->label(it) : std::string();
            const bool passOriented = proxy->isDipData() || (hasDip && !proxy->isLineationData(it));
            if (!shape || !m_p_coord3_array.valid())
                continue;
            const auto before = m_p_markers_style->size();
            cache_marker_geometry(style, it->index, it->key, markerColour(it), size, pixel, orientation, label,
                passOriented);
            if (m_p_markers_style->size() > before)
                m_vertex_to_rendered.back() = m_p_markers_style->size() - 1;
        }
        if (m_vertex_to_rendered.size() < proxy->numberOfItems())
            m_vertex_to_rendered.resize(proxy->numberOfItems(), NoRenderedMarker);
        return;
    }

    // A plain cloud sized by an attribute: every visible vertex a point marker.
    if (!shape || suppress)
        return;
    for (auto it = proxy->begin(); it != proxy->end(); ++it) {
        if (!proxy->visible(it))
            continue;
        cache_marker_geometry(PointMarkerStyle, it->index, it->key, markerColour(it), proxy->metricSize(it),
            float(proxy->pixelSize(it)), osg::Matrixd(), std::string(), true);
    }
}

void OSGVertexShapeViewItem::render_markers()
{
    if (!m_p_markers_style.valid())
        return;
    if (!housekeeping::ApplicationManager::const_instance().instancedDipRenderingAvail()) {
        render_geometry_markers(true, m_p_markers_color.get());
        return;
    }
    render_instanced_dip_markers(m_p_markers_color.get());
    render_geometry_markers(false, m_p_markers_color.get());
}

void OSGVertexShapeViewItem::render_instanced_dip_markers(osg::Vec4Array* colours)
{
    if (!m_p_coord3_array.valid() || m_p_coord3_array->empty() || !m_p_markers_style.valid())
        return;
    for (auto& word : *m_p_markers_style)
        word &= ~MarkerSelected;
    QSet<quint64> keys;
    if (selected_part(model::Selection::PART_VERTEX, keys)) {
        auto shape = std::dynamic_pointer_cast<const GeoVertexShape>(m_shape);
        for (auto index : getVertexIndexesFromKeys(keys, shape)) {
            if (index == model::NULL_KEY)
                continue;
            std::uint64_t rendered = index;
            if (!m_vertex_to_rendered.empty()) {
                if (index >= m_vertex_to_rendered.size())
                    continue;
                rendered = m_vertex_to_rendered[index];
            }
            if (rendered >= m_p_markers_style->size()) {
                NQ_CHECK(rendered < m_p_markers_style->size() && rendered == NoRenderedMarker);
                continue;
            }
            (*m_p_markers_style)[rendered] |= MarkerSelected;
        }
    }
    if (std::any_of(m_markers_label.begin(), m_markers_label.end(), [](const std::string& l) { return !l.empty(); }))
        render_marker_labels(colours, false);

    osg::Camera* camera = nullptr;
    if (auto* viewer = OSGRKXViewerManager::instance().getViewerForView(m_geodocid.m_view_id, m_geodocid.m_document_id))
        camera = viewer->getCamera();
    osg::ref_ptr<DipMarkerGeode> geode = new DipMarkerGeode(camera);
    osg::Vec4f selectedColour;
    float selectedSize = 2.0f;
    getMarkerSelectionProperties(selectedColour, selectedSize);
    auto geo = currentGeo();
    const bool metric = housekeeping::ApplicationManager::const_instance().useMetricSymbolSize3d()
        || (geo && geo->sizeSetting() == model::Geo::eSizeAttribute);
    RenderInstancedMarkersOSG(m_p_markers_position.get(), colours, m_p_markers_style.get(),
        metric ? m_p_markers_size.get() : m_p_markers_pixelsize.get(), m_p_markers_orientation_row0.get(),
        m_p_markers_orientation_row1.get(), m_marker_size, m_shape ? m_shape->getBoundingBox() : model::BoundingBox<double>(),
        model_offset(), geode.get(), selectedColour, selectedSize, metric);
    body()->addChild(geode.get());
}

void OSGVertexShapeViewItem::render_geometry_markers(bool draw_visibly, osg::Vec4Array* colours)
{
    if (!m_p_markers_style.valid() || !m_p_markers_position.valid())
        return;
    auto geo = currentGeo();
    const bool metric = housekeeping::ApplicationManager::const_instance().useMetricSymbolSize3d()
        || (geo && geo->sizeSetting() == model::Geo::eSizeAttribute);
    osg::ref_ptr<osg::Group> parent;
    if (!draw_visibly && metric) {
        parent = new OSGCollisionGroup;
    } else {
        parent = new osg::Group;
        parent->getOrCreateStateSet()->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    }
    float exaggeration = 1.0f;
    if (auto* v = view())
        exaggeration = v->z_exaggeration();
    const std::size_t count = std::min({m_p_markers_style->size(), m_p_markers_position->size(),
        m_p_markers_orientation_row0->size(), m_p_markers_orientation_row1->size(), m_p_markers_size->size(),
        m_p_markers_pixelsize->size()});
    for (std::size_t i = 0; i < count; ++i) {
        const osg::Vec3f row0 = (*m_p_markers_orientation_row0)[i];
        osg::Vec3f row1 = (*m_p_markers_orientation_row1)[i];
        row1.z() *= exaggeration;
        row1.normalize();
        const osg::Vec3f row2 = row0 ^ row1;
        const osg::Matrixd rotation(row0.x(), row0.y(), row0.z(), 0, row1.x(), row1.y(), row1.z(), 0, row2.x(),
            row2.y(), row2.z(), 0, 0, 0, 0, 1);
        const float size = metric ? (*m_p_markers_size)[i] : (*m_p_markers_pixelsize)[i];
        const int style = (*m_p_markers_style)[i] & 0xFF;
        osg::Vec4f colour = colours && i < colours->size() ? (*colours)[i]
            : (m_p_color_array.valid() && !m_p_color_array->empty() ? (*m_p_color_array)[0] : osg::Vec4f(1, 1, 1, 1));
        osg::ref_ptr<osg::Drawable> drawable;
        unsigned bits = 0x10001;
        if (style == 26 || style == 27 || style == 39 || style == 40) {
            auto shape = BuildShapeNodeGeometryOSG(style, osg::Vec3f());
            if (shape)
                shape->setColor(colour);
            drawable = shape;
        } else {
            auto symbol = BuildDipSymbolGeometryOSG(style, 9, 0);
            if (symbol) {
                auto* c = new osg::Vec4Array;
                c->push_back(colour);
                symbol->setColorArray(c, osg::Array::BIND_OVERALL);
            }
            drawable = symbol;
            const int mesh = dipMarkerMeshOfStyle(style);
            if (mesh >= MeshPlusCross)
                bits = 0x10002;
        }
        if (!drawable)
            continue;
        drawable->setName(QStringLiteral("_VERTEX_ATTRIBUTE[%1]").arg(i).toStdString());
        if (!draw_visibly)
            drawable->setCullCallback(new OSGAlwaysCullDrawable);
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->addDrawable(drawable.get());
        geode->setNodeMask(applyIntersectionMask(bits));
        osg::ref_ptr<osg::PositionAttitudeTransform> scale = new osg::PositionAttitudeTransform;
        scale->setAttitude(rotation.getRotate());
        scale->setScale(osg::Vec3d(size, size, size));
        scale->addChild(geode.get());
        osg::ref_ptr<osg::Node> placed = scale;
        if (!metric) {
            osg::ref_ptr<osg::AutoTransform> screen = new osg::AutoTransform;
            screen->setAutoRotateMode(osg::AutoTransform::NO_ROTATION);
            screen->setAutoScaleToScreen(true);
            screen->addChild(scale.get());
            placed = screen;
        }
        osg::ref_ptr<ScaleInverter> inverter = new ScaleInverter;
        inverter->setPosition((*m_p_markers_position)[i]);
        inverter->addChild(placed.get());
        parent->addChild(inverter.get());
    }
    body()->addChild(parent.get());
    if (draw_visibly
        && std::any_of(m_markers_label.begin(), m_markers_label.end(), [](const std::string& l) { return !l.empty(); }))
        render_marker_labels(colours, false);
}

void OSGVertexShapeViewItem::render_marker_labels(osg::Vec4Array* colours, bool)
{
    std::lock_guard<std::mutex> lock(labelMutex());
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    const bool metric = housekeeping::ApplicationManager::const_instance().useMetricSymbolSize3d();
    for (std::size_t i = 0; i < m_markers_label.size(); ++i) {
        if (m_markers_label[i].empty())
            continue;
        osg::ref_ptr<osgText::Text> text = new osgText::Text;
        osg::Vec4f colour = colours && i < colours->size() ? (*colours)[i]
            : (m_p_color_array.valid() && !m_p_color_array->empty() ? (*m_p_color_array)[0] : osg::Vec4f(1, 1, 1, 1));
        text->setColor(colour);
        if (auto* font = defaultOSGFont())
            text->setFont(font);
        text->setFontResolution(128, 128);
        text->setAlignment(osgText::TextBase::LEFT_BOTTOM);
        osg::Vec3f position;
        if (m_p_markers_position.valid() && i < m_p_markers_position->size())
            position = (*m_p_markers_position)[i];
        else if (m_p_coord3_array.valid() && i < m_p_coord3_array->size())
            position = (*m_p_coord3_array)[i];
        if (metric) {
            text->setCharacterSize(m_label_size);
            text->setCharacterSizeMode(osgText::TextBase::OBJECT_COORDS);
            const float size = m_p_markers_size.valid() && i < m_p_markers_size->size() ? (*m_p_markers_size)[i] : 0.0f;
            position += osg::Vec3f(size * 1.25f, 0, 0);
        } else {
            text->setCharacterSize(m_label_pixelsize);
            text->setCharacterSizeMode(osgText::TextBase::SCREEN_COORDS);
        }
        text->setPosition(position);
        text->setText(m_markers_label[i]);
        text->setName(m_p_markers_style.valid() ? QStringLiteral("_VERTEX_ATTRIBUTE[%1]").arg(i).toStdString()
                                                : std::string("HEAD"));
        text->setAxisAlignment(osgText::TextBase::SCREEN);
        text->setDrawMode(osgText::TextBase::TEXT);
        geode->addDrawable(text.get());
    }
    body()->addChild(geode.get());
}

void OSGVertexShapeViewItem::registerPickVertex(model::SelectionItem& item, unsigned long long index)
{
    if (item.part == model::Selection::PART_VERTEX)
        item.keys.insert(index);
}

void OSGVertexShapeViewItem::registerPickMarker(model::SelectionItem& item, unsigned long long index)
{
    if (item.part == model::Selection::PART_MARKER && (m_markers_key.empty() || m_markers_key.count(index)))
        item.keys.insert(index);
}

bool OSGVertexShapeViewItem::get_pickdetails(const osgIntersection& hit, PickDetail& detail)
{
    OSGGeoViewItem::get_pickdetails(hit, detail);
    const auto& offset = model_offset();
    const osg::Vec3d offsetD(offset.x(), offset.y(), offset.z());
    const std::string name = hit.drawableRef.valid() ? hit.drawableRef->getName() : std::string();
    const auto coordinate = [this, &offsetD](std::uint64_t index, osg::Vec3d& out) {
        if (!m_p_coord3_array.valid() || index >= m_p_coord3_array->size())
            return false;
        out = osg::Vec3d((*m_p_coord3_array)[index]) + offsetD;
        return true;
    };
    if (name == "HEAD") {
        detail.vertexKey = 0;
        if (coordinate(0, detail.vertexPoint))
            detail.modelPoint = detail.vertexPoint;
        return true;
    }
    static const QRegularExpression pinHead(QStringLiteral("_PIN_HEAD\\[([0-9]+)\\]"));
    static const QRegularExpression vertexAttribute(QStringLiteral("_VERTEX_ATTRIBUTE\\[([0-9]+)\\]"));
    const QString qname = QString::fromStdString(name);
    if (auto m = pinHead.match(qname); m.hasMatch()) {
        detail.vertexKey = m.captured(1).toULongLong();
        if (coordinate(detail.vertexKey, detail.vertexPoint))
            detail.modelPoint = detail.vertexPoint;
        return true;
    }
    if (auto m = vertexAttribute.match(qname); m.hasMatch()) {
        if (m_rendered_to_vertex.empty())
            return false;
        if (!m_image_marker) {
            const auto rendered = m.captured(1).toULongLong();
            if (rendered < m_rendered_to_vertex.size()) {
                detail.vertexKey = m_rendered_to_vertex[rendered];
                detail.vertexPicked = true;
                if (coordinate(detail.vertexKey, detail.vertexPoint))
                    detail.modelPoint = detail.vertexPoint;
            }
            return true;
        }
    }
    detail.primitiveIndex = hit.hitPrimitiveIndex;
    if (auto* geometry = hit.drawableRef.valid() ? hit.drawableRef->asGeometry() : nullptr) {
        if (geometry->getNumPrimitiveSets() > 0 && geometry->getPrimitiveSet(0)->getMode() == GL_QUADS)
            detail.primitiveIndex /= 2;
    }
    detail.primitiveVertexIndices.clear();
    if (hit.indexList)
        detail.primitiveVertexIndices.assign(hit.indexList->begin(), hit.indexList->end());
    unsigned long long index = model::NULL_KEY, second = model::NULL_KEY;
    calculatePickedPoint(hit, index, second);
    detail.vertexKey = index;
    detail.secondVertexKey = second;
    if (index != model::NULL_KEY) {
        osg::Vec3d point;
        if (coordinate(convertRealToVirtualIndex(index), point))
            detail.vertexPoint = point;
    }
    if (detail.geoTypeName == model::AbstractGeoShape::keyOf(typeid(model::geo::geo_shapes::GeoVertexCloud)))
        detail.vertexPicked = true;
    return true;
}

void OSGVertexShapeViewItem::calculatePickedPoint(
    const osgIntersection& hit, unsigned long long& index, unsigned long long& second)
{
    index = convertVirtualToRealIndex(hit.hitPrimitiveIndex);
    second = model::NULL_KEY;
    if (hit.indexList && hit.ratioList && !hit.indexList->empty()) {
        double best = 0.0;
        for (std::size_t k = 0; k < hit.indexList->size() && k < hit.ratioList->size(); ++k) {
            const auto candidate = (*hit.indexList)[k];
            if (isVirtualIndex(candidate))
                continue;
            if ((*hit.ratioList)[k] > best) {
                best = (*hit.ratioList)[k];
                index = convertVirtualToRealIndex(candidate);
            }
        }
        return;
    }
    auto* geometry = hit.drawableRef.valid() ? hit.drawableRef->asGeometry() : nullptr;
    auto* vertices = geometry ? dynamic_cast<osg::Vec3Array*>(geometry->getVertexArray()) : nullptr;
    if (!vertices)
        return;
    unsigned total = 0;
    for (unsigned s = 0; s < geometry->getNumPrimitiveSets(); ++s) {
        const osg::PrimitiveSet* set = geometry->getPrimitiveSet(s);
        const unsigned n = set->getNumIndices();
        unsigned primitives = 0;
        switch (set->getMode()) {
        case GL_POINTS: primitives = n; break;
        case GL_LINES: primitives = n / 2; break;
        case GL_LINE_LOOP: primitives = n; break;
        case GL_LINE_STRIP: primitives = n > 0 ? n - 1 : 0; break;
        case GL_TRIANGLES: primitives = n / 3; break;
        case GL_TRIANGLE_STRIP:
        case GL_TRIANGLE_FAN: primitives = n < 2 ? 0 : n - 2; break;
        case GL_QUADS: primitives = n / 4; break;
        case GL_QUAD_STRIP: primitives = n < 2 ? 0 : (n - 2) / 2; break;
        default: primitives = n == 0 ? 0 : 1; break;
        }
        if (hit.hitPrimitiveIndex < total + primitives) {
            const GLenum mode = set->getMode();
            if ((mode == GL_LINE_STRIP || mode == GL_LINE_LOOP) && n > 1) {
                const unsigned p = hit.hitPrimitiveIndex - total;
                std::uint64_t e = set->index(p);
                std::uint64_t d = set->index((p + 1) % n);
                if (e != 0 && isVirtualIndex(e))
                    e -= 1;
                if (d + 1 < n && isVirtualIndex(d))
                    d += 1;
                if (e >= vertices->size() || d >= vertices->size())
                    return;
                const float de = ((*vertices)[e] - hit.localPoint).length();
                const float dd = ((*vertices)[d] - hit.localPoint).length();
                if (dd < de) {
                    index = convertVirtualToRealIndex(d);
                    second = convertVirtualToRealIndex(e);
                } else {
                    index = convertVirtualToRealIndex(e);
                    second = convertVirtualToRealIndex(d);
                }
            }
            return;
        }
        total += primitives;
    }
}

void OSGVertexShapeViewItem::getMarkerSelectionProperties(osg::Vec4f& colour, float& size)
{
    colour = highlightColour();
    size = std::max(m_point_size, 5.0f);
    if (m_attribute_handler)
        m_attribute_handler->object_attribute(AttributeName::POINT_SIZE, size);
    size += 2.0f;
}

void OSGVertexShapeViewItem::render_selection_points(osg::Vec3Array* points)
{
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->setNodeMask(0x10000);
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setName("selected_points_geometry");
    geometry->setVertexArray(points ? points : new osg::Vec3Array);
    auto* colours = new osg::Vec4Array;
    colours->push_back(highlightColour());
    geometry->setColorArray(colours, osg::Array::BIND_OVERALL);
    if (m_p_normal_array.valid())
        geometry->setNormalArray(m_p_normal_array.get(), osg::Array::BIND_OVERALL);
    osg::StateSet* state = geometry->getOrCreateStateSet();
    state->setAttribute(new osg::Point(pointSize() + 7.0f));
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    geometry->addPrimitiveSet(
        new osg::DrawArrays(GL_POINTS, 0, points ? static_cast<GLsizei>(points->size()) : 0));
    geode->addDrawable(geometry.get());
    if (housekeeping::ApplicationManager::const_instance().useShaderRendering())
        setupShaderZBias(geode.get(), false, false, 1.0);
    if (!m_selected || housekeeping::ApplicationManager::const_instance().transparencyAffectsHighlight())
        body()->addChild(geode.get());
    else
        selectionGroup()->addChild(geode.get());
}

void OSGVertexShapeViewItem::render_vertex_selection()
{
    selectionGroup();
    QSet<quint64> keys;
    if (!selected_part(model::Selection::PART_VERTEX, keys) || keys.isEmpty() || !m_p_coord3_array.valid())
        return;
    auto shape = std::dynamic_pointer_cast<const GeoVertexShape>(m_shape);
    osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
    for (auto index : getVertexIndexesFromKeys(keys, shape)) {
        if (index >= m_p_coord3_array->size())
            continue;
        if (index < m_vertex_to_rendered.size() && m_vertex_to_rendered[index] == NoRenderedMarker)
            continue;
        const auto drawn = convertRealToVirtualIndex(index);
        if (drawn < m_p_coord3_array->size())
            points->push_back((*m_p_coord3_array)[drawn]);
    }
    render_selection_points(points.get());
}

void OSGVertexShapeViewItem::render_marker_selection()
{
    // Only wells keep markers apart from their vertices; their item draws
    // the marker highlight.
}

} // namespace nquarex::vedra::render
