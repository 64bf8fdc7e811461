#include "vedra/render/shapes/src/OSGGridShapeViewItem.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoVertexShapeGridMapStorage.h"
#include "model/geo/geo_shapes/GridEdge.h"
#include "model/geo/geo_shapes/GridQuadrilateral.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osg/PolygonMode>
#include <osg/PolygonOffset>

#include <cmath>
#include <new>

namespace nquarex::vedra::render {

using model::geo::geo_shapes::GeoGrid;
using model::geo::geo_shapes::GeoVertexShapeGridMapStorage;

namespace {

constexpr const char* kSource = "vedra/render/shapes/src/OSGGridShapeViewItem";

void logCheck(const char* condition, const char* function, unsigned line)
{
    housekeeping::ErrorProtocol::const_instance().log_assert(condition, function, kSource, line);
}

} // namespace

OSGGridShapeViewItem::OSGGridShapeViewItem()
{
    m_appearance_auto_mask = g_faces_mask;
    m_appearance_restriction_mask =
        g_points_mask | g_edges_mask | g_boundaries_mask | g_faces_mask | g_contours_mask | g_auto_mask;
}

OSGGridShapeViewItem::OSGGridShapeViewItem(const OSGGridShapeViewItem& other)
    : OSGFaceShapeViewItem(other)
{
}

OSGGridShapeViewItem& OSGGridShapeViewItem::operator=(const OSGGridShapeViewItem& other)
{
    OSGFaceShapeViewItem::operator=(other);
    return *this;
}

OSGGridShapeViewItem::~OSGGridShapeViewItem() = default;

void OSGGridShapeViewItem::cache_coord3()
{
    auto grid = std::dynamic_pointer_cast<const GeoGrid>(m_shape);
    if (!grid || grid->numberVertices() == 0)
        return;
    m_p_coord3_array = nullptr;
    const std::uint64_t nodes = std::uint64_t(std::max(grid->getISize(), 0)) * std::uint64_t(std::max(grid->getJSize(), 0));
    mKeyToIndexMap.reset(new (std::nothrow) std::uint64_t[nodes]);
    mKeyToIndexSize = mKeyToIndexMap ? nodes : 0;
    if (!mKeyToIndexMap)
        return;
    const auto& offset = model_offset();
    osg::ref_ptr<osg::Vec3Array> coords = new osg::Vec3Array(static_cast<unsigned>(grid->numberVertices()));
    for (auto it = grid->beginVertices(), end = grid->endVertices(); it != end; ++it) {
        const auto key = it.currentKey(), index = it.currentIndex();
        if (key < mKeyToIndexSize)
            mKeyToIndexMap[key] = index;
        const auto& p = *it;
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) {
            housekeeping::ErrorProtocol::const_instance().log_message("Invalid vertex value detected, cannot render shape");
            return;
        }
        if (index < coords->size())
            (*coords)[index] = osg::Vec3f(float(p.x() - offset.x()), float(p.y() - offset.y()), float(p.z() - offset.z()));
    }
    m_p_coord3_array = coords;
}

void OSGGridShapeViewItem::cache_edges()
{
    m_boundaries.clear();
    auto grid = std::dynamic_pointer_cast<const GeoGrid>(m_shape);
    if (!grid)
        return;
    std::vector<model::geo::geo_shapes::GridEdge> edges;
    grid->boundaryEdges(edges);
    if (edges.empty())
        return;
    if (!mKeyToIndexMap) {
        logCheck("mKeyToIndexMap", Q_FUNC_INFO, __LINE__);
        return;
    }
    const std::uint64_t ni = std::uint64_t(grid->getISize());
    osg::ref_ptr<osg::DrawElementsUInt> lines = new osg::DrawElementsUInt(GL_LINES);
    for (const auto& edge : edges) {
        const std::uint64_t p = std::uint64_t(edge.getP().j) * ni + std::uint64_t(edge.getP().i);
        const std::uint64_t q = std::uint64_t(edge.getQ().j) * ni + std::uint64_t(edge.getQ().i);
        if (p >= mKeyToIndexSize || q >= mKeyToIndexSize)
            continue;
        lines->push_back(GLuint(mKeyToIndexMap[p]));
        lines->push_back(GLuint(mKeyToIndexMap[q]));
    }
    m_boundaries.push_back(lines);
}

