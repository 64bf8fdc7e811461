#include "vedra/vedra3D/src/View3DOSG.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/core/rkSurveyCoordinates.h"
#include "docview/BoxPreferences.h"
#include "docview/CameraBookmark.h"
#include "docview/Document.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/QCoordinatesStatusImpl.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/SelectionMessage.h"
#include "model/inc/SelectionPartMessage.h"
#include "model/inc/SelectionSetMessage.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "utilities/SystemPaths.h"
#include "vedra/render/src/OSGGeoViewItem.h"
#include "vedra/render/src/OSGRenderManager.h"
#include "vedra/render/src/osgViewItemGroup.h"
#include "vedra/src/PickDetail.h"
#include "vedra/src/osgIntersection.h"
#include "vedra/src/OSGRKManipulator.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"
#include "vedra/vedra3D/src/BoundingBoxRendererOSG.h"
#include "vedra/vedra3D/src/RenderUtilitiesBoundingBoxOSG.h"
#include "vedra/vedra3D/src/ViewerOptions.h"

#include <osg/Camera>
#include <osg/ClipNode>
#include <osg/ClipPlane>
#include <osg/ComputeBoundsVisitor>
#include <osg/DisplaySettings>
#include <osg/MatrixTransform>
#include <osg/Uniform>
#include <osgDB/WriteFile>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>
#include <osgViewer/View>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMutexLocker>
#include <QSettings>
#include <QSignalBlocker>
#include <QThread>

#include <cmath>
#include <iostream>

namespace nquarex::vedra::vedra3d {

using docview::AbstractViewItem;
using render::GeoViewItem;
using render::GeoViewItemContainer;
using render::OSGGeoViewItem;

namespace {

// The frame lock of the scenes, when a viewer exists.
class FrameLock
{
public:
    FrameLock()
    {
        if (auto* viewer = OSGRKXViewerManager::instance().viewer()) {
            m_mutex = &viewer->frameLock();
            m_mutex->lock();
        }
    }
    ~FrameLock()
    {
        if (m_mutex)
            m_mutex->unlock();
    }
    FrameLock(const FrameLock&) = delete;
    FrameLock& operator=(const FrameLock&) = delete;

private:
    QRecursiveMutex* m_mutex = nullptr;
};

constexpr const char* kLayerNames[3] = {"TEXTURED_LAYER", "DEFAULT_LAYER", "LINES_LAYER"};

QSet<quint64> toKeys(const QSet<std::uint64_t>& keys)
{
    QSet<quint64> result;
    for (const auto key : keys)
        result.insert(key);
    return result;
}

} // namespace

View3DOSG::View3DOSG(QWidget* parent)
    : PlainViewOSG(nullptr, parent)
{
    m_clip_uniform = new osg::Uniform("u_clip_plane", osg::Vec4f(0, 0, 0, 0));
    m_selected_clip_uniform = new osg::Uniform("u_clip_plane", osg::Vec4f(0, 0, 0, 0));
    model::SelectionMessage::subscribe(this, Qt::AutoConnection);
    model::SelectionPartMessage::subscribe(this, Qt::AutoConnection);
    housekeeping::DocumentMessage::subscribe(this, Qt::AutoConnection);
    docview::gui::CoCursorMessage::subscribe(this, Qt::AutoConnection);
    model::SelectionSetMessage::subscribe(this, Qt::AutoConnection);
    model::ModelMessage::subscribe(this, Qt::AutoConnection);
    auto* manager = new render::OSGRenderManager;
    manager->setViewId(id());
    m_render_manager = manager;
}

View3DOSG::~View3DOSG()
{
    {
        FrameLock lock;
        if (m_root && m_clip_transform && m_root->containsNode(m_clip_transform)) {
            m_clip_transform->removeChild(m_clip_node);
            m_root->removeChild(m_clip_transform);
        }
        m_clip_node = nullptr;
        m_clip_transform = nullptr;
    }
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items)
            item->release();
        m_view_items.clear();
    }
    m_closing = true;
    {
        FrameLock lock;
        for (auto* renderer : {m_bbox_renderer_osg.get(), m_surveybox_renderer_osg.get()})
            if (renderer && m_root)
                m_root->removeChild(renderer->root());
    }
    m_bbox_renderer_osg.reset();
    m_surveybox_renderer_osg.reset();
    if (m_p_coordinates_status)
        if (auto* window = docview::gui::MainWindow::instance())
            window->removeViewPages(id());
    if (m_render_manager) {
        m_render_manager->complete_manager();
        delete m_render_manager;
        m_render_manager = nullptr;
    }
}

osg::Group* View3DOSG::layer(int index) const
{
    return index >= 0 && index < 3 ? m_root_groups[static_cast<std::size_t>(index)].get() : nullptr;
}

void View3DOSG::init_view()
{
    // The view's page of the coordinates status bar.
    if (auto* window = docview::gui::MainWindow::instance()) {
        if (auto* status_model = window->statusBarModel()) {
            m_p_coordinates_status = new docview::gui::QCoordinatesStatusImpl(status_model, this, id());
            window->addViewPages(this, nullptr, nullptr, nullptr, m_p_coordinates_status);
        }
    }
    PlainViewOSG::init_view();
    for (int index = 0; index < 3; ++index) {
        m_root_groups[static_cast<std::size_t>(index)] = new osg::Group;
        m_root_groups[static_cast<std::size_t>(index)]->setName(kLayerNames[index]);
        m_root->addChild(m_root_groups[static_cast<std::size_t>(index)]);
    }
    m_selected_clipping_group = new osg::Group;
    m_selected_clipping_group->setName("SELECTED_CLIPPING");
    m_selected_clipping_group->getOrCreateStateSet()->addUniform(m_selected_clip_uniform, osg::StateAttribute::ON);
    m_root->addChild(m_selected_clipping_group);
    init_view_viewer();
    {
        FrameLock lock;
        connectToDisplayUnitManager();
        m_bbox_renderer_osg = std::make_unique<BoundingBoxRendererOSG>(model(), property_name(), false);
        NQUAREX_CHECK(m_bbox_renderer_osg);
        if (auto* units = model().displayUnitManager())
            connect(units, &rkBase::DisplayUnitManager::displayChanged, this, &View3DOSG::schedule_redraw);
        m_bbox_dirty = true;
        m_root->addChild(m_bbox_renderer_osg->root());
        m_surveybox_renderer_osg = std::make_unique<BoundingBoxRendererOSG>(model(), "", true);
        NQUAREX_CHECK(m_surveybox_renderer_osg);
        m_surveybox_dirty = model().survey_coordinates_defined();
        m_root->addChild(m_surveybox_renderer_osg->root());
    }
    m_near_clip_percent = 0;
    init_view_reps();
    if (auto* boxes = docview::BoxPreferences::instance()) {
        connect(boxes, &docview::BoxPreferences::utm_grid_settings_changed, this,
            &View3DOSG::slot_utm_grid_settings_changed);
        connect(boxes, &docview::BoxPreferences::survey_grid_settings_changed, this,
            &View3DOSG::slot_survey_grid_settings_changed);
        connect(boxes, &docview::BoxPreferences::elevation_depth_setting_changed, this,
            &View3DOSG::slot_bounding_box_depth_setting_changed);
    }
    if (auto* window = docview::gui::MainWindow::instance()) {
        connect(m_render_manager, &render::AbstractRenderManager::started_rendering, window,
            &docview::gui::MainWindow::start_indicator);
        connect(m_render_manager, &render::AbstractRenderManager::finished_rendering, window,
            &docview::gui::MainWindow::stop_indicator);
    }
    if (m_p_viewer && m_p_viewer->getDisplaySettings()) {
        auto* settings = m_p_viewer->getDisplaySettings();
        const ViewerOptions options = viewerOptions();
        settings->setScreenWidth(options.stereoScreenWidth);
        settings->setScreenHeight(options.stereoScreenHeight);
        settings->setScreenDistance(options.stereoScreenDistance);
        settings->setEyeSeparation(static_cast<float>(options.stereoEyeSeparation * m_stereo_factor));
    }
}

