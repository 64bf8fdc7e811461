#include "vedra/render/shapes/src/OSGVertexCloudShapeViewItem.h"

#include "docview/AbstractView.h"
#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Point3.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Point>

#include <cfloat>
#include <stdexcept>

namespace nquarex::vedra::render {

using model::AttributeName;

OSGVertexCloudShapeViewItem::OSGVertexCloudShapeViewItem()
{
    m_root_group_index = 2;
    m_display_unit_dependent = true;
}

OSGVertexCloudShapeViewItem::~OSGVertexCloudShapeViewItem() = default;

bool OSGVertexCloudShapeViewItem::arrays_for_visiblity(
    osg::ref_ptr<osg::Vec3Array>& vertices, osg::ref_ptr<osg::Vec4Array>& colours)
{
    auto geo = currentGeo();
    if (!geo)
        return false;
    auto attributes = geo->attributes();
    if (!attributes || !attributes->vertex_attribute_container_exists(AttributeName::VISIBILITY))
        return false;
    auto visibility = attributes->get_vertex_attribute_container(AttributeName::VISIBILITY);
    if (!visibility || visibility->empty())
        return false;
    m_vertex_to_rendered.clear();
    auto shape = std::dynamic_pointer_cast<const model::geo::geo_shapes::GeoVertexShape>(geo->shape());
    if (!shape || !m_p_coord3_array.valid())
        return false;
    const osg::Vec4f overall = m_p_color_array.valid() && !m_p_color_array->empty() ? (*m_p_color_array)[0]
                                                                                   : toVec4(m_colour);
    for (auto it = shape->beginVertices(), end = shape->endVertices(); it != end; ++it) {
        const auto key = it.currentKey();
        if (!visibility->attribute_defined(key) || !visibility->value(key).toBool())
            continue;
        const auto index = std::size_t(it.currentIndex());
        // A vertex beyond the cached arrays (the shape grew since the last
        // rebuild) is left out rather than read past their end.
        if (index >= m_p_coord3_array->size()
            || (m_p_color_points_array.valid() && index >= m_p_color_points_array->size()))
            continue;
        m_vertex_to_rendered.push_back(std::uint64_t(index));
        vertices->push_back((*m_p_coord3_array)[index]);
        if (m_p_color_points_array.valid()) {
            colours->push_back((*m_p_color_points_array)[index]);
        } else if (m_p_markers_color.valid()) {
            auto found = m_markers_key.find(std::uint64_t(index));
            if (found != m_markers_key.end() && found->second < m_p_markers_color->size())
                colours->push_back((*m_p_markers_color)[found->second]);
            else
                colours->push_back(overall);
        }
    }
    if (colours->empty())
        colours->push_back(overall);
    return true;
}

void OSGVertexCloudShapeViewItem::render_shape()
{
    if (m_needs_rebuild) {
        m_needs_rebuild = false;
        cache_coord3();
        cache_material();
        cache_points();
        cache_vertex_attributes(false);
    } else {
        if (updateReason() == UPDATE_REBUILD_COLORMAP_OVERLAY) {
            setActiveColormapOverlay();
            colormaped();
        }
        cache_material();
    }
    if (m_p_coord3_array.valid() && !m_p_coord3_array->empty()) {
        int sizeSetting = 0;
        if (m_attribute_handler
            && m_attribute_handler->object_attribute_defined(
                m_attribute_handler->property_to_index(AttributeName::SIZE_SETTING)))
            m_attribute_handler->object_attribute(AttributeName::SIZE_SETTING, sizeSetting);
        m_p_body_new = new osg::Group;
        if (m_p_color_array.valid() && !m_p_color_array->empty())
            (*m_p_color_array)[0] = checkWithBackgroundColor((*m_p_color_array)[0]);

        auto* itemView = view();
        const bool hideMarkers = itemView ? itemView->hideDipDataMarkers() : true;
        if (m_p_markers_style.valid() && !hideMarkers && sizeSetting != 2) {
            osg::ref_ptr<osg::Vec4Array> colours = m_p_markers_color;
            if (colormaped() && m_p_color_points_array.valid()) {
                colours = new osg::Vec4Array;
                for (auto vertex : m_rendered_to_vertex)
                    colours->push_back(vertex < m_p_color_points_array->size() ? (*m_p_color_points_array)[vertex]
                                                                                : osg::Vec4f(0, 0, 0, 0));
            }
            if (!m_image_marker && housekeeping::ApplicationManager::const_instance().instancedDipRenderingAvail()) {
                render_instanced_dip_markers(colours.get());
                render_geometry_markers(false, colours.get());
            } else {
                render_geometry_markers(true, colours.get());
            }
        } else {
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->setNodeMask(applyIntersectionMask(0x10004));
            osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
            geometry->setName("vertex_cloud_points_geometry");
            osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
            osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
            bool filtered = arrays_for_visiblity(points, colours);
            bool perVertex = filtered && colours->size() == points->size() && !points->empty()
                && (m_p_color_points_array.valid() || m_p_markers_color.valid());
            if (!filtered) {
                points = m_p_coord3_array;
                if (m_p_color_points_array.valid()) {
                    colours = m_p_color_points_array;
                    perVertex = true;
                } else if (m_p_markers_color.valid() && m_p_markers_color->size() == points->size()) {
                    // Marker colours count only when there is one per vertex.
                    colours = m_p_markers_color;
                    perVertex = true;
                } else {
                    colours = m_p_color_array;
                }
            }
            geometry->setVertexArray(points.get());
            geometry->setColorArray(colours.get(), perVertex ? osg::Array::BIND_PER_VERTEX : osg::Array::BIND_OVERALL);
            if (perVertex && m_p_color_points_array.valid() && m_has_transparent_colors)
                setupGeomTransparency(geometry.get());
            geometry->setNormalBinding(osg::Geometry::BIND_OFF);
            if (!points->empty())
                geometry->addPrimitiveSet(new osg::DrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points->size())));
            float size = std::max(m_point_size, 5.0f);
            bool fromAttribute = false;
            if (m_attribute_handler) {
                fromAttribute = (sizeSetting == 1
                                    && m_attribute_handler->object_attribute_defined(
                                        m_attribute_handler->property_to_index(AttributeName::SIZE_FROM_ATTRIBUTE)))
                    || sizeSetting == 2;
                if (fromAttribute)
                    m_attribute_handler->object_attribute(AttributeName::POINT_SIZE, size);
            }
            osg::StateSet* state = geometry->getOrCreateStateSet();
            state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
            state->setAttribute(new osg::Point(size));
            geode->addDrawable(geometry.get());
            if (!points->empty())
                body()->addChild(geode.get());
        }
    }
    if (m_render_selection && m_p_coord3_array.valid() && !m_p_coord3_array->empty()) {
        render_selection();
        render_vertex_selection();
    }
}

osg::BoundingBoxd OSGVertexCloudShapeViewItem::selectionBounds()
{
    osg::BoundingBoxd box(FLT_MAX, FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX);
    if (!m_shape)
        return box;
    const auto& b = m_shape->getBoundingBox();
    const bool valid = b.min.x() < b.max.x()
        || (b.min.x() == b.max.x() && (b.min.y() < b.max.y() || (b.min.y() == b.max.y() && b.min.z() <= b.max.z())));
    if (!valid)
        return box;
    double r = 0.0;
    if (m_p_markers_size.valid())
        for (float s : *m_p_markers_size)
            r = std::max(r, double(s));
    const auto& o = model_offset();
    return osg::BoundingBoxd(b.min.x() - o.x() - r, b.min.y() - o.y() - r, b.min.z() - o.z() - r,
        b.max.x() - o.x() + r, b.max.y() - o.y() + r, b.max.z() - o.z() + r);
}

} // namespace nquarex::vedra::render
