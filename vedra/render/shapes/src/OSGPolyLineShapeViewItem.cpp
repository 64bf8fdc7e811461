#include "vedra/render/shapes/src/OSGPolyLineShapeViewItem.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/NullKey.h"
#include "vedra/render/src/OSGFlags.h"
#include "vedra/render/src/RenderUtilities.h"
#include "vedra/src/PickDetail.h"

#include <osg/CopyOp>
#include <osg/Depth>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/Point>
#include <osg/ShadeModel>
#include <osg/Stencil>
#include <osg/Uniform>

namespace nquarex::vedra::render {

using model::AttributeName;
using model::geo::geo_shapes::GeoPolylineCollection;

namespace {

constexpr const char* kSource = "vedra/render/shapes/src/OSGPolylineShapeViewItem";

} // namespace

OSGPolyLineShapeViewItem::OSGPolyLineShapeViewItem()
{
    m_appearance_restriction_mask = g_points_mask | g_edges_mask | g_auto_mask;
    m_appearance_auto_mask = g_edges_mask;
    m_root_group_index = 2;
}

OSGPolyLineShapeViewItem::OSGPolyLineShapeViewItem(const OSGPolyLineShapeViewItem& other)
    : OSGVertexShapeViewItem(other)
    , m_polyline_sizes(other.m_polyline_sizes)
    , m_closed(other.m_closed)
    , m_no_symbols(other.m_no_symbols)
    , m_contour(other.m_contour)
    , m_always_on_top(other.m_always_on_top)
    , m_colour_list(other.m_colour_list)
{
}

OSGPolyLineShapeViewItem& OSGPolyLineShapeViewItem::operator=(const OSGPolyLineShapeViewItem& other)
{
    if (this != &other) {
        OSGVertexShapeViewItem::operator=(other);
        m_polyline_sizes = other.m_polyline_sizes;
        m_closed = other.m_closed;
        m_flat_shading = other.m_flat_shading;
        m_no_symbols = other.m_no_symbols;
        m_contour = other.m_contour;
        m_always_on_top = other.m_always_on_top;
        m_colour_list = other.m_colour_list;
    }
    return *this;
}

OSGPolyLineShapeViewItem::~OSGPolyLineShapeViewItem() = default;

void OSGPolyLineShapeViewItem::setBisectors(
    std::shared_ptr<GeoPolylineCollection> first, std::shared_ptr<GeoPolylineCollection> second)
{
    m_first_bisectors = std::move(first);
    m_second_bisectors = std::move(second);
}

void OSGPolyLineShapeViewItem::cache_coord3()
{
    auto lines = std::dynamic_pointer_cast<const GeoPolylineCollection>(m_shape);
    if (!lines)
        return;
    m_contour = lines->isContour();
    m_polyline_sizes.clear();
    m_p_coord3_array = nullptr;
    m_closed = false;
    if (m_attribute_handler)
        m_attribute_handler->object_attribute(AttributeName::CLOSED, m_closed);
    const std::uint64_t n = lines->numberVertices() + (m_closed ? std::uint64_t(lines->numberPolylines()) : 0);
    if (n == 0)
        return;
    for (int i = 0; i < lines->numberPolylines(); ++i)
        m_polyline_sizes.push_back(int(lines->getPolylineSize(i)));
    OSGVertexShapeViewItem::cache_coord3();
}

void OSGPolyLineShapeViewItem::cache_material_points()
{
    if (m_colour_list.isEmpty()) {
        OSGVertexShapeViewItem::cache_material_points();
        return;
    }
    auto lines = std::dynamic_pointer_cast<const GeoPolylineCollection>(m_shape);
    if (!lines)
        return;
    if (m_p_color_points_array.valid())
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "m_p_color_points_array == 0", Q_FUNC_INFO, kSource, __LINE__);
    m_p_color_points_array = new osg::Vec4Array(static_cast<unsigned>(lines->numberVertices()));
    std::size_t index = 0;
    for (int i = 0; i < lines->numberPolylines(); ++i) {
        const QColor colour = i < m_colour_list.size() ? m_colour_list[i] : m_colour_list.front();
        for (std::uint64_t j = 0; j < lines->getPolylineSize(i) && index < m_p_color_points_array->size(); ++j)
            (*m_p_color_points_array)[index++] = toVec4(colour);
        if (colour.alphaF() < 1.0)
            m_has_transparent_colors = true;
    }
}