void View3DOSG::init_view_viewer()
{
    setWindowIcon(QIcon(":/rkBaseQt/Resources/page3d.png"));
    set_caption();
}

void View3DOSG::set_caption()
{
    NQUAREX_CHECK(document());
    if (!document())
        return;
    caption(QStringLiteral("%1 (%2)")
                .arg(QString::fromStdString(document()->short_title()))
                .arg(document_view_num())
                .toStdString());
}

void View3DOSG::setup_interactive_view()
{
    if (!document())
        return;
    const auto& box = model().bounding_box();
    if (box.valid()) {
        if (!m_p_viewer) {
            std::cerr << "View3D::init_view m_p_viewer error" << std::endl;
        } else {
            set_bbox();
            viewAll(0.35);
        }
    }
}

void View3DOSG::setupRootNodeState()
{
    PlainViewOSG::setupRootNodeState();
    if (m_root)
        m_root->getOrCreateStateSet()->addUniform(m_clip_uniform, osg::StateAttribute::ON);
}

void View3DOSG::setZType(const docview::ZType& type)
{
    m_elevation = type != docview::DEPTH;
}

void View3DOSG::setDefaultElevationDepthSetting()
{
    m_elevation = useElevation();
}

void View3DOSG::viewAll(double duration)
{
    if (m_p_viewer)
        m_p_viewer->viewAll(static_cast<float>(duration));
}

void View3DOSG::schedule_redraw()
{
    if (m_p_viewer)
        m_p_viewer->scheduleRedraw();
}

bool View3DOSG::close()
{
    m_closing = true;
    return QWidget::close();
}

void View3DOSG::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    if (m_render_manager) {
        while (!m_render_manager->idle())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_render_manager->complete_manager();
    }
    QWidget::closeEvent(event);
}

bool View3DOSG::is_geo_displayable(const model::GeoId& id)
{
    auto geo = model_geo(id);
    if (!geo)
        return false;
    const int type = static_cast<int>(geo->geoType());
    switch (type) {
    case 14:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 24:
    case 25:
    case 26:
        return false;
    default:
        return type <= 31;
    }
}

void View3DOSG::update(const model::GeoId& id, AbstractViewItem::UpdateReason reason)
{
    AbstractGeoView::update(id, reason);
}

void View3DOSG::update(bool force)
{
    PlainViewOSG::update(force);
}

void View3DOSG::z_exaggeration(float exaggeration)
{
    PlainViewOSG::z_exaggeration(exaggeration);
}

void View3DOSG::render_all()
{
    m_rendered = true;
    AbstractGeoView::render_all();
    setupRootNodeState();
    set_bbox();
    render_bbox();
    set_survey_bbox();
    render_survey_bbox();
    if (m_view_all_pending) {
        m_view_all_pending = false;
        viewAll(0.35);
    }
}

void View3DOSG::render_defered()
{
    if (!m_rendered) {
        m_first_render_done = true;
        m_render_deferred = false;
        render_all();
        return;
    }
    if (m_bbox_dirty && set_bbox())
        render_bbox();
    else
        m_bbox_dirty = false;
    if (m_surveybox_dirty) {
        set_survey_bbox();
        render_survey_bbox();
    }
    if (m_view_all_pending) {
        m_view_all_pending = false;
        viewAll(0.35);
    }
    AbstractGeoView::render_defered();
    update_viewbar_from_selection();
}

bool View3DOSG::still_shown(const OSGGeoViewItem& item) const
{
    const auto& geo = item.m_geodocid.m_geo_id;
    if (geo == model::GeoId::null() || item.tempGeo())
        return true;
    return m_view_items.count(geo) && model_geo(geo);
}

void View3DOSG::items_rendered(const GeoViewItemContainer& items)
{
    if (m_closing)
        return;
    {
        FrameLock lock;
        for (const auto& rendered : items) {
            auto* item = dynamic_cast<OSGGeoViewItem*>(rendered.get());
            if (!item)
                continue;
            NQUAREX_CHECK_TEXT(item->m_p_root, "r_view_item->m_p_root");
            if (!item->m_p_root || !still_shown(*item))
                continue;
            item->m_needs_rebuild = false;
            osg::Group* group = layer(item->m_root_group_index);
            NQUAREX_CHECK_TEXT(group, "m_root_groups[p_geo_vi->m_root_group_index]");
            if (group) {
                const bool holds = group->containsNode(static_cast<osg::Node*>(item->m_p_root.get()));
                if (item->visible() && !holds && !item->m_highjacked)
                    group->addChild(static_cast<osg::Node*>(item->m_p_root.get()));
                else if (!item->visible() && holds)
                    group->removeChild(static_cast<osg::Node*>(item->m_p_root.get()));
            }
            item->postRender(false);
        }
    }
    schedule_redraw();
}

void View3DOSG::remove_view_item(std::shared_ptr<AbstractViewItem> item)
{
    if (!item)
        return;
    {
        FrameLock lock;
        if (item->m_geodocid.m_geo_id == m_legend_geo && m_legend_geo != model::GeoId::null()) {
            m_legend_geo = model::GeoId();
            clearColormapLegend();
        }
        item->setVisible(false);
        if (auto osg_item = std::dynamic_pointer_cast<OSGGeoViewItem>(item)) {
            pre_node_delete(osg_item->m_geodocid);
            if (osg_item->m_p_root && osg_item->m_p_selection
                && osg_item->m_p_root->containsNode(osg_item->m_p_selection.get())) {
                osg_item->m_p_root->removeChild(osg_item->m_p_selection.get());
                osg_item->m_p_selection = nullptr;
            }
            if (osg::Group* group = layer(osg_item->m_root_group_index))
                if (osg_item->m_p_root && group->containsNode(static_cast<osg::Node*>(osg_item->m_p_root.get())))
                    group->removeChild(static_cast<osg::Node*>(osg_item->m_p_root.get()));
            osg_item->release();
        }
    }
    m_bbox_dirty = true;
    m_surveybox_dirty = true;
    schedule_redraw();
}

void View3DOSG::pre_node_delete(const docview::GeoDocId&)
{
    if (!m_render_deferred)
        update_viewbar_from_selection();
}

void View3DOSG::handle_geo_added(const docview::GeoDocId& geo)
{
    if (!document() || !m_render_manager)
        return;
    AbstractGeoView::handle_geo_added(geo);
    m_bbox_dirty = true;
    m_surveybox_dirty = true;
}

void View3DOSG::handle_geo_changed(const docview::GeoDocId& geo)
{
    AbstractGeoView::handle_geo_changed(geo);
    auto changed = model_geo(geo.m_geo_id);
    if (changed && changed->isTraceLine())
        if (auto section = changed->section())
            m_pending_sections.push_back(section->id());
}

// Messages.

