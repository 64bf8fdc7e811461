#include "vedra/vedra3D/src/DBViewReader.h"

#include "DBViewUtilities.pb.h"

#include "base/qt/progress/AbstractProgress.h"
#include "docview/CameraBookmark.h"
#include "docview/Document.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBReaderContext.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"
#include "model/inc/Set.h"
#include "utilities/Colormap.h"
#include "vedra/src/LightSettings.h"
#include "vedra/vedra3D/src/DBViewKeys.h"
#include "vedra/vedra3D/src/DBViewMetaDetailsValue.h"
#include "vedra/vedra3D/src/ViewBuilder.h"

#include <google/protobuf/stubs/common.h>

#include <algorithm>

namespace nquarex::vedra::vedra3d {

namespace {

using RKXProtoBuffers::GeoView;
using RKXProtoBuffers::GeoViewItem;

docview::Document* documentOf(model::Model& model)
{
    auto& documents = housekeeping::DocumentManager::instance();
    if (!documents.document_exists(model.id()))
        return nullptr;
    return dynamic_cast<docview::Document*>(&documents.document_from_id(model.id()));
}

QColor colourOf(const RKXProtoBuffers::FloatColour& colour)
{
    return QColor::fromRgbF(colour.r(), colour.g(), colour.b(), colour.a());
}

// Applies the saved items of one view.
class DBViewItemLoaderVisitor : public model::KeyValueStoreVisitor
{
public:
    DBViewItemLoaderVisitor(std::uint64_t& counter, model::db::DBReader& reader, std::shared_ptr<ViewBuilder> builder,
        std::shared_ptr<DBViewMetaDetailsValue> counts)
        : m_counter(counter)
        , m_reader(reader)
        , m_builder(std::move(builder))
        , m_counts(std::move(counts))
    {
    }

    bool visit(std::uint64_t, const std::string&, const std::string& value) override
    {
        try {
            GeoViewItem record;
            if (record.ParseFromString(value))
                apply(record);
            auto* progress = m_reader.context().progress();
            if (progress && m_counts) {
                ++m_counter;
                const auto total = std::max<std::uint64_t>(m_counts->numberOfViewItems(), 1);
                progress->set_progress(static_cast<int>(std::min<std::uint64_t>(m_counter * 100 / total, 100)));
            }
            return true;
        } catch (const std::exception& e) {
            housekeeping::ErrorProtocol::const_instance().log_exception(e);
            return false;
        }
    }

private:
    void apply(const GeoViewItem& record)
    {
        auto& context = m_reader.context();
        auto& model = context.model();
        const model::GeoId id = context.valid_id(model::GeoIdFromInteger(record.geoid()));
        if (id == model::GeoId::null() || model.find(id) == model.end()) {
            if (m_counts && m_counter >= m_counts->numberOfViewItems())
                context.addWarning(model::db::WarnViewsIncomplete, "Found invalid view item for non-existing geo.");
            return;
        }
        ViewBuilder::Properties properties;
        for (const auto& property : record.property()) {
            switch (property.valuetype()) {
            case GeoViewItem::Property::INT:
                properties[property.key()] = boost::any(static_cast<int>(property.intvalue()));
                break;
            case GeoViewItem::Property::REAL:
                properties[property.key()] = boost::any(property.realvalue());
                break;
            case GeoViewItem::Property::STRING:
                properties[property.key()] = boost::any(property.stringvalue());
                break;
            default:
                break;
            }
        }
        m_builder->object_appearance(id, record.visible(), record.transparency(), record.displaymode(),
            static_cast<int>(record.imageidoroverlaymode()), properties);
        for (const auto& stored : record.colourmap()) {
            std::shared_ptr<utilities::Colormap> colormap;
            utilities::ColormapKey key;
            bool active = false;
            if (m_reader.loadColourmap(stored, colormap, key, active))
                m_builder->add_item_colormap(id, colormap, key, active);
        }
    }

