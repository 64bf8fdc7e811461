#include "vedra/vedra3D/src/DBViewWriter.h"

#include "DBViewUtilities.pb.h"

#include "base/qt/progress/AbstractProgress.h"
#include "docview/CameraBookmark.h"
#include "docview/Document.h"
#include "housekeeping/DocumentManager.h"
#include "model/db/DBWriterContext.h"
#include "model/inc/Model.h"
#include "vedra/src/LightSettings.h"
#include "vedra/src/OSGRKManipulator.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/vedra3D/src/DBViewKeys.h"
#include "vedra/vedra3D/src/DBViewMetaDetailsValue.h"
#include "vedra/vedra3D/src/View3DOSG.h"
#include "vedra/vedra3D/src/ViewAGStereo3DOSG.h"
#include "vedra/vedra3D/src/ViewQBStereo3DOSG.h"

#include <osg/Camera>
#include <osgViewer/View>

namespace nquarex::vedra::vedra3d {

namespace {

using RKXProtoBuffers::GeoView;
using RKXProtoBuffers::GeoViewItem;

// The camera of a 3D view: the manipulator's eye, rotation and distance,
// or, without an orbiting manipulator, the camera's own view matrix.
void fillCamera(View3DOSG& view, GeoView::Camera& camera)
{
    auto* viewer = view.viewer();
    auto* manipulator = viewer->getCameraManipulator();
    const osg::Vec3d eye = manipulator->getEyePos();
    const osg::Quat rotation = manipulator->getRotation();
    const double distance = manipulator->getDistance();
    double angle = 0.0;
    osg::Vec3d axis(0, 0, 1);
    rotation.getRotate(angle, axis);
    camera.set_name("default");
    camera.set_positionx(static_cast<float>(eye.x()));
    camera.set_positiony(static_cast<float>(eye.y()));
    camera.set_positionz(static_cast<float>(eye.z()));
    camera.set_rotationx(static_cast<float>(axis.x()));
    camera.set_rotationy(static_cast<float>(axis.y()));
    camera.set_rotationz(static_cast<float>(axis.z()));
    camera.set_rotationangle(static_cast<float>(angle));
    camera.set_isorthographic(!viewer->isUsingPerspectiveCamera());
    camera.set_focaldistance(static_cast<float>(distance));
    camera.set_neardistance(1.0f);
    camera.set_fardistance(100000.0f);
    camera.set_aspectratio(1.0f);
}

// The view-kind part of a record; false when the view is not saved.
bool fillViewKind(docview::AbstractView& view, GeoView& record)
{
    switch (view.viewType()) {
    case docview::AbstractView::VIEW_3D: {
        auto* view3d = dynamic_cast<View3DOSG*>(&view);
        if (!view3d || dynamic_cast<ViewAGStereo3DOSG*>(&view) || dynamic_cast<ViewQBStereo3DOSG*>(&view))
            return false;
        record.set_viewtype(GeoView::VIEW3D);
        bool hide = false, box = true, grid = true, survey = true, survey_grid = true, perspective = true,
             projection = true;
        view3d->getDisplaySettings(hide, box, grid, survey, survey_grid, perspective, projection);
        record.set_view3dhidepoints(hide);
        record.set_view3dshowboundingbox(box);
        record.set_view3dshowgrid(grid);
        record.set_view3dshowsurveybox(survey);
        record.set_view3dshowsurveygrid(survey_grid);
        record.set_view3dperspectiveview(perspective);
        record.set_showprojectionlines(projection);
        if (view3d->viewer() && view3d->viewer()->getCameraManipulator())
            fillCamera(*view3d, *record.add_camera());
        if (view3d->viewer() && view3d->viewer()->lightSettings()) {
            const auto& light = *view3d->viewer()->lightSettings();
            auto* stored = record.mutable_lightsettings();
            stored->set_azimuth(light.azimuth);
            stored->set_dip(light.dip);
            stored->set_posx(light.pos_x);
            stored->set_posy(light.pos_y);
            stored->set_posz(light.pos_z);
            stored->set_posset(light.pos_set);
            stored->set_mode(light.mode);
            stored->set_indicatorvisible(light.indicator_visible);
            auto colour = [](const QColor& from, RKXProtoBuffers::FloatColour* to) {
                to->set_r(static_cast<float>(from.redF()));
                to->set_g(static_cast<float>(from.greenF()));
                to->set_b(static_cast<float>(from.blueF()));
                to->set_a(static_cast<float>(from.alphaF()));
            };
            colour(light.light_colour, stored->mutable_lightcolour());
            colour(light.ambient_colour, stored->mutable_ambientcolour());
        }
        return true;
    }
    case docview::AbstractView::VIEW_WEB_MAP:
        record.set_viewtype(GeoView::VIEWGOOBLEMAP);
        return true;
    default:
        // The map and section views keep their settings through their own
        // records, which this library does not draw yet.
        return false;
    }
}

// One item record; false when the store refused it.
bool writeItem(model::db::DBWriterContext& context, const std::shared_ptr<docview::AbstractViewItem>& item)
{
    GeoViewItem record;
    record.set_geoid(item->m_geodocid.m_geo_id.getId());
    record.set_visible(item->visible());
    record.set_transparency(item->transparency());
    record.set_displaymode(item->m_display_mode);
    record.set_textureproperty(item->textureProperty());
    const auto overlay = item->overlay_mode();
    if (overlay == docview::AbstractViewItem::OVERLAY_COLORMAP || overlay == docview::AbstractViewItem::OVERLAY_IMAGE
        || overlay == docview::AbstractViewItem::OVERLAY_ACTIVE_TEXTURE)
        record.set_imageidoroverlaymode(item->textureObjectId());
    for (const auto& [key, value] : item->get_custom_properties()) {
        if (const auto* number = boost::any_cast<int>(&value)) {
            auto* property = record.add_property();
            property->set_key(key);
            property->set_valuetype(GeoViewItem::Property::INT);
            property->set_intvalue(*number);
        } else if (const auto* real = boost::any_cast<double>(&value)) {
            auto* property = record.add_property();
            property->set_key(key);
            property->set_valuetype(GeoViewItem::Property::REAL);
            property->set_realvalue(*real);
        } else if (const auto* text = boost::any_cast<std::string>(&value)) {
            auto* property = record.add_property();
            property->set_key(key);
            property->set_valuetype(GeoViewItem::Property::STRING);
            property->set_stringvalue(*text);
        }
    }
    for (const auto& [key, colormap] : item->colormaps()) {
        if (!colormap || !colormap->is_valid())
            continue;
        RKXProtoBuffers::ColourMap stored;
        if (context.saveColourmap(&stored, key, colormap, key == item->active_colormap_key()))
            *record.add_colourmap() = stored;
    }
    DBViewItemKey key(item);
    return context.writeValue(key, record);
}

void writeBookmarks(model::db::DBWriterContext& context, const docview::Document& document)
{
    RKXProtoBuffers::Bookmarks record;
    for (const auto& mark : document.cameraBookmarks()) {
        auto* entry = record.add_camerabookmarks();
        entry->set_name(mark.name());
        auto setFocus = [&] {
            auto* focus = entry->mutable_focus();
            focus->set_x(mark.focus()[0]);
            focus->set_y(mark.focus()[1]);
            focus->set_z(mark.focus()[2]);
        };
        switch (mark.viewType()) {
        case docview::AbstractView::VIEW_3D: {
            entry->set_viewtype(RKXProtoBuffers::Bookmarks::VIEW3D);
            setFocus();
            auto* rotation = entry->mutable_rotation();
            rotation->set_x(mark.rotation().x());
            rotation->set_y(mark.rotation().y());
            rotation->set_z(mark.rotation().z());
            rotation->set_w(mark.rotation().w());
            entry->set_distance(mark.distance());
            break;
        }
        case docview::AbstractView::VIEW_MAP:
            entry->set_viewtype(RKXProtoBuffers::Bookmarks::VIEWMAP);
            setFocus();
            break;
        case docview::AbstractView::VIEW_SECTION:
            entry->set_viewtype(RKXProtoBuffers::Bookmarks::VIEWSECTION);
            setFocus();
            break;
        default:
            break;
        }
    }
    model::db::DBBookmarksKey key;
    context.writeValue(key, record);
}

} // namespace

DBViewWriter::DBViewWriter(model::Model& model, const QString& projectPath, rkBase::Wizard* wizard)
    : DBWriter(model, projectPath, wizard)
{
}

DBViewWriter::~DBViewWriter() = default;

bool DBViewWriter::saveViews()
{
    m_fail_message.clear();
    auto& context = m_context;
    auto* progress = context.progress();
    if (progress)
        progress->set_caption("Saving Views");

    std::string from, to;
    DBViewKey::range(from, to);
    context.clearRange(from, to);
    DBViewItemKey::range(from, to);
    context.clearRange(from, to);

    const auto document_id = context.model().id();
    auto& documents = housekeeping::DocumentManager::instance();
    const docview::Document* document = nullptr;
    if (documents.document_exists(document_id))
        document = dynamic_cast<const docview::Document*>(&documents.document_from_id(document_id));

    DBViewMetaDetailsValue counts(document);
    model::db::DBViewDetailsKey counts_key;
    if (!context.writeValue(counts_key, counts))
        return false;
    if (!document)
        return true;

    bool success = true;
    const std::uint64_t total = counts.numberOfViewItems();
    std::uint64_t written = 0;
    for (const auto& [id, view] : document->gui_map()) {
        if (!view)
            continue;
        GeoView record;
        if (!fillViewKind(*view, record))
            continue;
        record.set_viewkey(view->view_type());
        record.set_viewid(view->id().getId());
        record.set_ztype(view->z_type());
        record.set_zexageration(view->z_exaggeration());
        if (view->snapshot_id() != model::GeoId::null())
            record.set_snapshotid(view->snapshot_id().getId());
        // The presentation places every view in a frame of its own.
        record.set_intriview(false);
        record.set_active(document->active_view() == view);
        DBViewKey key(view->id(), QString());
        if (!context.writeValue(key, record)) {
            m_fail_message += QStringLiteral("Failed to save view '%1'\n").arg(view->windowTitle());
            success = false;
            continue;
        }
        for (std::uint64_t index = 0; index < view->items_in_view(); ++index) {
            auto item = view->get_view_item(index);
            if (!item)
                continue;
            if (!writeItem(context, item))
                break;
            ++written;
            if (progress && total > 0)
                progress->set_progress(static_cast<int>(std::min<std::uint64_t>(written * 100 / total, 100)));
        }
    }
    writeBookmarks(context, *document);
    return success;
}

} // namespace nquarex::vedra::vedra3d
