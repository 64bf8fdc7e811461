// The "Views" section of XML model documents: each view's kind and vertical
// settings, its box, the appearance of the objects it shows with their
// colour maps, and the camera of 3D views.
#include "exports/rkx/src/ModelExporter.h"

#include "docview/AbstractView.h"
#include "docview/AbstractViewItem.h"
#include "docview/Document.h"
#include "exports/rkx/src/XMLWriter.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "utilities/Colormap.h"
#include "utilities/ColormapKey.h"
#include "vedra/src/OSGRKManipulator.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/vedra3D/src/View3DOSG.h"

#include <boost/any.hpp>

#include <osg/Quat>
#include <osg/Vec3d>

#include <set>
#include <sstream>

namespace nquarex::exports::rkx {

namespace {

std::string fixed(double value)
{
    std::ostringstream text;
    text << std::fixed << value;
    return text.str();
}

std::string general(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string derivedPropertyName(int index)
{
    switch (index) {
    case -1:
        return "elevation";
    case -2:
        return "dip";
    case -3:
        return "azimuth";
    case -4:
        return "area";
    case -5:
        return "curvature";
    case -6:
        return "cylindricity";
    default:
        return std::string();
    }
}

} // namespace

void ModelExporter::write_views()
{
    m_writer->startElement("Views");
    for (const auto& [id, view] : m_document->gui_map())
        write_view(view);
    m_writer->endElement("Views");
}

void ModelExporter::write_view(docview::AbstractView* view)
{
    if (!view)
        return;
    const int kind = view->viewType();
    if (kind < 1 || kind > 4)
        return;
    start_view_element(view);
    if (view->bounding_box_set())
        write_view_bounding_box(view);
    for (std::uint64_t i = 0; i < view->items_in_view(); ++i) {
        const auto item = view->get_view_item(i);
        if (item && !item->is_default())
            write_appearance_tag_for_geo(*item);
    }
    if (m_version >= 13)
        write_view_cameras(view);
    m_writer->endElement("View");
}

void ModelExporter::start_view_element(docview::AbstractView* view)
{
    const bool asSection = view->is_section_view() && view->viewType() == 1;
    const std::string type = asSection ? std::string("2DView") : view->view_type();
    const std::string text = "type =\"" + type + "\" xy_units = \"metres\" z_units = \"metres\" z_type = \""
        + view->z_type() + "\" z_direction=\"positive\" z_rendering = \"" + view->property_name()
        + "\" z_exaggeration = \"" + general(view->z_exaggeration()) + "\" snapshot_id = \""
        + std::to_string(view->snapshot_id().getId()) + "\"";
    // Section views name their section set once the section view exists in
    // the views library; until then no view carries a set name.
    m_writer->startElement("View", text);
}

void ModelExporter::write_view_bounding_box(docview::AbstractView* view)
{
    const auto& box = view->bounding_box();
    const std::string text = "bb_x_min  =\"" + fixed(box.extent[0]) + "\" bb_x_max  =\"" + fixed(box.extent[1])
        + "\" bb_y_min  =\"" + fixed(box.extent[2]) + "\" bb_y_max  =\"" + fixed(box.extent[3]) + "\" bb_z_min  =\""
        + fixed(box.extent[4]) + "\" bb_z_max  =\"" + fixed(box.extent[5]) + "\" bb_x_spacing  =\""
        + fixed(box.spacing[0]) + "\" bb_y_spacing  =\"" + fixed(box.spacing[1]) + "\" bb_z_spacing  =\""
        + fixed(box.spacing[2]) + "\" visible= \"" + (box.visible ? "1" : "0") + "\" axes_box_grid_labels = \""
        + std::to_string(box.style.to_ullong()) + "\"";
    m_writer->element("BoundingBox", text);
}

void ModelExporter::write_appearance_tag_for_geo(const docview::AbstractViewItem& item)
{
    const model::GeoId geo = item.m_geodocid.m_geo_id;
    if (!m_restrictedGeos.empty() && !m_restrictedGeos.count(geo))
        return;
    std::string common = " visible =\"" + std::string(item.visible() ? "1" : "0") + "\" transparency = \""
        + general(item.transparency()) + "\" display_mode= \"" + std::to_string(item.m_display_mode) + "\"";
    if (m_version == 13) {
        common += " image =\"" + item.textureProperty() + "\" ";
    } else {
        const int overlay = static_cast<int>(item.overlay_mode());
        const std::int64_t texture = item.textureObjectId();
        if (overlay >= 1 && overlay <= 3 && static_cast<std::uint64_t>(texture) != geo.getId())
            common += " image_id=\"" + std::to_string(texture) + "\" ";
    }
    for (const auto& [name, value] : item.get_custom_properties()) {
        std::string written;
        if (value.type() == typeid(int))
            written = std::to_string(boost::any_cast<int>(value));
        else if (value.type() == typeid(double))
            written = general(boost::any_cast<double>(value));
        else if (value.type() == typeid(std::string))
            written = m_writer->escape_string(boost::any_cast<std::string>(value));
        else
            continue;
        common += " " + name + "=\"" + written + "\"";
    }

    std::set<model::GeoId> ids { geo };
    childGeos(geo, ids);
    for (const model::GeoId& id : ids) {
        const std::string text = "id=\"" + std::to_string(id.getId()) + "\"" + common;
        if (m_version >= 13 && !item.colormaps().empty()) {
            m_writer->startElement("Appearance", text);
            write_colormap_list(item);
            m_writer->endElement("Appearance");
        } else {
            m_writer->element("Appearance", text);
        }
    }
}

void ModelExporter::write_colormap_list(const docview::AbstractViewItem& item)
{
    const auto& colormaps = item.colormaps();
    if (colormaps.empty())
        return;
    m_writer->startElement("ColorMaps");
    for (const auto& [key, colormap] : colormaps) {
        if (!colormap || !colormap->is_valid() || key.m_attribute_id == -7)
            continue;
        std::string text;
        const auto& active = item.active_colormap_key();
        if (active.m_attribute_id == key.m_attribute_id && active.m_attachment == key.m_attachment)
            text += "is_active=\"1\" ";
        const std::string name = key.m_attribute_id >= 0 ? registry().property_name(key.m_attribute_id)
                                                         : derivedPropertyName(key.m_attribute_id);
        text += "property=\"" + m_writer->escape_string(name) + "\" ";
        if (m_version >= 13) {
            switch (key.m_attachment) {
            case 0:
            case 6:
                text += " attachment=\"vertex\"";
                break;
            case 1:
                text += " attachment=\"edge\"";
                break;
            case 2:
                text += " attachment=\"face\"";
                break;
            case 3:
                text += " attachment=\"cell\"";
                break;
            default:
                break;
            }
        }
        text += " min_value = \"" + fixed(colormap->min_value()) + "\"  max_value = \""
            + fixed(colormap->max_value()) + "\" ";
        text += colormap->interpolation() == 1 ? "interpolation = \"discrete\" " : "interpolation = \"continuous\" ";
        text += colormap->scale() != 0 ? "scale = \"logarithmic\" " : "scale = \"linear\" ";
        m_writer->startElement("ColorMap", text);
        for (const auto& [value, colours] : *colormap) {
            const QColor& below = colours.first;
            m_writer->element("Data",
                " value =\"" + fixed(value) + "\" r =\"" + fixed(below.red()) + "\" g =\"" + fixed(below.green())
                    + "\" b=\"" + fixed(below.blue()) + "\"");
        }
        m_writer->endElement("ColorMap");
    }
    m_writer->endElement("ColorMaps");
}

void ModelExporter::write_view_cameras(docview::AbstractView* view)
{
    const auto* view3d = dynamic_cast<const vedra::vedra3d::View3DOSG*>(view);
    const vedra::OSGRKXViewer* viewer = view3d ? view3d->viewer() : nullptr;
    const vedra::OSGRKManipulator* manipulator = viewer ? viewer->getCameraManipulator() : nullptr;
    if (!manipulator)
        return;
    const osg::Vec3d eye = manipulator->getEyePos();
    double angle = 0.0;
    osg::Vec3d axis;
    manipulator->getRotation().getRotate(angle, axis);
    const std::string text = "name=\"default\" pos_x=\"" + fixed(eye.x()) + "\" pos_y=\"" + fixed(eye.y())
        + "\" pos_z=\"" + fixed(eye.z()) + "\" rot_x=\"" + fixed(axis.x()) + "\" rot_y=\"" + fixed(axis.y())
        + "\" rot_z=\"" + fixed(axis.z()) + "\" rot_angle=\"" + fixed(angle) + "\" aspect_ratio=\"" + fixed(1.0)
        + "\" near_distance=\"" + fixed(1.0) + "\" far_distance=\"" + fixed(100000.0) + "\" focal_distance=\""
        + fixed(manipulator->getDistance()) + "\" orthographic=\""
        + (viewer->isUsingPerspectiveCamera() ? "0" : "1") + "\" ";
    m_writer->element("Camera", text);
}

} // namespace nquarex::exports::rkx
