// The sections at the head of every XML model document: the save history,
// the coordinate system, the model's box, the property types and the
// seismic surveys.
#include "exports/rkx/src/ModelExporter.h"

#include "base/core/rkSurveyCoordinates.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/units/UnitManager.h"
#include "docview/Document.h"
#include "exports/rkx/src/XMLWriter.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <cmath>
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

std::string boxAttributes(const model::BoundingBox<double>& box)
{
    return "bb_x_min  =\"" + fixed(box.min.x()) + "\" bb_x_max  =\"" + fixed(box.max.x()) + "\" bb_y_min  =\""
        + fixed(box.min.y()) + "\" bb_y_max  =\"" + fixed(box.max.y()) + "\" bb_z_min  =\"" + fixed(box.min.z())
        + "\" bb_z_max  =\"" + fixed(box.max.z()) + "\" bb_x_gridInterval  =\"" + fixed(box.gridInterval.x())
        + "\" bb_y_gridInterval  =\"" + fixed(box.gridInterval.y()) + "\" bb_z_gridInterval  =\""
        + fixed(box.gridInterval.z()) + "\" bb_userDefinedBoundaries  = \"" + (box.userDefinedBoundaries ? "1" : "0")
        + "\" bb_userDefinedIntervals  = \"" + (box.userDefinedIntervals ? "1" : "0") + "\"";
}

// The minimum corner not greater than the maximum, x deciding first; any
// NaN makes the box invalid.
bool validSurveyBox(const model::BoundingBox<double>& box)
{
    const double a[] = { box.min.x(), box.min.y(), box.min.z() };
    const double b[] = { box.max.x(), box.max.y(), box.max.z() };
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(a[i]) || std::isnan(b[i]))
            return false;
    }
    if (a[0] != b[0])
        return a[0] < b[0];
    if (a[1] != b[1])
        return a[1] < b[1];
    return b[2] >= a[2];
}

} // namespace

void ModelExporter::write_culture_data()
{
    auto& document = const_cast<docview::Document&>(*m_document);
    document.add_history();
    m_writer->startElement("Culture");
    for (auto it = document.history_begin(); it != document.history_end(); ++it) {
        m_writer->element("History",
            " program=\"" + m_writer->escape_string(it->program()) + "\" version=\""
                + m_writer->escape_string(it->version()) + "\" user=\"" + m_writer->escape_string(it->user())
                + "\" name=\"" + m_writer->escape_string(it->name()) + "\" date=\""
                + m_writer->escape_string(it->date()) + "\"");
    }
    m_writer->endElement("Culture");
}

void ModelExporter::write_coordinate_system()
{
    std::string wkt = m_document->coordinate_system().wkt();
    if (wkt.empty() || wkt == "unknown")
        wkt = "Undefined";
    m_writer->element("CoordinateSystem", "wkt=\"" + m_writer->escape_string(wkt) + "\"");
}

void ModelExporter::write_utm_bounding_box()
{
    m_writer->element("UTM", boxAttributes(m_model->bounding_box()));
}

