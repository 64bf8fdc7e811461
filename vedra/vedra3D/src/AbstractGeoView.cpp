#include "vedra/vedra3D/src/AbstractGeoView.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "docview/Document.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "vedra/render/src/RenderMessage.h"

#include <QMutexLocker>

#include <sstream>

namespace nquarex::vedra::vedra3d {

using docview::AbstractViewItem;
using render::GeoViewItem;
using render::GeoViewItemContainer;

namespace {

// Marks the document busy for the length of a scope, so that the other views
// defer their rendering while one view changes many geos.
class BusyScope
{
public:
    explicit BusyScope(const docview::Document* document)
        : m_id(document ? document->id() : housekeeping::DocumentId::null())
    {
        if (m_id != housekeeping::DocumentId::null())
            housekeeping::DocumentManager::instance().document_busy(m_id, true);
    }
    ~BusyScope()
    {
        if (m_id != housekeeping::DocumentId::null())
            housekeeping::DocumentManager::instance().document_busy(m_id, false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    housekeeping::DocumentId m_id;
};

// A box counts when it holds at least one point.
bool holdsAPoint(const model::BoundingBox<double>& box)
{
    if (box.min[0] < box.max[0])
        return true;
    if (box.min[0] == box.max[0] && box.min[1] < box.max[1])
        return true;
    return box.min[0] == box.max[0] && box.min[1] == box.max[1] && box.min[2] <= box.max[2];
}

} // namespace

void AbstractGeoView::setVertexVisibility(model::Geo& geo, bool all, const QSet<quint64>& shown)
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

AbstractGeoView::AbstractGeoView(docview::Document* document, QWidget* parent)
    : PickableView(document, parent)
{
    render::RenderMessage::subscribe(this, Qt::AutoConnection);
    docview::gui::ViewMessage::subscribe(this, Qt::AutoConnection);
}

AbstractGeoView::~AbstractGeoView()
{
    for (auto& [id, item] : m_view_items)
        if (item)
            item->release();
    m_view_items.clear();
}

std::shared_ptr<model::Geo> AbstractGeoView::model_geo(const model::GeoId& id) const
{
    if (!document())
        return nullptr;
    const auto& mdl = model();
    auto found = mdl.find(id);
    return found == mdl.end() ? nullptr : found->second;
}

std::shared_ptr<GeoViewItem> AbstractGeoView::item_of(const model::GeoId& id) const
{
    auto found = m_view_items.find(id);
    return found == m_view_items.end() ? nullptr : found->second;
}

void AbstractGeoView::mark(
    const std::shared_ptr<GeoViewItem>& item, AbstractViewItem::UpdateReason reason, GeoViewItemContainer& batch)
{
    item->setUpdateReason(reason);
    if (!m_render_deferred)
        batch.push_back(item);
}

void AbstractGeoView::pack_appearance(GeoViewItem& item)
{
    const auto& mask = item.appearanceMask();
    std::uint32_t code = 0;
    if (mask.test(0))
        code += 1;
    if (mask.test(1))
        code += 2;
    if (mask.test(3))
        code += 4;
    if (mask.test(8))
        code += 8;
    if (mask.test(9))
        code += 16;
    item.m_display_mode = code;
}

void AbstractGeoView::update(const model::GeoId& id, AbstractViewItem::UpdateReason reason)
{
    if (!document())
        return;
    handle_geo_invalidated(docview::GeoDocId(id, document()->id()), reason);
}

std::shared_ptr<AbstractViewItem> AbstractGeoView::get_view_item(const model::GeoId& id)
{
    QMutexLocker lock(&m_mutex);
    auto item = item_of(id);
    if (item)
        pack_appearance(*item);
    return item;
}

std::shared_ptr<AbstractViewItem> AbstractGeoView::get_view_item(std::uint64_t index)
{
    QMutexLocker lock(&m_mutex);
    if (index >= m_view_items.size())
        return nullptr;
    auto item = std::next(m_view_items.begin(), static_cast<std::ptrdiff_t>(index))->second;
    if (item)
        pack_appearance(*item);
    return item;
}

std::shared_ptr<AbstractViewItem> AbstractGeoView::create_view_item(std::shared_ptr<model::AbstractGeoShape> shape)
{
    if (!m_render_manager || !document())
        return nullptr;
    return m_render_manager->create_view_item(document()->id(), id(), shape);
}

bool AbstractGeoView::show(std::shared_ptr<AbstractViewItem>, bool)
{
    NQUAREX_CHECK(false);
    return false;
}

void AbstractGeoView::update_view_item(std::shared_ptr<AbstractViewItem> item, bool lock_axis)
{
    const bool locked_here = lock_axis && !axisLocked();
    if (locked_here)
        lockAxis();
    auto geo_item = std::dynamic_pointer_cast<GeoViewItem>(item);
    if (m_render_manager && geo_item)
        m_render_manager->render_geo(geo_item, geo_item->updateReason());
    if (locked_here)
        unlockAxis();
}

void AbstractGeoView::set_view_item(const model::GeoId& id, const AbstractViewItem* prototype)
{
    QMutexLocker lock(&m_mutex);
    if (!prototype || !document() || !is_geo_displayable(id))
        return;
    std::shared_ptr<GeoViewItem> item(dynamic_cast<GeoViewItem*>(prototype->clone()));
    if (!item)
        return;
    m_view_items.erase(id);
    item->setAppearanceMask(item->appearanceMask());
    item->setup(docview::GeoDocViewId(id, document()->id(), this->id()));
    m_view_items[id] = item;
    if (m_render_deferred)
        item->setUpdateReason(AbstractViewItem::UPDATE_REDRAW);
    else if (m_render_manager)
        m_render_manager->render_geo(item, AbstractViewItem::UPDATE_REDRAW);
}

bool AbstractGeoView::is_visible(const model::GeoId& id) const
{
    auto item = item_of(id);
    return item && item->visible();
}

bool AbstractGeoView::is_visible_set(const model::GeoId& id) const
{
    if (!document())
        return false;
    const auto& mdl = model();
    auto set = mdl.geosets().find(id);
    if (!set)
        set = mdl.seismic_cubes().find(id);
    if (!set)
        return false;
    for (const auto& member : *set)
        if (is_visible(member))
            return true;
    return false;
}

bool AbstractGeoView::renderManagerIdle() const
{
    NQUAREX_CHECK(m_render_manager);
    return !m_render_manager || m_render_manager->idle();
}

unsigned char* AbstractGeoView::pointSymbolBitmap(const int&, int& width, int& height)
{
    // Point-symbol bitmaps come from the symbol styles, which this library
    // does not draw yet: no bitmap.
    width = 0;
    height = 0;
    return nullptr;
}

bool AbstractGeoView::is_geo_displayable(const model::GeoId&)
{
    return false;
}

void AbstractGeoView::processParameters(const std::vector<boost::any>& args)
{
    if (!document())
        return;
    for (const auto& arg : args) {
        const auto* id = boost::any_cast<model::GeoId>(&arg);
        if (!id)
            continue;
        if (model_geo(*id)) {
            if (is_geo_displayable(*id))
                m_parameter_geos.insert(*id);
            continue;
        }
        if (auto set = model().geosets().find(*id))
            for (const auto& member : *set)
                if (is_geo_displayable(member))
                    m_parameter_geos.insert(member);
    }
}

void AbstractGeoView::render_style(const model::GeoId&, bool, float, unsigned, const std::string&, int,
    const Properties&)
{
    NQUAREX_CHECK(view_type() == "");
}

void AbstractGeoView::render_style(const model::GeoId& geo, bool visible, float transparency, unsigned display,
    int image_id, const Properties& properties)
{
    render_style(geo, visible, transparency, display, image_name(image_id), image_id, properties);
}

void AbstractGeoView::render_style(const model::GeoId& geo, bool visible, float transparency, unsigned display,
    const std::string& name, const Properties& properties)
{
    render_style(geo, visible, transparency, display, name, image_id(name), properties);
}

int AbstractGeoView::image_id(const std::string& name) const
{
    if (!document())
        return -1;
    for (const auto& [id, geo] : model())
        if (geo && geo->isHorizontalImage() && geo->name() == name)
            return static_cast<int>(id.getId());
    return -1;
}

std::string AbstractGeoView::image_name(int id) const
{
    switch (id) {
    case 0:
        return {};
    case AbstractViewItem::N_NO_OVERLAY_ID:
        return AbstractViewItem::NO_OVERLAY_STRING.toStdString();
    case AbstractViewItem::N_COLORMAP_OVERLAY_ID:
        return AbstractViewItem::ACTIVE_COLORMAP_STRING.toStdString();
    case AbstractViewItem::N_ACTIVE_TEXTURE_OVERLAY_ID:
        return AbstractViewItem::ACTIVE_TEXTURE_STRING.toStdString();
    default:
        break;
    }
    std::istringstream text(std::to_string(id));
    model::GeoId geo_id;
    text >> geo_id;
    if (geo_id == model::GeoId::null())
        return {};
    auto geo = model_geo(geo_id);
    return geo && geo->isHorizontalImage() ? geo->name() : std::string();
}

model::BoundingBox<double> AbstractGeoView::visible_bounding_box() const
{
    model::BoundingBox<double> result;
    for (const auto& [id, item] : m_view_items) {
        if (!item || !item->visible() || id == model::GeoId::null())
            continue;
        auto geo = model_geo(id);
        if (!geo)
            continue;
        const auto& box = geo->bounding_box();
        if (holdsAPoint(box))
            result.expandBy(box);
    }
    return result;
}

void AbstractGeoView::connectToDisplayUnitManager()
{
    if (!document())
        return;
    if (auto* units = model().displayUnitManager())
        connect(units, &rkBase::DisplayUnitManager::displayChanged, this, &AbstractGeoView::displayUnitChanged);
}

void AbstractGeoView::init_view_reps()
{
    if (!document() || !m_render_manager)
        return;
    connect(m_render_manager, &render::AbstractRenderManager::items_rendered, this,
        &AbstractGeoView::items_rendered);
    QMutexLocker lock(&m_mutex);
    NQUAREX_CHECK(m_view_items.empty());

    // A new view starts from what the active view shows.
    AbstractGeoView* templ = nullptr;
    if (auto* active = dynamic_cast<AbstractGeoView*>(document()->active_view())) {
        const auto type = active->viewType();
        if (active != this && (type == VIEW_3D || type == VIEW_MAP || type == VIEW_SECTION)
            && active->view_type() != "SedimentView")
            templ = active;
    }
    const auto own_type = viewType();
    if (own_type != VIEW_3D && own_type != VIEW_MAP && own_type != VIEW_WEB_MAP)
        templ = nullptr;
    if (templ && own_type == VIEW_3D && templ->viewType() == VIEW_3D)
        z_exaggeration(templ->z_exaggeration());

    const docview::GeoDocViewId base(model::GeoId(), document()->id(), id());
    std::vector<model::GeoId> ids;
    for (const auto& entry : model())
        ids.push_back(entry.first);
    for (const auto& geo : ids) {
        if (!is_geo_displayable(geo))
            continue;
        auto item = m_render_manager->create_view_item(docview::GeoDocViewId(geo, base.m_document_id, base.m_view_id));
        if (!item)
            continue;
        if (templ && !templ->is_visible(geo))
            item->setVisible(false);
        item->setupDisplayFromAttributes();
        const bool entered = m_view_items.emplace(geo, item).second;
        NQUAREX_CHECK_TEXT(entered, "vit_sucess");
    }
    m_view_all_pending = !m_view_items.empty() || (bounding_box_set() && bounding_box().visible);
}

void AbstractGeoView::render_all()
{
    m_render_deferred = false;
    GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            item->setUpdateReason(AbstractViewItem::UPDATE_REBUILD);
            batch.push_back(item);
        }
    }
    if (m_render_manager && !batch.empty())
        m_render_manager->render_geos(batch);
}

void AbstractGeoView::render_defered()
{
    m_render_deferred = false;
    if (!m_first_render_done) {
        m_first_render_done = true;
        render_all();
        return;
    }
    GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items)
            if (item->updateReason() != AbstractViewItem::UPDATE_NONE)
                batch.push_back(item);
    }
    if (m_render_manager && !batch.empty())
        m_render_manager->render_geos(batch);
}

