#pragma once

#include "vedra/render/src/OSGGeoViewItem.h"

#include <osg/Array>
#include <osg/Matrixd>
#include <osg/Texture2D>
#include <osg/Vec4f>
#include <osg/ref_ptr>

#include <QColor>
#include <QSet>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace osg {
class Geometry;
class Group;
} // namespace osg

namespace nquarex::model {
class Geo;
class SelectionItem;
namespace geo::geo_shapes {
class GeoVertexShape;
}
} // namespace nquarex::model

namespace nquarex::vedra::render {

// The base of every 3D render item whose shape is a set of vertices: point
// clouds, lines, polygons, labels, wells and the face items. It caches the
// vertex coordinates relative to the model offset, the overall material,
// per-vertex colours, the colour-map texture and its coordinates, the
// markers of orientation data, and resolves picks to vertices and markers.
// Subclasses build their nodes in render_shape from these caches.
//
// Threads: the caches are built and read on the view's render thread while
// the geo and its shape are read-locked (OSGGeoViewItem::render).
struct OSGVertexShapeViewItem : public OSGGeoViewItem
{
    // The value of a vertex whose marker is not drawn.
    static constexpr std::uint64_t NoRenderedMarker = std::numeric_limits<std::uint64_t>::max();
    // Bits of a marker's style word beside its symbol style (bits 0 to 7).
    static constexpr std::int32_t MarkerOriented = 0x10000;
    static constexpr std::int32_t MarkerSelected = 0x20000;
    static constexpr std::int32_t MarkerPerpendicular = 0x40000;
    // The style of plain points and point-referenced images.
    static constexpr int PointMarkerStyle = 26;

    OSGVertexShapeViewItem();
    // Copies the base item and the flags marked below; caches start empty.
    OSGVertexShapeViewItem(const OSGVertexShapeViewItem& other);
    OSGVertexShapeViewItem& operator=(const OSGVertexShapeViewItem& other);
    ~OSGVertexShapeViewItem() override;

    const std::string type() const override { return "Vertex"; }
    // Resolves named marker drawables and hit primitives to a vertex.
    bool get_pickdetails(const osgIntersection& hit, PickDetail& detail) override;

    virtual void registerPickVertex(model::SelectionItem& item, unsigned long long index);
    virtual void registerPickMarker(model::SelectionItem& item, unsigned long long index);
    virtual void render_vertex_selection();
    virtual void render_instanced_dip_markers(osg::Vec4Array* colours);
    virtual void render_geometry_markers(bool draw_visibly, osg::Vec4Array* colours);
    virtual void render_marker_labels(osg::Vec4Array* colours, bool unused);
    // The vertex nearest to the hit; second is the other end of a hit line
    // segment, NULL_KEY otherwise.
    virtual void calculatePickedPoint(
        const osgIntersection& hit, unsigned long long& index, unsigned long long& second_index);
    // Drawn coordinates may hold vertices that are not the shape's (the
    // well's marker points); these convert between the two numberings.
    virtual bool isVirtualIndex(std::uint64_t index) const;
    virtual std::uint64_t convertVirtualToRealIndex(std::uint64_t index) const;
    virtual std::uint64_t convertRealToVirtualIndex(std::uint64_t index) const;

    // Whether the item shows a colour map now; keeps the map and its property.
    virtual bool colormaped();
    virtual void cache_coord3();
    virtual void cache_material();
    virtual void cache_material_points();
    virtual void cache_points();
    virtual void cache_colormap_vertices();
    virtual void cache_texture_faces();
    virtual void cache_colormap_markers();
    virtual void cache_vertex_attributes(bool suppress);
    // The coordinate indices of vertex keys; empty (and logged) without shape.
    virtual QSet<quint64> getVertexIndexesFromKeys(
        const QSet<quint64>& keys, std::shared_ptr<const model::geo::geo_shapes::GeoVertexShape> shape);

    // The height of the colour-map texture: the hardware's maximum texture
    // size when it lies in 1..2047, else 2048. Computed once per process.
    static unsigned colormapTextureSize();
    // The hardware value taken through the rule above (exposed for tests).
    static unsigned colormapTextureSizeFor(std::int64_t hardware_maximum);
    // A texture 1 texel wide and colormapTextureSize() high over the map's
    // range, overflow colours in the end texels; null without map.
    static osg::ref_ptr<osg::Texture2D> generate_image(std::shared_ptr<utilities::Colormap> colormap);
    // Blends the geometry when the texture's image carries alpha.
    void setColormapTextureBlendState(osg::Texture2D* texture, osg::Geometry* geometry);