    std::uint64_t& m_counter;
    model::db::DBReader& m_reader;
    std::shared_ptr<ViewBuilder> m_builder;
    std::shared_ptr<DBViewMetaDetailsValue> m_counts;
};

// Restores one view per saved view record, in key order.
class DBViewLoaderVisitor : public model::KeyValueStoreVisitor
{
public:
    explicit DBViewLoaderVisitor(model::db::DBReader& reader)
        : m_reader(reader)
        , m_builder(std::make_shared<ViewBuilder>(reader.context().model().id()))
    {
        auto& context = reader.context();
        m_counts = std::dynamic_pointer_cast<DBViewMetaDetailsValue>(
            context.readValue(model::db::DBViewDetailsKey(), static_cast<QDataStream::Version>(context.dataStreamVersion())));
        if (!m_counts)
            context.addComment("Failed to load view metadata, views may not load");
    }

    bool visit(std::uint64_t, const std::string&, const std::string& value) override
    {
        // A damaged view port or camera costs only that part: the record
        // counts as readable when its own required fields are there.
        GeoView record;
        if (!record.ParsePartialFromString(value) || !record.has_viewtype() || !record.has_viewkey()) {
            NQUAREX_CHECK(false);
            return true;
        }
        restore(record);
        return true;
    }

    docview::AbstractView* activeView() const { return m_active; }

private:
    void restore(const GeoView& record)
    {
        docview::ZType z_type = docview::ELEVATION;
        if (record.ztype() == "depth")
            z_type = docview::DEPTH;
        else if (record.ztype() == "time")
            z_type = docview::TIME;
        const model::GeoId snapshot = model::GeoIdFromInteger(record.snapshotid());
        const double exaggeration = record.has_zexageration() ? record.zexageration() : 1.0;

        switch (record.viewtype()) {
        case GeoView::VIEW3D: {
            m_builder->start_view(record.viewkey(), z_type, "", exaggeration, snapshot, "", record.intriview());
            m_builder->display_settings_3d(record.view3dhidepoints(), record.view3dshowboundingbox(),
                record.view3dshowgrid(), record.view3dshowsurveybox(), record.view3dshowsurveygrid(),
                record.view3dperspectiveview(), record.showprojectionlines());
            if (record.camera_size() > 0 && record.camera(0).IsInitialized()) {
                const auto& camera = record.camera(0);
                m_builder->camera(camera.name(), camera.positionx(), camera.positiony(), camera.positionz(),
                    camera.rotationx(), camera.rotationy(), camera.rotationz(), camera.rotationangle(),
                    camera.aspectratio(), camera.neardistance(), camera.fardistance(), camera.focaldistance(),
                    camera.isorthographic());
            }
            if (record.has_lightsettings() && record.lightsettings().IsInitialized()) {
                const auto& stored = record.lightsettings();
                LightSettings light;
                light.azimuth = stored.azimuth();
                light.dip = stored.dip();
                light.pos_x = static_cast<float>(stored.posx());
                light.pos_y = static_cast<float>(stored.posy());
                light.pos_z = static_cast<float>(stored.posz());
                light.mode = stored.mode();
                light.indicator_visible = stored.indicatorvisible();
                light.pos_set = stored.has_posset() ? stored.posset() : true;
                light.light_colour = colourOf(stored.lightcolour());
                light.ambient_colour = colourOf(stored.ambientcolour());
                m_builder->setLightSettings(light);
            }
            break;
        }
        case GeoView::VIEWSECTION:
            if (!record.sectionname().empty()) {
                auto set = m_reader.context().model().geosets().findByTypeAndName(
                    model::Set::SECTION_SET_TYPE, record.sectionname());
                if (!std::dynamic_pointer_cast<model::Section>(set))
                    return;
                m_builder->start_view(
                    record.viewkey(), z_type, "", exaggeration, snapshot, record.sectionname(), record.intriview());
            } else {
                m_builder->start_view(record.viewkey(), z_type, "", exaggeration, snapshot, "", record.intriview());
            }
            break;
        case GeoView::VIEWMAP:
        case GeoView::VIEWGOOBLEMAP:
            m_builder->start_view(record.viewkey(), z_type, "", exaggeration, snapshot, "", record.intriview());
            break;
        default:
            NQUAREX_CHECK(false);
            return;
        }
        if (record.has_viewport() && record.viewport().IsInitialized())
            m_builder->set_centre_and_scale(
                QPointF(record.viewport().centrex(), record.viewport().centrey()), record.viewport().scale());

        std::string from, to;
        DBViewItemKey::range(docview::ViewIdFromInteger(record.viewid()), from, to);
        DBViewItemLoaderVisitor items(m_counter, m_reader, m_builder, m_counts);
        if (auto* store = m_reader.context().m_db)
            store->visit(from, to, items);
        auto* view = m_builder->end_view();
        if (record.active() && !m_active)
            m_active = view;
    }