void View3DOSG::handle_message(housekeeping::DocumentMessage& message)
{
    if (!document() || message.id() != document()->id() || document()->is_closing())
        return;
    auto& documents = housekeeping::DocumentManager::instance();
    switch (static_cast<int>(message.doc_change_type())) {
    case 0:
        m_view_all_pending = true;
        m_render_deferred = documents.document_busy(document()->id());
        break;
    case 2:
        m_render_deferred = documents.document_busy(document()->id());
        break;
    case 5:
        m_render_deferred = true;
        break;
    case 6:
        m_render_deferred = false;
        m_pending_sections.clear();
        render_defered();
        schedule_redraw();
        if (m_view_items.empty())
            viewAll(0.35);
        break;
    case 7:
        m_bbox_dirty = true;
        m_surveybox_dirty = true;
        set_bbox();
        render_bbox();
        m_view_all_pending = true;
        schedule_redraw();
        break;
    case 9:
        m_bbox_build_labels = false;
        break;
    case 10:
        m_bbox_dirty = true;
        if (!m_render_deferred) {
            set_bbox();
            render_bbox();
            schedule_redraw();
        }
        break;
    case 11:
        m_bbox_dirty = true;
        m_bbox_build_labels = true;
        if (!m_render_deferred) {
            render_bbox();
            schedule_redraw();
        }
        break;
    case 12:
        m_surveybox_build_labels = false;
        break;
    case 13:
        m_surveybox_dirty = true;
        if (!m_render_deferred) {
            set_survey_bbox();
            render_survey_bbox();
            schedule_redraw();
        }
        break;
    case 14:
        m_surveybox_dirty = true;
        m_surveybox_build_labels = true;
        if (!m_render_deferred) {
            render_survey_bbox();
            schedule_redraw();
        }
        break;
    default:
        break;
    }
}

void View3DOSG::handle_message(model::ModelMessage& message)
{
    if (!document())
        return;
    const auto doc = message.document_id();
    if (!housekeeping::DocumentManager::const_instance().document_exists(doc) || doc != document()->id()
        || document()->is_closing())
        return;
    for (const auto& [set, change] : message.set_change_map()) {
        if (static_cast<int>(change) != 9)
            continue;
        auto found = m_section_plane_items.find(set);
        if (found != m_section_plane_items.end()) {
            remove_view_item(found->second);
            m_section_plane_items.erase(found);
        }
    }
    bool textures = false;
    for (const auto& [id, change] : message.geo_change_map()) {
        const docview::GeoDocId geo(id, doc);
        switch (static_cast<int>(change)) {
        case 2:
            handle_geo_added(geo);
            break;
        case 3:
            if (message.geo_replaced(id)) {
                const auto replacements = message.geo_replaced_by(id);
                if (!replacements.empty())
                    handle_geo_replaced(geo, docview::GeoDocId(*replacements.begin(), doc));
            }
            handle_geo_deleted(geo);
            break;
        case 6:
        case 7:
            handle_geo_texture_added(geo, message.added_texture_name(), false);
            textures = true;
            break;
        case 0:
        case 1:
        case 4:
            handle_geo_changed(geo);
            m_bbox_dirty = true;
            m_surveybox_dirty = true;
            break;
        default:
            break;
        }
    }
    if (textures)
        update_viewbar_from_selection();
    if (m_p_viewer)
        m_p_viewer->invalidateCachedPickingData();
    if (message.model_offset_updated())
        m_view_all_pending = true;
}

void View3DOSG::handle_message(model::SelectionMessage& message)
{
    if (!document() || message.document_id() != document()->id())
        return;
    GeoViewItemContainer batch;
    if (!message.selected_geos_map().empty()) {
        auto selection = model().selection();
        {
            QMutexLocker lock(&m_mutex);
            for (const auto& [geo, type] : message.selected_geos_map()) {
                auto item = item_of(geo);
                const bool selected = type == model::SelectionMessage::Selected;
                if (!item || item->selected() == selected)
                    continue;
                item->selected(selected);
                for (const auto part : {model::Selection::PART_VERTEX, model::Selection::PART_FACE,
                         model::Selection::PART_CELL})
                    item->set_selected_part(part, toKeys(selection->part_keys(geo, part)));
                mark(item, AbstractViewItem::UPDATE_SELECTION, batch);
            }
        }
        if (!batch.empty() && m_render_manager)
            m_render_manager->render_geos(batch);
        schedule_redraw();
        if (m_zoom_to_selection && m_p_viewer)
            m_p_viewer->zoomselectedbuttonClicked();
        if (!selection->selectionGeosId().empty())
            m_legend_refresh_pending = true;
    }
    update_viewbar_from_selection();
    setStratigraphyDiagramSelectable();
}

void View3DOSG::handle_message(model::SelectionPartMessage& message)
{
    if (!document() || message.document_id() != document()->id())
        return;
    auto selection = model().selection();
    GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        auto refresh = [&](const model::GeoId& geo, std::initializer_list<model::Selection::Part> parts) {
            auto item = item_of(geo);
            if (!item)
                return;
            for (const auto part : parts)
                item->set_selected_part(part, toKeys(selection->part_keys(geo, part)));
            mark(item, AbstractViewItem::UPDATE_SELECTION, batch);
        };
        using S = model::Selection;
        for (const auto& entry : message.selected_vertices_map())
            refresh(entry.first.first, {S::PART_VERTEX, S::PART_MARKER, S::PART_FACE, S::PART_CELL});
        for (const auto& entry : message.selected_markers_map())
            refresh(entry.first.first, {S::PART_VERTEX, S::PART_MARKER});
        for (const auto& entry : message.selected_faces_map())
            refresh(entry.first.first, {S::PART_FACE});
        for (const auto& entry : message.selected_cells_map())
            refresh(entry.first.first, {S::PART_CELL});
    }
    if (!batch.empty() && m_render_manager)
        m_render_manager->render_geos(batch);
    schedule_redraw();
    update_viewbar_from_selection();
}

void View3DOSG::handle_message(model::SelectionSetMessage& message)
{
    if (!document() || message.document_id() != document()->id())
        return;
    GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& [set_id, type] : message.selected_sets_map()) {
            auto section = std::dynamic_pointer_cast<model::Section>(model().geosets().find(set_id));
            if (!section || !section->traceLine())
                continue;
            auto item = item_of(section->traceLine()->id());
            const bool selected = type == model::SelectionSetMessage::SetSelected;
            if (!item || item->selected() == selected)
                continue;
            // The trace line of a selected section shows as selected.
            item->selected(selected);
            mark(item, AbstractViewItem::UPDATE_SELECTION, batch);
        }
    }
    if (!batch.empty() && m_render_manager)
        m_render_manager->render_geos(batch);
    update_viewbar_from_selection();
}

void View3DOSG::handle_message(docview::gui::CoCursorMessage& message)
{
    if (!document() || message.m_document_id != document()->id())
        return;
    if (!m_bbox_renderer_osg)
        return;
    if (message.m_kind == 2 || message.m_kind == 5) {
        m_bbox_renderer_osg->hideCoCursor();
        schedule_redraw();
    } else if (message.m_kind == 4) {
        m_bbox_renderer_osg->setCoCursor(
            model::Point3<double>(message.m_x, message.m_y, message.m_z), isElevationSet());
        schedule_redraw();
    }
}

void View3DOSG::handle_message(docview::gui::ViewMessage& message)
{
    AbstractGeoView::handle_message(message);
    if (!document() || message.m_document_id != document()->id())
        return;
    if ((message.m_kind == 6 || message.m_kind == 7) && message.m_view_id == id() && !message.m_geos.empty())
        update_viewbar_from_selection();
}

// Visibility.

void View3DOSG::report_visibility(const QList<model::GeoId>& geos, bool always)
{
    if (!document() || (geos.empty() && !always))
        return;
    auto* message = docview::gui::ViewMessage::instance();
    message->m_document_id = document()->id();
    message->m_view_id = id();
    message->m_kind = docview::gui::ViewMessage::view_items_rebuilt;
    message->m_geos = geos;
    message->dispatch();
}

