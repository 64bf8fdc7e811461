#include "vedra/render/shapes/src/OSGTriangleMeshShapeViewItem.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/KeyPolyStraightLine.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItem.h"
#include "utilities/Colormap.h"
#include "vedra/src/SceneFrameLock.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osg/PolygonMode>
#include <osgUtil/SmoothingVisitor>

#include <QMutexLocker>
#include <QVector2D>

#include <cmath>

namespace nquarex::vedra::render {

using model::AttributeHandler;
using model::AttributeName;
using model::geo::geo_shapes::GeoTriangleMesh;

namespace {

constexpr const char* kSource = "vedra/render/shapes/src/OSGTriangleMeshShapeViewItem";

void logCheck(const char* condition, const char* function, unsigned line)
{
    housekeeping::ErrorProtocol::const_instance().log_assert(condition, function, kSource, line);
}

std::shared_ptr<const model::Selection> selectionOf(const housekeeping::DocumentId& document)
{
    try {
        return std::as_const(model::Model::instance(document)).selection();
    } catch (const std::exception&) {
        return nullptr;
    }
}

osg::Vec4f vec4(const QColor& c)
{
    return osg::Vec4f(float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF()));
}

} // namespace

OSGTriangleMeshShapeViewItem::OSGTriangleMeshShapeViewItem()
{
    m_appearance_auto_mask = g_faces_mask;
    m_appearance_restriction_mask =
        g_faces_mask | g_points_mask | g_trimesh_mask | g_edges_mask | g_boundaries_mask | g_contours_mask | g_auto_mask;
}

OSGTriangleMeshShapeViewItem::OSGTriangleMeshShapeViewItem(const OSGTriangleMeshShapeViewItem& other)
    : OSGFaceShapeViewItem(other)
{
}

OSGTriangleMeshShapeViewItem& OSGTriangleMeshShapeViewItem::operator=(const OSGTriangleMeshShapeViewItem& other)
{
    OSGFaceShapeViewItem::operator=(other);
    return *this;
}

OSGTriangleMeshShapeViewItem::~OSGTriangleMeshShapeViewItem() = default;

quint64 OSGTriangleMeshShapeViewItem::positionOf(quint64 key)
{
    return mKeyToIndexMap[key];
}

void OSGTriangleMeshShapeViewItem::cache_coord3()
{
    auto mesh = std::dynamic_pointer_cast<const GeoTriangleMesh>(m_shape);
    if (!mesh || mesh->numberVertices() == 0)
        return;
    const auto& offset = model_offset();
    m_p_coord3_array = new osg::Vec3Array(static_cast<unsigned>(mesh->numberVertices()));
    mKeyToIndexMap.clear();
    for (auto it = mesh->beginVertices(), end = mesh->endVertices(); it != end; ++it) {
        const auto index = it.currentIndex();
        mKeyToIndexMap.insert(it.currentKey(), index);
        const auto& p = *it;
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) {
            m_p_coord3_array = nullptr;
            housekeeping::ErrorProtocol::const_instance().log_message("Invalid vertex value detected, cannot render shape");
            return;
        }
        if (index < m_p_coord3_array->size())
            (*m_p_coord3_array)[index] =
                osg::Vec3f(float(p.x() - offset.x()), float(p.y() - offset.y()), float(p.z() - offset.z()));
    }
}

void OSGTriangleMeshShapeViewItem::cache_faces()
{
    auto mesh = std::dynamic_pointer_cast<const GeoTriangleMesh>(m_shape);
    if (!mesh)
        return;
    if (mKeyToIndexMap.empty())
        logCheck("!mKeyToIndexMap.empty()", Q_FUNC_INFO, __LINE__);
    osg::ref_ptr<osg::DrawElementsUInt> faces =
        new osg::DrawElementsUInt(GL_TRIANGLES, static_cast<unsigned>(3 * mesh->numberMeshTriangles()));
    std::size_t t = 0;
    for (auto it = mesh->beginTriangles(); it != mesh->endTriangles(); ++it, ++t) {
        const auto i0 = GLuint(positionOf(it->second.mV0));
        const auto i1 = GLuint(positionOf(it->second.mV1));
        const auto i2 = GLuint(positionOf(it->second.mV2));
        // Bringing a corner shared with the previous triangle to the front
        // keeps the winding and helps the vertex cache.
        if (t > 0 && (*faces)[3 * t - 1] == i2) {
            (*faces)[3 * t] = i2;
            (*faces)[3 * t + 1] = i0;
            (*faces)[3 * t + 2] = i1;
        } else {
            (*faces)[3 * t] = i0;
            (*faces)[3 * t + 1] = i1;
            (*faces)[3 * t + 2] = i2;
        }
    }
    m_p_faces = faces;
}

