// Picking in the 3D viewer: what lies under a point of the widget.
#include "vedra/src/OSGRKXViewer.h"

#include "docview/AbstractView.h"
#include "docview/AbstractViewItem.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoOSGEarthLayer.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Selection.h"
#include "platform/osgearth/MapNode.h"
#include "vedra/render/src/OSGGeoViewItem.h"
#include "vedra/render/src/osgViewItemGroup.h"
#include "vedra/src/SceneFrameLock.h"
#include "vedra/src/osgIntersection.h"

#include <osg/ClipPlane>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>
#include <osgUtil/PolytopeIntersector>

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace nquarex::vedra {

namespace {

bool isValidMatrix(const osg::Matrixd& m)
{
    return m.valid();
}

bool admitsEverything(int objectType)
{
    return objectType == 0 || objectType == 17;
}

} // namespace

void OSGRKXViewer::invalidateCachedPickingData()
{
    m_picked_cache.clear();
    m_picked_cache_pos = m_picked_cache.end();
}

bool OSGRKXViewer::isGeoInPickedList(model::GeoId id) const
{
    for (const auto& [distance, detail] : m_picked_cache)
        if (detail.geoId == id)
            return true;
    return false;
}

void OSGRKXViewer::insertPickCandidate(double distance, const PickDetail& detail, double factor)
{
    // Points are hard to hit: a cloud wins over a surface a little nearer.
    if (auto* item = dynamic_cast<render::GeoViewItem*>(detail.viewItem)) {
        if (std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexCloud>(item->getShape()))
            factor = 0.98;
    }
    // A multimap inserts after the equal keys, so ties keep their order.
    m_picked_cache.insert({distance * factor, detail});
}

bool OSGRKXViewer::pick(int x, int y, int objectType, PickDetail& detail, bool liberal, bool forceClosest)
{
    QMutexLocker locker(&sceneFrameLock());
    const int yw = height() - y - 3;
    if (!isValidMatrix(m_camera->getProjectionMatrix()) || !isValidMatrix(m_camera->getViewMatrix()))
        return false;

    const bool reusable = !forceClosest && m_picked_cache_pos != m_picked_cache.end()
        && m_pick_matrix == m_camera->getViewMatrix() && std::abs(x - m_last_pick_x) <= 5
        && std::abs(yw - m_last_pick_y) <= 5;
    if (reusable) {
        // One step per mouse event, however often the tools ask during it.
        if (!m_pick_cache_valid) {
            ++m_picked_cache_pos;
            if (m_picked_cache_pos == m_picked_cache.end())
                m_picked_cache_pos = m_picked_cache.begin();
        }
    } else {
        invalidateCachedPickingData();
        const double r = m_pixel_ratio;
        const double e = m_z_exaggeration;
        PickDetail work;
        bool earthDone = false;
        const bool everything = admitsEverything(objectType);
        const auto accepted = [&](PickDetail& w) {
            if (everything)
                return w.valid && isPickPointNotClipped(w) && !isGeoInPickedList(w.geoId);
            return !w.geoTypeName.empty()
                && m_view->model().selection()->canObjectTypeBePicked(objectType, w.geo(), true) && w.valid
                && isPickPointNotClipped(w) && !isGeoInPickedList(w.geoId);
        };

        if (!liberal) {
            osg::ref_ptr<osgUtil::LineSegmentIntersector> ray
                = new osgUtil::LineSegmentIntersector(osgUtil::Intersector::WINDOW, x * r, yw * r);
            osgUtil::IntersectionVisitor visitor(ray.get());
            visitor.setTraversalMask(1);
            m_camera->accept(visitor);
            for (const auto& intersection : ray->getIntersections()) {
                const osgIntersection hit(intersection, e);
                double d = 0.0;
                getPickDetailsAndDist(hit, work, d);
                if (everything) {
                    if (work.geoTypeName == "OSGEarthLayer" && !earthDone) {
                        addOsgEarthIntersections(hit, d);
                        earthDone = true;
                    } else if (accepted(work)) {
                        insertPickCandidate(d, work, 1.0);
                    }
                } else if (accepted(work)) {
                    if (work.geoTypeName == "OSGEarthLayer" && !earthDone) {
                        addOsgEarthIntersections(hit, d);
                        earthDone = true;
                    } else {
                        insertPickCandidate(d, work, 1.0);
                    }
                }
            }
        }

        osg::ref_ptr<osgUtil::PolytopeIntersector> box = new osgUtil::PolytopeIntersector(
            osgUtil::Intersector::WINDOW, (x - 4) * r, (yw - 4) * r, (x + 4) * r, (yw + 4) * r);
        osgUtil::IntersectionVisitor visitor(box.get());
        visitor.setTraversalMask(liberal ? 7 : 6);
        m_camera->accept(visitor);
        for (const auto& intersection : box->getIntersections()) {
            const osgIntersection hit(intersection, e);
            double d = 0.0;
            getPickDetailsAndDist(hit, work, d);
            if (accepted(work))
                insertPickCandidate(d, work, 0.99);
        }
        m_picked_cache_pos = m_picked_cache.begin();
    }

    m_last_pick_x = x;
    m_last_pick_y = yw;
    m_pick_matrix = m_camera->getViewMatrix();
    m_pick_cache_valid = true;
    if (m_picked_cache_pos == m_picked_cache.end())
        return false;
    detail = m_picked_cache_pos->second;
    return true;
}

osg::Node* OSGRKXViewer::get_geo_root_from_path(const std::vector<osg::Node*>& path) const
{
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (!*it)
            return nullptr;
        if (dynamic_cast<render::osgViewItemGroup*>(*it))
            return *it;
    }
    return nullptr;
}

