#include "vedra/render/shapes/src/OSGWellShapeViewItem.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "vedra/render/src/ScaleInverter.h"

#include <osg/AutoTransform>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/PositionAttitudeTransform>
#include <osg/ShapeDrawable>

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace nquarex::vedra::render {

using model::AttributeName;
using model::geo::geo_shapes::GeoWell;

OSGWellShapeViewItem::OSGWellShapeViewItem() = default;

OSGWellShapeViewItem::OSGWellShapeViewItem(const OSGWellShapeViewItem& other)
    : OSGPolyLineShapeViewItem(other)
    , m_max_log_width(other.m_max_log_width)
{
}

OSGWellShapeViewItem& OSGWellShapeViewItem::operator=(const OSGWellShapeViewItem& other)
{
    OSGPolyLineShapeViewItem::operator=(other);
    return *this;
}

OSGWellShapeViewItem::~OSGWellShapeViewItem() = default;

bool OSGWellShapeViewItem::isVirtualIndex(std::uint64_t index) const
{
    return m_virtual_indices.count(std::size_t(index)) != 0;
}

std::uint64_t OSGWellShapeViewItem::convertRealToVirtualIndex(std::uint64_t index) const
{
    std::uint64_t r = index;
    for (auto v : m_virtual_indices) {
        if (v > r)
            break;
        ++r;
    }
    return r;
}

std::uint64_t OSGWellShapeViewItem::convertVirtualToRealIndex(std::uint64_t index) const
{
    const auto below = std::distance(m_virtual_indices.begin(), m_virtual_indices.lower_bound(std::size_t(index)));
    return index - std::uint64_t(below);
}

void OSGWellShapeViewItem::cache_coord3()
{
    m_virtual_indices.clear();
    OSGPolyLineShapeViewItem::cache_coord3();
    // Marker points enter the path only for a track coloured by markers;
    // the well's marker data are not held by this model, so the path stays
    // the polyline's.
}

void OSGWellShapeViewItem::cache_material()
{
    m_colormap_clamp_min = 0.0f;
    m_colormap_clamp_max = 1.0f;
    m_flat_shading = false;
    OSGVertexShapeViewItem::cache_material();
}

void OSGWellShapeViewItem::render_shape()
{
    const bool showSymbol = true, showTrack = true;
    const WellHeadType head = HeadSphere;
    m_appearance_restriction_mask = g_points_mask | g_edges_mask | g_auto_mask;

    const auto& app = housekeeping::ApplicationManager::const_instance();
    if (m_attribute_handler) {
        if (app.useMetricSymbolSize3d()) {
            if (m_attribute_handler->object_attribute("$Well_symbol_size", m_symbol_size) && m_symbol_size > 0.0001f)
                m_symbol_scale = m_symbol_size / 30.0f;
        } else if (m_attribute_handler->object_attribute("$Well_symbol_pixel_size", m_symbol_pixel_size)
            && m_symbol_pixel_size > 0.0f) {
            m_symbol_scale = m_symbol_pixel_size / 30.0f;
        }
    }
    if (m_symbol_scale == 0.0f) {
        QSettings settings;
        settings.beginGroup(QStringLiteral("viewer_options"));
        const bool scaleWell = settings.value(QStringLiteral("scale_well"), true).toBool();
        settings.endGroup();
        float scale = 1.0f;
        if (scaleWell && m_geodocid.m_document_id != housekeeping::DocumentId::null()
            && housekeeping::DocumentManager::instance().document_exists(m_geodocid.m_document_id)) {
            const auto box = std::as_const(model::Model::instance(m_geodocid.m_document_id)).bounding_box();
            if (box.valid())
                scale = float(std::fabs(box.max.z() - box.min.z()) / 400.0);
        }
        m_symbol_scale = scale > 0.0f ? scale : 1.0f;
    }
    if (auto path = std::dynamic_pointer_cast<const GeoWell>(m_shape); path && path->numberVertices() > 0) {
        m_well_top = path->getVertexByIndex(0);
        m_well_bottom = path->getVertexByIndex(path->numberVertices() - 1);
    }
    if (showTrack) {
        OSGPolyLineShapeViewItem::render_shape();
        render_extension();
    }
    if (m_p_coord3_array.valid() && !m_p_coord3_array->empty())
        render_well_head(showSymbol, head);
}

void OSGWellShapeViewItem::render_extension()
{
    if (!m_p_coord3_array.valid() || m_p_coord3_array->size() < 2 || !m_attribute_handler)
        return;
    float total = 0.0f;
    if (!m_attribute_handler->object_attribute(AttributeName::TOTAL_MEASURED_DEPTH, total))
        return;
    auto path = std::dynamic_pointer_cast<const GeoWell>(m_shape);
    if (!path)
        return;
    const double length = path->length();
    if (!(length < total))
        return;
    const osg::Vec3f last = m_p_coord3_array->back();
    osg::Vec3f direction = last - (*m_p_coord3_array)[m_p_coord3_array->size() - 2];
    direction.normalize();
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->setName("well_extension_geode");
    osg::ref_ptr<osg::Geometry> line = new osg::Geometry;
    line->setName("extendedWell_line_geometry");
    auto* vertices = new osg::Vec3Array;
    vertices->push_back(last);
    vertices->push_back(last + direction * float(total - length));
    line->setVertexArray(vertices);
    line->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
    float width = m_line_width;
    m_attribute_handler->object_attribute(AttributeName::LINE_WIDTH, width);
    osg::StateSet* state = line->getOrCreateStateSet();
    state->setAttributeAndModes(new osg::LineWidth(width), osg::StateAttribute::ON);
    state->setAttributeAndModes(new osg::LineStipple(1, 0x0F0F), osg::StateAttribute::ON);
    line->addPrimitiveSet(new osg::DrawArrays(GL_LINE_STRIP, 0, 2));
    geode->addDrawable(line.get());
    body()->addChild(geode.get());
}

void OSGWellShapeViewItem::render_well_head(bool show_symbol, WellHeadType type)
{
    const auto& app = housekeeping::ApplicationManager::const_instance();
    osg::ref_ptr<osg::PositionAttitudeTransform> scale = new osg::PositionAttitudeTransform;
    const float s = m_symbol_scale;
    scale->setScale(osg::Vec3d(s, s, s));
    osg::ref_ptr<osg::Node> placed = scale;
    if (!app.useMetricSymbolSize3d()) {
        osg::ref_ptr<osg::AutoTransform> screen = new osg::AutoTransform;
        screen->setAutoScaleToScreen(true);
        screen->setAutoRotateMode(osg::AutoTransform::NO_ROTATION);
        screen->addChild(scale.get());
        placed = screen;
    }
    osg::ref_ptr<ScaleInverter> inverter = new ScaleInverter;
    inverter->setPosition((*m_p_coord3_array)[0]);
    inverter->addChild(placed.get());

    osg::ref_ptr<osg::Node> head;
    if (type == HeadWindTurbine) {
        head = new osg::Group;
        head->setName("well_head_group");
    } else {
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->setName("well_head_geode");
        if (show_symbol && type == HeadSphere) {
            // A sphere of 10 units at scale 1: 10 pixels in screen mode.
            osg::ref_ptr<osg::ShapeDrawable> sphere = new osg::ShapeDrawable(new osg::Sphere(osg::Vec3(), 5.0f));
            osg::Vec4f colour = m_p_color_array.valid() && !m_p_color_array->empty() ? (*m_p_color_array)[0]
                                                                                      : toVec4(m_colour);
            sphere->setColor(colour);
            sphere->setName("HEAD");
            geode->addDrawable(sphere.get());
        }
        head = geode;
    }
    osg::Group* target = (!m_selected || app.transparencyAffectsHighlight()) ? body() : selectionGroup();
    target->addChild(inverter.get());
    scale->addChild(head.get());
}

void OSGWellShapeViewItem::render_vertex_selection()
{
    selectionGroup();
    QSet<quint64> keys;
    if (!selected_part(model::Selection::PART_VERTEX, keys) || !m_p_coord3_array.valid())
        return;
    auto indices = getVertexIndexesFromKeys(keys, std::dynamic_pointer_cast<const model::geo::geo_shapes::GeoVertexShape>(m_shape));
    if (indices.isEmpty())
        return;
    osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
    for (auto index : indices) {
        const auto drawn = convertRealToVirtualIndex(index);
        if (drawn < m_p_coord3_array->size())
            points->push_back((*m_p_coord3_array)[drawn]);
    }
    render_selection_points(points.get());
}

} // namespace nquarex::vedra::render
