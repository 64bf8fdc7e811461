#include "vedra/render/src/GeoViewItem.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "vedra/render/src/RenderException.h"

#include <QCoreApplication>

namespace nquarex::vedra::render {

namespace {

constexpr const char* kSourceFile = "vedra/render/src/RenderDefs";

void logAssert(const char* condition, const char* function, unsigned line)
{
    housekeeping::ErrorProtocol::const_instance().log_assert(condition, function, kSourceFile, line);
}

// The geo of a document's model; RenderException 9000 when it is missing.
std::shared_ptr<model::Geo> geoOf(const docview::GeoDocId& id)
{
    model::Model& model = model::Model::instance(id.m_document_id);
    auto it = model.find(id.m_geo_id);
    if (it == model.end() || !it->second) {
        throw RenderException(9000,
            QCoreApplication::translate("RenderManager", "RenderManager - The GeoId matches no Geo in the Model"),
            __FILE__, __LINE__);
    }
    return it->second;
}

const std::string& flagsName(GeoViewItem::ViewType type)
{
    switch (type) {
    case GeoViewItem::VIEW_3D:
        return model::AttributeName::DISPLAY_FLAGS_3D;
    case GeoViewItem::VIEW_MAP:
        return model::AttributeName::DISPLAY_FLAGS_MAP;
    default:
        return model::AttributeName::DISPLAY_FLAGS_SECTION;
    }
}

const std::string& visibleName(GeoViewItem::ViewType type)
{
    switch (type) {
    case GeoViewItem::VIEW_3D:
        return model::AttributeName::DISPLAY_VISIBLE_3D;
    case GeoViewItem::VIEW_MAP:
        return model::AttributeName::DISPLAY_VISIBLE_MAP;
    default:
        return model::AttributeName::DISPLAY_VISIBLE_SECTION;
    }
}

// The low ten bits of a stored flags value; wider values lose the rest.
NodeAppearanceMask maskOf(int value)
{
    return NodeAppearanceMask(static_cast<unsigned long long>(static_cast<unsigned>(value)) & 0x3ffu);
}

} // namespace

GeoViewItem::GeoViewItem() = default;

GeoViewItem::GeoViewItem(const GeoViewItem& other)
    : AbstractViewItem(other)
    , m_needs_rebuild(other.m_needs_rebuild)
    , m_root_group_index(other.m_root_group_index)
    , m_display_unit_dependent(other.m_display_unit_dependent)
    , m_appearance_mask(other.m_appearance_mask)
    , m_appearance_restriction_mask(other.m_appearance_restriction_mask)
    , m_appearance_auto_mask(other.m_appearance_auto_mask)
{
}

GeoViewItem& GeoViewItem::operator=(const GeoViewItem& other)
{
    if (this != &other) {
        AbstractViewItem::operator=(other);
        m_needs_rebuild = other.m_needs_rebuild;
        m_appearance_mask = other.m_appearance_mask;
        m_appearance_restriction_mask = other.m_appearance_restriction_mask;
        m_appearance_auto_mask = other.m_appearance_auto_mask;
        m_root_group_index = other.m_root_group_index;
    }
    return *this;
}

GeoViewItem::~GeoViewItem() = default;

GeoViewItem* GeoViewItem::clone() const
{
    logAssert("false", Q_FUNC_INFO, 337);
    return nullptr;
}

bool GeoViewItem::isTextured() const
{
    logAssert("false", Q_FUNC_INFO, 531);
    return false;
}

bool GeoViewItem::is_default() const
{
    return visible() && transparency() < 1e-4f && m_appearance_mask == m_appearance_auto_mask
        && m_colormaps.empty() && overlay_mode() == OVERLAY_NONE;
}

bool GeoViewItem::setActiveColormapOverlay()
{
    std::shared_ptr<model::AttributeHandler> handler = m_attribute_handler;
    if (!handler && m_temp_geo)
        handler = m_temp_geo->attributes();
    if (!handler)
        return AbstractViewItem::setActiveColormapOverlay();

    const utilities::ColormapKey& key = active_colormap_key();
    const int id = key.m_attribute_id;
    auto vertexCase = [&]() {
        if (id == -1 || handler->has_attributes(model::AttributeHandler::VERTEX_ATTACHMENT, id))
            return AbstractViewItem::setActiveColormapOverlay();
        return false;
    };

    switch (key.m_attachment) {
    case 0:
    case 6:
        return vertexCase();
    case 2:
        if (id >= 0 && !handler->has_attributes(model::AttributeHandler::FACE_ATTACHMENT, id))
            return false;
        if (id == -1)
            return false;
        return AbstractViewItem::setActiveColormapOverlay();
    case 3: {
        if (m_geodocid.m_geo_id != model::GeoId::null()) {
            std::shared_ptr<model::Geo> geo;
            try {
                geo = geoOf(m_geodocid);
            } catch (const Exception&) {
            }
            if (geo && geo->isImage())
                return geo->canBeColourMapped() ? AbstractViewItem::setActiveColormapOverlay() : false;
        }
        if (id == -1 || handler->has_attributes(model::AttributeHandler::CELL_ATTACHMENT, id))
            return AbstractViewItem::setActiveColormapOverlay();
        return false;
    }
    case 5:
        // Well markers keep their attributes with the well's vertices until
        // wells carry marker data of their own.
        return vertexCase();
    default:
        return AbstractViewItem::setActiveColormapOverlay();
    }
}

void GeoViewItem::setup(const housekeeping::DocumentId& document, const docview::ViewId& view,
    std::shared_ptr<model::AbstractGeoShape> shape, std::shared_ptr<model::AttributeHandler> attributes)
{
    m_geodocid.m_document_id = document;
    m_geodocid.m_view_id = view;
    m_root_group_index = 1;
    m_shape = std::move(shape);
    m_attribute_handler = std::move(attributes);
}

void GeoViewItem::setup(const docview::GeoDocViewId& id)
{
    m_geodocid = id;
    if (id.m_document_id == housekeeping::DocumentId::null())
        logAssert("m_geodocid.doc_id != housekeeping::DocumentId::null()", Q_FUNC_INFO, 132);
    if (id.m_geo_id == model::GeoId::null())
        logAssert("m_geodocid.geo_id != model::GeoId::null()", Q_FUNC_INFO, 133);

    std::shared_ptr<model::Geo> geo = geoOf(id);
    model::Model& model = model::Model::instance(id.m_document_id);
    std::shared_ptr<const model::Selection> selection = std::as_const(model).selection();
    if (selection) {
        m_selected = selection->selected(id.m_geo_id);
        for (const auto& [partKey, keys] : selection->selectedPartsMap()) {
            if (partKey.first != id.m_geo_id || keys.isEmpty())
                continue;
            QSet<quint64>& parts = m_selected_parts[static_cast<int>(partKey.second)];
            parts.clear();
            for (std::uint64_t key : keys)
                parts.insert(key);
        }
    }
    m_shape = geo->shape();
    m_attribute_handler = geo->attributes();
}

void GeoViewItem::selected_part(int part, quint64 index)
{
    m_selected_parts[part].insert(index);
}

void GeoViewItem::preRender()
{
    if (updateReason() == UPDATE_REBUILD)
        m_needs_rebuild = true;
}

bool GeoViewItem::selected_part() const
{
    for (const auto& entry : m_selected_parts) {
        if (!entry.second.isEmpty())
            return true;
    }
    return false;
}

bool GeoViewItem::selected_part(int part) const
{
    auto it = m_selected_parts.find(part);
    return it != m_selected_parts.end() && !it->second.isEmpty();
}

bool GeoViewItem::selected_part(int part, QSet<quint64>& parts) const
{
    auto it = m_selected_parts.find(part);
    if (it == m_selected_parts.end())
        return false;
    parts = it->second;
    return !parts.isEmpty();
}

const model::Point3<double>& GeoViewItem::model_offset() const
{
    return std::as_const(model::Model::instance(m_geodocid.m_document_id)).getOffset();
}

QString GeoViewItem::variableName() const
{
    return QStringLiteral("GeoId_%1").arg(m_geodocid.m_geo_id.getId());
}

docview::AbstractView* GeoViewItem::view() const
{
    auto& documents = housekeeping::DocumentManager::instance();
    if (!documents.document_exists(m_geodocid.m_document_id))
        return nullptr;
    auto* document = dynamic_cast<docview::Document*>(&documents.document_from_id(m_geodocid.m_document_id));
    return document ? document->view(m_geodocid.m_view_id) : nullptr;
}

namespace {
// The item's view kind; the numbers of the view types are the items'.
bool viewTypeOf(const GeoViewItem& item, GeoViewItem::ViewType& type)
{
    const docview::AbstractView* view = item.view();
    if (!view)
        return false;
    type = static_cast<GeoViewItem::ViewType>(static_cast<int>(view->viewType()));
    return true;
}
} // namespace

void GeoViewItem::saveDisplayToAttributes()
{
    ViewType type = VIEW_OTHER;
    if (m_attribute_handler && viewTypeOf(*this, type))
        saveDisplayToAttributes(type);
}

void GeoViewItem::setupDisplayFromAttributes()
{
    ViewType type = VIEW_OTHER;
    if (m_attribute_handler && viewTypeOf(*this, type))
        setupDisplayFromAttributes(type);
}

void GeoViewItem::setupContoursFromAttributes()
{
    ViewType type = VIEW_OTHER;
    if (m_attribute_handler && viewTypeOf(*this, type))
        setupContoursFromAttributes(type);
}

void GeoViewItem::saveDisplayToAttributes(ViewType view_type)
{
    if (!m_attribute_handler)
        return;
    m_attribute_handler->set_object_attribute(model::AttributeName::DISPLAY_TRANSPARENCY, transparency());
    if (view_type != VIEW_3D && view_type != VIEW_MAP && view_type != VIEW_SECTION)
        return;
    m_attribute_handler->set_object_attribute(visibleName(view_type), visible());
    m_attribute_handler->set_object_attribute(
        flagsName(view_type), static_cast<int>(m_appearance_mask.to_ulong()));
    if (view_type == VIEW_SECTION && m_geodocid.m_geo_id != model::GeoId::null()
        && housekeeping::DocumentManager::instance().document_exists(m_geodocid.m_document_id)) {
        model::Model::instance(m_geodocid.m_document_id).modelDatabase().markForSaving(m_geodocid.m_geo_id);
    }
}

void GeoViewItem::setupDisplayFromAttributes(ViewType view_type)
{
    if (!m_attribute_handler)
        return;
    float transparency = 0.0f;
    if (m_attribute_handler->object_attribute(model::AttributeName::DISPLAY_TRANSPARENCY, transparency))
        m_transparency = transparency;
    int flags = 0;
    if (view_type == VIEW_3D) {
        if (m_attribute_handler->object_attribute(flagsName(VIEW_3D), flags))
            m_appearance_mask = maskOf(flags);
    } else if (view_type == VIEW_SECTION) {
        bool visible = true;
        if (m_attribute_handler->object_attribute(visibleName(VIEW_SECTION), visible))
            m_visible = visible;
        if (m_attribute_handler->object_attribute(flagsName(VIEW_SECTION), flags))
            m_appearance_mask = maskOf(flags);
    }
    m_appearance_mask.reset(8);
}

void GeoViewItem::setupContoursFromAttributes(ViewType view_type)
{
    if (!m_attribute_handler || (view_type != VIEW_3D && view_type != VIEW_MAP))
        return;
    int flags = 0;
    if (m_attribute_handler->object_attribute(flagsName(view_type), flags))
        m_appearance_mask.set(8, maskOf(flags).test(8));
}

GeoViewItem::UpdateReason GeoViewItem::updateReason() const
{
    std::lock_guard<std::mutex> locker(m_reason_lock);
    return m_update_reason;
}

void GeoViewItem::setUpdateReason(UpdateReason reason)
{
    std::lock_guard<std::mutex> locker(m_reason_lock);
    m_update_reason = reason;
}

void GeoViewItem::clearUpdateReasonIf(UpdateReason expected)
{
    std::lock_guard<std::mutex> locker(m_reason_lock);
    if (m_update_reason == expected)
        m_update_reason = UPDATE_NONE;
}

} // namespace nquarex::vedra::render