    model::db::DBReader& m_reader;
    std::shared_ptr<ViewBuilder> m_builder;
    std::shared_ptr<DBViewMetaDetailsValue> m_counts;
    std::uint64_t m_counter = 0;
    docview::AbstractView* m_active = nullptr;
};

// The document's camera bookmarks from their record; false when there is
// no readable record.
bool readBookmarks(const std::string& bytes, std::vector<docview::CameraBookmark>& marks)
{
    RKXProtoBuffers::Bookmarks record;
    if (bytes.empty() || !record.ParseFromString(bytes))
        return false;
    for (const auto& entry : record.camerabookmarks()) {
        model::Point3<double> focus(0.0, 0.0, 0.0);
        if (entry.has_focus())
            focus = model::Point3<double>(entry.focus().x(), entry.focus().y(), entry.focus().z());
        switch (entry.viewtype()) {
        case RKXProtoBuffers::Bookmarks::VIEW3D: {
            const auto& r = entry.rotation();
            marks.emplace_back(entry.name(), focus, model::Rotation(r.x(), r.y(), r.z(), r.w()), entry.distance());
            break;
        }
        case RKXProtoBuffers::Bookmarks::VIEWMAP:
            marks.emplace_back(entry.name(), docview::AbstractView::VIEW_MAP, focus[0], focus[1], focus[2]);
            break;
        case RKXProtoBuffers::Bookmarks::VIEWSECTION:
            marks.emplace_back(entry.name(), docview::AbstractView::VIEW_SECTION, focus[0], focus[1], focus[2]);
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

DBViewReader::DBViewReader(model::Model& model, const QString& projectPath, int majorVersion, int minorVersion,
    bool insert, rkBase::AbstractProgress* progress)
    : DBReader(model, projectPath, majorVersion, minorVersion, insert, progress)
{
}

DBViewReader::~DBViewReader() = default;

bool DBViewReader::loadViews()
{
    if (m_context.insert())
        return true;
    auto& model = m_context.model();
    model.updateOffset();
    if (auto* progress = m_context.progress()) {
        if (!progress->is_started())
            progress->start_progress(true);
        progress->set_caption("Loading Views");
        progress->set_progress(0);
    }
    auto* store = m_context.m_db;
    auto* document = documentOf(model);
    if (store && document) {
        std::vector<docview::CameraBookmark> marks;
        if (readBookmarks(store->readValue(model::db::DBBookmarksKey::key()), marks))
            document->setCameraBookmarks(marks);
    }
    if (!housekeeping::ApplicationManager::const_instance().isGuiApp() || !store || !document)
        return true;

    std::string from, to;
    if (!DBViewKey::range(from, to))
        return false;
    DBViewLoaderVisitor views(*this);
    store->visit(from, to, views);
    auto* presentation = docview::gui::DocumentViewPresentation::instance();
    if (auto* active = views.activeView()) {
        if (presentation)
            presentation->set_current_view(active);
        else
            document->active_view(active);
    }
    return true;
}

} // namespace nquarex::vedra::vedra3d
