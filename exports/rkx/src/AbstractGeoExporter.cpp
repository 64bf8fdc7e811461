#include "exports/rkx/src/AbstractGeoExporter.h"

#include "exports/rkx/src/ModelExporter.h"
#include "exports/rkx/src/XMLWriter.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/ConstAttributeXMLVisitor.h"
#include "model/attribute/Dip.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelEntity.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace nquarex::exports::rkx {

namespace {

// Whole "%lf": fixed notation with six decimals, however large the value.
std::string fixed6(double value)
{
    const int size = std::snprintf(nullptr, 0, "%lf", value);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, "%lf", value);
    return text;
}

std::string fixed8(double value)
{
    const int size = std::snprintf(nullptr, 0, "%.8f", value);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.8f", value);
    return text;
}

const model::Geo* asGeo(const std::shared_ptr<const model::ModelEntity>& entity)
{
    return dynamic_cast<const model::Geo*>(entity.get());
}

std::shared_ptr<const model::geo::geo_shapes::GeoVertexShape> vertexShape(const model::Geo* geo)
{
    return geo ? std::dynamic_pointer_cast<const model::geo::geo_shapes::GeoVertexShape>(geo->shape()) : nullptr;
}

} // namespace

const std::string AbstractGeoExporter::m_vertexListTag = "VertexList";
const std::string AbstractGeoExporter::m_VTag = "V";
const std::string AbstractGeoExporter::m_attributesTag = "Attributes";
const std::string AbstractGeoExporter::m_attributeToObjectTag = "AttributeToObject";
const std::string AbstractGeoExporter::m_attributeTag = "attribute";
const std::string AbstractGeoExporter::m_APTag = "AP";
const std::string AbstractGeoExporter::m_PITag = "PI";
const std::string AbstractGeoExporter::m_AFTag = "AF";
const std::string AbstractGeoExporter::m_FITag = "FI";
const std::string AbstractGeoExporter::m_faceIndicesTag = "FaceIndices";
const std::string AbstractGeoExporter::m_FTag = "F";
const std::string AbstractGeoExporter::m_ACTag = "AC";
const std::string AbstractGeoExporter::m_CITag = "CI";
const std::string AbstractGeoExporter::m_cellIndicesTag = "CellIndices";
const std::string AbstractGeoExporter::m_CTag = "C";
const std::string AbstractGeoExporter::m_color_maps_tag = "ColorMaps";
const std::string AbstractGeoExporter::m_AETag = "AE";
const std::string AbstractGeoExporter::m_EITag = "EI";
const std::string AbstractGeoExporter::m_attributeToPointsTag = "AttributeToPoints";
const std::string AbstractGeoExporter::m_attributeToEdgeTag = "AttributeToEdges";
const std::string AbstractGeoExporter::m_attributeToFaceTag = "AttributeToFaces";
const std::string AbstractGeoExporter::m_attributeToCellsTag = "AttributeToCells";

AbstractGeoExporter::AbstractGeoExporter() = default;

AbstractGeoExporter::AbstractGeoExporter(const AbstractGeoExporter& other)
    : m_Geo(other.m_Geo)
    , m_Exporter(other.m_Exporter)
    , m_scratch(other.m_scratch)
{
}

AbstractGeoExporter::~AbstractGeoExporter() = default;

void AbstractGeoExporter::init(std::shared_ptr<const model::ModelEntity> entity, ModelExporter* exporter)
{
    m_Geo = std::move(entity);
    m_Exporter = exporter;
    NQUAREX_CHECK_TEXT(m_Geo.get() != nullptr, "m_Geo.get()");
    NQUAREX_CHECK_TEXT(m_Exporter != nullptr, "m_Exporter");
}

void AbstractGeoExporter::imageIds(std::vector<std::uint64_t>)
{
}

XMLWriter& AbstractGeoExporter::writer()
{
    return m_Exporter->writer();
}

const ModelExporter& AbstractGeoExporter::exporter() const
{
    return *m_Exporter;
}

std::string AbstractGeoExporter::getFileName(std::uint64_t index)
{
    if (!m_Geo)
        return std::string();
    return m_Geo->key() + "_" + std::to_string(m_Geo->id().getId()) + "_" + std::to_string(index) + ".png";
}

void AbstractGeoExporter::getGeometricAttributes(std::string& out)
{
    out.clear();
    if (!m_Geo)
        return;
    const std::string id = std::to_string(m_Geo->id().getId());
    std::string name = m_Geo->name();
    if (name.empty()) {
        name = id;
    } else {
        const model::Geo* geo = asGeo(m_Geo);
        if (name.find(':') == std::string::npos && geo && !geo->surfaceName().empty())
            name = geo->surfaceName() + ":" + name;
        name = writer().escape_string(name);
    }
    out = "id=\"" + id + "\" name=\"" + name + "\"";
}