bool View3DOSG::show(std::shared_ptr<AbstractViewItem> base_item, bool visible)
{
    auto item = std::dynamic_pointer_cast<OSGGeoViewItem>(base_item);
    if (!item)
        return false;
    FrameLock lock;
    osg::Group* group = layer(item->m_root_group_index);
    if (visible) {
        if (!item->visible()) {
            item->setVisible(true);
            const auto reason = item->updateReason();
            if (reason != AbstractViewItem::UPDATE_NONE && m_render_manager) {
                m_render_manager->render_geo(item, reason);
            } else {
                NQUAREX_CHECK_TEXT(group, "m_root_groups[p_geo_vi->m_root_group_index]");
                if (group && item->m_p_root && !group->containsNode(static_cast<osg::Node*>(item->m_p_root.get())) && !item->m_highjacked)
                    group->addChild(static_cast<osg::Node*>(item->m_p_root.get()));
            }
        }
        schedule_redraw();
        return true;
    }
    if (item->visible()) {
        item->setVisible(false);
        if (group && item->m_p_root && group->containsNode(static_cast<osg::Node*>(item->m_p_root.get()))) {
            group->removeChild(static_cast<osg::Node*>(item->m_p_root.get()));
            schedule_redraw();
        }
    }
    return false;
}

bool View3DOSG::show(const model::GeoId& geo, bool visible)
{
    std::shared_ptr<GeoViewItem> item;
    bool result = false;
    {
        QMutexLocker lock(&m_mutex);
        item = item_of(geo);
        if (!item)
            return false;
        result = show(std::static_pointer_cast<AbstractViewItem>(item), visible);
    }
    dispatch_view_visibility_change_message(geo, visible);
    return result;
}

bool View3DOSG::show(const std::set<model::GeoId>& geos, bool visible)
{
    if (!document())
        return false;
    QList<model::GeoId> changed;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& geo : geos)
            if (auto item = item_of(geo)) {
                show(std::static_pointer_cast<AbstractViewItem>(item), visible);
                changed.append(geo);
            }
    }
    report_visibility(changed, true);
    return true;
}

void View3DOSG::hide_all()
{
    QList<model::GeoId> changed;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items)
            if (item->visible()) {
                show(std::static_pointer_cast<AbstractViewItem>(item), false);
                changed.append(id);
            }
    }
    report_visibility(changed, false);
    update_viewbar_from_selection();
}

void View3DOSG::show_all()
{
    QList<model::GeoId> changed;
    model::ModelMessage* clouds = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            if (!item->visible()) {
                show(std::static_pointer_cast<AbstractViewItem>(item), true);
                changed.append(id);
            }
            auto geo = model_geo(id);
            if (geo && geo->isVertexCloud()) {
                setVertexVisibility(*geo, true, {});
                if (!clouds) {
                    clouds = model::ModelMessage::instance();
                    clouds->document_id(document()->id());
                }
                clouds->insert_geo_change(id, static_cast<model::ModelMessage::GeoChangedType>(4));
            }
        }
    }
    report_visibility(changed, false);
    if (clouds)
        clouds->dispatch();
    update_viewbar_from_selection();
}

void View3DOSG::show_selected()
{
    showHideToggleSelected(true, false);
}

void View3DOSG::hide_selected()
{
    showHideToggleSelected(false, false);
}

void View3DOSG::toggle_selected()
{
    showHideToggleSelected(false, true);
}

void View3DOSG::showHideToggleSelected(bool visible, bool toggle)
{
    if (!document())
        return;
    auto selection = model().selection();
    QList<model::GeoId> changed;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            if (id == model::GeoId::null())
                continue;
            if (!selection->selected(id) && !selection->selected(id, model::Selection::PART_VERTEX))
                continue;
            if (!toggle && item->visible() == visible)
                continue;
            show(std::static_pointer_cast<AbstractViewItem>(item), toggle ? !item->visible() : visible);
            changed.append(id);
        }
    }
    report_visibility(changed, false);
    update_viewbar_from_selection();
}

void View3DOSG::showOrHideAllSpecificGeos(bool setToVisible, GeoTypeShortcuts mode)
{
    QList<model::GeoId> changed;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            if (item->visible() == setToVisible)
                continue;
            if (!isGeoValidForSpecificShortcut(model_geo(id), mode))
                continue;
            show(std::static_pointer_cast<AbstractViewItem>(item), setToVisible);
            changed.append(id);
        }
    }
    report_visibility(changed, false);
    update_viewbar_from_selection();
}

void View3DOSG::invisibility_change(bool invisible)
{
    if (!document())
        return;
    auto selection = model().selection();
    QList<model::GeoId> changed;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items)
            if (selection->selected(id)) {
                show(std::static_pointer_cast<AbstractViewItem>(item), !invisible);
                changed.append(id);
            }
    }
    report_visibility(changed, false);
    schedule_redraw();
}

void View3DOSG::hide_non_selected()
{
    if (!document())
        return;
    auto selection = model().selection();
    std::set<model::GeoId> clouds;
    const auto& parts = selection->selection(model::Selection::PART_VERTEX);
    if (!parts.empty()) {
        auto& documents = housekeeping::DocumentManager::instance();
        documents.document_busy(document()->id(), true);
        auto* message = model::ModelMessage::instance();
        message->document_id(document()->id());
        for (const auto& part : parts) {
            auto geo = model_geo(part.id);
            if (!geo || !geo->isVertexCloud())
                continue;
            clouds.insert(part.id);
            message->insert_geo_change(part.id, static_cast<model::ModelMessage::GeoChangedType>(4));
            setVertexVisibility(*geo, false, toKeys(selection->part_keys(part.id, model::Selection::PART_VERTEX)));
        }
        documents.document_busy(document()->id(), false);
        message->dispatch();
    }
    QList<model::GeoId> changed;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            if (id == model::GeoId::null() || clouds.count(id))
                continue;
            const bool selected = selection->selected(id);
            if (item->visible() == selected)
                continue;
            show(std::static_pointer_cast<AbstractViewItem>(item), selected);
            changed.append(id);
        }
    }
    report_visibility(changed, false);
}

void View3DOSG::render_style(const model::GeoId& geo, bool visible, float transparency, unsigned flags,
    const std::string& name, int texture, const Properties& properties)
{
    QMutexLocker lock(&m_mutex);
    auto item = std::dynamic_pointer_cast<OSGGeoViewItem>(item_of(geo));
    if (!item)
        return;
    FrameLock frame;
    item->set_custom_properties(properties);
    NodeAppearanceMask mask;
    if (flags & 1u)
        mask.set(0);
    if (flags & 2u)
        mask.set(1);
    if (flags & 4u)
        mask.set(3);
    if (flags & 8u)
        mask.set(8);
    if (flags & 16u)
        mask.set(9);
    if (mask != item->appearanceMask())
        item->setAppearanceMask(mask);
    if (transparency != item->transparency())
        item->setTransparency(transparency);
    item->setVisible(visible);
    osg::Group* group = layer(item->m_root_group_index);
    NQUAREX_CHECK_TEXT(group, "m_root_groups[p_geo_vi->m_root_group_index]");
    if (group && item->m_p_root) {
        osg::Node* node = item->m_p_root.get();
        const bool holds = group->containsNode(node);
        if (visible && !item->m_needs_rebuild && !holds)
            group->addChild(node);
        else if (!visible && holds)
            group->removeChild(node);
    }
    item->setImageOverlay(texture, name);
}

