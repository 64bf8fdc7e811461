#include "vedra/render/shapes/src/OSGFaceShapeViewItem.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "utilities/Colormap.h"
#include "vedra/render/src/OSGFlags.h"
#include "vedra/src/PickDetail.h"
#include "vedra/src/SceneFrameLock.h"
#include "vedra/src/osgIntersection.h"

#include <osg/BlendColor>
#include <osg/BlendFunc>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/KdTree>
#include <osg/LineWidth>
#include <osg/Point>
#include <osg/PolygonMode>
#include <osg/PolygonOffset>
#include <osgUtil/SmoothingVisitor>

#include <QMutexLocker>

#include <boost/any.hpp>

#include <cmath>

namespace nquarex::vedra::render {

using model::AttributeName;
using model::geo::geo_shapes::BaseGrid;
using model::geo::geo_shapes::CurvatureCalculator;

namespace {

constexpr const char* kSource = "vedra/render/shapes/src/OSGFaceShapeViewItem";

// The selection of the current document; null without one.
std::shared_ptr<const model::Selection> currentSelection()
{
    auto& documents = housekeeping::DocumentManager::instance();
    const auto id = documents.current_document_id();
    if (id == housekeeping::DocumentId::null() || !documents.document_exists(id))
        return nullptr;
    try {
        return std::as_const(model::Model::instance(id)).selection();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void useVertexBuffers(osg::Geometry* geometry)
{
    QMutexLocker lock(&sceneFrameLock());
    geometry->setUseVertexBufferObjects(true);
}

osg::PolygonOffset* offsetOf(float factor)
{
    return new osg::PolygonOffset(factor, 50.0f * factor);
}

template<class T>
void putProperty(docview::AbstractViewItem::CustomProperties& properties, const std::string& key, T value)
{
    properties[key] = boost::any(value);
}

template<class T>
bool getProperty(const docview::AbstractViewItem::CustomProperties& properties, const std::string& key, T& value)
{
    auto it = properties.find(key);
    if (it == properties.end())
        return false;
    value = boost::any_cast<T>(it->second);
    return true;
}

} // namespace

OSGFaceShapeViewItem::OSGFaceShapeViewItem() = default;

OSGFaceShapeViewItem::OSGFaceShapeViewItem(const OSGFaceShapeViewItem& other)
    : OSGVertexShapeViewItem(other)
{
}

OSGFaceShapeViewItem& OSGFaceShapeViewItem::operator=(const OSGFaceShapeViewItem& other)
{
    OSGVertexShapeViewItem::operator=(other);
    return *this;
}

OSGFaceShapeViewItem::~OSGFaceShapeViewItem() = default;

void OSGFaceShapeViewItem::cache_material()
{
    OSGVertexShapeViewItem::cache_material();
    m_p_face_color_array = nullptr;
    if (colormaped()) {
        if (m_p_active_colormap && m_p_active_colormap->attachment() == utilities::Colormap::Face)
            cache_colormap_faces();
        return;
    }
    if (m_attribute_handler
        && !m_attribute_handler->has_attributes(
            model::AttributeHandler::VERTEX_ATTACHMENT, m_attribute_handler->property_to_index(AttributeName::COLOUR)))
        cache_material_faces();
}

void OSGFaceShapeViewItem::cache_kdtree()
{
    if (!m_p_faces.valid() || m_p_faces->getNumIndices() <= 1000 || !m_p_coord3_array.valid())
        return;
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setVertexArray(m_p_coord3_array.get());
    geometry->addPrimitiveSet(m_p_faces.get());
    osg::KdTree::BuildOptions options;
    options._targetNumTrianglesPerLeaf = 1000;
    osg::ref_ptr<osg::KdTree> tree = new osg::KdTree;
    if (tree->build(options, geometry.get()))
        m_p_kdtree = tree;
}

void OSGFaceShapeViewItem::setSmoothNormals(osg::ref_ptr<osg::Geometry>& geometry)
{
    if (!geometry.valid())
        return;
    if (m_p_smooth_normals.valid()) {
        geometry->setNormalArray(m_p_smooth_normals.get(), osg::Array::BIND_PER_VERTEX);
        return;
    }
    osgUtil::SmoothingVisitor::smooth(*geometry, 3.141592653589793);
    m_p_smooth_normals = geometry->getNormalArray();
}

void OSGFaceShapeViewItem::ensureSmoothNormalsCreated()
{
    if (m_p_smooth_normals.valid() || !m_p_coord3_array.valid() || !m_p_faces.valid())
        return;
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setVertexArray(m_p_coord3_array.get());
    geometry->addPrimitiveSet(m_p_faces.get());
    setSmoothNormals(geometry);
}

NodeAppearanceMask OSGFaceShapeViewItem::effectiveMask() const
{
    NodeAppearanceMask mask = m_appearance_mask & m_appearance_restriction_mask;
    if (mask.none())
        mask = g_faces_mask;
    if ((m_appearance_mask & g_auto_mask).any())
        mask = m_appearance_auto_mask;
    return mask;
}

void OSGFaceShapeViewItem::render_shape()
{
    const auto reason = updateReason();
    if (m_needs_rebuild) {
        m_needs_rebuild = false;
        m_p_smooth_normals = nullptr;
        cache_coord3();
        cache_material();
        cache_points();
        cache_edges();
        cache_faces();
        if (reason == 7 || textureObjectId() != -1 || m_p_face_texture.valid())
            cache_texture_faces();
        cache_vector_field();
    } else {
        if (!m_p_coord3_array.valid())
            housekeeping::ErrorProtocol::const_instance().log_assert("m_p_coord3_array", Q_FUNC_INFO, kSource, __LINE__);
        if (reason == UPDATE_REBUILD_COLORMAP_OVERLAY) {
            setActiveColormapOverlay();
            if (colormaped()) {
                m_p_face_texture = nullptr;
                m_p_face_texture_coords = nullptr;
                m_p_volume_texture = nullptr;
                m_p_volume_matrix = nullptr;
                m_p_transfer_function = nullptr;
            }
            cache_vector_field();
        }
        cache_material();
        if (reason == 7)
            cache_texture_faces();
    }

    if (m_p_coord3_array.valid() && !m_p_coord3_array->empty()) {
        const auto& app = housekeeping::ApplicationManager::const_instance();
        auto selection = currentSelection();
        const bool facesMode = selection && selection->highlightFacesMode();
        const bool boundariesMode = selection && selection->highlightBoundariesMode();
        const int thickness = selection ? selection->highlightThickness() : 2;
        m_p_body_new = new osg::Group;
        {
            // Old geometries are released only while no frame is drawn.
            QMutexLocker lock(&sceneFrameLock());
            m_p_faces_geometry = nullptr;
            m_p_face_color_geometry = nullptr;
            m_p_edges_geometry = nullptr;
            m_p_points_geometry = nullptr;
            m_p_trimesh_geometry = nullptr;
        }
        const NodeAppearanceMask mask = effectiveMask();
        const bool showFaces = mask.test(3), showEdges = mask.test(1), showPoints = mask.test(0),
                   showBoundaries = mask.test(2), showContours = mask.test(8);
        const float base = isTempViewItem() ? -1.0f : 0.0f;
        const bool shaders = app.useShaderRendering();
        const osg::Vec4f overall =
            m_p_color_array.valid() && !m_p_color_array->empty() ? m_p_color_array->at(0) : osg::Vec4f(1, 1, 1, 1);
        const bool mapped = colormaped();

        if (showEdges || (facesMode && m_selected)) {
            osg::ref_ptr<osg::Geometry> edges = new osg::Geometry;
            edges->setName("face_shape_edges_geometry");
            edges->setVertexArray(m_p_coord3_array.get());
            osg::StateSet* state = edges->getOrCreateStateSet();
            if (!showFaces) {
                if (m_p_color_points_array.valid()) {
                    edges->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                    if (m_has_transparent_colors)
                        setupGeomTransparency(edges.get());
                } else {
                    edges->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
                }
            } else if (mapped && !m_p_colormap_coords.valid()) {
                edges->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
            } else {
                state->setAttributeAndModes(new osg::BlendColor(osg::Vec4(1, 1, 1, 0.25f)), osg::StateAttribute::ON);
                state->setMode(GL_BLEND, osg::StateAttribute::ON);
                state->setAttributeAndModes(
                    new osg::BlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA), osg::StateAttribute::ON);
                state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
                edges->setName("BlendColor");
                auto* colours = new osg::Vec4Array;
                colours->push_back(app.useHighlightColourForSelection() && m_selected && facesMode ? highlightColour()
                                                                                                  : osg::Vec4f(1, 1, 1, 1));
                edges->setColorArray(colours, osg::Array::BIND_OVERALL);
                state->setRenderBinDetails(11, TransparentRenderBin, osg::StateSet::USE_RENDERBIN_DETAILS);
            }
            edges->setNormalArray(m_p_normal_array.get(), osg::Array::BIND_OVERALL);
            float width = lineWidth();
            if (m_selected && facesMode)
                width += 2.0f;
            state->setAttributeAndModes(new osg::LineWidth(width), osg::StateAttribute::ON);
            if (m_p_faces.valid())
                edges->addPrimitiveSet(m_p_faces.get());
            if (m_p_kdtree.valid())
                edges->setShape(m_p_kdtree.get());
            state->setAttributeAndModes(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, osg::PolygonMode::LINE),
                osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
            float factor = base;
            if (!shaders && (showBoundaries || m_selected))
                factor += 0.25f;
            state->setAttributeAndModes(offsetOf(factor), osg::StateAttribute::ON);
            setSmoothNormals(edges);
            useVertexBuffers(edges.get());
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->addDrawable(edges.get());
            geode->setNodeMask(showFaces ? 0x10000u : unsigned(applyIntersectionMask(0x10001)));
            body()->addChild(geode.get());
            m_p_edges_geometry = edges;
        }

        if (showPoints) {
            osg::ref_ptr<osg::Geometry> points = new osg::Geometry;
            points->setName("face_shape_points_geometry");
            points->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
            points->setVertexArray(m_p_coord3_array.get());
            auto* colours = new osg::Vec4Array;
            if (!showFaces) {
                if (m_p_color_points_array.valid()) {
                    points->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                    if (m_has_transparent_colors)
                        setupGeomTransparency(points.get());
                    colours = nullptr;
                } else if (mask == (g_edges_mask | g_points_mask)) {
                    colours->push_back(contrastColour(overall));
                } else {
                    colours->push_back(checkWithBackgroundColor(overall));
                }
            } else if (!mapped) {
                colours->push_back(checkWithColor(osg::Vec4f(1, 1, 1, 1), overall));
            } else if (m_p_colormap_coords.valid() && m_p_color_points_array.valid()) {
                points->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                if (m_has_transparent_colors)
                    setupGeomTransparency(points.get());
                colours = nullptr;
            } else {
                colours->push_back(checkWithColor(overall, overall));
            }
            if (colours)
                points->setColorArray(colours, osg::Array::BIND_OVERALL);
            points->setNormalArray(m_p_normal_array.get(), osg::Array::BIND_OVERALL);
            points->getOrCreateStateSet()->setAttribute(new osg::Point(pointSize() + (m_selected ? 4.0f : 0.0f)));
            points->addPrimitiveSet(
                new osg::DrawArrays(GL_POINTS, 0, static_cast<GLsizei>(m_p_coord3_array->size())));
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->addDrawable(points.get());
            geode->setNodeMask(showFaces || showEdges ? 0x10000u : unsigned(applyIntersectionMask(0x10004)));
            body()->addChild(geode.get());
            m_p_points_geometry = points;
        }

        if (showFaces) {
            osg::ref_ptr<osg::Geometry> faces = new osg::Geometry;
            faces->setName("face_shape_triangle_faces_geometry");
            if (mapped && m_p_colormap.valid() && m_p_colormap_coords.valid()) {
                faces->setVertexArray(m_p_coord3_array.get());
                faces->setTexCoordArray(0, m_p_colormap_coords.get());
                faces->getOrCreateStateSet()->setTextureAttributeAndModes(0, m_p_colormap.get(), osg::StateAttribute::ON);
                setColormapTextureBlendState(m_p_colormap.get(), faces.get());
                faces->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
                if (m_p_faces.valid())
                    faces->addPrimitiveSet(m_p_faces.get());
            } else if (mapped && m_p_face_coord3_array.valid() && m_p_face_color_array.valid()
                && m_p_face_normal_array.valid() && !m_p_face_coord3_array->empty()) {
                // One colour per face: the faces are drawn unshared.
                faces->setVertexArray(m_p_face_coord3_array.get());
                faces->setColorArray(m_p_face_color_array.get(), osg::Array::BIND_PER_VERTEX);
                faces->setNormalArray(m_p_face_normal_array.get(), osg::Array::BIND_PER_VERTEX);
                if (m_has_transparent_colors)
                    setupGeomTransparency(faces.get());
                faces->addPrimitiveSet(
                    new osg::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_p_face_coord3_array->size())));
                m_p_face_color_geometry = faces;
            } else {
                faces->setVertexArray(m_p_coord3_array.get());
                if (m_p_color_points_array.valid()) {
                    faces->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                    if (m_has_transparent_colors)
                        setupGeomTransparency(faces.get());
                } else if (m_p_face_color_array.valid() && m_p_faces.valid()
                    && m_p_face_color_array->size() * 3 == m_p_faces->getNumIndices() && !m_p_face_color_array->empty()) {
                    // Plain colours per face, drawn on unshared corners.
                    osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
                    osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
                    for (unsigned i = 0; i < m_p_faces->getNumIndices(); ++i) {
                        const unsigned index = m_p_faces->index(i);
                        corners->push_back(index < m_p_coord3_array->size() ? (*m_p_coord3_array)[index] : osg::Vec3f());
                        colours->push_back((*m_p_face_color_array)[i / 3]);
                    }
                    faces->setVertexArray(corners.get());
                    faces->setColorArray(colours.get(), osg::Array::BIND_PER_VERTEX);
                    if (m_has_transparent_colors)
                        setupGeomTransparency(faces.get());
                } else {
                    faces->setColorArray(m_p_color_array.get(), osg::Array::BIND_OVERALL);
                }
                if (faces->getVertexArray() != m_p_coord3_array.get()) {
                    faces->addPrimitiveSet(new osg::DrawArrays(
                        GL_TRIANGLES, 0, static_cast<GLsizei>(faces->getVertexArray()->getNumElements())));
                } else if (m_p_faces.valid()) {
                    faces->addPrimitiveSet(m_p_faces.get());
                    if (m_p_kdtree.valid())
                        faces->setShape(m_p_kdtree.get());
                }
            }
            if (faces->getVertexArray() == m_p_coord3_array.get()) {
                setSmoothNormals(faces);
            } else if (!faces->getNormalArray()) {
                osgUtil::SmoothingVisitor::smooth(*faces, 3.141592653589793);
            }
            float factor = base;
            if (showEdges)
                factor += 0.25f;
            if (!shaders && (showBoundaries || showContours || m_selected))
                factor += 0.25f;
            faces->getOrCreateStateSet()->setAttributeAndModes(offsetOf(factor), osg::StateAttribute::ON);
            useVertexBuffers(faces.get());
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->addDrawable(faces.get());
            geode->setNodeMask(applyIntersectionMask(0x10001));
            body()->addChild(geode.get());
            m_p_faces_geometry = faces;
        }