model::GeoId OSGRKXViewer::get_geo_from_path(std::vector<osg::Node*> path)
{
    auto* group = dynamic_cast<render::osgViewItemGroup*>(get_geo_root_from_path(path));
    if (!group || !group->item())
        return model::GeoId::null();
    return group->item()->m_geodocid.m_geo_id;
}

bool OSGRKXViewer::get_pickdetails(const osgIntersection& hit, PickDetail& detail)
{
    detail.scenePoint = hit.localPoint;
    detail.scenePoint.z() = static_cast<float>(detail.scenePoint.z() * hit.zScale);
    if (hit.nodePath.empty()) {
        detail.geoId = model::GeoId::null();
        detail.geoTypeName.clear();
        return true;
    }
    const std::vector<osg::Node*> path(hit.nodePath.begin(), hit.nodePath.end());
    auto* group = dynamic_cast<render::osgViewItemGroup*>(get_geo_root_from_path(path));
    if (!group) {
        if (m_map_node.valid() && std::find(path.begin(), path.end(), m_map_node.get()) != path.end()) {
            detail.geoId = model::GeoId::null();
            detail.geoTypeName = "OSGEarthLayer";
        }
        return true;
    }
    docview::AbstractViewItem* item = group->item();
    if (!item) {
        housekeeping::ErrorProtocol::const_instance().log_message("Invalid View Item found in 3D scene");
        return true;
    }
    // A temporary item stands for another geo: the view's item of that geo
    // answers for it.
    if (item->m_geodocid.m_geo_id.isNull() && m_view) {
        if (auto standing = m_view->get_view_item(item->m_extra_geo_id))
            item = standing.get();
    }
    detail.geoId = item->m_geodocid.m_geo_id;
    detail.viewItem = item;
    if (auto* osgItem = dynamic_cast<render::OSGGeoViewItem*>(item)) {
        detail.geoTypeName = osgItem->type();
        osgItem->get_pickdetails(hit, detail);
    }
    return true;
}

void OSGRKXViewer::getPickDetailsAndDist(const osgIntersection& hit, PickDetail& detail, double& distance)
{
    osg::Vec3f eye, centre, up;
    m_camera->getViewMatrixAsLookAt(eye, centre, up, 1.0f);
    detail.reset();
    detail.valid = true;
    get_pickdetails(hit, detail);
    const osg::Vec3f world = hit.matrixRef.valid() ? osg::Vec3f(hit.localPoint * (*hit.matrixRef)) : hit.localPoint;
    distance = static_cast<double>((eye - world).length());
}

bool OSGRKXViewer::isPickPointNotClipped(PickDetail& detail)
{
    if (!detail.viewItem)
        return false;
    if (detail.geoId.isNull() && !detail.viewItem->tempGeo())
        return false;
    if (!m_clip_plane)
        return true;
    const osg::Vec4d plane = m_clip_plane->getClipPlane();
    const osg::Vec3d p(detail.scenePoint);
    return plane.x() * p.x() + plane.y() * p.y() + plane.z() * p.z() + plane.w() >= 0.0;
}

bool OSGRKXViewer::isPickedDipDataType(int objectType, PickDetail& detail)
{
    if (objectType != 11 || !m_view || !m_view->document())
        return false;
    const auto geo = m_view->model().findGeo(detail.geoId);
    if (!geo)
        return false;
    QString type;
    geo->object_attribute(model::AttributeName::DATA_TYPE, type);
    return type == model::DIP_DATA_TYPE;
}

void OSGRKXViewer::addOsgEarthIntersections(const osgIntersection& hit, double distance)
{
    if (!m_view)
        return;
    using model::geo::geo_shapes::GeoOSGEarthLayer;
    std::vector<std::pair<render::OSGGeoViewItem*, std::shared_ptr<GeoOSGEarthLayer>>> layers;
    for (std::uint64_t i = 0; i < m_view->items_in_view(); ++i) {
        auto item = std::dynamic_pointer_cast<render::OSGGeoViewItem>(m_view->get_view_item(i));
        if (!item || item->type() != "OSGEarthLayer")
            continue;
        layers.emplace_back(item.get(), std::dynamic_pointer_cast<GeoOSGEarthLayer>(item->getShape()));
    }
    // Image layers before elevation layers, the upper layer first.
    std::sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) {
        const bool aImage = a.second && a.second->imageLayer();
        const bool bImage = b.second && b.second->imageLayer();
        if (aImage != bImage)
            return aImage;
        const int ai = a.second ? a.second->index() : 0;
        const int bi = b.second ? b.second->index() : 0;
        return ai > bi;
    });
    for (const auto& [item, shape] : layers) {
        PickDetail e;
        e.viewItem = item;
        item->get_pickdetails(hit, e);
        if (!item->getShape())
            continue;
        const auto& box = item->getShape()->getBoundingBox();
        if (box.valid() && box.min.x() <= e.modelPoint.x() && e.modelPoint.x() <= box.max.x()
            && box.min.y() <= e.modelPoint.y() && e.modelPoint.y() <= box.max.y())
            m_picked_cache.insert({distance, e});
    }
}

} // namespace nquarex::vedra