osg::ref_ptr<osg::Group> View3DOSG::highjack(const model::GeoId& geo, bool take)
{
    QMutexLocker lock(&m_mutex);
    auto item = std::dynamic_pointer_cast<OSGGeoViewItem>(item_of(geo));
    if (!item)
        return nullptr;
    osg::ref_ptr<osg::Group> node = static_cast<osg::Group*>(item->m_p_root.get());
    if (item->m_highjacked == take)
        return node;
    FrameLock frame;
    osg::Group* group = layer(item->m_root_group_index);
    NQUAREX_CHECK_TEXT(group, "m_root_groups[p_geo_vi->m_root_group_index]");
    if (take) {
        if (item->visible() && group && node && group->containsNode(node.get()))
            group->removeChild(node.get());
        item->m_highjacked = true;
        item->m_render_immediately = true;
    } else {
        if (item->visible() && group && node && !group->containsNode(node.get()))
            group->addChild(node.get());
        item->m_highjacked = false;
        item->m_render_immediately = false;
    }
    return node;
}

// Settings, bookmarks and stereo.

void View3DOSG::getDisplaySettings(bool&, bool& showBox, bool& showBoxGrid, bool& showSurveyBox,
    bool& showSurveyGrid, bool& perspective, bool& projectionLines) const
{
    projectionLines = m_show_projection_lines;
    perspective = m_p_viewer ? m_p_viewer->isUsingPerspectiveCamera() : m_perspective;
    showBox = m_bbox_renderer_osg && m_bbox_renderer_osg->is_bbox_on();
    showBoxGrid = m_bbox_renderer_osg && m_bbox_renderer_osg->is_bbox_grid();
    showSurveyBox = m_surveybox_renderer_osg && m_surveybox_renderer_osg->is_bbox_on();
    showSurveyGrid = m_surveybox_renderer_osg && m_surveybox_renderer_osg->is_bbox_grid();
}

void View3DOSG::setDisplaySettings(bool, bool showBox, bool showBoxGrid, bool showSurveyBox, bool showSurveyGrid,
    bool perspective, bool projectionLines)
{
    m_perspective = perspective;
    if (m_p_viewer && m_p_viewer->isUsingPerspectiveCamera() != perspective)
        m_p_viewer->perspective_camera(perspective);
    m_show_projection_lines = projectionLines;
    if (m_bbox_renderer_osg) {
        m_bbox_renderer_osg->bbox_on(showBox);
        m_bbox_renderer_osg->bbox_grid(showBoxGrid);
    }
    m_bbox_dirty = true;
    update_bounding_box_visiblity(showBox);
    if (m_surveybox_renderer_osg) {
        m_surveybox_renderer_osg->bbox_on(showSurveyBox);
        m_surveybox_renderer_osg->bbox_grid(showSurveyGrid);
    }
    m_surveybox_dirty = true;
    update_survey_bounding_box_visiblity(showSurveyBox);
}

bool View3DOSG::getCameraBookmark(docview::CameraBookmark& bookmark)
{
    auto* manipulator = m_p_viewer ? m_p_viewer->getCameraManipulator() : nullptr;
    if (!manipulator)
        return false;
    const osg::Vec3d centre = manipulator->getCenter();
    const osg::Quat rotation = manipulator->getRotation();
    bookmark.setName("3D");
    bookmark.setViewType(viewType());
    bookmark.setFocus(model::Point3<double>(static_cast<float>(centre.x()), static_cast<float>(centre.y()),
        static_cast<float>(centre.z())));
    bookmark.setRotation(model::Rotation(rotation.x(), rotation.y(), rotation.z(), rotation.w()));
    bookmark.setDistance(manipulator->getDistance());
    return true;
}

bool View3DOSG::setCameraBookmark(const docview::CameraBookmark& bookmark)
{
    auto* manipulator = m_p_viewer ? m_p_viewer->getCameraManipulator() : nullptr;
    if (!manipulator || bookmark.viewType() != viewType())
        return false;
    const auto& r = bookmark.rotation();
    const osg::Vec3f focus(static_cast<float>(bookmark.focus()[0]), static_cast<float>(bookmark.focus()[1]),
        static_cast<float>(bookmark.focus()[2]));
    m_view_all_pending = false;
    {
        FrameLock lock;
        manipulator->smooth_to_target(osg::Quat(r.x(), r.y(), r.z(), r.w()), focus, bookmark.distance(), 0.35f);
    }
    schedule_redraw();
    return true;
}

void View3DOSG::stereo_value(int value)
{
    m_stereo_factor = std::pow(value / 50.0, 2.0);
    if (m_p_viewer && m_p_viewer->getDisplaySettings())
        m_p_viewer->getDisplaySettings()->setEyeSeparation(
            static_cast<float>(viewerOptions().stereoEyeSeparation * m_stereo_factor));
    schedule_redraw();
}

void View3DOSG::stereo_option(int option)
{
    if (option >= 0 && option <= 4)
        NQUAREX_CHECK(m_p_viewer);
    schedule_redraw();
}

void View3DOSG::stereo_anti_aliasing(bool)
{
    NQUAREX_CHECK(m_p_viewer);
    schedule_redraw();
}

void View3DOSG::increase_stereo_offset()
{
    NQUAREX_CHECK(m_p_viewer);
}

void View3DOSG::default_stereo_offset()
{
    NQUAREX_CHECK(m_p_viewer);
}

void View3DOSG::decrease_stereo_offset()
{
    NQUAREX_CHECK(m_p_viewer);
}

void View3DOSG::zero_offset_minus()
{
    NQUAREX_CHECK(m_p_viewer);
    schedule_redraw();
}

void View3DOSG::zero_offset_default()
{
    NQUAREX_CHECK(m_p_viewer);
    schedule_redraw();
}

void View3DOSG::zero_offset_plus()
{
    NQUAREX_CHECK(m_p_viewer);
    schedule_redraw();
}

void View3DOSG::onAutoSpinDirectionChanged(int direction)
{
    if (!m_p_viewer)
        return;
    {
        const QSignalBlocker quiet(m_p_viewer);
        m_p_viewer->stop_animating();
    }
    m_p_viewer->spin(static_cast<OSGRKManipulator::SpinDirection>(direction));
}

void View3DOSG::onAutoSpinSpeedChanged(int)
{
    // The speed is the view bar's; a running spin restarts in the stored
    // direction so that it takes the new speed.
    auto* manipulator = m_p_viewer ? m_p_viewer->getCameraManipulator() : nullptr;
    if (!manipulator || manipulator->isAnimationComplete())
        return;
    QSettings settings;
    settings.beginGroup("autoSpinSettings");
    onAutoSpinDirectionChanged(settings.value("autoSpinDirection", 0).toInt());
}

void View3DOSG::setHideDipDataMarkers(bool hide)
{
    m_hide_dip_data_markers = hide;
    GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            auto geo = model_geo(id);
            if (geo && (geo->isWell() || geo->isVertexCloud())) {
                item->m_needs_rebuild = true;
                item->setUpdateReason(AbstractViewItem::UPDATE_REDRAW);
                batch.push_back(item);
            }
        }
    }
    if (!batch.empty() && m_render_manager)
        m_render_manager->render_geos(batch);
    schedule_redraw();
}

void View3DOSG::onZoomToSelectedObjectsActivated(bool on)
{
    m_zoom_to_selection = on;
    if (on && m_p_viewer)
        m_p_viewer->zoomselectedbuttonClicked();
}