void AbstractGeoExporter::exportVertexList()
{
    const auto shape = vertexShape(asGeo(m_Geo));
    if (!shape)
        return;
    const std::uint64_t count = shape->numberVertices();
    if (exporter().version() < 14)
        writer().startElement(m_vertexListTag);
    else
        writer().startElement(m_vertexListTag, " n=\"" + std::to_string(count) + "\"");
    if (count > 0) {
        for (auto it = shape->beginVertices(); it != shape->endVertices(); ++it) {
            const auto& vertex = *it;
            writer().element(m_VTag,
                "x=\"" + fixed6(vertex.x()) + "\" y=\"" + fixed6(vertex.y()) + "\" z=\"" + fixed6(vertex.z()) + "\"");
        }
    }
    writer().endElement(m_vertexListTag);
}

void AbstractGeoExporter::writeAttribute(const std::string& name, const std::string& valueText)
{
    m_scratch = "name=\"" + writer().escape_string(name) + "\" " + valueText;
    writer().element(m_attributeTag, m_scratch);
}

void AbstractGeoExporter::writeAttribute(const char* name, const std::string& valueText)
{
    writeAttribute(std::string(name ? name : ""), valueText);
}

void AbstractGeoExporter::writeModelAttribute(
    const std::string& name, const model::Attribute& value, model::attribute::ConstAttributeXMLVisitor* visitor)
{
    if (value.key() == "Dip") {
        const auto* dip = dynamic_cast<const model::attribute::Dip*>(&value);
        if (dip) {
            writer().element(m_attributeTag, "name=\"dip\" v=\"" + fixed8(dip->dip()) + "\"");
            writer().element(m_attributeTag, "name=\"azimuth\" v=\"" + fixed8(dip->azimuth()) + "\"");
            writer().element(
                m_attributeTag, std::string("name=\"overturned\" v=\"") + (dip->overturned() ? "1" : "0") + "\"");
            return;
        }
    }
    NQUAREX_CHECK_TEXT(visitor != nullptr, "xmlVisitor");
    if (!visitor)
        return;
    value.accept(*visitor);
    NQUAREX_CHECK_TEXT(visitor->accepted(), "xmlVisitor->accepted()");
    std::string written = name;
    if (name == model::AttributeName::COLOUR)
        written = "color";
    else if (name == model::AttributeName::IN_TIME)
        written = "Time_or_depth";
    writeAttribute(written, visitor->xml());
}

void AbstractGeoExporter::writeFieldbookPageNumberAttribute(
    bool isFieldNote, const model::Attribute& value, model::attribute::ConstAttributeXMLVisitor* visitor)
{
    std::string text;
    if (visitor) {
        value.accept(*visitor);
        NQUAREX_CHECK_TEXT(visitor->accepted(), "xmlVisitor->accepted()");
        text = visitor->xml();
    }
    std::string valueText = "v=\"0\"";
    if (isFieldNote) {
        // The stored page counts from 0, the written one from 1.
        const std::size_t at = text.find("v=\"");
        long page = 0;
        if (at != std::string::npos) {
            std::string number = text.substr(at + 3);
            const std::size_t end = number.find('"');
            if (end != std::string::npos)
                number = number.substr(0, end);
            char* rest = nullptr;
            page = std::strtol(number.c_str(), &rest, 10);
            if (rest == number.c_str() || *rest != '\0')
                page = 0;
        }
        valueText = "v=\"" + std::to_string(page + 1) + "\"";
    }
    writeAttribute("Fieldbook Page Number", valueText);
}

void AbstractGeoExporter::exportObjectAttributes()
{
    if (!m_Geo || !m_Geo->attributes())
        return;
    // The name is one of them and is written with the identity.
    if (m_Geo->object_attribute_size() < 2)
        return;
    const auto handler = m_Geo->attributes();
    const model::AttributeRegistry& registry = m_Geo->registry();
    writer().startElement(m_attributeToObjectTag);
    // The table is ordered by its lower-case keys; the names keep their case.
    for (auto it = registry.properties_begin(); it != registry.properties_end(); ++it) {
        const std::string& name = registry.property_name(it);
        const int index = it->second;
        if (!handler->object_attribute_defined(index))
            continue;
        if (name == model::AttributeName::WELL_MARKER_DATA_ID || name == model::AttributeName::NAME)
            continue;
        const auto value = handler->object_attribute_ptr(index);
        if (!value)
            continue;
        if (name == "Fieldbook Page Number") {
            bool fieldNote = false;
            if (!m_Geo->object_attribute(model::AttributeName::FIELD_NOTE, fieldNote))
                fieldNote = false;
            model::attribute::ConstAttributeXMLVisitor visitor;
            writeFieldbookPageNumberAttribute(fieldNote, *value, &visitor);
            continue;
        }
        const std::string& systemType = registry.property_to_system_type(it);
        if (systemType == "Colormap" || systemType == "MappedImage")
            continue;
        model::attribute::ConstAttributeXMLVisitor visitor;
        writeModelAttribute(name, *value, &visitor);
    }
    if (!exporter().write_images_as_objects())
        writeImageAttributesToObject();
    writer().endElement(m_attributeToObjectTag);
}

