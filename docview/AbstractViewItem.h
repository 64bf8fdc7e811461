#pragma once

#include "docview/GeoDocId.h"
#include "model/inc/GeoId.h"
#include "utilities/ColormapKey.h"

#include <QColor>
#include <QList>
#include <QString>

#include <boost/any.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace nquarex::model {
class AbstractGeoShape;
class AttributeHandler;
class Geo;
} // namespace nquarex::model

namespace nquarex::utilities {
class Colormap;
}

namespace nquarex::docview {

// The per-view state of one object in one view: which geo of which document
// in which view, visibility, transparency, overlay, colour maps, custom
// properties and the drawing defaults that renderers start from. The render,
// scene, web-map and tool items derive from it. An item whose geo identifier
// is null, or that carries a temporary geo, stands for a bare shape that is
// no geo of the model.
class AbstractViewItem
{
public:
    using ColormapMap = std::map<utilities::ColormapKey, std::shared_ptr<utilities::Colormap>,
        utilities::ColorMapKeySort>;
    using CustomProperties = std::map<std::string, boost::any>;

    enum OverlayMode : int {
        OVERLAY_NONE = 0,
        OVERLAY_COLORMAP = 1,
        OVERLAY_IMAGE = 2,
        OVERLAY_ACTIVE_TEXTURE = 3,
    };

    // Why a view is asked to redraw an item; the item keeps the latest one
    // until it is drawn again. The views and render managers decide what each
    // rebuilds; other values (such as those of the 2D items) pass as numbers.
    enum UpdateReason : std::int32_t {
        UPDATE_NONE = 0,
        // A new, changed or fully re-rendered item: rebuild its geometry.
        UPDATE_REBUILD = 2,
        UPDATE_ATTRIBUTES = 3,
        // The selection changed: render at once on the calling thread.
        UPDATE_SELECTION = 4,
        // Redraw, even an invisible item.
        UPDATE_REDRAW = 5,
        // Rebuild, then switch the active colour-map overlay on.
        UPDATE_REBUILD_COLORMAP_OVERLAY = 6,
    };

    static const QString NO_OVERLAY_STRING;
    static const QString ACTIVE_COLORMAP_STRING;
    static const QString ACTIVE_TEXTURE_STRING;
    // What texture lists show when the active texture cannot be found.
    static const QString ACTIVE_TEXTURE_NOTFOUND_STRING;
    static constexpr int N_NO_OVERLAY_ID = -1;
    static constexpr int N_COLORMAP_OVERLAY_ID = -2;
    static constexpr int N_ACTIVE_TEXTURE_OVERLAY_ID = -3;

    AbstractViewItem();
    // A copy of an item that stands for a model geo comes without its shape,
    // which the copy's owner sets up again from the geo; a temporary item
    // keeps its bare shape. The update reason and the transient list start
    // afresh.
    AbstractViewItem(const AbstractViewItem& other);
    // Keeps the target's update reason, transient list and rendering flag.
    AbstractViewItem& operator=(const AbstractViewItem& other);
    virtual ~AbstractViewItem();

    // A new copy of the same concrete class, owned by the caller.
    virtual AbstractViewItem* clone() const = 0;
    virtual bool is_default() const { return true; }
    virtual CustomProperties get_custom_properties() const { return m_custom_properties; }
    virtual void set_custom_properties(const CustomProperties& properties);
    // Stores the geo and takes its identifier (null for no geo); the document
    // and view stay.
    virtual void setTempGeo(std::shared_ptr<model::Geo> geo);
    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual void setTransparency(float transparency) { m_transparency = transparency; }
    virtual void setNoOverlay();
    // Derived items may refuse the colour-map overlay by answering false.
    virtual bool setActiveColormapOverlay();
    virtual void setActiveTextureMapOverlay();
    // An identifier of 0 with no name means no overlay.
    virtual void setImageOverlay(int id, const std::string& name);
    virtual void setPickable(bool) {}

    bool visible() const { return m_visible; }
    float transparency() const { return m_transparency; }
    bool contoursOn() const { return (m_display_mode & (1u << 3)) != 0; }
    std::shared_ptr<model::Geo> tempGeo() const { return m_temp_geo; }
    bool isTempViewItem() const;

    const ColormapMap& colormaps() const { return m_colormaps; }
    void set_colormapList(const ColormapMap& colormaps);
    // Adds the map unless the key is taken; an existing entry keeps its map.
    void insert_colormap(const utilities::ColormapKey& key, std::shared_ptr<utilities::Colormap> colormap);
    // Puts the map in the existing entry of the key; false when there is none.
    bool replace_colormap(const utilities::ColormapKey& key, std::shared_ptr<utilities::Colormap> colormap);
    bool erase_colormap(const utilities::ColormapKey& key);
    const utilities::ColormapKey& active_colormap_key() const { return m_active_colormap_key; }
    // Not checked against the known colour maps.
    void active_colormap_key(const utilities::ColormapKey& key) { m_active_colormap_key = key; }

    // The overlay identifier decides first: -2 is the colour map and -3 the
    // active texture whatever the name; otherwise a name other than "None"
    // is an image.
    OverlayMode overlay_mode() const;
    int textureObjectId() const { return m_texture_object_id; }
    std::string textureProperty() const { return m_texture_property; }

    UpdateReason m_update_reason = UPDATE_NONE;
    GeoDocViewId m_geodocid;
    model::GeoId m_extra_geo_id;
    std::shared_ptr<model::AbstractGeoShape> m_shape;
    std::shared_ptr<model::AttributeHandler> m_attribute_handler;
    std::shared_ptr<model::Geo> m_temp_geo;
    // Bit 3: contours shown.
    std::uint32_t m_display_mode = 0;
    QColor m_colour = Qt::white;
    float m_point_size = 2.0f;
    float m_line_width = 1.0f;
    int m_line_style = 1;
    // Each item keeps its own; neither copied nor assigned.
    QList<boost::any> m_transient_list;
    // Build the graphics at once on the asking thread instead of the view's
    // render thread; on for every item while QUAREX_NO_BACKGROUND_RENDERING
    // is set to a non-empty text.
    bool m_render_immediately = false;

protected:
    bool m_visible = true;
    float m_transparency = 0.0f;
    ColormapMap m_colormaps;
    utilities::ColormapKey m_active_colormap_key;
    CustomProperties m_custom_properties;
    std::string m_texture_property;
    int m_texture_object_id = N_NO_OVERLAY_ID;
};

} // namespace nquarex::docview