void OSGTriangleMeshShapeViewItem::cache_edges()
{
    auto mesh = std::dynamic_pointer_cast<const GeoTriangleMesh>(m_shape);
    if (!mesh)
        return;
    if (mKeyToIndexMap.empty())
        logCheck("!mKeyToIndexMap.empty()", Q_FUNC_INFO, __LINE__);
    model::geo::geo_shapes::GeoPolylineCollection lines;
    mesh->boundaryLines(lines, false, false);
    m_boundaries.clear();
    for (int i = 0; i < lines.numberPolylines(); ++i) {
        osg::ref_ptr<osg::DrawElementsUInt> loop = new osg::DrawElementsUInt(GL_LINE_LOOP);
        const auto& line = lines.getPolyline(i);
        for (std::uint64_t j = 0; j < lines.getPolylineSize(i); ++j)
            loop->push_back(GLuint(positionOf(line.vertexKey(j))));
        m_boundaries.push_back(loop);
    }
}

void OSGTriangleMeshShapeViewItem::cache_material_faces()
{
    auto mesh = std::dynamic_pointer_cast<const GeoTriangleMesh>(m_shape);
    if (!mesh || !m_attribute_handler)
        return;
    const bool transparentNull = m_p_active_colormap && m_p_active_colormap->transparentNullAttributes();
    auto selection = selectionOf(m_geodocid.m_document_id);
    const std::size_t selectedFaces = selection ? selection->size(m_geodocid.m_geo_id, model::Selection::PART_FACE) : 0;
    const int colourIndex = m_attribute_handler->property_to_index(AttributeName::COLOUR);
    const bool hasColours = m_attribute_handler->has_attributes(AttributeHandler::FACE_ATTACHMENT, colourIndex);
    if (!hasColours && selectedFaces == 0)
        return;
    QSet<quint64> selectedKeys;
    selected_part(model::Selection::PART_FACE, selectedKeys);
    m_p_face_color_array = new osg::Vec4Array(static_cast<unsigned>(mesh->numberMeshTriangles()));
    std::shared_ptr<const model::AttributeContainer> colours;
    if (hasColours)
        colours = std::as_const(*m_attribute_handler).get_colour_attribute_container(AttributeHandler::FACE_ATTACHMENT);
    std::size_t t = 0;
    for (auto it = mesh->beginTriangles(); it != mesh->endTriangles(); ++it, ++t) {
        const auto face = it->first;
        const bool selectedFace = selectedKeys.contains(face);
        QColor colour;
        if (colours && colours->attribute_defined(face)) {
            colour = colours->value(face).value<QColor>();
            if (selectedFace)
                colour = colour.lighter(50);
        } else {
            colour = QColor(Qt::gray);
            if (selectedFace)
                colour = colour.lighter(50);
            if (transparentNull)
                colour.setAlpha(0);
        }
        (*m_p_face_color_array)[t] = vec4(colour);
        if (colour.alphaF() < 1.0)
            m_has_transparent_colors = true;
    }
}

void OSGTriangleMeshShapeViewItem::cache_colormap_faces()
{
    auto mesh = std::dynamic_pointer_cast<const GeoTriangleMesh>(m_shape);
    if (!mesh || !m_p_active_colormap)
        return;
    if (mKeyToIndexMap.empty())
        logCheck("!mKeyToIndexMap.empty()", Q_FUNC_INFO, __LINE__);
    const auto& map = *m_p_active_colormap;
    const int property = m_colormap_property;
    const auto n = mesh->numberMeshTriangles();
    if (property != -7) {
        m_face_values.clear();
        m_face_values.reserve(n);
    }
    QSet<quint64> selectedKeys;
    selected_part(model::Selection::PART_FACE, selectedKeys);
    if (property >= 0 && m_attribute_handler
        && m_attribute_handler->has_attributes(AttributeHandler::FACE_ATTACHMENT, property)) {
        auto values = std::as_const(*m_attribute_handler).get_attribute_container(AttributeHandler::FACE_ATTACHMENT, property);
        m_p_face_coord3_array = new osg::Vec3Array(static_cast<unsigned>(3 * n));
        m_p_face_color_array = new osg::Vec4Array(static_cast<unsigned>(3 * n));
        m_p_face_normal_array = new osg::Vec3Array(static_cast<unsigned>(3 * n));
        std::size_t t = 0;
        for (auto it = mesh->beginTriangles(); it != mesh->endTriangles() && values && m_p_coord3_array.valid(); ++it, ++t) {
            const auto face = it->first;
            QColor colour;
            double value = 0.0;
            bool defined = false;
            if (values->attribute_defined(face)) {
                const QVariant v = values->value(face);
                if (v.userType() == QMetaType::QVector2D) {
                    value = double(v.value<QVector2D>().length());
                    defined = true;
                } else if (v.userType() == QMetaType::QVariantList && v.toList().size() >= 2) {
                    const float a = v.toList()[0].toFloat(), b = v.toList()[1].toFloat();
                    value = double(std::sqrt(a * a + b * b));
                    defined = true;
                } else {
                    value = v.toDouble(&defined);
                }
            }
            if (defined) {
                colour = map.value_to_color(value);
                m_face_values.push_back(value);
            } else {
                colour = QColor(Qt::gray);
                if (map.transparentNullAttributes())
                    colour.setAlpha(0);
            }
            if (selectedKeys.contains(face))
                colour = colour.lighter(50);
            const auto normal = mesh->triangleNormal(it->second);
            const osg::Vec3f n3(float(normal.x()), float(normal.y()), float(normal.z()));
            const quint64 corners[3] = {positionOf(it->second.mV0), positionOf(it->second.mV1), positionOf(it->second.mV2)};
            // A corner outside the coordinates (a mesh edited since the last
            // rebuild) leaves its face at the origin instead of reading past
            // the array.
            for (int c = 0; c < 3; ++c) {
                if (corners[c] < m_p_coord3_array->size())
                    (*m_p_face_coord3_array)[3 * t + c] = (*m_p_coord3_array)[corners[c]];
                (*m_p_face_normal_array)[3 * t + c] = n3;
                (*m_p_face_color_array)[3 * t + c] = vec4(colour);
            }
            if (colour.alphaF() < 1.0)
                m_has_transparent_colors = true;
        }
    }
    if (m_p_color_array.valid())
        m_p_color_array->push_back(osg::Vec4f(1, 1, 1, 1));
}

