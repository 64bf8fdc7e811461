#include "vedra/render/shapes/src/OSGPolygonShapeViewItem.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "vedra/src/SceneFrameLock.h"

#include <osg/CopyOp>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/Point>
#include <osg/PolygonMode>
#include <osg/PolygonOffset>
#include <osg/TexGen>
#include <osgUtil/Tessellator>

#include <QMutexLocker>

namespace nquarex::vedra::render {

using model::AttributeName;
using model::geo::geo_shapes::GeoPolygon;

namespace {

constexpr const char* kSource = "vedra/render/shapes/src/OSGPolygonShapeViewItem";

void useVertexBuffers(osg::Geometry* geometry)
{
    QMutexLocker lock(&sceneFrameLock());
    geometry->setUseVertexBufferObjects(true);
}

} // namespace

OSGPolygonShapeViewItem::OSGPolygonShapeViewItem()
{
    m_appearance_restriction_mask = g_points_mask | g_edges_mask | g_faces_mask | g_auto_mask;
    m_appearance_auto_mask = g_faces_mask;
    m_root_group_index = 2;
}

OSGPolygonShapeViewItem::OSGPolygonShapeViewItem(const OSGPolygonShapeViewItem& other)
    : OSGVertexShapeViewItem(other)
{
}

OSGPolygonShapeViewItem& OSGPolygonShapeViewItem::operator=(const OSGPolygonShapeViewItem& other)
{
    OSGVertexShapeViewItem::operator=(other);
    return *this;
}

OSGPolygonShapeViewItem::~OSGPolygonShapeViewItem() = default;

void OSGPolygonShapeViewItem::preRender()
{
    OSGVertexShapeViewItem::preRender();
    if (m_needs_rebuild) {
        m_texture_refresh = true;
        m_pattern = false;
        if (overlay_mode() == OVERLAY_NONE && m_attribute_handler) {
            int display = 7;
            if (m_attribute_handler->object_attribute(AttributeName::PATTERN_DISPLAY, display) && display != 6
                && display != 7)
                m_pattern = true;
        }
    }
    if (m_pattern)
        m_render_immediately = true;
}

void OSGPolygonShapeViewItem::cache_polygon_indices()
{
    m_face_primitives.clear();
    m_outline_primitives.clear();
    if (!m_p_coord3_array.valid()) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "m_p_coord3_array != nullptr", Q_FUNC_INFO, kSource, __LINE__);
        return;
    }
    auto polygon = std::dynamic_pointer_cast<const model::geo::geo_shapes::GeoPolylineCollection>(m_shape);
    if (!polygon)
        return;
    m_p_face_vertices = new osg::Vec3Array(*m_p_coord3_array, osg::CopyOp::DEEP_COPY_ALL);
    GLuint k = 0;
    for (int j = 0; j < polygon->numberPolylines(); ++j) {
        const auto size = GLuint(polygon->getPolylineSize(j));
        if (size == 0)
            continue;
        osg::ref_ptr<osg::DrawElementsUInt> ring = new osg::DrawElementsUInt(GL_POLYGON);
        for (GLuint i = 0; i < size; ++i)
            ring->push_back(k + i);
        ring->push_back(k);
        k += size;
        m_outline_primitives.push_back(ring);
        m_face_primitives.push_back(ring);
    }
}

void OSGPolygonShapeViewItem::cache_tesselated_data()
{
    if (!m_p_face_vertices.valid())
        return;
    m_p_face_colours = m_p_color_points_array.valid()
        ? new osg::Vec4Array(*m_p_color_points_array, osg::CopyOp::DEEP_COPY_ALL)
        : nullptr;
    m_p_face_texture_coordinates = m_p_colormap_coords.valid()
        ? new osg::Vec2Array(*m_p_colormap_coords, osg::CopyOp::DEEP_COPY_ALL)
        : nullptr;
    osg::ref_ptr<osg::Geometry> faces = new osg::Geometry;
    faces->setVertexArray(m_p_face_vertices.get());
    if (m_p_face_texture_coordinates.valid())
        faces->setTexCoordArray(0, m_p_face_texture_coordinates.get());
    if (m_p_face_colours.valid())
        faces->setColorArray(m_p_face_colours.get(), osg::Array::BIND_PER_VERTEX);
    else
        faces->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
    faces->setNormalArray(m_p_normal_array.get(), osg::Array::BIND_OVERALL);
    for (const auto& primitive : m_face_primitives)
        faces->addPrimitiveSet(new osg::DrawElementsUInt(*primitive, osg::CopyOp::DEEP_COPY_ALL));
    // Each ring on its own with the odd winding rule: a ring inside another
    // is filled too, not cut out.
    osg::ref_ptr<osgUtil::Tessellator> tessellator = new osgUtil::Tessellator;
    tessellator->retessellatePolygons(*faces);
    m_p_tesselated_faces = faces;
}