void View3DOSG::write_osg_to_ascii()
{
    const QString folder = QString::fromStdString(utilities::SystemPaths::const_instance().user_documents_path());
    const QString file = QFileDialog::getSaveFileName(
        this, "Save OSG Scene", folder + "/QUAREX_Scene.osgt", "OSG text file (*.osgt)");
    if (file.isEmpty() || !m_root)
        return;
    osg::ref_ptr<osgDB::Options> options = new osgDB::Options("WriteImageHint=IncludeData Compressor=zlib");
    FrameLock lock;
    osgDB::writeNodeFile(*m_root, file.toLatin1().toStdString(), options.get());
}

// Boxes.

bool View3DOSG::set_bbox()
{
    if (!document() || document()->is_closing())
        return false;
    NQUAREX_CHECK(m_bbox_renderer_osg);
    if (!m_bbox_renderer_osg)
        return false;
    auto& mdl = model();
    if (mdl.bounding_box_requires_update())
        mdl.updateOffset();
    const auto& box = mdl.bounding_box();
    const auto& offset = model_offset();
    if (!m_bbox_renderer_osg->is_bbox_update_required(box, offset[0], offset[1], offset[2]))
        return false;
    const bool accepted = m_bbox_renderer_osg->bbox(box);
    double x0, x1, dx, y0, y1, dy, z0, z1, dz;
    m_bbox_renderer_osg->axis_parameters(x0, x1, dx, y0, y1, dy, z0, z1, dz);
    bounding_box(x0, x1, y0, y1, z0, z1, dx, dy, dz);
    if (accepted) {
        m_bbox_renderer_osg->set_offset(offset[0], offset[1], offset[2]);
        set_bbox_using_saved_settings();
    }
    if (m_p_viewer)
        m_p_viewer->setModelBounds(osg::BoundingBoxImpl<osg::Vec3f>(static_cast<float>(x0 - offset[0]),
            static_cast<float>(y0 - offset[1]), static_cast<float>(z0 - offset[2]), static_cast<float>(x1 - offset[0]),
            static_cast<float>(y1 - offset[1]), static_cast<float>(z1 - offset[2])));
    for (auto& [set, plane] : m_section_plane_items) {
        plane->m_needs_rebuild = true;
        plane->setUpdateReason(AbstractViewItem::UPDATE_REBUILD);
        update_view_item(plane, false);
    }
    return true;
}

void View3DOSG::set_survey_bbox()
{
    if (!document() || document()->is_closing() || !m_surveybox_renderer_osg)
        return;
    rkSurveyCoordinates survey;
    if (!model().active_survey_coordinates(survey))
        return;
    const bool accepted = m_surveybox_renderer_osg->bbox(model().survey_bounding_box());
    double x0, x1, dx, y0, y1, dy, z0, z1, dz;
    m_surveybox_renderer_osg->axis_parameters(x0, x1, dx, y0, y1, dy, z0, z1, dz);
    survey_bounding_box(x0, x1, y0, y1, z0, z1, dx, dy, dz);
    if (accepted) {
        const auto& offset = model_offset();
        m_surveybox_renderer_osg->set_offset(offset[0], offset[1], offset[2]);
        set_surveybox_using_saved_settings();
    }
}

void View3DOSG::set_bbox_using_saved_settings()
{
    if (!m_bbox_saved_settings_applied && bounding_box_set()) {
        if (bounding_box().visible) {
            boundingbox_style(m_bbox_renderer_osg.get(), 0);
            m_bbox_dirty = true;
            render_bbox();
        } else if (m_bbox_renderer_osg) {
            m_bbox_renderer_osg->bbox_on(false);
            update_bounding_box_visiblity(false);
        }
    }
    m_bbox_saved_settings_applied = true;
}

void View3DOSG::set_surveybox_using_saved_settings()
{
    if (!m_surveybox_saved_settings_applied && survey_bounding_box_set() && survey_bounding_box().visible) {
        surveybox_style(m_surveybox_renderer_osg.get(), 0);
        m_surveybox_dirty = true;
        render_survey_bbox();
    }
    m_surveybox_saved_settings_applied = true;
}

void View3DOSG::render_bbox()
{
    NQUAREX_CHECK(m_root);
    if (m_bbox_dirty && m_bbox_renderer_osg && m_bbox_renderer_osg->is_bbox_on()) {
        m_bbox_renderer_osg->update_switch(m_bbox_build_labels);
        m_bbox_dirty = false;
    }
}

void View3DOSG::render_survey_bbox()
{
    NQUAREX_CHECK(m_root);
    try {
        if (m_surveybox_dirty && m_surveybox_renderer_osg && document()
            && model().active_survey_coordinate_index() >= 0 && m_surveybox_renderer_osg->is_bbox_on()) {
            m_surveybox_renderer_osg->update_switch(m_surveybox_build_labels);
            m_surveybox_dirty = false;
        }
        if (auto* window = docview::gui::MainWindow::instance())
            if (auto* status_model = window->statusBarModel())
                status_model->setSurveyVisible();
    } catch (const std::exception& e) {
        housekeeping::ErrorHandler::instance().fatal_error(std::string(e.what()));
    }
}

void View3DOSG::boundingbox_style(BoundingBoxRendererOSG* renderer, int)
{
    NQUAREX_CHECK_TEXT(renderer, "bbr");
    if (!renderer || !document())
        return;
    const BoxOptions options = boxOptions(false);
    const bool grid = options.grid;
    const bool labels = options.labels;
    const bool directions = options.direction;
    renderer->bbox_grid(grid);
    renderer->bbox_label(labels);
    renderer->bbox_directions(directions);
    renderer->depth_mode(m_elevation ? 64 : 128);
    const bool on = options.shown && (!bounding_box_set() || bounding_box().visible);
    update_bounding_box_settings(grid, labels, directions, on);
    auto& registry = model().attribute_registry();
    renderer->units_mode(registry.getXyUnitManager(), registry.getElevationUnitManager());
    renderer->bbox_on(on);
}

void View3DOSG::surveybox_style(BoundingBoxRendererOSG* renderer, int)
{
    NQUAREX_CHECK_TEXT(renderer, "bbr");
    if (!renderer || !document())
        return;
    const BoxOptions options = boxOptions(true);
    const bool grid = options.grid;
    const bool labels = options.labels;
    const bool directions = options.direction;
    renderer->bbox_grid(grid);
    renderer->bbox_label(labels);
    renderer->bbox_directions(directions);
    renderer->depth_mode(m_elevation ? 64 : 128);
    const bool on = options.shown;
    update_survey_bounding_box_settings(grid, labels, directions, on);
    auto& registry = model().attribute_registry();
    renderer->units_mode(registry.getXyUnitManager(), registry.getElevationUnitManager());
    renderer->bbox_on(on);
}

void View3DOSG::boundingbox_style(int style)
{
    boundingbox_style(m_bbox_renderer_osg.get(), style);
    m_bbox_dirty = true;
    if (style & 1)
        render_bbox();
    schedule_redraw();
    if (document()) {
        auto* message = docview::gui::ViewMessage::instance();
        message->m_document_id = document()->id();
        message->m_view_id = id();
        message->m_kind = docview::gui::ViewMessage::view_axis_changed;
        message->dispatch();
    }
}

void View3DOSG::surveybox_style(int style)
{
    surveybox_style(m_surveybox_renderer_osg.get(), style);
    m_surveybox_dirty = true;
    if (style & 1)
        render_survey_bbox();
    schedule_redraw();
}