void AbstractGeoView::handle_geo_added(const docview::GeoDocId& geo)
{
    if (!document() || !m_render_manager)
        return;
    QMutexLocker lock(&m_mutex);
    if (m_view_items.count(geo.m_geo_id) || !is_geo_displayable(geo.m_geo_id))
        return;
    auto item = m_render_manager->create_view_item(docview::GeoDocViewId(geo.m_geo_id, document()->id(), id()));
    if (!item)
        return;
    const bool entered = m_view_items.emplace(geo.m_geo_id, item).second;
    NQUAREX_CHECK_TEXT(entered, "vit_sucess");
    if (!entered)
        return;
    item->setupDisplayFromAttributes();
    if (m_render_deferred)
        item->setUpdateReason(AbstractViewItem::UPDATE_REBUILD);
    else
        m_render_manager->render_geo(item, AbstractViewItem::UPDATE_REBUILD);
    if (m_view_items.size() == 1)
        m_view_all_pending = true;
}

void AbstractGeoView::handle_geo_deleted(const docview::GeoDocId& geo)
{
    QMutexLocker lock(&m_mutex);
    auto found = m_view_items.find(geo.m_geo_id);
    if (found == m_view_items.end())
        return;
    auto item = found->second;
    remove_view_item(item);
    m_view_items.erase(geo.m_geo_id);
}