void ModelExporter::writePropertyToSystem()
{
    const model::AttributeRegistry& registry = m_model->attribute_registry();
    m_writer->startElement("PropertyToSystemTypes");

    std::set<std::string> categories;
    for (auto it = registry.properties_begin(); it != registry.properties_end(); ++it) {
        const std::string& category = registry.property_category(it);
        if (!category.empty())
            categories.insert(category);
    }
    if (m_version >= 14) {
        for (const std::string& name : categories) {
            const auto manager = registry.getCategory(name);
            if (!manager)
                continue;
            m_writer->element("PropertyCategory",
                "category_name=\"" + m_writer->escape_string(name) + "\" category_type=\""
                    + m_writer->escape_string(manager->key()) + "\" model_unit=\""
                    + m_writer->escape_string(manager->getModelUnitName().toStdString()) + "\"");
        }
    }

    bool dip = false, azimuth = false, overturned = false;
    bool color = false, colour = false, imageMap = false, vertexDisplay = false;
    for (auto it = registry.properties_begin(); it != registry.properties_end(); ++it) {
        const auto& info = registry.property_info(it);
        std::string name = registry.property_name(it);
        std::string systemType = info.system_type;
        if (m_version >= 14 && systemType == "MappedImage")
            continue;
        const std::uint32_t flag = registry.usage_flag(name);
        if (systemType == "Flag")
            systemType = "Boolean";
        if (name == "Colour")
            colour = true;
        else if (name == "color")
            color = true;
        else if (name == "image_map")
            imageMap = true;
        if ((systemType == "VertexDisplay" && vertexDisplay) || systemType == "Dip")
            continue;
        if (name == "dip")
            dip = true;
        else if (name == "azimuth")
            azimuth = true;
        else if (name == "overturned")
            overturned = true;
        if (systemType == "VertexDisplay") {
            name = "vertex_display";
            vertexDisplay = true;
        } else if (name == "InTime") {
            name = "Time_or_depth";
        }
        std::string text = "property_type=\"" + m_writer->escape_string(name) + "\" system_type=\""
            + m_writer->escape_string(systemType) + "\" flag=\"" + std::to_string(flag) + "\"";
        if (m_version >= 14) {
            const std::string& category = registry.property_category(it);
            if (!category.empty())
                text += " category=\"" + m_writer->escape_string(category) + "\"";
            text += " r=\"" + std::to_string(info.color.red()) + "\" g=\"" + std::to_string(info.color.green())
                + "\" b=\"" + std::to_string(info.color.blue()) + "\"";
        }
        m_writer->element("PropertyToSystem", text);
    }
    if (!dip)
        m_writer->element("PropertyToSystem", "property_type=\"dip\" system_type=\"Real\" flag=\"4\"");
    if (!azimuth)
        m_writer->element("PropertyToSystem", "property_type=\"azimuth\" system_type=\"Real\" flag=\"4\"");
    if (!overturned)
        m_writer->element("PropertyToSystem", "property_type=\"overturned\" system_type=\"Boolean\" flag=\"4\"");
    if (!color)
        m_writer->element("PropertyToSystem", "property_type=\"color\" system_type=\"Color\"");
    if (!colour)
        m_writer->element("PropertyToSystem", "property_type=\"Colour\" system_type=\"Color\"");
    if (!imageMap)
        m_writer->element("PropertyToSystem", "property_type=\"image_map\" system_type=\"RealVector2\"");
    if (m_version == 12 || m_version == 13) {
        for (const auto& [id, geo] : *m_model) {
            if (geo && geo->key() == "Image") {
                m_writer->element("PropertyToSystem", "property_type=\"" + m_writer->escape_string(geo->name())
                        + "\" system_type=\"MappedImage\" flag=\"4\"");
            }
        }
    }
    m_writer->endElement("PropertyToSystemTypes");
}

void ModelExporter::write_survey_coordinates(const rkSurveyCoordinates& survey)
{
    m_writer->startElement("SurveyCoordinates", "name=\"" + m_writer->escape_string(survey.name()) + "\"");
    for (int i = 0; i < 3; ++i) {
        const auto& point = survey.SurveyPoint(i);
        m_writer->element("SurveyPoint",
            "LineNum=\"" + general(point.inlineNumber) + "\" TraceNum=\"" + general(point.xlineNumber) + "\" x=\""
                + fixed(point.x) + "\" y=\"" + fixed(point.y) + "\"");
    }
    m_writer->endElement("SurveyCoordinates");
}

void ModelExporter::write_survey_coordinates()
{
    const auto& surveys = m_model->survey_coordinate_sets();
    const int active = m_model->active_survey_coordinate_index();
    const bool hasActive = active >= 0 && active < static_cast<int>(surveys.size());
    if (hasActive && surveys[static_cast<std::size_t>(active)].Valid())
        write_survey_coordinates(surveys[static_cast<std::size_t>(active)]);
    for (std::size_t i = 0; i < surveys.size(); ++i) {
        if (hasActive && static_cast<int>(i) == active)
            continue;
        if (surveys[i].Valid())
            write_survey_coordinates(surveys[i]);
    }
}

void ModelExporter::write_survey_bounding_box(const model::BoundingBox<double>& box)
{
    m_writer->startElement("SurveyBoundingBoxes");
    m_writer->element("BoundingBox", boxAttributes(box));
    m_writer->endElement("SurveyBoundingBoxes");
}

void ModelExporter::write_survey_bounding_boxes()
{
    const auto& boxes = m_model->survey_bounding_boxes();
    const int active = m_model->active_survey_coordinate_index();
    const bool hasActive = active >= 0 && active < static_cast<int>(boxes.size());
    if (hasActive && validSurveyBox(boxes[static_cast<std::size_t>(active)]))
        write_survey_bounding_box(boxes[static_cast<std::size_t>(active)]);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (hasActive && static_cast<int>(i) == active)
            continue;
        if (validSurveyBox(boxes[i]))
            write_survey_bounding_box(boxes[i]);
    }
}

} // namespace nquarex::exports::rkx