void AbstractGeoExporter::exportPointIndexAttributes()
{
    const model::Geo* geo = asGeo(m_Geo);
    const auto shape = vertexShape(geo);
    if (!shape || !geo->attributes())
        return;
    const auto set = geo->attributes()->get_attribute_set(model::AttributeHandler::VERTEX_ATTACHMENT);
    if (!set || set->empty())
        return;
    for (auto it = shape->beginVertices(); it != shape->endVertices(); ++it)
        exportPointIndexAttributes(set, it.currentKey(), it.currentIndex());
}

void AbstractGeoExporter::exportPointIndexAttributes(
    std::shared_ptr<const model::AttributeSet> set, std::uint64_t key, std::uint64_t index)
{
    if (!set)
        return;
    const auto& restricted = exporter().restrictedAttributes();
    const model::AttributeRegistry* registryPtr = set->registry();
    if (!registryPtr)
        return;
    const model::AttributeRegistry& registry = *registryPtr;
    bool qualifies = false;
    for (const auto& [property, container] : *set) {
        if (!container || !container->attribute_defined(key))
            continue;
        if (!registry.visible_to_user(property) || restricted.empty()
            || restricted.count(registry.property_name(property))) {
            qualifies = true;
            break;
        }
    }
    if (!qualifies)
        return;
    writer().startElement(m_APTag);
    writer().onelineElement(m_PITag, std::to_string(index));
    for (const auto& [property, container] : *set) {
        if (!container || !container->attribute_defined(key))
            continue;
        const model::Attribute& value = container->attribute(key);
        const std::string name = value.key() == "VertexDisplay" ? std::string("vertex_display")
                                                               : registry.property_name(property);
        if (!restricted.empty() && !restricted.count(name))
            continue;
        model::attribute::ConstAttributeXMLVisitor visitor;
        writeModelAttribute(name, value, &visitor);
    }
    writer().endElement(m_APTag);
}

void AbstractGeoExporter::export_colormaps()
{
    if (!m_Geo || !m_Geo->attributes())
        return;
    const auto handler = m_Geo->attributes();
    const model::AttributeRegistry& registry = m_Geo->registry();
    std::vector<int> indices;
    for (auto it = registry.properties_begin(); it != registry.properties_end(); ++it) {
        if (registry.property_to_system_type_id(it) == 3 && handler->object_attribute_defined(it->second))
            indices.push_back(it->second);
    }
    if (indices.empty())
        return;
    writer().startElement(m_color_maps_tag);
    for (int index : indices) {
        const auto value = handler->object_attribute_ptr(index);
        if (!value)
            continue;
        model::attribute::ConstAttributeXMLVisitor visitor(getFileName(static_cast<std::uint64_t>(index)));
        value->accept(visitor);
        NQUAREX_CHECK_TEXT(visitor.accepted(), "xmlVisitor->accepted()");
        writer().characters(visitor.xml());
    }
    writer().endElement(m_color_maps_tag);
}

void AbstractGeoExporter::writeImageAttributesToObject()
{
    // Older schemas held draped images as textures of their surface; the
    // names are worked out, and nothing is written for them.
    const model::Geo* geo = asGeo(m_Geo);
    if (!geo || !m_Exporter)
        return;
    const auto self = std::static_pointer_cast<const model::Geo>(m_Geo);
    for (int id : m_Exporter->imagesDrapingGeo(self)) {
        const auto it = m_Exporter->model().find(model::GeoIdFromInteger(static_cast<unsigned long long>(id)));
        if (it == m_Exporter->model().end() || !it->second)
            continue;
        NQUAREX_CHECK_TEXT(it->second->key() == "Image", "geo->key() == \"Image\"");
        m_Exporter->file_name_from_geo(it->second);
    }
}

void AbstractGeoExporter::writeImageAttributeToObject(std::shared_ptr<const model::geo::AbstractImage>)
{
}

} // namespace nquarex::exports::rkx