    void cache_marker_geometry(int style, std::uint64_t vertex_index, std::uint64_t vertex_key, const QColor& colour,
        float size, float pixel_size, const osg::Matrixd& orientation, const std::string& label, bool oriented);
    void render_markers();
    void getMarkerSelectionProperties(osg::Vec4f& colour, float& size);
    void render_marker_selection();
    void render_selection_points(osg::Vec3Array* points);

    // The orientation of a measurement: the turn by -dip about x, then by
    // -azimuth about z (degrees; a negative dip is raised by 180 first).
    static osg::Matrixd dipOrientation(bool has_dip, float dip, bool has_azimuth, float azimuth);

    osg::ref_ptr<osg::Vec3Array> m_p_coord3_array;
    osg::ref_ptr<osg::Vec4Array> m_p_color_array;
    osg::ref_ptr<osg::Vec3Array> m_p_normal_array;
    osg::Vec4f m_pattern_color{0.0f, 0.0f, 0.0f, 0.0f};
    osg::ref_ptr<osg::Vec4Array> m_p_color_points_array;
    bool m_has_transparent_colors = false;
    int m_colormap_property = 0;
    osg::ref_ptr<osg::Texture2D> m_p_colormap;
    osg::ref_ptr<osg::Vec2Array> m_p_colormap_coords;
    float m_colormap_clamp_min = 0.0f;
    float m_colormap_clamp_max = 1.0f;
    osg::ref_ptr<osg::Vec4Array> m_p_markers_color;
    osg::ref_ptr<osg::IntArray> m_p_markers_style;
    osg::ref_ptr<osg::FloatArray> m_p_markers_size;
    osg::ref_ptr<osg::FloatArray> m_p_markers_pixelsize;
    osg::ref_ptr<osg::Vec3Array> m_p_markers_orientation_row0;
    osg::ref_ptr<osg::Vec3Array> m_p_markers_orientation_row1;
    float m_marker_size = 10.0f;
    float m_label_size = 100.0f;
    float m_label_pixelsize = 10.0f;
    osg::ref_ptr<osg::Texture2D> m_p_face_texture;
    osg::ref_ptr<osg::Vec2Array> m_p_face_texture_coords;
    float m_texture_bounds[4] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    osg::ref_ptr<osg::Referenced> m_p_volume_texture;
    osg::ref_ptr<osg::RefMatrixd> m_p_volume_matrix;
    osg::ref_ptr<osg::Referenced> m_p_transfer_function;
    osg::ref_ptr<osg::Vec3Array> m_p_markers_position;
    std::vector<std::string> m_markers_label;
    std::vector<std::uint64_t> m_rendered_to_vertex;
    std::shared_ptr<utilities::Colormap> m_p_active_colormap;
    std::vector<std::uint64_t> m_vertex_to_rendered;
    bool m_image_marker = false;
    std::map<std::uint64_t, std::uint64_t> m_markers_key;
    bool m_subclass_flag = false;

protected:
    // The item's geo: the temporary geo, else the model's; null when gone.
    std::shared_ptr<model::Geo> currentGeo() const;
    // The item's body under construction as a group, made when missing.
    osg::Group* body();
    // The item's selection group under construction, made when missing.
    osg::Group* selectionGroup();
    // The view highlight colour when the application uses it, else white.
    static osg::Vec4f highlightColour();
    // The point size of the item, replaced by the geo's POINT_SIZE.
    float pointSize() const;
    // The line width of the item, replaced by the geo's LINE_WIDTH.
    float lineWidth() const;
    // The line style of the item, replaced by the geo's LINE_STYLE.
    int lineStyle() const;
    // The highlight thickness of the current document's selection (2 without one).
    static int selectionHighlightThickness();
    // The colour that stands out against colour for points over lines.
    static osg::Vec4f contrastColour(const osg::Vec4f& colour);
    // Colour of a QColor as fractions.
    static osg::Vec4f toVec4(const QColor& colour);
};

// The stipple pattern of a line-style code: 2 0x0F0F, 3 0xAAAA, 4 0x0F0A,
// 5 0x0FAA, solid otherwise.
unsigned short lineStipplePattern(int style);

} // namespace nquarex::vedra::render