void AbstractGeoView::handle_geo_replaced(const docview::GeoDocId& old_geo, const docview::GeoDocId& replacement)
{
    QMutexLocker lock(&m_mutex);
    auto old_item = item_of(old_geo.m_geo_id);
    auto new_item = item_of(replacement.m_geo_id);
    if (!old_item || !new_item)
        return;
    if (old_item->overlay_mode() == AbstractViewItem::OVERLAY_COLORMAP) {
        new_item->set_colormapList(old_item->colormaps());
        new_item->active_colormap_key(old_item->active_colormap_key());
        new_item->setActiveColormapOverlay();
    }
    new_item->m_needs_rebuild = true;
    GeoViewItemContainer batch;
    mark(new_item, AbstractViewItem::UPDATE_REBUILD_COLORMAP_OVERLAY, batch);
    if (m_render_manager && !batch.empty())
        m_render_manager->render_geos(batch);
}

void AbstractGeoView::handle_geo_changed(const docview::GeoDocId& geo)
{
    QMutexLocker lock(&m_mutex);
    auto item = item_of(geo.m_geo_id);
    if (!item)
        return;
    GeoViewItemContainer batch;
    item->m_needs_rebuild = true;
    mark(item, AbstractViewItem::UPDATE_REBUILD, batch);

    // An overlaying image stays only while it still lies over the geo.
    if (item->textureObjectId() >= 0) {
        bool keep = false;
        auto changed = model_geo(geo.m_geo_id);
        auto image = model_geo(model::GeoIdFromInteger(static_cast<unsigned long long>(item->textureObjectId())));
        if (changed && image && (changed->isGrid2() || changed->isMeshSurface())) {
            const auto box = changed->bounding_box();
            const auto over = image->isVerticalImage()
                ? model().in_line_with_objects(box, static_cast<model::Geo::GeoType>(11), false)
                : model().intersecting_objects(box, static_cast<model::Geo::GeoType>(12), true);
            for (const auto& id : over)
                if (id.getId() == image->id().getId())
                    keep = true;
        }
        if (!keep)
            item->setImageOverlay(-1, "");
    }
    for (const auto& surface : surfacesOverlayedByImage(geo.m_geo_id))
        if (auto overlaid = item_of(surface))
            mark(overlaid, static_cast<AbstractViewItem::UpdateReason>(7), batch);
    if (m_render_manager && !batch.empty())
        m_render_manager->render_geos(batch);
}

