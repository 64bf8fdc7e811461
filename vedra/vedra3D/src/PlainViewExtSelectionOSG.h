#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/GeoId.h"
#include "model/inc/Point3.h"
#include "model/inc/SelectionItem.h"
#include "model/inc/SelectionItemList.h"

#include <osg/Array>
#include <osg/Matrixd>
#include <osg/NodeVisitor>
#include <osg/ref_ptr>

#include <QRect>

#include <list>
#include <map>
#include <set>

namespace osg {
class Geometry;
class Group;
} // namespace osg

namespace nquarex::vedra {
class OSGRKXViewer;
}
namespace nquarex::vedra::render {
struct OSGGeoViewItem;
}

namespace nquarex::vedra::vedra3d {

class PlainViewOSG;

// Picks, in one walk of a 3D view's scene, the objects, vertices or faces
// that lie inside a region drawn on the screen. One visitor serves one
// selection: construct it, call one select operation, take its list. The
// region and everything tested are compared in window coordinates. GUI
// thread; it reads the scene without a lock.
class PlainViewExtSelectionOSG : public osg::NodeVisitor
{
public:
    // 2: wholly inside counts; any other value: touching counts.
    using LassoPolicy = int;
    using LassoType = int;

    // geos, when not empty, limits part picking to those geos as long as
    // every geo with selected parts is among them.
    PlainViewExtSelectionOSG(
        PlainViewOSG* view, OSGRKXViewer* viewer, int pick_type, const std::set<model::GeoId>& geos);

    model::SelectionItemList selectObjects(const osg::Geometry* region, bool flag, LassoPolicy policy, LassoType type);
    model::SelectionItemList selectVertices(const osg::Geometry* region, bool flag, LassoPolicy policy, LassoType type);
    model::SelectionItemList selectEdges(const osg::Geometry* region, bool flag, LassoPolicy policy, LassoType type);
    model::SelectionItemList selectFaces(const osg::Geometry* region, bool flag, LassoPolicy policy, LassoType type);

    void apply(osg::Camera& camera) override;
    void apply(osg::Node& node) override;
    void apply(osg::Geode& geode) override;
    void apply(osg::Group& group) override;
    void apply(osg::Transform& transform) override;
    void reset() override {}

    // The even-odd test of a window point against the region's outline.
    bool insideRegion(short x, short y) const;
    const QRect& regionRectangle() const { return m_region_rect; }
    // Builds the region from its outline (window coordinates) without
    // walking the scene; for tests of the region rules.
    void setRegion(const osg::Geometry* region);

private:
    struct Entry {
        model::SelectionItem main;
        model::SelectionItem markers;
    };

    bool enter(const osg::Node& node);
    osg::Vec3d project(const osg::Matrixd& mvp, const osg::Vec3d& point) const;
    bool intersect(const osg::Matrixd& mvp, const model::BoundingBox<double>& box, const model::Point3<double>& offset);
    bool intersect(const osg::Matrixd& mvp, const model::Point3<double>& point, const model::Point3<double>& offset);
    bool contains(const osg::Matrixd& mvp, const model::BoundingBox<double>& box, const model::Point3<double>& offset);
    QRectF projectedBox(const osg::Matrixd& mvp, const model::BoundingBox<double>& box, const model::Point3<double>& offset);
    void performSelection(const osg::Geometry* region);
    void traverse(render::OSGGeoViewItem* item);
    osg::Matrixd mvp() const;
    model::SelectionItemList get_sl() const;

    int m_region_test = 3;
    render::OSGGeoViewItem* m_current_item = nullptr;
    osg::ref_ptr<const osg::Geometry> m_region;
    osg::ref_ptr<osg::Vec2sArray> m_region_polygon;
    QRect m_region_rect;
    int m_selection_mode = 1;
    std::map<const osg::Group*, Entry> m_selection_map;
    std::set<model::GeoId> m_geos;
    int m_pick_type;
    PlainViewOSG* m_view;
    OSGRKXViewer* m_viewer;
    std::list<osg::Matrixd> m_model_matrices;
};

} // namespace nquarex::vedra::vedra3d