void OSGPolygonShapeViewItem::render_shape()
{
    const NodeAppearanceMask mask = m_appearance_mask;
    if (m_needs_rebuild) {
        m_needs_rebuild = false;
        cache_coord3();
        cache_material();
        cache_points();
        if (m_texture_refresh) {
            if (m_pattern) {
                cache_pattern_polygon();
                cache_pattern_plane();
            } else if (overlay_mode() == OVERLAY_IMAGE) {
                cache_texture_faces();
            } else {
                m_p_volume_texture = nullptr;
                m_p_volume_matrix = nullptr;
                m_p_transfer_function = nullptr;
            }
        }
        cache_polygon_indices();
        cache_tesselated_data();
    } else {
        bool mapped = false;
        if (updateReason() == UPDATE_REBUILD_COLORMAP_OVERLAY) {
            setActiveColormapOverlay();
            mapped = colormaped();
        }
        cache_material();
        cache_polygon_indices();
        if (mapped)
            cache_tesselated_data();
    }

    if (m_p_coord3_array.valid() && !m_p_coord3_array->empty()) {
        const auto& app = housekeeping::ApplicationManager::const_instance();
        m_p_body_new = new osg::Group;
        NodeAppearanceMask effective = mask;
        if (mask.none())
            effective = g_faces_mask | g_edges_mask;
        if ((mask & g_auto_mask) == g_auto_mask)
            effective = m_appearance_auto_mask;
        const bool showFaces = (effective & g_faces_mask).any();
        const bool showEdges = (effective & g_edges_mask).any();
        const bool mapped = colormaped();
        const osg::Vec4f overall =
            m_p_color_array.valid() && !m_p_color_array->empty() ? (*m_p_color_array)[0] : toVec4(m_colour);
        const float base = isTempViewItem() ? -1.0f : 0.0f;

        if (showEdges || (showFaces && !m_texture_refresh) || m_selected || m_p_coord3_array->size() <= 2) {
            osg::ref_ptr<osg::Geometry> outline = new osg::Geometry;
            outline->setName("polygon_edges_geo");
            osg::StateSet* state = outline->getOrCreateStateSet();
            state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
            outline->setVertexArray(m_p_coord3_array.get());
            if (m_selected) {
                auto* colours = new osg::Vec4Array;
                colours->push_back(app.useHighlightColourForSelection() ? highlightColour()
                                                                         : checkWithBackgroundColor(osg::Vec4f(1, 1, 1, 1)));
                outline->setColorArray(colours, osg::Array::BIND_OVERALL);
            } else if (mapped && m_p_color_points_array.valid()) {
                outline->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                if (m_has_transparent_colors)
                    setupGeomTransparency(outline.get());
            } else {
                auto* colours = new osg::Vec4Array;
                colours->push_back(checkWithBackgroundColor(overall));
                outline->setColorArray(colours, osg::Array::BIND_OVERALL);
            }
            outline->setNormalArray(m_p_normal_array.get(), osg::Array::BIND_OVERALL);
            for (const auto& ring : m_outline_primitives)
                outline->addPrimitiveSet(ring.get());
            state->setAttributeAndModes(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, osg::PolygonMode::LINE),
                osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
            state->setAttributeAndModes(new osg::PolygonOffset(base, 1.0f), osg::StateAttribute::ON);
            useVertexBuffers(outline.get());
            float width = lineWidth();
            if (m_selected)
                width += float(selectionHighlightThickness());
            state->setAttributeAndModes(new osg::LineWidth(width), osg::StateAttribute::ON);
            state->setAttributeAndModes(new osg::LineStipple(1, lineStipplePattern(lineStyle())), osg::StateAttribute::ON);
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->addDrawable(outline.get());
            geode->setNodeMask(showFaces && m_texture_refresh ? 0x10000u : unsigned(applyIntersectionMask(0x10001)));
            if (m_selected && !app.transparencyAffectsHighlight())
                selectionGroup()->addChild(geode.get());
            else
                body()->addChild(geode.get());
        }

        if ((effective & g_points_mask).any()) {
            osg::ref_ptr<osg::Geometry> points = new osg::Geometry;
            points->setName("polygon_points_geometry");
            osg::StateSet* state = points->getOrCreateStateSet();
            state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
            points->setVertexArray(m_p_coord3_array.get());
            auto* colours = new osg::Vec4Array;
            if (showFaces || m_selected) {
                colours->push_back(osg::Vec4f(1 - overall.r(), 1 - overall.g(), 1 - overall.b(), overall.a()));
            } else if (mapped && m_p_color_points_array.valid()) {
                points->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                if (m_has_transparent_colors)
                    setupGeomTransparency(points.get());
                colours = nullptr;
            } else if (effective == (g_points_mask | g_edges_mask)) {
                colours->push_back(contrastColour(overall));
            } else {
                colours->push_back(overall);
            }
            if (colours)
                points->setColorArray(colours, osg::Array::BIND_OVERALL);
            points->setNormalArray(m_p_normal_array.get(), osg::Array::BIND_OVERALL);
            for (const auto& ring : m_outline_primitives)
                points->addPrimitiveSet(ring.get());
            state->setAttributeAndModes(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, osg::PolygonMode::POINT),
                osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
            state->setAttribute(new osg::Point(pointSize() + (m_selected ? 4.0f : 0.0f)));
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->addDrawable(points.get());
            geode->setNodeMask(showFaces || showEdges ? 0x10000u : unsigned(applyIntersectionMask(0x10004)));
            body()->addChild(geode.get());
        }

        if (showFaces && m_texture_refresh && m_p_tesselated_faces.valid()) {
            osg::ref_ptr<osg::Geometry> faces = static_cast<osg::Geometry*>(m_p_tesselated_faces->clone(osg::CopyOp(
                osg::CopyOp::DEEP_COPY_OBJECTS | osg::CopyOp::DEEP_COPY_NODES | osg::CopyOp::DEEP_COPY_DRAWABLES
                | osg::CopyOp::DEEP_COPY_STATESETS | osg::CopyOp::DEEP_COPY_STATEATTRIBUTES)));
            faces->setName("polygon_faces_geometry");
            osg::StateSet* state = faces->getOrCreateStateSet();
            state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
            osg::Vec4f opaque = overall;
            opaque.a() = 1.0f;
            if (mapped && m_p_face_texture_coordinates.valid() && m_p_colormap.valid()) {
                auto* colours = new osg::Vec4Array;
                colours->push_back(opaque);
                faces->setColorArray(colours, osg::Array::BIND_OVERALL);
                state->setTextureAttributeAndModes(0, m_p_colormap.get(), osg::StateAttribute::ON);
                setColormapTextureBlendState(m_p_colormap.get(), faces.get());
            } else if (mapped && m_p_face_colours.valid()) {
                faces->setColorArray(m_p_face_colours.get(), osg::Array::BIND_PER_VERTEX);
            } else {
                auto* colours = new osg::Vec4Array;
                colours->push_back(checkWithBackgroundColor(opaque));
                faces->setColorArray(colours, osg::Array::BIND_OVERALL);
            }
            if (m_selected) {
                auto* colours = new osg::Vec4Array;
                colours->push_back(highlightColour());
                faces->setColorArray(colours, osg::Array::BIND_OVERALL);
            }
            const float factor = base + (showEdges ? 0.5f : 0.0f);
            state->setAttributeAndModes(new osg::PolygonOffset(factor, factor), osg::StateAttribute::ON);
            useVertexBuffers(faces.get());
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->addDrawable(faces.get());
            geode->setNodeMask(applyIntersectionMask(0x10001));
            body()->addChild(geode.get());
        }
    }
    if (m_render_selection)
        render_vertex_selection();
}

} // namespace nquarex::vedra::render