void AbstractGeoView::handle_geo_attribute_changed(const docview::GeoDocId& geo)
{
    QMutexLocker lock(&m_mutex);
    auto item = item_of(geo.m_geo_id);
    if (!item)
        return;
    item->m_needs_rebuild = true;
    if (m_render_deferred)
        item->setUpdateReason(AbstractViewItem::UPDATE_REBUILD);
    else if (m_render_manager)
        m_render_manager->render_geo(item, AbstractViewItem::UPDATE_ATTRIBUTES);
}

void AbstractGeoView::handle_geo_texture_added(const docview::GeoDocId& geo, const std::string&, bool keep_colormaps)
{
    QMutexLocker lock(&m_mutex);
    auto item = item_of(geo.m_geo_id);
    if (!item || (!item->colormaps().empty() && keep_colormaps))
        return;
    item->m_needs_rebuild = true;
    const auto reason = static_cast<AbstractViewItem::UpdateReason>(7);
    if (m_render_deferred)
        item->setUpdateReason(reason);
    else if (m_render_manager)
        m_render_manager->render_geo(item, reason);
}

void AbstractGeoView::handle_geo_invalidated(const docview::GeoDocId& geo, AbstractViewItem::UpdateReason reason)
{
    if (!document() || !m_render_manager || geo.m_document_id != document()->id())
        return;
    QMutexLocker lock(&m_mutex);
    auto item = item_of(geo.m_geo_id);
    if (!item)
        return;
    if (m_render_deferred)
        item->setUpdateReason(reason);
    else
        m_render_manager->render_geo(item, reason);
}

