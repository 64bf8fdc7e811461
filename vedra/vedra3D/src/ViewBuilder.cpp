#include "vedra/vedra3D/src/ViewBuilder.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/Document.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/DocumentManager.h"
#include "model/inc/Model.h"
#include "utilities/Colormap.h"
#include "vedra/src/LightSettings.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/vedra3D/src/AbstractGeoView.h"
#include "vedra/vedra3D/src/PlainViewOSG.h"
#include "vedra/vedra3D/src/View3DOSG.h"

#include <cmath>
#include <vector>

namespace nquarex::vedra::vedra3d {

ViewBuilder::ViewBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

ViewBuilder::~ViewBuilder() = default;

docview::AbstractView* ViewBuilder::start_view(const std::string& given_key, docview::ZType z_type,
    const std::string& first_argument, double z_exaggeration, const model::GeoId& snapshot,
    const std::string& section_name, bool in_tri_view)
{
    auto& documents = housekeeping::DocumentManager::instance();
    if (!documents.document_exists(document_id()))
        return nullptr;
    auto* document = dynamic_cast<docview::Document*>(&documents.document_from_id(document_id()));
    if (!document)
        return nullptr;

    std::string key = given_key;
    if (key == "2DView" || (key == "2DSectionView" && section_name.empty()))
        key = "3DView";
    if (rkBase::rkProductInfo::const_instance().product_name() == "FieldQuarex") {
        // That product shows one map view, which takes every saved view's
        // settings and items.
        if (!m_first_view)
            return nullptr;
        key = "2DMapView";
    }

    m_view = nullptr;
    bool close_others = false;
    if (m_views_finished == 0 && !document->gui_map().empty()) {
        auto* first = document->view(std::uint64_t(0));
        const auto type = first->viewType();
        if (first->view_type() == key && (type == docview::AbstractView::VIEW_3D || type == docview::AbstractView::VIEW_MAP))
            m_view = first;
        else
            close_others = true;
    }
    if (!m_view) {
        std::vector<boost::any> args {boost::any(first_argument)};
        if (!section_name.empty())
            args.emplace_back(section_name);
        // A key without launcher ("3DView") gets the default view, the 3D view.
        if (auto* presentation = docview::gui::DocumentViewPresentation::instance())
            m_view = presentation->new_view(document->id(), key, args,
                in_tri_view ? docview::gui::DocumentViewPresentation::Default
                            : docview::gui::DocumentViewPresentation::ViewState(1));
        else
            m_view = document->create_view(key, args);
    }
    if (!m_view)
        return nullptr;
    m_view->setZType(z_type);
    m_view->z_exaggeration(static_cast<float>(z_exaggeration));
    m_view->set_snapshot_id(snapshot);
    if (given_key == "2DView" || given_key == "2DSectionView")
        m_view->set_section_view(true);
    if (m_first_view && close_others) {
        std::vector<docview::AbstractView*> others;
        for (const auto& [id, view] : document->gui_map())
            if (view != m_view)
                others.push_back(view);
        auto* presentation = docview::gui::DocumentViewPresentation::instance();
        for (auto* other : others) {
            if (presentation)
                presentation->destroyView(other->id());
            else
                delete other;
        }
    }
    m_first_view = false;
    return m_view;
}

void ViewBuilder::object_appearance(const model::GeoId& geo, bool visible, float transparency, unsigned display,
    int image_id, const Properties& properties)
{
    auto* view = dynamic_cast<AbstractGeoView*>(m_view);
    if (!view || model().find(geo) == model().end())
        return;
    view->render_style(geo, visible, transparency, display, image_id, properties);
}

void ViewBuilder::object_appearance(const model::GeoId& geo, bool visible, float transparency, unsigned display,
    const std::string& image_name, const Properties& properties)
{
    auto* view = dynamic_cast<AbstractGeoView*>(m_view);
    if (!view || model().find(geo) == model().end())
        return;
    view->render_style(geo, visible, transparency, display, image_name, properties);
}

void ViewBuilder::bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
    double dy, double dz, bool visible, std::uint64_t style)
{
    if (m_view)
        m_view->bounding_box(e0, e1, e2, e3, e4, e5, dx, dy, dz, visible, style, true);
}

void ViewBuilder::survey_bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
    double dy, double dz, bool visible, std::uint64_t style)
{
    if (m_view)
        m_view->survey_bounding_box(e0, e1, e2, e3, e4, e5, dx, dy, dz, visible, style, true);
}

void ViewBuilder::add_item_colormap(const model::GeoId& geo, std::shared_ptr<utilities::Colormap> colormap,
    const utilities::ColormapKey& key, bool active)
{
    if (!colormap || !colormap->is_valid())
        return;
    model().addModelColorMap(colormap);
    auto* view = dynamic_cast<AbstractGeoView*>(m_view);
    if (!view || model().find(geo) == model().end())
        return;
    auto item = view->get_view_item(geo);
    if (!item)
        return;
    item->insert_colormap(key, colormap);
    if (active)
        item->active_colormap_key(key);
}

docview::AbstractView* ViewBuilder::end_view()
{
    ++m_views_finished;
    if (m_view && m_view->document()) {
        auto* message = docview::gui::ViewMessage::instance();
        message->m_document_id = m_view->document()->id();
        message->m_view_id = m_view->id();
        message->m_kind = docview::gui::ViewMessage::view_created;
        message->dispatch();
    }
    return m_view;
}

void ViewBuilder::camera(const std::string&, double x, double y, double z, double axis_x, double axis_y,
    double axis_z, double angle, double, double, double, double focal, bool)
{
    auto* view = dynamic_cast<PlainViewOSG*>(m_view);
    if (!view)
        return;
    // The record holds the eye; the focus lies the focal distance in front.
    view->setCamera(osg::Vec3f(static_cast<float>(axis_x), static_cast<float>(axis_y), static_cast<float>(axis_z)),
        static_cast<float>(angle), osg::Vec3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)),
        static_cast<float>(focal));
}

void ViewBuilder::display_settings_3d(bool hidePoints, bool showBox, bool showGrid, bool showSurveyBox,
    bool showSurveyGrid, bool perspective, bool projectionLines)
{
    if (auto* view = dynamic_cast<View3DOSG*>(m_view))
        view->setDisplaySettings(
            hidePoints, showBox, showGrid, showSurveyBox, showSurveyGrid, perspective, projectionLines);
}

void ViewBuilder::setLightSettings(const LightSettings& light)
{
    auto* view = dynamic_cast<PlainViewOSG*>(m_view);
    if (view && view->viewer())
        view->viewer()->setLightSettings(&light);
}

void ViewBuilder::set_centre_and_scale(const QPointF& centre, double scale)
{
    if (!std::isfinite(scale) || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return;
    // Only the 2D views keep a centre and scale.
}

} // namespace nquarex::vedra::vedra3d
