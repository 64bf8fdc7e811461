#include "vedra/vedra3D/src/View3DOSG.h"

#include "docview/CameraBookmark.h"
#include "docview/Document.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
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
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"

#include <osg/Camera>
#include <osg/ClipNode>
#include <osg/ClipPlane>
#include <osg/ComputeBoundsVisitor>
#include <osg/DisplaySettings>
#include <osg/MatrixTransform>
#include <osg/Uniform>
#include <osgDB/WriteFile>
#include <osgGA/OrbitManipulator>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>
#include <osgViewer/View>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMutexLocker>
#include <QThread>

#include <cmath>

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

// Sets the per-vertex visibility of a vertex cloud: every vertex to all,
// then the keys given to true.
void setVertexVisibility(model::Geo& geo, bool all, const QSet<quint64>& shown)
{
    auto shape = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexShape>(geo.shape());
    auto handler = geo.attributes();
    if (!shape || !handler)
        return;
    auto container = handler->create_vertex_attribute_container(model::AttributeName::VISIBILITY, "", QColor(), "");
    if (!container)
        return;
    const auto count = shape->numberVertices();
    for (std::uint64_t index = 0; index < count; ++index)
        container->setValue(shape->getVertexKeyFromIndex(index), QVariant(all));
    for (const auto key : shown)
        container->setValue(key, QVariant(true));
}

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
    }
    m_near_clip_percent = 0;
    init_view_reps();
    if (m_p_viewer && m_p_viewer->getDisplaySettings()) {
        auto* settings = m_p_viewer->getDisplaySettings();
        settings->setScreenWidth(viewerOption("stereo_screen_width", settings->getScreenWidth()).toFloat());
        settings->setScreenHeight(viewerOption("stereo_screen_height", settings->getScreenHeight()).toFloat());
        settings->setScreenDistance(viewerOption("stereo_screen_distance", settings->getScreenDistance()).toFloat());
        settings->setEyeSeparation(static_cast<float>(
            viewerOption("stereo_eye_separation", settings->getEyeSeparation()).toDouble() * m_stereo_factor));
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
    if (box.valid())
        viewAll(0.35);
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
    m_elevation = true;
}

void View3DOSG::viewAll(double margin)
{
    if (!m_p_viewer || !m_p_root_pat)
        return;
    osg::ComputeBoundsVisitor bounds;
    {
        FrameLock lock;
        m_p_root_pat->accept(bounds);
    }
    const osg::BoundingBox& box = bounds.getBoundingBox();
    if (!box.valid())
        return;
    const osg::Vec3d centre = box.center();
    const double radius = std::max(static_cast<double>(box.radius()), 1e-6) * (1.0 + margin);
    const double half_fov = osg::DegreesToRadians(m_p_viewer->perspectiveFOV() / 2.0);
    const double distance = radius / std::sin(half_fov);
    // Seen from above, north up.
    const osg::Vec3d eye = centre + osg::Vec3d(0, 0, distance);
    FrameLock lock;
    auto* view = m_p_viewer->osgView();
    if (auto* orbit = view ? dynamic_cast<osgGA::OrbitManipulator*>(view->getCameraManipulator()) : nullptr) {
        orbit->setTransformation(eye, centre, osg::Vec3d(0, 1, 0));
    } else {
        m_p_viewer->getCamera()->setViewMatrixAsLookAt(eye, centre, osg::Vec3d(0, 1, 0));
        m_p_viewer->setStandardProjectionForCurrentMode();
    }
    m_p_viewer->scheduleRedraw();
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
        m_view_all_pending = true;
        schedule_redraw();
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
            break;
        default:
            break;
        }
    }
    if (textures)
        update_viewbar_from_selection();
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
        if (m_zoom_to_selection)
            viewAll(0.35);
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

void View3DOSG::handle_message(model::SelectionSetMessage&) {}

void View3DOSG::handle_message(docview::gui::CoCursorMessage& message)
{
    if (!document() || message.m_document_id != document()->id())
        return;
    if (message.m_kind == 2 || message.m_kind == 4 || message.m_kind == 5)
        schedule_redraw();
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
    showBox = m_show_box;
    showBoxGrid = m_show_box_grid;
    showSurveyBox = m_show_survey_box;
    showSurveyGrid = m_show_survey_grid;
}

void View3DOSG::setDisplaySettings(bool, bool showBox, bool showBoxGrid, bool showSurveyBox, bool showSurveyGrid,
    bool perspective, bool projectionLines)
{
    m_perspective = perspective;
    if (m_p_viewer && m_p_viewer->isUsingPerspectiveCamera() != perspective)
        m_p_viewer->perspective_camera(perspective);
    m_show_projection_lines = projectionLines;
    m_show_box = showBox;
    m_show_box_grid = showBoxGrid;
    update_bounding_box_visiblity(showBox);
    m_show_survey_box = showSurveyBox;
    m_show_survey_grid = showSurveyGrid;
    update_survey_bounding_box_visiblity(showSurveyBox);
}