void AbstractGeoView::handle_message(vedra::render::RenderMessage& message)
{
    if (!document() || message.geo_doc_ids().empty())
        return;
    const auto& target = message.geo_doc_id();
    if (target.m_document_id != document()->id() || target.m_view_id != id())
        return;
    if (message.geo_change_type() == render::RenderMessage::RENDER_GEO_INVALIDATED)
        handle_geo_invalidated(target, AbstractViewItem::UPDATE_REBUILD);
}

void AbstractGeoView::handle_message(docview::gui::ViewMessage& message)
{
    if (!document() || message.m_document_id != document()->id() || message.m_view_id != id())
        return;
    switch (message.m_kind) {
    case 3:
        if (auto* window = docview::gui::MainWindow::instance())
            if (auto* status_model = window->statusBarModel())
                status_model->show3DViewInfo();
        break;
    case 6:
        for (const auto& geo : message.m_geos)
            update(geo, AbstractViewItem::UPDATE_REBUILD_COLORMAP_OVERLAY);
        break;
    default:
        break;
    }
}

void AbstractGeoView::displayUnitChanged()
{
    GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items)
            if (item->m_display_unit_dependent) {
                item->setUpdateReason(static_cast<AbstractViewItem::UpdateReason>(9));
                batch.push_back(item);
            }
    }
    if (m_render_manager && !batch.empty())
        m_render_manager->render_geos(batch);
}

// Visibility and selection.

bool AbstractGeoView::isGeoValidForSpecificShortcut(std::shared_ptr<const model::Geo> geo, GeoTypeShortcuts mode)
{
    if (!geo)
        return false;
    switch (mode) {
    case POLYLINES:
        return geo->isPolyLine() && !geo->isTraceLine();
    case POLYGONS:
        return geo->isPolygon();
    case IMAGES:
        return geo->isImage();
    case TRACE_LINES_AND_POSTS:
        return geo->isTraceLine() || geo->isPost();
    case TRACE_LINES:
        return geo->isTraceLine();
    case VERTEX_CLOUDS:
        return geo->isVertexCloud();
    case LABELS:
        return geo->isLabel();
    case WELLS:
        return geo->isWell();
    case PINS:
        return geo->isPin();
    case POSTS:
        return geo->isPost();
    case MESH_SURFACES:
        return geo->isMeshSurface();
    case VOLUMES:
        return geo->isTetraVolume() || geo->isCornerPtVolume();
    }
    return false;
}

template<class Rule>
void AbstractGeoView::visibility_pass(Rule rule)
{
    if (!document())
        return;
    QList<model::GeoId> changed;
    GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            const int visible = rule(id, item);
            if (visible < 0)
                continue;
            item->setVisible(visible != 0);
            item->saveDisplayToAttributes();
            item->setUpdateReason(AbstractViewItem::UPDATE_REDRAW);
            batch.push_back(item);
            changed.append(id);
        }
    }
    if (m_render_manager && !batch.empty())
        m_render_manager->render_geos(batch);
    if (!changed.empty()) {
        auto* message = docview::gui::ViewMessage::instance();
        message->m_document_id = document()->id();
        message->m_view_id = id();
        message->m_kind = docview::gui::ViewMessage::view_items_rebuilt;
        message->m_geos = changed;
        message->dispatch();
    }
}

void AbstractGeoView::show_all()
{
    BusyScope busy(document());
    if (!document())
        return;
    model::ModelMessage* clouds = nullptr;
    visibility_pass([&](const model::GeoId& id, const std::shared_ptr<GeoViewItem>& item) {
        // Every vertex of a cloud is shown again, whether the cloud was.
        auto geo = model_geo(id);
        if (geo && geo->isVertexCloud()) {
            setVertexVisibility(*geo, true, {});
            if (!clouds) {
                clouds = model::ModelMessage::instance();
                clouds->document_id(document()->id());
            }
            clouds->insert_geo_change(id, static_cast<model::ModelMessage::GeoChangedType>(4));
        }
        return item->visible() ? -1 : 1;
    });
    if (clouds)
        clouds->dispatch();
}