        if ((showBoundaries || m_selected) && !m_boundaries.empty()) {
            osg::ref_ptr<osg::Geometry> boundaries = new osg::Geometry;
            boundaries->setName("face_shape_boundaries_geometry");
            boundaries->setVertexArray(m_p_coord3_array.get());
            osg::StateSet* state = boundaries->getOrCreateStateSet();
            if (mapped && m_p_color_points_array.valid() && !m_selected && !showFaces) {
                boundaries->setColorArray(m_p_color_points_array.get(), osg::Array::BIND_PER_VERTEX);
                if (m_has_transparent_colors)
                    setupGeomTransparency(boundaries.get());
            } else {
                osg::Vec4f colour = overall;
                if (m_selected) {
                    colour = app.useHighlightColourForSelection() && boundariesMode ? highlightColour()
                                                                                     : osg::Vec4f(1, 1, 1, 1);
                    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
                } else if (showFaces) {
                    colour = osg::Vec4f(1, 1, 1, 1);
                    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
                }
                auto* colours = new osg::Vec4Array;
                colours->push_back(checkWithBackgroundColor(colour));
                boundaries->setColorArray(colours, osg::Array::BIND_OVERALL);
            }
            boundaries->setNormalArray(m_p_normal_array.get(), osg::Array::BIND_OVERALL);
            float width = lineWidth();
            if (m_selected && boundariesMode)
                width += float(thickness);
            state->setAttributeAndModes(new osg::LineWidth(width), osg::StateAttribute::ON);
            for (const auto& loop : m_boundaries)
                boundaries->addPrimitiveSet(loop.get());
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->addDrawable(boundaries.get());
            geode->setNodeMask(showFaces || showEdges ? 0x10000u : unsigned(applyIntersectionMask(0x10002)));
            if (m_selected && shaders)
                setupShaderZBias(geode.get(), false, false, 1.0);
            if (m_selected && !app.transparencyAffectsHighlight())
                selectionGroup()->addChild(geode.get());
            else
                body()->addChild(geode.get());
        }
        if (m_selected && selection && selection->highlightBBoxMode())
            render_selection();
    }