QSet<quint64> OSGTriangleMeshShapeViewItem::getVertexIndexesFromKeys(
    const QSet<quint64>& keys, std::shared_ptr<const model::geo::geo_shapes::GeoVertexShape> shape)
{
    if (!shape)
        logCheck("utilities::valid_pointer(shape)", Q_FUNC_INFO, __LINE__);
    if (mKeyToIndexMap.empty())
        return OSGFaceShapeViewItem::getVertexIndexesFromKeys(keys, shape);
    QSet<quint64> indices;
    for (auto key : keys)
        indices.insert(positionOf(key));
    return indices;
}

void OSGTriangleMeshShapeViewItem::registerPickFace(model::SelectionItem& item, quint64 key)
{
    if (item.part == model::Selection::PART_FACE)
        item.keys.insert(key);
}

osg::ref_ptr<osg::Geometry> OSGTriangleMeshShapeViewItem::render_filled_or_edges_face_selection(
    bool filled, bool highlight, int count, const std::shared_ptr<const GeoTriangleMesh>& mesh)
{
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setName(filled ? "triMesh_selected_faces_geometry" : "triMesh_selected_face_edges_geometry");
    geometry->setVertexArray(m_p_coord3_array.get());
    {
        QMutexLocker lock(&sceneFrameLock());
        geometry->setUseVertexBufferObjects(true);
    }
    auto* colours = new osg::Vec4Array;
    colours->push_back(highlight ? highlightColour() : osg::Vec4f(1, 1, 1, 1));
    geometry->setColorArray(colours, osg::Array::BIND_OVERALL);
    osg::ref_ptr<osg::DrawElementsUInt> indices = new osg::DrawElementsUInt(GL_TRIANGLES, static_cast<unsigned>(3 * count));
    QSet<quint64> keys;
    selected_part(model::Selection::PART_FACE, keys);
    std::size_t next = 0;
    for (auto key : keys) {
        if (!mesh->isMeshTriangleKey(key) || next + 3 > indices->size())
            continue;
        const auto& triangle = mesh->keyTriangle(key);
        (*indices)[next++] = GLuint(positionOf(triangle.mV0));
        (*indices)[next++] = GLuint(positionOf(triangle.mV1));
        (*indices)[next++] = GLuint(positionOf(triangle.mV2));
    }
    float width = 2.0f;
    if (m_attribute_handler)
        m_attribute_handler->object_attribute(AttributeName::LINE_WIDTH, width);
    osg::StateSet* state = geometry->getOrCreateStateSet();
    state->setMode(GL_LIGHTING, filled ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
    state->setAttributeAndModes(new osg::LineWidth(width), osg::StateAttribute::ON);
    state->setAttributeAndModes(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK,
                                    filled ? osg::PolygonMode::FILL : osg::PolygonMode::LINE),
        osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
    geometry->addPrimitiveSet(indices.get());
    if (filled)
        osgUtil::SmoothingVisitor::smooth(*geometry, 3.141592653589793);
    setupShaderZBias(geometry.get(), false, filled, filled ? 1.0 : 2.0);
    return geometry;
}

void OSGTriangleMeshShapeViewItem::render_face_selection()
{
    if (m_geodocid.m_document_id == housekeeping::DocumentId::null() || m_geodocid.m_geo_id == model::GeoId::null()
        || !selected_part(model::Selection::PART_FACE) || !m_p_coord3_array.valid())
        return;
    auto mesh = std::dynamic_pointer_cast<const GeoTriangleMesh>(m_shape);
    if (!mesh)
        return;
    auto selection = selectionOf(m_geodocid.m_document_id);
    const int count = selection ? int(selection->size(m_geodocid.m_geo_id, model::Selection::PART_FACE)) : 0;
    if (count == 0)
        return;
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->setNodeMask(0x10000);
    const bool filled = selection->highlightFacesAsFilled();
    if (filled)
        geode->addDrawable(render_filled_or_edges_face_selection(true, true, count, mesh).get());
    geode->addDrawable(render_filled_or_edges_face_selection(false, !filled, count, mesh).get());
    selectionGroup()->addChild(geode.get());
}

} // namespace nquarex::vedra::render