void OSGGridShapeViewItem::cache_faces()
{
    auto grid = std::dynamic_pointer_cast<const GeoGrid>(m_shape);
    if (!m_p_coord3_array.valid() || !grid)
        return;
    osg::ref_ptr<osg::DrawElementsUInt> quads = new osg::DrawElementsUInt(GL_QUADS);
    m_p_faces = quads;
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array(m_p_coord3_array->size());
    m_p_smooth_normals = normals;
    if (!mKeyToIndexMap) {
        logCheck("mKeyToIndexMap", Q_FUNC_INFO, __LINE__);
        return;
    }
    const auto& values = grid->storage().values();
    const int ni = grid->getISize(), nj = grid->getJSize();
    for (int j = 1; j < nj; ++j) {
        for (int i = 1; i < ni; ++i) {
            const int corners[4][2] = {{i - 1, j - 1}, {i, j - 1}, {i, j}, {i - 1, j}};
            GLuint index[4];
            bool complete = true;
            for (int c = 0; c < 4 && complete; ++c) {
                const std::uint64_t key = std::uint64_t(corners[c][1]) * std::uint64_t(ni) + std::uint64_t(corners[c][0]);
                if (key >= values.size() || values[key] == GeoVertexShapeGridMapStorage::mNullValue
                    || key >= mKeyToIndexSize || mKeyToIndexMap[key] >= m_p_coord3_array->size()) {
                    complete = false;
                    break;
                }
                index[c] = GLuint(mKeyToIndexMap[key]);
            }
            if (!complete)
                continue;
            osg::Vec3d p[4];
            for (int c = 0; c < 4; ++c)
                p[c] = osg::Vec3d((*m_p_coord3_array)[index[c]]);
            // Newell's sum, not normalised: larger cells weigh more.
            const osg::Vec3d n = (p[0] ^ p[1]) + (p[1] ^ p[2]) + (p[2] ^ p[3]) + (p[3] ^ p[0]);
            for (int c = 0; c < 4; ++c) {
                (*normals)[index[c]] += osg::Vec3f(n);
                quads->push_back(index[c]);
            }
        }
    }
    for (auto& normal : *normals)
        if (normal.length2() > 0.0f)
            normal.normalize();
}

QSet<quint64> OSGGridShapeViewItem::getVertexIndexesFromKeys(
    const QSet<quint64>& keys, std::shared_ptr<const model::geo::geo_shapes::GeoVertexShape> shape)
{
    if (!shape)
        logCheck("utilities::valid_pointer(shape)", Q_FUNC_INFO, __LINE__);
    if (!mKeyToIndexMap)
        return OSGFaceShapeViewItem::getVertexIndexesFromKeys(keys, shape);
    std::shared_ptr<const GeoGrid> grid = shape ? std::dynamic_pointer_cast<const GeoGrid>(shape) : std::dynamic_pointer_cast<const GeoGrid>(m_shape);
    QSet<quint64> indices;
    for (auto key : keys) {
        // Keys outside the grid or of null nodes have no vertex.
        if (key >= mKeyToIndexSize || (grid && grid->storage().z(key) == GeoVertexShapeGridMapStorage::mNullValue))
            continue;
        indices.insert(mKeyToIndexMap[key]);
    }
    return indices;
}