    if (m_render_selection) {
        if (m_selected && m_boundaries.empty())
            render_selection();
        if (!m_selected)
            m_p_selection_new = new osg::Group;
        render_vertex_selection();
        render_face_selection();
    }
}

bool OSGFaceShapeViewItem::get_pickdetails(const osgIntersection& hit, PickDetail& detail)
{
    OSGVertexShapeViewItem::get_pickdetails(hit, detail);
    auto* geometry = hit.drawableRef.valid() ? hit.drawableRef->asGeometry() : nullptr;
    if (detail.primitiveVertexIndices.empty() && geometry && geometry->getNumPrimitiveSets() > 0) {
        const osg::PrimitiveSet* set = geometry->getPrimitiveSet(0);
        const std::uint64_t p = hit.hitPrimitiveIndex;
        const unsigned corners = set->getMode() == GL_TRIANGLES ? 3u : set->getMode() == GL_QUADS ? 4u : 0u;
        // Indexed faces name their corners through the index list; the
        // position in the list is no vertex.
        const bool indexed = dynamic_cast<const osg::DrawElements*>(set) != nullptr;
        for (unsigned k = 0; k < corners; ++k) {
            const std::uint64_t position = corners * p + k;
            if (!indexed)
                detail.primitiveVertexIndices.push_back(position);
            else if (position < set->getNumIndices())
                detail.primitiveVertexIndices.push_back(set->index(unsigned(position)));
        }
    }
    const osg::Vec3Array* vertices = m_p_face_coord3_array.valid() ? m_p_face_coord3_array.get() : m_p_coord3_array.get();
    if (!vertices)
        return true;
    float best = 100000.0f;
    const auto& offset = model_offset();
    for (std::size_t k = 0; k < detail.primitiveVertexIndices.size() && k < 3; ++k) {
        const auto index = detail.primitiveVertexIndices[k];
        if (index >= vertices->size())
            continue;
        const float distance = ((*vertices)[index] - hit.localPoint).length();
        if (distance < best) {
            best = distance;
            detail.vertexKey = index;
            detail.vertexPoint = osg::Vec3d((*vertices)[index]) + osg::Vec3d(offset.x(), offset.y(), offset.z());
        }
    }
    return true;
}