void OSGPolyLineShapeViewItem::render_shape()
{
    auto geo = currentGeo();
    m_always_on_top = false;
    if (geo && geo->attributes()
        && geo->attributes()->object_attribute_defined(geo->attributes()->property_to_index(AttributeName::ITEM_ALWAYS_ON_TOP)))
        geo->attributes()->object_attribute(AttributeName::ITEM_ALWAYS_ON_TOP, m_always_on_top);
    const NodeAppearanceMask mask = m_appearance_mask;
    const auto reason = updateReason();
    if (m_needs_rebuild) {
        m_needs_rebuild = false;
        cache_coord3();
        cache_material();
        cache_points();
        cache_vertex_attributes(m_no_symbols);
    } else {
        if (reason == UPDATE_SELECTION) {
            cache_vertex_attributes(false);
        } else if (reason == UPDATE_REBUILD_COLORMAP_OVERLAY || reason == 7) {
            if (reason == UPDATE_REBUILD_COLORMAP_OVERLAY)
                setActiveColormapOverlay();
            if (!colormaped())
                cache_vertex_attributes(false);
        }
        cache_material();
    }

    if (m_p_coord3_array.valid() && !m_p_coord3_array->empty()) {
        const auto& app = housekeeping::ApplicationManager::const_instance();
        NodeAppearanceMask effective = mask & m_appearance_restriction_mask;
        if (effective.none()) {
            effective = m_appearance_auto_mask;
            m_appearance_mask |= m_appearance_auto_mask;
        }
        if ((mask & g_auto_mask) == g_auto_mask)
            effective = m_appearance_auto_mask;

        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        const bool mapped = colormaped();
        if (!m_p_color_array.valid() || m_p_color_array->empty()) {
            m_p_color_array = new osg::Vec4Array;
            m_p_color_array->push_back(toVec4(m_colour));
        }
        osg::Vec4f& lineColour = (*m_p_color_array)[0];
        if (mapped && m_p_colormap_coords.valid()) {
            lineColour = osg::Vec4f(1, 1, 1, 1);
        } else {
            if (m_selected && app.useHighlightColourForSelection())
                lineColour = highlightColour();
            if (!m_contour)
                lineColour = checkWithBackgroundColor(lineColour);
        }

        if ((effective & g_edges_mask).any()) {
            osg::ref_ptr<osg::Geometry> edges = new osg::Geometry;
            edges->setName("polyline_edges_geometry");
            osg::StateSet* state = edges->getOrCreateStateSet();
            state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
            edges->setVertexArray(m_p_coord3_array.get());
            if (mapped && m_p_colormap_coords.valid() && !m_p_colormap_coords->empty()) {
                edges->setTexCoordArray(0, m_p_colormap_coords.get());
                state->setTextureAttributeAndModes(0, m_p_colormap.get(), osg::StateAttribute::ON);
                setColormapTextureBlendState(m_p_colormap.get(), edges.get());
                edges->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
                if (app.useShaderRendering() && (m_colormap_clamp_min > 0.0f || m_colormap_clamp_max < 1.0f)) {
                    state->setAttribute(createColourMapClampedShader());
                    state->addUniform(new osg::Uniform("colourMap", 0), osg::StateAttribute::ON);
                    state->addUniform(new osg::Uniform("colourMapClampMin", m_colormap_clamp_min), osg::StateAttribute::ON);
                    state->addUniform(new osg::Uniform("colourMapClampMax", m_colormap_clamp_max), osg::StateAttribute::ON);
                }
            } else if (m_p_color_points_array.valid() && !m_p_color_points_array->empty()) {
                edges->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                if (m_has_transparent_colors)
                    setupGeomTransparency(edges.get());
            } else {
                edges->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
            }
            if (m_flat_shading)
                state->setAttributeAndModes(new osg::ShadeModel(osg::ShadeModel::FLAT), osg::StateAttribute::ON);
            float width = std::max(m_line_width, 1.0f);
            if (m_attribute_handler)
                m_attribute_handler->object_attribute(AttributeName::LINE_WIDTH, width);
            if (m_selected)
                width += float(selectionHighlightThickness());
            state->setAttributeAndModes(new osg::LineWidth(width), osg::StateAttribute::ON);
            state->setAttributeAndModes(new osg::LineStipple(1, lineStipplePattern(lineStyle())), osg::StateAttribute::ON);
            const GLenum mode = m_closed ? GL_LINE_LOOP : GL_LINE_STRIP;
            if (m_polyline_sizes.size() > 1) {
                GLint first = 0;
                for (int size : m_polyline_sizes) {
                    edges->addPrimitiveSet(new osg::DrawArrays(mode, first, size));
                    first += size;
                }
            } else {
                edges->addPrimitiveSet(new osg::DrawArrays(mode, 0, static_cast<GLsizei>(m_p_coord3_array->size())));
            }
            osg::ref_ptr<osg::Geometry> outline;
            const bool multicoloured = mapped || m_flat_shading || m_p_color_points_array.valid();
            if (multicoloured && m_selected && app.useHighlightColourForSelection()) {
                state->setAttributeAndModes(new osg::Stencil, osg::StateAttribute::ON);
                auto* stencil = static_cast<osg::Stencil*>(state->getAttribute(osg::StateAttribute::STENCIL));
                stencil->setFunction(osg::Stencil::ALWAYS, 1, ~0u);
                stencil->setOperation(osg::Stencil::KEEP, osg::Stencil::KEEP, osg::Stencil::REPLACE);
                outline = static_cast<osg::Geometry*>(
                    edges->clone(osg::CopyOp(osg::CopyOp::DEEP_COPY_STATESETS | osg::CopyOp::DEEP_COPY_STATEATTRIBUTES)));
                auto* colours = new osg::Vec4Array;
                colours->push_back(highlightColour());
                outline->setColorArray(colours, osg::Array::BIND_OVERALL);
                osg::StateSet* outlineState = outline->getOrCreateStateSet();
                outlineState->setAttributeAndModes(new osg::LineWidth(width + 2.0f), osg::StateAttribute::ON);
                auto* behind = new osg::Stencil;
                behind->setFunction(osg::Stencil::NOTEQUAL, 1, ~0u);
                behind->setOperation(osg::Stencil::KEEP, osg::Stencil::KEEP, osg::Stencil::REPLACE);
                outlineState->setAttributeAndModes(behind, osg::StateAttribute::ON);
                outlineState->setRenderBinDetails(1, DefaultRenderBin, osg::StateSet::USE_RENDERBIN_DETAILS);
            }
            geode->setNodeMask(applyIntersectionMask(0x10002));
            if (app.useShaderRendering() && (m_contour || m_selected))
                setupShaderZBias(geode.get(), m_p_colormap.valid() && m_p_colormap_coords.valid(), false,
                    m_contour ? 10.0 : 1.0);
            if (m_always_on_top)
                state->setAttributeAndModes(new osg::Depth(osg::Depth::ALWAYS, 0.0, 1.0, false), osg::StateAttribute::ON);
            geode->addDrawable(edges.get());
            if (outline.valid())
                geode->addDrawable(outline.get());
        }

        if ((effective & g_points_mask).any()) {
            osg::ref_ptr<osg::Geometry> points = new osg::Geometry;
            points->setName("polyline_points_geometry");
            osg::StateSet* state = points->getOrCreateStateSet();
            state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
            points->setVertexArray(m_p_coord3_array.get());
            if (m_p_colormap_coords.valid() && !m_p_colormap_coords->empty()) {
                points->setTexCoordArray(0, m_p_colormap_coords.get());
                state->setTextureAttributeAndModes(0, m_p_colormap.get(), osg::StateAttribute::ON);
                setColormapTextureBlendState(m_p_colormap.get(), points.get());
                points->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
            } else if (m_p_color_points_array.valid() && !m_p_color_points_array->empty()) {
                points->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                if (m_has_transparent_colors)
                    setupGeomTransparency(points.get());
            } else if (effective == (g_points_mask | g_edges_mask)) {
                auto* colours = new osg::Vec4Array;
                colours->push_back(contrastColour(lineColour));
                points->setColorArray(colours, osg::Array::BIND_OVERALL);
            } else {
                points->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
            }
            state->setAttributeAndModes(new osg::Point(pointSize() + (m_selected ? 4.0f : 0.0f)), osg::StateAttribute::ON);
            points->addPrimitiveSet(new osg::DrawArrays(GL_POINTS, 0, static_cast<GLsizei>(m_p_coord3_array->size())));
            geode->addDrawable(points.get());
        }

        m_p_body_new = new osg::Group;
        if (m_selected && !app.transparencyAffectsHighlight())
            selectionGroup()->addChild(geode.get());
        else
            body()->addChild(geode.get());

        if (geo && geo->isWell()) {
            try {
                render_markers();
            } catch (const std::exception&) {
                housekeeping::ErrorProtocol::const_instance().log_message("Exception in rendering dip symbols");
            }
        }
    }
    if (m_first_bisectors || m_second_bisectors)
        render_bisectors();
    if (m_render_selection)
        render_vertex_selection();
}