void OSGGridShapeViewItem::render_face_selection()
{
    if (m_geodocid.m_document_id == housekeeping::DocumentId::null() || m_geodocid.m_geo_id == model::GeoId::null()
        || !selected_part(model::Selection::PART_FACE))
        return;
    auto grid = std::dynamic_pointer_cast<const GeoGrid>(m_shape);
    if (!grid)
        return;
    std::size_t count = 0;
    try {
        auto selection = std::as_const(model::Model::instance(m_geodocid.m_document_id)).selection();
        count = selection ? selection->size(m_geodocid.m_geo_id, model::Selection::PART_FACE) : 0;
    } catch (const std::exception&) {
        return;
    }
    if (count == 0)
        return;
    if (!mKeyToIndexMap) {
        logCheck("mKeyToIndexMap", Q_FUNC_INFO, __LINE__);
        return;
    }
    QColor base = m_colour;
    const auto& app = housekeeping::ApplicationManager::const_instance();
    if (app.useHighlightColourForSelection())
        base = app.viewHighlightColour();
    const osg::Vec4f faceColour(base.redF(), base.greenF(), base.blueF(), 0.6f);

    osg::ref_ptr<osg::DrawElementsUInt> quads = new osg::DrawElementsUInt(GL_QUADS, static_cast<unsigned>(4 * count));
    QSet<quint64> keys;
    selected_part(model::Selection::PART_FACE, keys);
    const std::uint64_t ni = std::uint64_t(grid->getISize());
    std::size_t written = 0;
    for (auto key : keys) {
        if (written >= count)
            break;
        model::geo::geo_shapes::GridQuadrilateral quad;
        if (!grid->gridQuadrilateralByKey(key, quad))
            continue;
        const model::geo::geo_shapes::GridPair corners[4] = {
            quad.getVertex0(), quad.getVertex1(), quad.getVertex2(), quad.getVertex3()};
        for (int c = 0; c < 4; ++c) {
            const std::uint64_t node = std::uint64_t(corners[c].j) * ni + std::uint64_t(corners[c].i);
            (*quads)[4 * written + c] = node < mKeyToIndexSize ? GLuint(mKeyToIndexMap[node]) : 0;
        }
        ++written;
    }

    osg::ref_ptr<osg::Geometry> faces = new osg::Geometry;
    faces->setName("selection_p_sel_faces_geommetry");
    faces->setVertexArray(m_p_coord3_array.get());
    auto* faceColours = new osg::Vec4Array;
    faceColours->push_back(faceColour);
    faces->setColorArray(faceColours, osg::Array::BIND_OVERALL);
    faces->addPrimitiveSet(quads.get());
    setSmoothNormals(faces);
    faces->getOrCreateStateSet()->setAttributeAndModes(new osg::PolygonOffset(-0.5f, -0.5f), osg::StateAttribute::ON);

    osg::ref_ptr<osg::Geometry> edges = new osg::Geometry;
    edges->setName("selection_p_sel_edges_geommetry");
    edges->setVertexArray(m_p_coord3_array.get());
    auto* edgeColours = new osg::Vec4Array;
    edgeColours->push_back(osg::Vec4f(faceColour.r(), faceColour.g(), faceColour.b(), 1.0f));
    edges->setColorArray(edgeColours, osg::Array::BIND_OVERALL);
    edges->addPrimitiveSet(quads.get());
    setSmoothNormals(edges);
    osg::StateSet* state = edges->getOrCreateStateSet();
    state->setAttributeAndModes(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, osg::PolygonMode::LINE),
        osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
    state->setAttributeAndModes(new osg::PolygonOffset(-1.0f, -1.0f), osg::StateAttribute::ON);
    float width = 4.0f;
    if (m_attribute_handler)
        m_attribute_handler->object_attribute(model::AttributeName::LINE_WIDTH, width);
    state->setAttributeAndModes(new osg::LineWidth(width), osg::StateAttribute::ON);

    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(faces.get());
    geode->addDrawable(edges.get());
    selectionGroup()->addChild(geode.get());
}

} // namespace nquarex::vedra::render