void OSGFaceShapeViewItem::curvatureThreshold(double threshold)
{
    putProperty(m_custom_properties, "curvature_geological_threshold", threshold);
}

double OSGFaceShapeViewItem::curvatureThreshold() const
{
    double value = 0.0;
    getProperty(m_custom_properties, "curvature_geological_threshold", value);
    return value;
}

void OSGFaceShapeViewItem::curvature_mode(CurvatureCalculator::CurvatureMode mode)
{
    putProperty(m_custom_properties, "curvature_mode", int(mode));
}

CurvatureCalculator::CurvatureMode OSGFaceShapeViewItem::curvature_mode() const
{
    int value = 0;
    getProperty(m_custom_properties, "curvature_mode", value);
    return CurvatureCalculator::CurvatureMode(value);
}

void OSGFaceShapeViewItem::gaussianCurvatureMode(CurvatureCalculator::GridGaussianCurvatureMode mode)
{
    putProperty(m_custom_properties, "gaussiancurvature_mode", int(mode));
}

CurvatureCalculator::GridGaussianCurvatureMode OSGFaceShapeViewItem::gaussianCurvatureMode() const
{
    int value = 0;
    getProperty(m_custom_properties, "gaussiancurvature_mode", value);
    return CurvatureCalculator::GridGaussianCurvatureMode(value);
}