void OSGPolyLineShapeViewItem::render_bisectors()
{
    render_bisectors(m_first_bisectors);
    render_bisectors(m_second_bisectors);
}

void OSGPolyLineShapeViewItem::render_bisectors(const std::shared_ptr<GeoPolylineCollection>& set)
{
    if (!set)
        return;
    OSGPolyLineShapeViewItem line;
    line.m_geodocid = m_geodocid;
    line.m_shape = set;
    line.m_no_symbols = true;
    line.m_line_style = m_line_style;
    line.m_line_width = 1.0f;
    line.m_colour = Qt::red;
    line.m_needs_rebuild = true;
    line.render_shape();
    if (line.m_p_body_new.valid())
        body()->addChild(line.m_p_body_new.get());
}

bool OSGPolyLineShapeViewItem::get_pickdetails(const osgIntersection& hit, PickDetail& detail)
{
    if (!OSGVertexShapeViewItem::get_pickdetails(hit, detail))
        return false;
    detail.polylineIndex = 0;
    auto lines = std::dynamic_pointer_cast<const GeoPolylineCollection>(m_shape);
    if (!lines || lines->numberPolylines() <= 1)
        return true;
    int polyline = 0;
    std::uint64_t position = 0;
    if (!lines->getVertexIndexOnPolyline(detail.vertexKey, polyline, position))
        housekeeping::ErrorProtocol::const_instance().log_assert("validIndex", Q_FUNC_INFO, kSource, __LINE__);
    detail.polylineIndex = std::uint64_t(polyline);
    detail.vertexKey = position;
    if (detail.secondVertexKey != model::NULL_KEY) {
        int other = 0;
        std::uint64_t otherPosition = 0;
        if (lines->getVertexIndexOnPolyline(detail.secondVertexKey, other, otherPosition)) {
            detail.secondVertexKey = otherPosition;
            if (other != polyline)
                housekeeping::ErrorProtocol::const_instance().log_assert(
                    "polylineIndex == otherPolylineIndex", Q_FUNC_INFO, kSource, __LINE__);
        }
    }
    return true;
}

} // namespace nquarex::vedra::render