void AbstractGeoView::hide_all()
{
    BusyScope busy(document());
    visibility_pass([](const model::GeoId&, const std::shared_ptr<GeoViewItem>& item) {
        return item->visible() ? 0 : -1;
    });
}

void AbstractGeoView::hide_wells_with_no_surveys()
{
    visibility_pass([this](const model::GeoId& id, const std::shared_ptr<GeoViewItem>& item) {
        if (!item->visible())
            return -1;
        auto geo = model_geo(id);
        if (!geo || !geo->isWell())
            return -1;
        // A well without survey is its head alone: a box of one point.
        const auto& box = geo->bounding_box();
        return box.valid() && box.min == box.max ? 0 : -1;
    });
}

void AbstractGeoView::hide_non_selected()
{
    BusyScope busy(document());
    if (!document())
        return;
    auto selection = model().selection();
    // Selected vertices of clouds: the clouds show those vertices alone.
    std::set<model::GeoId> clouds;
    const auto& parts = selection->selection(model::Selection::PART_VERTEX);
    if (!parts.empty()) {
        auto* message = model::ModelMessage::instance();
        message->document_id(document()->id());
        for (const auto& part : parts) {
            auto geo = model_geo(part.id);
            if (!geo || !geo->isVertexCloud())
                continue;
            clouds.insert(part.id);
            message->insert_geo_change(part.id, static_cast<model::ModelMessage::GeoChangedType>(4));
            QSet<quint64> shown;
            for (const auto key : selection->part_keys(part.id, model::Selection::PART_VERTEX))
                shown.insert(key);
            setVertexVisibility(*geo, false, shown);
        }
        message->dispatch();
    }
    visibility_pass([&](const model::GeoId& id, const std::shared_ptr<GeoViewItem>& item) {
        if (id == model::GeoId::null() || clouds.count(id))
            return -1;
        const bool selected = selection->selected(id);
        if (item->visible() && !selected)
            return 0;
        if (!item->visible() && selected)
            return 1;
        return -1;
    });
}

void AbstractGeoView::show_selected()
{
    showHideToggleSelected(true, false);
}

void AbstractGeoView::hide_selected()
{
    showHideToggleSelected(false, false);
}

void AbstractGeoView::toggle_selected()
{
    showHideToggleSelected(false, true);
}

void AbstractGeoView::showHideToggleSelected(bool visible, bool toggle)
{
    if (!document())
        return;
    auto selection = model().selection();
    visibility_pass([&](const model::GeoId& id, const std::shared_ptr<GeoViewItem>& item) {
        if (!toggle && item->visible() == visible)
            return -1;
        if (id == model::GeoId::null())
            return -1;
        if (!selection->selected(id) && !selection->selected(id, model::Selection::PART_VERTEX))
            return -1;
        const bool target = toggle ? !item->visible() : visible;
        show(std::static_pointer_cast<AbstractViewItem>(item), target);
        return target ? 1 : 0;
    });
}

void AbstractGeoView::showOrHideAllSpecificGeos(bool setToVisible, GeoTypeShortcuts mode)
{
    visibility_pass([&](const model::GeoId& id, const std::shared_ptr<GeoViewItem>& item) {
        if (item->visible() == setToVisible)
            return -1;
        return isGeoValidForSpecificShortcut(model_geo(id), mode) ? (setToVisible ? 1 : 0) : -1;
    });
}

void AbstractGeoView::toggleAllSpecificGeos(GeoTypeShortcuts mode)
{
    bool any_hidden = false;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items)
            if (!item->visible() && isGeoValidForSpecificShortcut(model_geo(id), mode)) {
                any_hidden = true;
                break;
            }
    }
    showOrHideAllSpecificGeos(any_hidden, mode);
}

bool AbstractGeoView::show(const std::set<model::GeoId>& geos, bool visible)
{
    if (!document())
        return false;
    bool any = false;
    GeoViewItemContainer batch;
    auto* message = docview::gui::ViewMessage::instance();
    message->m_document_id = document()->id();
    message->m_view_id = id();
    message->m_kind = docview::gui::ViewMessage::view_items_rebuilt;
    for (const auto& geo : geos) {
        auto item = item_of(geo);
        if (!item)
            continue;
        any = true;
        item->setVisible(visible);
        item->saveDisplayToAttributes();
        item->setUpdateReason(AbstractViewItem::UPDATE_REDRAW);
        batch.push_back(item);
        message->m_geos.append(geo);
    }
    if (m_render_manager)
        m_render_manager->render_geos(batch);
    message->dispatch();
    return any;
}

