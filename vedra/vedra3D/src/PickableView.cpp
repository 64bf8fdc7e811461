#include "vedra/vedra3D/src/PickableView.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Point3.h"
#include "vedra/src/PickDetail.h"

namespace nquarex::vedra::vedra3d {

PickableView::PickableView(docview::Document* document, QWidget* parent)
    : AbstractView(document, parent)
{
}

PickableView::~PickableView() = default;

model::SelectionItemList PickableView::pickPoints(const osg::Geometry*, bool, int, const std::set<model::GeoId>&)
{
    return {};
}

model::SelectionItemList PickableView::pickPoints(const QPolygon&, bool, int, const std::set<model::GeoId>&)
{
    return {};
}

model::SelectionItemList PickableView::pickFaces(
    const osg::Geometry*, bool, int, const std::set<model::GeoId>&, Qt::ItemSelectionMode)
{
    return {};
}

model::SelectionItemList PickableView::pickFaces(
    const QPolygon&, bool, int, const std::set<model::GeoId>&, Qt::ItemSelectionMode)
{
    return {};
}

model::SelectionItemList PickableView::pickObjects(
    const osg::Geometry*, bool, int, const std::set<model::GeoId>&, Qt::ItemSelectionMode)
{
    return {};
}

model::SelectionItemList PickableView::pickObjects(
    const QPolygon&, bool, int, const std::set<model::GeoId>&, Qt::ItemSelectionMode)
{
    return {};
}

void PickableView::projectToScreen(const model::Point3<double>&, model::Point3<double>&, QPoint&)
{
    NQUAREX_CHECK(false);
}

bool PickableView::start_rect_draw_mode()
{
    return false;
}

bool PickableView::start_orientated_rect_draw_mode()
{
    return false;
}

bool PickableView::start_loop_draw_mode()
{
    return false;
}

void PickableView::reset_draw_mode()
{
    m_pick_mode = PICK_NONE;
    emit draw_mode_complete();
}

} // namespace nquarex::vedra::vedra3d
