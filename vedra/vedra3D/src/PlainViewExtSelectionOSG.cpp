#include "vedra/vedra3D/src/PlainViewExtSelectionOSG.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "vedra/render/shapes/src/OSGTriangleMeshShapeViewItem.h"
#include "vedra/render/shapes/src/OSGVertexShapeViewItem.h"
#include "vedra/render/src/osgViewItemGroup.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/vedra3D/src/PlainViewOSG.h"

#include <osg/Camera>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Transform>

#include <algorithm>
#include <unordered_set>

namespace nquarex::vedra::vedra3d {

namespace {

short clampShort(double value)
{
    return static_cast<short>(static_cast<int>(std::clamp(value, -32768.0, 32767.0)));
}

osg::Vec3d reduced(const model::Point3<double>& point, const model::Point3<double>& offset)
{
    return osg::Vec3d(static_cast<float>(point[0] - offset[0]), static_cast<float>(point[1] - offset[1]),
        static_cast<float>(point[2] - offset[2]));
}

} // namespace

PlainViewExtSelectionOSG::PlainViewExtSelectionOSG(
    PlainViewOSG* view, OSGRKXViewer* viewer, int pick_type, const std::set<model::GeoId>& geos)
    : osg::NodeVisitor(osg::NodeVisitor::TRAVERSE_ACTIVE_CHILDREN)
    , m_geos(geos)
    , m_pick_type(pick_type)
    , m_view(view)
    , m_viewer(viewer)
{
    setTraversalMask(7);
    if (m_view && m_view->document() && !m_geos.empty()) {
        auto selection = m_view->model().selection();
        for (auto it = selection->parts_begin(); it != selection->parts_end() && !m_geos.empty(); ++it)
            if (!m_geos.count(model::Selection::parts_id(it)))
                m_geos.clear();
    }
}

model::SelectionItemList PlainViewExtSelectionOSG::selectObjects(
    const osg::Geometry* region, bool, LassoPolicy policy, LassoType)
{
    m_selection_mode = model::Selection::PART_GEO;
    m_region_test = policy == 0 || policy == 2 ? 2 : 3;
    performSelection(region);
    return get_sl();
}

model::SelectionItemList PlainViewExtSelectionOSG::selectVertices(
    const osg::Geometry* region, bool, LassoPolicy, LassoType)
{
    m_selection_mode = model::Selection::PART_VERTEX;
    m_region_test = 3;
    performSelection(region);
    return get_sl();
}

model::SelectionItemList PlainViewExtSelectionOSG::selectEdges(
    const osg::Geometry* region, bool, LassoPolicy policy, LassoType)
{
    m_selection_mode = 4;
    m_region_test = policy == 2 ? 2 : 3;
    performSelection(region);
    return get_sl();
}

model::SelectionItemList PlainViewExtSelectionOSG::selectFaces(
    const osg::Geometry* region, bool, LassoPolicy policy, LassoType)
{
    m_selection_mode = model::Selection::PART_FACE;
    m_region_test = policy == 2 ? 2 : 3;
    performSelection(region);
    return get_sl();
}

void PlainViewExtSelectionOSG::setRegion(const osg::Geometry* region)
{
    m_region = region;
    m_region_polygon = new osg::Vec2sArray;
    m_region_rect = QRect();
    const int dy = m_view && m_viewer ? m_view->height() - m_viewer->height() : 0;
    const auto* vertices = region ? dynamic_cast<const osg::Vec3Array*>(region->getVertexArray()) : nullptr;
    if (!vertices)
        return;
    bool first = true;
    for (const auto& v : *vertices) {
        const int x = static_cast<int>(v.x());
        const int y = static_cast<int>(v.y() + static_cast<float>(dy));
        if (first) {
            m_region_rect = QRect(x, y, 2, 2);
            first = false;
        } else {
            if (x < m_region_rect.left())
                m_region_rect.setLeft(x);
            if (x > m_region_rect.right())
                m_region_rect.setRight(x);
            if (y < m_region_rect.top())
                m_region_rect.setTop(y);
            if (y > m_region_rect.bottom())
                m_region_rect.setBottom(y);
        }
        m_region_polygon->push_back(osg::Vec2s(static_cast<short>(x), static_cast<short>(y)));
    }
}

void PlainViewExtSelectionOSG::performSelection(const osg::Geometry* region)
{
    setRegion(region);
    if (m_viewer && m_viewer->getCamera())
        m_viewer->getCamera()->accept(*this);
}

bool PlainViewExtSelectionOSG::insideRegion(short x, short y) const
{
    if (!m_region_polygon || m_region_polygon->size() < 3)
        return false;
    const auto& polygon = *m_region_polygon;
    bool inside = false;
    const float px = x;
    const float py = y;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const float xi = polygon[i].x(), yi = polygon[i].y();
        const float xj = polygon[j].x(), yj = polygon[j].y();
        if (((yi <= py && py < yj) || (yj <= py && py < yi)) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

osg::Matrixd PlainViewExtSelectionOSG::mvp() const
{
    osg::Matrixd model;
    if (!m_model_matrices.empty())
        model = m_model_matrices.back();
    osg::Camera* camera = m_viewer ? m_viewer->getCamera() : nullptr;
    if (!camera)
        return model;
    return model * camera->getViewMatrix() * camera->getProjectionMatrix();
}

osg::Vec3d PlainViewExtSelectionOSG::project(const osg::Matrixd& matrix, const osg::Vec3d& point) const
{
    // Row vector times the matrix, divided by w.
    const osg::Vec3d n = point * matrix;
    const double width = m_viewer ? m_viewer->width() : 1;
    const double height = m_view ? m_view->height() : 1;
    return osg::Vec3d(clampShort((n.x() + 1.0) * 0.5 * width), clampShort((n.y() + 1.0) * 0.5 * height), n.z());
}

QRectF PlainViewExtSelectionOSG::projectedBox(
    const osg::Matrixd& matrix, const model::BoundingBox<double>& box, const model::Point3<double>& offset)
{
    QRectF rect;
    for (int k = 0; k < 8; ++k) {
        const model::Point3<double> corner(k & 1 ? box.max[0] : box.min[0], k & 2 ? box.max[1] : box.min[1],
            k & 4 ? box.max[2] : box.min[2]);
        const osg::Vec3d p = project(matrix, reduced(corner, offset));
        if (k == 0)
            rect = QRectF(p.x(), p.y(), 2, 2);
        else
            rect = rect.united(QRectF(p.x(), p.y(), 0, 0)).normalized();
    }
    return rect;
}

bool PlainViewExtSelectionOSG::intersect(
    const osg::Matrixd& matrix, const model::BoundingBox<double>& box, const model::Point3<double>& offset)
{
    const QRectF rect = projectedBox(matrix, box, offset);
    if (rect.intersects(QRectF(m_region_rect)))
        return true;
    const double width = m_viewer ? m_viewer->width() : 0;
    const double height = m_viewer ? m_viewer->height() : 0;
    return rect.left() < 0 && rect.width() > width && rect.top() - rect.height() < 0 && rect.height() > height;
}

bool PlainViewExtSelectionOSG::contains(
    const osg::Matrixd& matrix, const model::BoundingBox<double>& box, const model::Point3<double>& offset)
{
    return m_region_rect.contains(projectedBox(matrix, box, offset).toRect());
}

bool PlainViewExtSelectionOSG::intersect(
    const osg::Matrixd& matrix, const model::Point3<double>& point, const model::Point3<double>& offset)
{
    const osg::Vec3d p = project(matrix, reduced(point, offset));
    return insideRegion(static_cast<short>(p.x()), static_cast<short>(p.y()));
}

bool PlainViewExtSelectionOSG::enter(const osg::Node& node)
{
    const osg::BoundingSphere sphere = node.getBound();
    if (sphere.radius() < 0)
        return false;
    const osg::Matrixd matrix = mvp();
    QRect rect;
    for (int k = 0; k < 8; ++k) {
        const osg::Vec3d corner = osg::Vec3d(sphere.center())
            + osg::Vec3d(k & 1 ? sphere.radius() : -sphere.radius(), k & 2 ? sphere.radius() : -sphere.radius(),
                k & 4 ? sphere.radius() : -sphere.radius());
        const osg::Vec3d p = project(matrix, corner);
        const QPoint at(static_cast<int>(p.x()), static_cast<int>(p.y()));
        rect = k == 0 ? QRect(at, QSize(2, 2)) : rect.united(QRect(at, QSize(1, 1)));
    }
    if (rect.intersects(m_region_rect))
        return true;
    const osg::Vec3d centre = project(matrix, osg::Vec3d(sphere.center()));
    return !rect.contains(QPoint(static_cast<int>(centre.x()), static_cast<int>(centre.y())));
}

void PlainViewExtSelectionOSG::apply(osg::Camera& camera)
{
    osg::NodeVisitor::traverse(camera);
}

void PlainViewExtSelectionOSG::apply(osg::Node& node)
{
    osg::NodeVisitor::traverse(node);
}

void PlainViewExtSelectionOSG::apply(osg::Geode& geode)
{
    osg::NodeVisitor::traverse(geode);
}

void PlainViewExtSelectionOSG::apply(osg::Transform& transform)
{
    osg::Matrixd matrix;
    if (!m_model_matrices.empty())
        matrix = m_model_matrices.back();
    transform.computeLocalToWorldMatrix(matrix, this);
    m_model_matrices.push_back(matrix);
    osg::NodeVisitor::traverse(transform);
    m_model_matrices.pop_back();
}

void PlainViewExtSelectionOSG::apply(osg::Group& group)
{
    auto* item_group = dynamic_cast<render::osgViewItemGroup*>(&group);
    if (!item_group) {
        if (!m_current_item)
            osg::NodeVisitor::traverse(group);
        return;
    }
    if (!enter(group))
        return;
    m_current_item = item_group->item();
    if (!m_current_item)
        return;
    std::shared_ptr<model::Geo> geo;
    if (m_view && m_view->document()) {
        auto& mdl = m_view->model();
        auto found = mdl.find(m_current_item->m_geodocid.m_geo_id);
        if (found != mdl.end())
            geo = found->second;
    }
    if (geo && m_selection_mode != model::Selection::PART_GEO) {
        const bool restricted = !m_geos.empty() && !m_geos.count(geo->id());
        const bool refused = !m_view->model().selection()->canObjectTypeBePicked(m_pick_type, geo, true)
            && !(m_pick_type == 11 && geo->isWell());
        if (restricted || refused) {
            m_current_item = nullptr;
            osg::NodeVisitor::traverse(group);
            return;
        }
    }
    if (geo)
        traverse(m_current_item);
    m_current_item = nullptr;
}

void PlainViewExtSelectionOSG::traverse(render::OSGGeoViewItem* item)
{
    auto shape = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexShape>(item->getShape());
    const model::Point3<double> offset = item->model_offset();
    const osg::Matrixd matrix = mvp();
    if (shape && !intersect(matrix, shape->getBoundingBox(), offset))
        return;
    const osg::Group* key = item->m_p_root.get();
    auto found = m_selection_map.find(key);
    if (found == m_selection_map.end()) {
        Entry entry;
        entry.main.id = item->m_geodocid.m_geo_id;
        entry.main.shape(item->getShape());
        entry.main.part = static_cast<model::Selection::Part>(m_selection_mode);
        const bool inserted = m_selection_map.emplace(key, entry).second;
        NQUAREX_CHECK(inserted);
        found = m_selection_map.find(key);
    }
    if (!shape)
        return;
    auto* vertex_item = dynamic_cast<render::OSGVertexShapeViewItem*>(item);
    auto& entry = found->second;
    switch (m_selection_mode) {
    case model::Selection::PART_GEO:
        if (!vertex_item)
            return;
        for (auto it = shape->beginVertices(); it != shape->endVertices(); ++it) {
            const bool inside = intersect(matrix, *it, offset);
            if (inside && m_region_test == 3)
                return;
            if (!inside && m_region_test == 2) {
                m_selection_map.erase(found);
                return;
            }
        }
        return;
    case model::Selection::PART_VERTEX:
        if (!vertex_item)
            return;
        for (auto it = shape->beginVertices(); it != shape->endVertices(); ++it)
            if (intersect(matrix, *it, offset))
                vertex_item->registerPickVertex(entry.main, it.currentKey());
        return;
    case model::Selection::PART_FACE: {
        auto* mesh_item = dynamic_cast<render::OSGTriangleMeshShapeViewItem*>(item);
        auto mesh = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoTriangleMesh>(item->getShape());
        if (!mesh_item || !mesh)
            return;
        std::unordered_set<std::uint64_t> inside_keys;
        for (auto it = mesh->beginTriangles(); it != mesh->endTriangles(); ++it) {
            int counted = 0;
            for (const auto corner : {it->second.mV0, it->second.mV1, it->second.mV2}) {
                bool inside = inside_keys.count(corner) != 0;
                if (!inside && intersect(matrix, mesh->getVertexByKey(corner), offset)) {
                    inside = true;
                    inside_keys.insert(corner);
                }
                if (inside)
                    ++counted;
                if ((inside && m_region_test == 3) || (!inside && m_region_test == 2))
                    break;
            }
            if ((m_region_test == 3 && counted > 0) || (m_region_test == 2 && counted == 3))
                mesh_item->registerPickFace(entry.main, it->first);
        }
        return;
    }
    default:
        return;
    }
}

model::SelectionItemList PlainViewExtSelectionOSG::get_sl() const
{
    model::SelectionItemList list;
    auto tail = [&](const Entry& entry) {
        if (entry.main.id != model::GeoId::null() && !entry.main.keys.empty())
            list.append(entry.main);
        if (entry.markers.id != model::GeoId::null() && !entry.markers.keys.empty())
            list.append(entry.markers);
    };
    for (const auto& [group, entry] : m_selection_map) {
        switch (m_selection_mode) {
        case model::Selection::PART_GEO:
            list.append(entry.main);
            tail(entry);
            break;
        case model::Selection::PART_VERTEX: {
            if (entry.main.keys.empty() && entry.markers.keys.empty()) {
                if (entry.main.part == model::Selection::PART_GEO)
                    list.append(entry.main);
                break;
            }
            auto shape = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexShape>(entry.main.shape());
            if (shape && shape->numberVertices() == static_cast<std::uint64_t>(entry.main.keys.size())) {
                model::SelectionItem whole = entry.main;
                whole.part = model::Selection::PART_GEO;
                whole.keys.clear();
                list.append(whole);
            }
            tail(entry);
            break;
        }
        case model::Selection::PART_FACE: {
            if (entry.main.keys.empty())
                break;
            auto mesh = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoTriangleMesh>(entry.main.shape());
            if (mesh && mesh->numberMeshTriangles() == static_cast<std::uint64_t>(entry.main.keys.size())) {
                model::SelectionItem whole = entry.main;
                whole.part = model::Selection::PART_GEO;
                whole.keys.clear();
                list.append(whole);
            }
            tail(entry);
            break;
        }
        default:
            tail(entry);
            break;
        }
    }
    return list;
}

} // namespace nquarex::vedra::vedra3d
