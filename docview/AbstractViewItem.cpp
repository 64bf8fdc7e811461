#include "docview/AbstractViewItem.h"

#include "model/inc/Geo.h"
#include "utilities/Colormap.h"

#include <QByteArray>

namespace nquarex::docview {

const QString AbstractViewItem::NO_OVERLAY_STRING = QStringLiteral("None");
const QString AbstractViewItem::ACTIVE_COLORMAP_STRING = QStringLiteral("Active Colour Map");
const QString AbstractViewItem::ACTIVE_TEXTURE_STRING = QStringLiteral("Active Texture Map");
const QString AbstractViewItem::ACTIVE_TEXTURE_NOTFOUND_STRING = QStringLiteral("Active Texture Map (Missing)");

AbstractViewItem::AbstractViewItem()
    : m_render_immediately(!qgetenv("QUAREX_NO_BACKGROUND_RENDERING").isEmpty())
    , m_texture_property(NO_OVERLAY_STRING.toStdString())
{
}

AbstractViewItem::AbstractViewItem(const AbstractViewItem& other)
    : m_geodocid(other.m_geodocid)
    , m_extra_geo_id(other.m_extra_geo_id)
    , m_shape(other.m_geodocid.m_geo_id == model::GeoId::null() ? other.m_shape : nullptr)
    , m_attribute_handler(other.m_attribute_handler)
    , m_temp_geo(other.m_temp_geo)
    , m_display_mode(other.m_display_mode)
    , m_colour(other.m_colour)
    , m_point_size(other.m_point_size)
    , m_line_width(other.m_line_width)
    , m_line_style(other.m_line_style)
    , m_render_immediately(other.m_render_immediately)
    , m_visible(other.m_visible)
    , m_transparency(other.m_transparency)
    , m_colormaps(other.m_colormaps)
    , m_active_colormap_key(other.m_active_colormap_key)
    , m_custom_properties(other.m_custom_properties)
    , m_texture_property(other.m_texture_property)
    , m_texture_object_id(other.m_texture_object_id)
{
}

AbstractViewItem& AbstractViewItem::operator=(const AbstractViewItem& other)
{
    if (this == &other)
        return *this;
    m_geodocid = other.m_geodocid;
    m_shape = other.m_shape;
    m_temp_geo = other.m_temp_geo;
    m_attribute_handler = other.m_attribute_handler;
    m_visible = other.m_visible;
    m_transparency = other.m_transparency;
    m_display_mode = other.m_display_mode;
    m_point_size = other.m_point_size;
    m_line_width = other.m_line_width;
    m_line_style = other.m_line_style;
    m_colour = other.m_colour;
    m_texture_property = other.m_texture_property;
    m_texture_object_id = other.m_texture_object_id;
    m_extra_geo_id = other.m_extra_geo_id;
    m_colormaps = other.m_colormaps;
    m_active_colormap_key = other.m_active_colormap_key;
    m_custom_properties = other.m_custom_properties;
    return *this;
}

AbstractViewItem::~AbstractViewItem() = default;

void AbstractViewItem::set_custom_properties(const CustomProperties& properties)
{
    if (&properties != &m_custom_properties)
        m_custom_properties = properties;
}

void AbstractViewItem::setTempGeo(std::shared_ptr<model::Geo> geo)
{
    m_geodocid.m_geo_id = geo ? geo->id() : model::GeoId::null();
    m_temp_geo = std::move(geo);
}

void AbstractViewItem::setNoOverlay()
{
    m_texture_object_id = N_NO_OVERLAY_ID;
    m_texture_property = NO_OVERLAY_STRING.toStdString();
}

bool AbstractViewItem::setActiveColormapOverlay()
{
    m_texture_object_id = N_COLORMAP_OVERLAY_ID;
    m_texture_property = ACTIVE_COLORMAP_STRING.toStdString();
    return true;
}

void AbstractViewItem::setActiveTextureMapOverlay()
{
    m_texture_object_id = N_ACTIVE_TEXTURE_OVERLAY_ID;
    m_texture_property = ACTIVE_TEXTURE_STRING.toStdString();
}

void AbstractViewItem::setImageOverlay(int id, const std::string& name)
{
    m_texture_object_id = (id != 0 || !name.empty()) ? id : N_NO_OVERLAY_ID;
    m_texture_property = name;
}

bool AbstractViewItem::isTempViewItem() const
{
    return m_geodocid.m_geo_id == model::GeoId::null() || m_temp_geo != nullptr;
}

void AbstractViewItem::set_colormapList(const ColormapMap& colormaps)
{
    if (&colormaps != &m_colormaps)
        m_colormaps = colormaps;
}

void AbstractViewItem::insert_colormap(const utilities::ColormapKey& key, std::shared_ptr<utilities::Colormap> colormap)
{
    m_colormaps.emplace(key, std::move(colormap));
}

bool AbstractViewItem::replace_colormap(
    const utilities::ColormapKey& key, std::shared_ptr<utilities::Colormap> colormap)
{
    const auto found = m_colormaps.find(key);
    if (found == m_colormaps.end())
        return false;
    found->second = std::move(colormap);
    return true;
}

bool AbstractViewItem::erase_colormap(const utilities::ColormapKey& key)
{
    return m_colormaps.erase(key) != 0;
}

AbstractViewItem::OverlayMode AbstractViewItem::overlay_mode() const
{
    if (m_texture_object_id == N_COLORMAP_OVERLAY_ID)
        return OVERLAY_COLORMAP;
    if (m_texture_object_id == N_ACTIVE_TEXTURE_OVERLAY_ID)
        return OVERLAY_ACTIVE_TEXTURE;
    if (!m_texture_property.empty() && m_texture_property != NO_OVERLAY_STRING.toStdString())
        return OVERLAY_IMAGE;
    return OVERLAY_NONE;
}

} // namespace nquarex::docview