void View3DOSG::boundingbox_toggle(bool on)
{
    NQUAREX_CHECK(m_bbox_renderer_osg);
    if (!m_bbox_renderer_osg || !m_surveybox_renderer_osg || !document())
        return;
    auto& model_box = *m_bbox_renderer_osg;
    auto& survey_box = *m_surveybox_renderer_osg;
    auto show = [&](bool model_on, bool survey_on) {
        model_box.bbox_on(model_on);
        update_bounding_box_visiblity(model_on);
        survey_box.bbox_on(survey_on);
        update_survey_bounding_box_visiblity(survey_on);
        if (model_on) {
            m_bbox_dirty = true;
            render_bbox();
        }
        if (survey_on) {
            m_surveybox_dirty = true;
            render_survey_bbox();
        }
    };
    if (model().survey_coordinates_defined()) {
        const bool u = boxOptions(false).shown;
        const bool v = boxOptions(true).shown;
        const bool m = model_box.is_bbox_on();
        const bool s = survey_box.is_bbox_on();
        if (m && v && !s)
            show(true, true);
        else if (m && v && s)
            show(false, true);
        else if (m)
            show(false, false);
        else if (s)
            show(false, false);
        else if (u)
            show(true, false);
        else
            show(false, true);
    } else {
        const bool visible = on && boxOptions(false).shown;
        model_box.bbox_on(visible);
        update_bounding_box_visiblity(visible);
        if (visible) {
            m_bbox_dirty = true;
            render_bbox();
        }
    }
    schedule_redraw();
}

void View3DOSG::surveybox_toggle(bool on)
{
    NQUAREX_CHECK(m_surveybox_renderer_osg);
    if (!m_surveybox_renderer_osg)
        return;
    m_surveybox_renderer_osg->bbox_on(on);
    if (on) {
        m_surveybox_dirty = true;
        render_survey_bbox();
    }
    schedule_redraw();
}

void View3DOSG::gridline_toggle(bool on)
{
    NQUAREX_CHECK(m_bbox_renderer_osg);
    if (!m_bbox_renderer_osg || !m_surveybox_renderer_osg || !document())
        return;
    auto& model_box = *m_bbox_renderer_osg;
    auto& survey_box = *m_surveybox_renderer_osg;
    const bool m = boxOptions(false).grid && model_box.is_bbox_on();
    const bool s = boxOptions(true).grid && survey_box.is_bbox_on();
    if (model().survey_coordinates_defined()) {
        const bool model_shown = model_box.is_bbox_grid() && model_box.is_bbox_on();
        const bool survey_shown = survey_box.is_bbox_grid() && survey_box.is_bbox_on();
        bool next_model = false;
        bool next_survey = false;
        if (model_shown && s && survey_shown)
            next_survey = true;
        else if (model_shown && s)
            next_model = next_survey = true;
        else if (model_shown || survey_shown)
            ;
        else if (m)
            next_model = true;
        else
            next_survey = true;
        model_box.bbox_grid(next_model);
        survey_box.bbox_grid(next_survey);
    } else {
        model_box.bbox_grid(on && m);
    }
    schedule_redraw();
}

void View3DOSG::switchBoundingbox()
{
    if (m_bbox_renderer_osg)
        boundingbox_toggle(!m_bbox_renderer_osg->is_bbox_on());
}

void View3DOSG::switchGridline()
{
    if (!m_bbox_renderer_osg)
        return;
    gridline_toggle(!(m_bbox_renderer_osg->is_bbox_on() && m_bbox_renderer_osg->is_bbox_grid()));
}

void View3DOSG::slot_utm_grid_settings_changed()
{
    m_bbox_saved_settings_applied = false;
    m_bbox_dirty = true;
    set_bbox();
    if (m_bbox_renderer_osg)
        m_bbox_renderer_osg->bbox_on(boxOptions(false).shown);
    render_bbox();
}

void View3DOSG::slot_survey_grid_settings_changed()
{
    m_surveybox_saved_settings_applied = false;
    m_surveybox_dirty = true;
    set_survey_bbox();
    render_survey_bbox();
}

void View3DOSG::slot_bounding_box_depth_setting_changed()
{
    boundingbox_style(m_bbox_renderer_osg.get(), 1);
    boundingbox_style(m_surveybox_renderer_osg.get(), 1);
    m_bbox_dirty = true;
    render_bbox();
    m_surveybox_dirty = true;
    render_survey_bbox();
}

void View3DOSG::slot_active_survey_changed()
{
    if (!document() || !m_surveybox_renderer_osg)
        return;
    if (model().active_survey_coordinate_index() >= 0) {
        m_surveybox_renderer_osg->bbox_on(true);
        m_surveybox_dirty = true;
        set_survey_bbox();
        render_survey_bbox();
        if (surveybox_visibility() && boxOptions(true).shown)
            surveybox_style(m_surveybox_renderer_osg.get(), 1);
        else
            m_surveybox_renderer_osg->bbox_on(false);
    } else {
        m_surveybox_renderer_osg->bbox_on(false);
    }
    schedule_redraw();
}

void View3DOSG::slot_show_utm_min_corner(bool min_active)
{
    if (!m_bbox_renderer_osg)
        return;
    m_bbox_renderer_osg->minimum_corner_live(min_active);
    m_bbox_dirty = true;
    render_bbox();
    schedule_redraw();
}

void View3DOSG::slot_show_survey_min_corner(bool min_active)
{
    if (!m_surveybox_renderer_osg)
        return;
    m_surveybox_renderer_osg->minimum_corner_live(min_active);
    m_surveybox_dirty = true;
    render_survey_bbox();
    schedule_redraw();
}

void View3DOSG::toggle_utm_corner_indicator(bool on)
{
    if (!m_bbox_renderer_osg)
        return;
    m_bbox_renderer_osg->bbox_corner_indicator(on);
    render_bbox();
    schedule_redraw();
}

void View3DOSG::toggle_survey_corner_indicator(bool on)
{
    if (!m_surveybox_renderer_osg)
        return;
    m_surveybox_renderer_osg->bbox_corner_indicator(on);
    render_survey_bbox();
    schedule_redraw();
}

// Clipping.

// Keeps the camera-aligned plane facing the camera about the scene's centre
// and hands the shaders the plane in the coordinates they clip in.
class View3DOSG::OSGClippingUpdateCallback : public osg::NodeCallback
{
public:
    explicit OSGClippingUpdateCallback(View3DOSG* view)
        : m_view(view)
    {
    }

    void operator()(osg::Node* node, osg::NodeVisitor* visitor) override
    {
        auto* transform = dynamic_cast<osg::MatrixTransform*>(node);
        osg::Camera* camera = m_view->m_p_viewer ? m_view->m_p_viewer->getCamera() : nullptr;
        osg::Matrixd m;
        if (m_view->m_clipping_active && camera && transform) {
            m.setRotate(camera->getInverseViewMatrix().getRotate());
            m.setTrans(osg::Vec3d(m_view->m_root->getBound().center()));
            transform->setMatrix(m);
        }
        if (m_view->m_clip_plane && camera) {
            const osg::Vec4f plane(m_view->m_clip_plane->getClipPlane());
            const osg::Matrixd u = camera->getInverseViewMatrix() * osg::Matrixd::inverse(m);
            const osg::Vec4f value = u * plane;
            (m_view->m_selective_clipping ? m_view->m_selected_clip_uniform : m_view->m_clip_uniform)->set(value);
        }
        osg::NodeCallback::operator()(node, visitor);
    }

private:
    View3DOSG* m_view;
};

float View3DOSG::clip_position_for(int percent) const
{
    const osg::BoundingSphere sphere = m_root ? m_root->getBound() : osg::BoundingSphere();
    const float r = 1.2f * sphere.radius();
    const float span = 2.0f * 1.2f * sphere.radius();
    return static_cast<float>((sphere.center().z() - r) + static_cast<double>(span) / 100.0 * percent);
}

