#pragma once

#include "vedra/render/shapes/src/OSGVertexShapeViewItem.h"

#include <osg/PrimitiveSet>

#include <vector>

namespace osg {
class TexGen;
}

namespace nquarex::vedra::render {

// The 3D item of polygons (GeoPolygon): the rings as outlines, the
// vertices as points and the faces tessellated from the rings, each ring on
// its own with the odd winding rule. A polygon shows its faces by default.
struct OSGPolygonShapeViewItem : public OSGVertexShapeViewItem
{
    OSGPolygonShapeViewItem();
    // Copies the base; the polygon's own caches start empty.
    OSGPolygonShapeViewItem(const OSGPolygonShapeViewItem& other);
    OSGPolygonShapeViewItem& operator=(const OSGPolygonShapeViewItem& other);
    ~OSGPolygonShapeViewItem() override;

    OSGPolygonShapeViewItem* clone() const override { return new OSGPolygonShapeViewItem(*this); }
    const std::string type() const override { return "Polygon"; }
    // Marks the textures for refreshing on a rebuild and decides whether the
    // faces show a fill pattern; pattern fills render on the asking thread.
    void preRender() override;

    virtual void cache_polygon_indices();
    virtual void cache_pattern_polygon() {}
    virtual void cache_pattern_plane() {}
    virtual void cache_tesselated_data();

    bool m_texture_refresh = false;
    bool m_pattern = false;
    osg::ref_ptr<osg::Vec3Array> m_p_face_vertices;
    osg::ref_ptr<osg::Vec4Array> m_p_face_colours;
    osg::ref_ptr<osg::Vec2Array> m_p_face_texture_coordinates;
    osg::ref_ptr<osg::Texture2D> m_p_pattern_texture;
    osg::ref_ptr<osg::TexGen> m_p_pattern_texgen;
    osg::ref_ptr<osg::Geometry> m_p_tesselated_faces;
    std::vector<osg::ref_ptr<osg::DrawElementsUInt>> m_face_primitives;
    std::vector<osg::ref_ptr<osg::DrawElementsUInt>> m_outline_primitives;

protected:
    void render_shape() override;
};

} // namespace nquarex::vedra::render
