#pragma once

#include "docview/AbstractView.h"
#include "model/inc/GeoId.h"
#include "model/inc/SelectionItemList.h"

#include <QPoint>
#include <QPolygon>

#include <set>

namespace osg {
class Geometry;
}

namespace nquarex::model {
template<class T>
class Point3;
}

namespace nquarex::vedra {
struct PickDetail;
}

namespace nquarex::vedra::vedra3d {

// The view base that gives every geo view a pick and an interactive area
// drawing mode. The concrete views pick; the base answers with nothing.
// GUI thread only.
class PickableView : public docview::AbstractView
{
    Q_OBJECT

public:
    // How an interactive area selection is drawn.
    enum PickMode : int {
        PICK_NONE = 0,
        PICK_RECT = 1,
        PICK_ORIENTATED_RECT = 2,
        PICK_LOOP = 3
    };

    PickableView(docview::Document* document, QWidget* parent);
    ~PickableView() override;

    // Picks at the window position (x, y); true with detail filled on a hit.
    virtual bool pick(int x, int y, int mask, PickDetail& detail) = 0;
    virtual model::SelectionItemList pickPoints(
        const osg::Geometry* region, bool flag, int mask, const std::set<model::GeoId>& geos);
    virtual model::SelectionItemList pickPoints(
        const QPolygon& region, bool flag, int mask, const std::set<model::GeoId>& geos);
    virtual model::SelectionItemList pickFaces(const osg::Geometry* region, bool flag, int mask,
        const std::set<model::GeoId>& geos, Qt::ItemSelectionMode mode);
    virtual model::SelectionItemList pickFaces(const QPolygon& region, bool flag, int mask,
        const std::set<model::GeoId>& geos, Qt::ItemSelectionMode mode);
    virtual model::SelectionItemList pickObjects(const osg::Geometry* region, bool flag, int mask,
        const std::set<model::GeoId>& geos, Qt::ItemSelectionMode mode);
    virtual model::SelectionItemList pickObjects(const QPolygon& region, bool flag, int mask,
        const std::set<model::GeoId>& geos, Qt::ItemSelectionMode mode);
    // Views that project override it; the base logs a failed check and
    // leaves the outputs as they were.
    virtual void projectToScreen(
        const model::Point3<double>& world, model::Point3<double>& screen, QPoint& pixel);
    virtual void invalidateCachedPickingData() {}

    PickMode pickMode() const { return m_pick_mode; }
    bool forcingPickClosest() const { return m_force_pick_closest; }
    void setForcePickClosest(bool on) { m_force_pick_closest = on; }

public slots:
    // The base has no draw mode: false.
    virtual bool start_rect_draw_mode();
    virtual bool start_orientated_rect_draw_mode();
    virtual bool start_loop_draw_mode();
    // Ends any draw mode and tells the listeners.
    virtual void reset_draw_mode();

signals:
    void draw_mode_complete();

protected:
    bool m_force_pick_closest = false;
    PickMode m_pick_mode = PICK_NONE;
};

} // namespace nquarex::vedra::vedra3d