void View3DOSG::attach_clipping(bool selectedClipping)
{
    m_clip_transform = new osg::MatrixTransform;
    m_clip_node = new osg::ClipNode;
    m_clip_plane = new osg::ClipPlane(0);
    m_clip_node->addClipPlane(m_clip_plane);
    m_clip_node->setCullingActive(false);
    m_clip_transform->addChild(m_clip_node);
    m_clip_transform->setCullCallback(new OSGClippingUpdateCallback(this));
    if (selectedClipping) {
        m_selected_clipping_group->setStateSet(m_clip_node->getOrCreateStateSet());
        m_selected_clipping_group->getOrCreateStateSet()->addUniform(m_selected_clip_uniform, osg::StateAttribute::ON);
        m_selected_clipping_group->addChild(m_clip_transform);
    } else {
        m_root->setStateSet(m_clip_node->getOrCreateStateSet());
        setupRootNodeState();
        m_root->addChild(m_clip_transform);
    }
}

void View3DOSG::detach_clipping(bool selectedClipping)
{
    if (!m_clip_node)
        return;
    m_clip_node->removeClipPlane(m_clip_plane.get());
    m_clip_node->setLocalStateSetModes(osg::StateAttribute::OFF);
    osg::Group* target = selectedClipping ? m_selected_clipping_group.get() : m_root.get();
    (selectedClipping ? m_selected_clip_uniform : m_clip_uniform)->set(osg::Vec4f(0, 0, 0, 0));
    if (!selectedClipping) {
        m_root->setStateSet(new osg::StateSet);
        setupRootNodeState();
    }
    if (target && m_clip_transform && target->containsNode(m_clip_transform.get())) {
        m_clip_transform->removeChild(m_clip_node.get());
        m_clip_node = nullptr;
        target->removeChild(m_clip_transform.get());
        m_clip_transform = nullptr;
    }
}

void View3DOSG::activateClippingPlane(bool on, bool selectedClipping)
{
    if (!m_root)
        return;
    {
        FrameLock lock;
        if (on) {
            m_clipping_active = true;
            attach_clipping(selectedClipping);
            m_clip_position = clip_position_for(m_near_clip_percent);
        } else {
            detach_clipping(selectedClipping);
            if (m_p_viewer)
                m_p_viewer->getCamera()->setComputeNearFarMode(osg::CullSettings::COMPUTE_NEAR_FAR_USING_BOUNDING_VOLUMES);
            m_clipping_active = false;
        }
    }
    if (on)
        nearClipPlane(m_near_clip_percent);
    else
        schedule_redraw();
}

void View3DOSG::nearClipPlane(int percent)
{
    m_near_clip_percent = percent;
    const float d = clip_position_for(percent);
    m_clip_position = d;
    if (m_clip_plane) {
        FrameLock lock;
        m_clip_plane->setClipPlane(0.0, 0.0, -1.0, -static_cast<double>(d));
    }
    schedule_redraw();
}

void View3DOSG::activateInteractiveClippingPlane(QPointF xy_pos, double, bool on, bool selectedClipping)
{
    if (!m_root)
        return;
    {
        FrameLock lock;
        if (on) {
            m_interactive_clipping_active = true;
            attach_clipping(selectedClipping);
            m_clip_position = static_cast<float>(xy_pos.y() + 5.0);
            if (m_clip_plane)
                m_clip_plane->setClipPlane(0.0, -1.0, 0.0, m_clip_position - (document() ? model_offset()[1] : 0.0));
            if (m_p_viewer)
                m_p_viewer->setClipPlane(m_clip_plane.get());
        } else {
            detach_clipping(selectedClipping);
            if (m_p_viewer) {
                m_p_viewer->setClipPlane(nullptr);
                m_p_viewer->getCamera()->setComputeNearFarMode(osg::CullSettings::COMPUTE_NEAR_FAR_USING_BOUNDING_VOLUMES);
            }
            m_interactive_clipping_active = false;
        }
    }
    schedule_redraw();
}

void View3DOSG::interactiveClipPlane(const model::Point3<double>& point, double strikeAngle, double azimuthAngle)
{
    const model::Point3<double> offset = document() ? model_offset() : model::Point3<double>(0, 0, 0);
    m_clip_position = static_cast<float>(point[1] + 5.0);
    const osg::Vec4f plane(0.0f, -1.0f, 0.0f, static_cast<float>(m_clip_position - offset[1]));
    const osg::Quat q1((strikeAngle - 90.0) * osg::PI / 180.0, osg::Vec3d(0, 0, 1));
    const osg::Quat q2((azimuthAngle - 90.0) * osg::PI / 180.0, osg::Vec3d(1, 0, 0));
    const osg::Vec3f p(static_cast<float>(point[0] - offset[0]), static_cast<float>(point[1] - offset[1]),
        static_cast<float>(point[2] - offset[2]));
    const osg::Matrixf m = osg::Matrixf::translate(-p) * osg::Matrixf::rotate(q1) * osg::Matrixf::rotate(q2)
        * osg::Matrixf::translate(p);
    const osg::Vec4f moved = m * plane;
    if (m_clip_plane) {
        FrameLock lock;
        m_clip_plane->setClipPlane(osg::Vec4d(moved));
    }
    schedule_redraw();
}

void View3DOSG::switchToSelectiveClipping(bool on)
{
    if (!m_root || !m_selected_clipping_group)
        return;
    FrameLock lock;
    m_selective_clipping = on;
    if (on) {
        if (m_clip_transform && m_root->containsNode(m_clip_transform.get())) {
            m_root->removeChild(m_clip_transform.get());
            m_clip_uniform->set(osg::Vec4f(0, 0, 0, 0));
            m_root->setStateSet(new osg::StateSet);
            setupRootNodeState();
            m_selected_clipping_group->addChild(m_clip_transform);
            m_selected_clipping_group->setStateSet(m_clip_node->getOrCreateStateSet());
            m_selected_clipping_group->getOrCreateStateSet()->addUniform(m_selected_clip_uniform, osg::StateAttribute::ON);
        }
    } else if (m_clip_transform && m_selected_clipping_group->containsNode(m_clip_transform.get())) {
        m_selected_clipping_group->removeChild(m_clip_transform.get());
        m_selected_clip_uniform->set(osg::Vec4f(0, 0, 0, 0));
        m_selected_clipping_group->setStateSet(new osg::StateSet);
        m_root->addChild(m_clip_transform);
        m_root->setStateSet(m_clip_node->getOrCreateStateSet());
        setupRootNodeState();
    }
}

void View3DOSG::updateSelectedClippingGroup(osg::Group* node, bool addToGroup)
{
    if (!node || !m_selected_clipping_group)
        return;
    FrameLock lock;
    const bool holds = m_selected_clipping_group->containsNode(node);
    if (addToGroup && !holds)
        m_selected_clipping_group->addChild(node);
    else if (!addToGroup && holds)
        m_selected_clipping_group->removeChild(node);
    node->setStateSet(nullptr);
}

// Pictures and legends.

void View3DOSG::displayColormapLegend(std::shared_ptr<utilities::Colormap> colormap, int attribute, QString title,
    std::shared_ptr<render::GeoViewItem> item)
{
    PlainViewOSG::displayColormapLegend(colormap, attribute, title, item);
    if (item)
        m_legend_geo = item->m_geodocid.m_geo_id;
}

} // namespace nquarex::vedra::vedra3d