bool View3DOSG::getCameraBookmark(docview::CameraBookmark& bookmark)
{
    if (!m_p_viewer || !m_p_viewer->getCamera())
        return false;
    osg::Vec3d eye, centre, up;
    osg::Quat rotation;
    double distance = 0.0;
    auto* view = m_p_viewer->osgView();
    if (auto* orbit = view ? dynamic_cast<osgGA::OrbitManipulator*>(view->getCameraManipulator()) : nullptr) {
        centre = orbit->getCenter();
        rotation = orbit->getRotation();
        distance = orbit->getDistance();
    } else {
        // Without a manipulator the camera itself is the truth: the focus
        // lies along the viewing direction at the distance of the scene.
        const osg::Matrixd inverse = m_p_viewer->getCamera()->getInverseViewMatrix();
        rotation = inverse.getRotate();
        eye = inverse.getTrans();
        distance = m_p_root_pat ? (osg::Vec3d(m_p_root_pat->getBound().center()) - eye).length() : 1.0;
        centre = eye + rotation * osg::Vec3d(0, 0, -distance);
    }
    bookmark.setName("3D");
    bookmark.setViewType(viewType());
    bookmark.setFocus(model::Point3<double>(static_cast<float>(centre.x()), static_cast<float>(centre.y()),
        static_cast<float>(centre.z())));
    bookmark.setRotation(model::Rotation(rotation.x(), rotation.y(), rotation.z(), rotation.w()));
    bookmark.setDistance(distance);
    return true;
}

bool View3DOSG::setCameraBookmark(const docview::CameraBookmark& bookmark)
{
    if (!m_p_viewer || bookmark.viewType() != viewType())
        return false;
    const auto& r = bookmark.rotation();
    const osg::Quat rotation(r.x(), r.y(), r.z(), r.w());
    const osg::Vec3d centre(static_cast<float>(bookmark.focus()[0]), static_cast<float>(bookmark.focus()[1]),
        static_cast<float>(bookmark.focus()[2]));
    const double distance = bookmark.distance();
    m_view_all_pending = false;
    FrameLock lock;
    auto* view = m_p_viewer->osgView();
    if (auto* orbit = view ? dynamic_cast<osgGA::OrbitManipulator*>(view->getCameraManipulator()) : nullptr) {
        orbit->setCenter(centre);
        orbit->setRotation(rotation);
        orbit->setDistance(distance);
    } else {
        osg::Matrixd inverse = osg::Matrixd::translate(0, 0, distance) * osg::Matrixd::rotate(rotation)
            * osg::Matrixd::translate(centre);
        m_p_viewer->getCamera()->setViewMatrix(osg::Matrixd::inverse(inverse));
    }
    m_p_viewer->scheduleRedraw();
    return true;
}

void View3DOSG::stereo_value(int value)
{
    m_stereo_factor = std::pow(value / 50.0, 2.0);
    if (m_p_viewer && m_p_viewer->getDisplaySettings())
        m_p_viewer->getDisplaySettings()->setEyeSeparation(
            static_cast<float>(viewerOption("stereo_eye_separation", 0.05).toDouble() * m_stereo_factor));
    schedule_redraw();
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
    if (on)
        viewAll(0.35);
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

// Picking.

bool View3DOSG::pick(int x, int y, int mask, PickDetail& detail)
{
    detail.reset();
    if (!m_p_viewer || !m_p_viewer->getCamera() || !m_root)
        return false;
    osg::Camera* camera = m_p_viewer->getCamera();
    const osg::Viewport* viewport = camera->getViewport();
    if (!viewport)
        return false;
    // Widget coordinates run down from the top, window coordinates up.
    const double ratio = devicePixelRatioF();
    const double wx = x * ratio;
    const double wy = viewport->height() - y * ratio;
    osg::ref_ptr<osgUtil::LineSegmentIntersector> intersector
        = new osgUtil::LineSegmentIntersector(osgUtil::Intersector::WINDOW, wx, wy);
    osgUtil::IntersectionVisitor visitor(intersector.get());
    visitor.setTraversalMask(static_cast<osg::Node::NodeMask>(mask));
    {
        FrameLock lock;
        camera->accept(visitor);
    }
    for (const auto& hit : intersector->getIntersections()) {
        OSGGeoViewItem* item = render::osgViewItemGroup::itemOnPath(hit.nodePath);
        if (!item || !item->visible())
            continue;
        if (item->get_pickdetails(osgIntersection(hit, m_z_exaggeration), detail))
            return detail.valid;
    }
    return false;
}

// Pictures and legends.

void View3DOSG::requestImage(float) {}

bool View3DOSG::print(QPrinter*, docview::gui::PageSetupOptions&)
{
    return false;
}

void View3DOSG::copy_to_clipboard() {}

void View3DOSG::displayColormapLegend(
    std::shared_ptr<utilities::Colormap> colormap, int, QString, std::shared_ptr<render::GeoViewItem> item)
{
    m_current_colormap = colormap;
    if (item)
        m_legend_geo = item->m_geodocid.m_geo_id;
}

void View3DOSG::clearColormapLegend()
{
    m_current_colormap.reset();
}

} // namespace nquarex::vedra::vedra3d