bool AbstractGeoView::show(const model::GeoId& geo, bool visible)
{
    if (!document())
        return false;
    auto item = item_of(geo);
    if (!item)
        return false;
    item->setVisible(visible);
    item->saveDisplayToAttributes();
    handle_geo_invalidated(docview::GeoDocId(geo, document()->id()), AbstractViewItem::UPDATE_REDRAW);
    dispatch_view_visibility_change_message(geo, visible);
    return true;
}

void AbstractGeoView::dispatch_view_visibility_change_message(const model::GeoId& geo, bool)
{
    if (!document())
        return;
    auto* message = docview::gui::ViewMessage::instance();
    message->m_document_id = document()->id();
    message->m_view_id = id();
    message->m_kind = docview::gui::ViewMessage::view_items_rebuilt;
    message->m_geos.append(geo);
    message->dispatch();
}

void AbstractGeoView::resetVisibility(QMap<model::GeoId, bool>& visibility)
{
    BusyScope busy(document());
    visibility_pass([&](const model::GeoId& id, const std::shared_ptr<GeoViewItem>& item) {
        if (id == model::GeoId::null() || !visibility.contains(id))
            return -1;
        const bool wanted = visibility.value(id);
        return wanted == item->visible() ? -1 : (wanted ? 1 : 0);
    });
}

void AbstractGeoView::updateAllDisplayAttributes(QMap<model::GeoId, bool>& visibility)
{
    QMutexLocker lock(&m_mutex);
    for (auto& [id, item] : m_view_items)
        if (id != model::GeoId::null())
            visibility[id] = item->visible();
}

void AbstractGeoView::updateAllDisplayAttributes()
{
    QMutexLocker lock(&m_mutex);
    for (auto& [id, item] : m_view_items)
        item->saveDisplayToAttributes();
}

void AbstractGeoView::contourSettingsChange()
{
    if (!document())
        return;
    const auto& selected = model().selection()->selectionGeosId();
    QList<model::GeoId> geos;
    for (auto& [id, item] : m_view_items)
        if (selected.count(id))
            geos.append(id);
    if (geos.empty())
        return;
    auto* message = docview::gui::ViewMessage::instance();
    message->m_document_id = document()->id();
    message->m_view_id = id();
    message->m_kind = docview::gui::ViewMessage::view_items_contour_change;
    message->m_geos = geos;
    message->dispatch();
}

void AbstractGeoView::select_all()
{
    if (!document())
        return;
    auto selection = model().selection();
    selection->clear_selection();
    model::Selection::IdList ids;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            if (!item->visible() || id == model::GeoId::null())
                continue;
            auto geo = model_geo(id);
            if (geo && selection->canObjectTypeBePicked(selection->objectTypeFilter(), geo, false))
                ids.push_back(id);
        }
    }
    selection->replace_selection(ids);
}

void AbstractGeoView::select_invert()
{
    if (!document())
        return;
    auto selection = model().selection();
    model::Selection::IdList ids;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items)
            if (item->visible() && id != model::GeoId::null() && !selection->selected(id))
                ids.push_back(id);
    }
    selection->replace_selection(ids);
}

bool AbstractGeoView::selected_objects_visible() const
{
    if (!document())
        return false;
    auto selection = model().selection();
    QMutexLocker lock(&m_mutex);
    for (auto it = selection->geos_begin(); it != selection->geos_end(); ++it) {
        auto item = item_of(it->first);
        if (item && item->selected() && item->visible())
            return true;
    }
    return false;
}

void AbstractGeoView::setStratigraphyDiagramSelectable()
{
    // Views without a stratigraphy diagram have nothing to tell.
    if (!m_stratigraphy_diagram)
        return;
}

void AbstractGeoView::onUpdateHorizonNameFromStratigraphy(QString, int, QColor)
{
    // Horizons are assigned from the stratigraphy diagram, which no view of
    // this library shows yet, so this slot is never reached.
}

} // namespace nquarex::vedra::vedra3d