void OSGFaceShapeViewItem::cylindricity_reference_axis(const model::Point3<double>& axis)
{
    putProperty(m_custom_properties, "cylindricity.x", axis.x());
    putProperty(m_custom_properties, "cylindricity.y", axis.y());
    putProperty(m_custom_properties, "cylindricity.z", axis.z());
}

model::Point3<double> OSGFaceShapeViewItem::cylindricity_reference_axis() const
{
    double x = 0, y = 0, z = 0;
    if (getProperty(m_custom_properties, "cylindricity.x", x) && getProperty(m_custom_properties, "cylindricity.y", y)
        && getProperty(m_custom_properties, "cylindricity.z", z))
        return model::Point3<double>(x, y, z);
    return model::Point3<double>(1, 0, 0);
}

void OSGFaceShapeViewItem::curvature_grid(const BaseGrid& grid)
{
    putProperty(m_custom_properties, "curvature_grid_origin.x", grid.getOrigin().x());
    putProperty(m_custom_properties, "curvature_grid_origin.y", grid.getOrigin().y());
    putProperty(m_custom_properties, "curvature_grid_origin.z", grid.getOrigin().z());
    putProperty(m_custom_properties, "curvature_grid_i_spacing", grid.getISpacing());
    putProperty(m_custom_properties, "curvature_grid_i_size", grid.getISize());
    putProperty(m_custom_properties, "curvature_grid_j_spacing", grid.getJSpacing());
    putProperty(m_custom_properties, "curvature_grid_j_size", grid.getJSize());
    putProperty(m_custom_properties, "curvature_grid_orientation", grid.getOrientation());
}

BaseGrid OSGFaceShapeViewItem::curvature_grid() const
{
    double x = 0, y = 0, z = 0, iSpacing = 0, jSpacing = 0, orientation = 0;
    int iSize = 0, jSize = 0;
    const auto& p = m_custom_properties;
    if (getProperty(p, "curvature_grid_origin.x", x) && getProperty(p, "curvature_grid_origin.y", y)
        && getProperty(p, "curvature_grid_origin.z", z) && getProperty(p, "curvature_grid_i_spacing", iSpacing)
        && getProperty(p, "curvature_grid_j_spacing", jSpacing) && getProperty(p, "curvature_grid_i_size", iSize)
        && getProperty(p, "curvature_grid_j_size", jSize) && getProperty(p, "curvature_grid_orientation", orientation))
        return BaseGrid(model::Point3<double>(x, y, z), iSpacing, jSpacing, iSize, jSize, orientation);
    return BaseGrid();
}

} // namespace nquarex::vedra::render
