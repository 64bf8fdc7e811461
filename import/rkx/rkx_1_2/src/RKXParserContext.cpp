#include "import/rkx/rkx_1_2/src/RKXParserContext.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "import/rkx/rkx_1_2/src/BaseRKXParser.h"
#include "model/builder/AbstractEntityBuilder.h"
#include "model/geo/GeoSymbolsAttributeContainer.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/PointDataTypes.h"
#include "platform/xferlib/BString.h"

#include <QStringList>

namespace nquarex::import::rkx {

RKXParserContext::RKXParserContext() = default;

RKXParserContext::~RKXParserContext() = default;

void RKXParserContext::register_comment(const std::string& text)
{
    if (!text.empty())
        m_comments.push_back(text);
}

void RKXParserContext::register_exception(const std::string& text)
{
    if (!text.empty())
        m_parsingExceptions.push_back(text);
}

void RKXParserContext::register_unsupported_geo_type(const std::string& name)
{
    m_importWarning = true;
    ++m_unknownObjectTypes[name];
}

void RKXParserContext::register_undeclared_attribute(const std::string& name)
{
    m_importWarning = true;
    ++m_undeclaredProperties[name];
}

void RKXParserContext::register_unsupported_property_type(const std::string& name)
{
    m_importWarning = true;
    ++m_unknownSystemTypes[name];
}

void RKXParserContext::register_id(const model::GeoId& fileId, const model::GeoId& modelId)
{
    if (fileId != model::GeoId::null() && modelId != model::GeoId::null())
        m_objectTable.emplace(fileId, modelId);
}

void RKXParserContext::register_set_id(const model::GeoId& fileId, const model::GeoId& modelId)
{
    if (fileId != model::GeoId::null() && modelId != model::GeoId::null())
        m_setTable.emplace(fileId, modelId);
}

void RKXParserContext::register_parent_set_id(const model::GeoId& modelId, const model::GeoId& parentFileId)
{
    if (parentFileId != model::GeoId::null())
        m_parentTable.emplace(modelId, parentFileId);
    else
        m_newTopLevelSets.append(modelId);
}

void RKXParserContext::register_renamed_property(const std::string& oldName, const std::string& newName)
{
    m_renamedProperties.emplace(oldName, newName);
}

std::string RKXParserContext::find_new_property_name(const std::string& name) const
{
    const auto it = m_renamedProperties.find(name);
    return it == m_renamedProperties.end() ? name : it->second;
}

model::GeoId RKXParserContext::find_id(const model::GeoId& fileId) const
{
    const auto it = m_objectTable.find(fileId);
    return it == m_objectTable.end() ? model::GeoId::null() : it->second;
}

model::GeoId RKXParserContext::find_set_id(const model::GeoId& fileId) const
{
    const auto it = m_setTable.find(fileId);
    return it == m_setTable.end() ? model::GeoId::null() : it->second;
}

model::Model* RKXParserContext::model() const
{
    auto& documents = housekeeping::DocumentManager::instance();
    if (!documents.document_exists(m_document))
        return nullptr;
    return dynamic_cast<model::Model*>(&documents.document_from_id(m_document).model());
}

model::GeoId RKXParserContext::valid_id(const model::GeoId& fileId) const
{
    const model::GeoId id = find_id(fileId);
    const model::Model* target = model();
    if (id == model::GeoId::null() || !target || target->find(id) == target->end())
        return model::GeoId::null();
    return id;
}

void RKXParserContext::id_finished(const model::GeoId& fileId)
{
    const model::GeoId id = find_id(fileId);
    model::Model* target = model();
    if (id == model::GeoId::null() || !target)
        return;
    const auto it = target->find(id);
    if (it == target->end() || !it->second)
        return;
    const model::Geo& geo = *it->second;
    if (geo.isWell())
        m_wellRead = true;
    if (geo.inTime())
        m_timeObjectRead = true;
    const auto handler = geo.attributes();
    const auto container = !handler
        ? nullptr
        : handler->get_vertex_attribute_container(model::AttributeName::PROJECTION_DETAILS);
    if (container && !container->empty())
        m_projectionDetails.push_back(id);
}

void RKXParserContext::history(const std::string& program, const std::string& version, const std::string&,
    const std::string&, const std::string& date)
{
    m_history = "Last saved by " + program + " (" + version + ") on " + date;
}

std::string RKXParserContext::summaryText() const
{
    std::string text;
    if (m_importWarning) {
        text += "Some objects or properties are not supported and were ignored.\n"
                "Overwriting the file will result in permanent loss of data.\n";
        text += m_html ? "<ul>" : "\n";
        const auto list
            = [&](const std::map<std::string, int>& names, const char* title, const char* indent) {
                  if (names.empty())
                      return;
                  if (m_html)
                      text += "<li>";
                  text += title;
                  int count = 0;
                  for (const auto& entry : names) {
                      ++count;
                      if (!m_html && count > 1 && count % 5 == 0)
                          text += std::string("\n") + indent;
                      text += entry.first + ", ";
                  }
                  if (!m_html)
                      text += "\n";
              };
        list(m_unknownObjectTypes, "Unknown object types: ", "   ");
        list(m_unknownSystemTypes, "Unknown system types: ", "  ");
        list(m_undeclaredProperties, "Undeclared properties: ", "  ");
        if (m_html)
            text += "</ul>";
    }
    std::vector<std::string> comments = m_comments;
    if (!m_history.empty())
        comments.push_back(m_history);
    const auto section = [&](const char* title, const std::vector<std::string>& lines) {
        if (lines.empty())
            return;
        if (!text.empty())
            text += m_html ? "<hr />" : "\n";
        text += title;
        if (m_html)
            text += "<ul>";
        for (const std::string& line : lines)
            text += m_html ? "<li>" + line + "</li>\n" : line + "\n";
        if (m_html)
            text += "</ul>";
    };
    section("Details: ", comments);
    section("Parsing Exceptions: ", m_parsingExceptions);
    return text;
}

bool RKXParserContext::getImportWarning(xferlib::BString& text) const
{
    const std::string summary = summaryText();
    if (summary.empty())
        return false;
    text = summary;
    return true;
}

void RKXParserContext::mergeSymbolDatabase()
{
    model::Model* target = model();
    if (!target)
        return;
    std::vector<model::GeoId> ids;
    ids.reserve(m_objectTable.size());
    for (const auto& entry : m_objectTable)
        ids.push_back(entry.second);
    const std::pair<const std::shared_ptr<model::geo::GeoSymbolsAttributeContainer>*, const QString*> kinds[]
        = {
            {&m_dipDataSymbols, &model::DIP_DATA_TYPE},
            {&m_foldStructureSymbols, &model::FOLD_STRUCTURE_DATA_TYPE},
            {&m_faultStructureSymbols, &model::FAULT_STRUCTURE_DATA_TYPE},
            {&m_lineationSymbols, &model::LINEATION_DATA_TYPE},
            {&m_wellMarkerSymbols, &model::WELL_MARKER_DATA_TYPE},
            {&m_pointDataSymbols, &model::POINT_DATA_TYPE},
            {&m_fieldBookSymbols, &model::FIELD_BOOK_DATA_TYPE},
        };
    for (const auto& kind : kinds) {
        if (!*kind.first)
            continue;
        QStringList styles;
        QStringList colours;
        target->mergeSymbolContainer(*kind.first, *kind.second, ids, styles, colours);
    }
}

void RKXParserContext::updateImportedGeos(std::shared_ptr<housekeeping::DataSource> source)
{
    mergeSymbolDatabase();
    model::Model* target = model();
    if (!target)
        return;
    const bool markInTime = source && source->inTime() && !m_timeObjectRead;
    if (!markInTime)
        return;
    for (const auto& entry : m_objectTable) {
        const auto it = target->find(entry.second);
        if (it == target->end() || !it->second || it->second->isWell())
            continue;
        it->second->setInTime(true);
    }
}

} // namespace nquarex::import::rkx
