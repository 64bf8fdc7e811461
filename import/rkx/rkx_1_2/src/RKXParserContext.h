#pragma once

#include "housekeeping/DocumentId.h"
#include "import/rkx/src/AbstractRKXParserContext.h"
#include "model/inc/GeoId.h"

#include <QList>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xferlib {
class BString;
}

namespace nquarex::model {
class Model;
namespace builder {
class AbstractEntityBuilder;
}
namespace geo {
class GeoSymbolsAttributeContainer;
}
} // namespace nquarex::model

namespace nquarex::import::rkx {

class BaseRKXParser;

// The state of one parse of "main.xml": the schema version, the document,
// the tables that map the identifiers written in the file to those the
// model gave the new objects, the current builder, the symbol containers
// read so far, and the notes of the import summary. Made by the parse
// driver for each parse and shared by every element parser; one thread.
//
// Every identifier and name table keeps the first value entered for a key.
class RKXParserContext : public AbstractRKXParserContext
{
public:
    RKXParserContext();
    ~RKXParserContext() override;

    void register_comment(const std::string& text);
    void register_exception(const std::string& text);
    void register_unsupported_geo_type(const std::string& name);
    void register_undeclared_attribute(const std::string& name);
    void register_unsupported_property_type(const std::string& name);
    void register_id(const model::GeoId& fileId, const model::GeoId& modelId);
    void register_set_id(const model::GeoId& fileId, const model::GeoId& modelId);
    // A null parent makes the set one of the new top-level sets.
    void register_parent_set_id(const model::GeoId& modelId, const model::GeoId& parentFileId);
    void register_renamed_property(const std::string& oldName, const std::string& newName);

    std::string find_new_property_name(const std::string& name) const;
    model::GeoId find_id(const model::GeoId& fileId) const;
    model::GeoId find_set_id(const model::GeoId& fileId) const;
    // The model identifier of the file identifier when the model holds it.
    model::GeoId valid_id(const model::GeoId& fileId) const;
    // Notes, for the end of the import, what the finished object was.
    void id_finished(const model::GeoId& fileId);
    void history(const std::string& program, const std::string& version, const std::string& name,
        const std::string& user, const std::string& date);

    std::map<model::GeoId, model::GeoId> modelIdToFileParentIdMapping() const { return m_parentTable; }
    QList<model::GeoId> newTopLevelSets() const { return m_newTopLevelSets; }

    void setHtmlFlag(bool html) { m_html = html; }
    bool isHtml() const { return m_html; }
    bool isImportWarning() const { return m_importWarning; }
    // Builds the summary into text; false, text untouched, when it is empty.
    bool getImportWarning(xferlib::BString& text) const;
    std::string summaryText() const;

    void mergeSymbolDatabase();
    void updateImportedGeos(std::shared_ptr<housekeeping::DataSource> source) override;

    // Read and written directly by the driver and the element parsers.
    std::string m_version = "1.4";
    double m_versionNumber = 1.4;
    std::string m_workingFolder;
    bool m_importing = false;
    std::string m_coordinateSystem;
    housekeeping::DocumentId m_document;
    model::GeoId m_currentFileId;
    model::GeoId m_currentModelId;
    int m_modelType = 0;
    int m_modelOrientation = 0;
    std::shared_ptr<BaseRKXParser> m_propertyTypeParser;
    std::shared_ptr<model::builder::AbstractEntityBuilder> m_currentBuilder;
    std::shared_ptr<model::geo::GeoSymbolsAttributeContainer> m_foldStructureSymbols;
    std::shared_ptr<model::geo::GeoSymbolsAttributeContainer> m_faultStructureSymbols;
    std::shared_ptr<model::geo::GeoSymbolsAttributeContainer> m_lineationSymbols;
    std::shared_ptr<model::geo::GeoSymbolsAttributeContainer> m_dipDataSymbols;
    std::shared_ptr<model::geo::GeoSymbolsAttributeContainer> m_pointDataSymbols;
    std::shared_ptr<model::geo::GeoSymbolsAttributeContainer> m_fieldBookSymbols;
    std::shared_ptr<model::geo::GeoSymbolsAttributeContainer> m_wellMarkerSymbols;

    bool wellRead() const { return m_wellRead; }
    bool timeObjectRead() const { return m_timeObjectRead; }
    const std::vector<model::GeoId>& projectionDetailObjects() const { return m_projectionDetails; }

private:
    // The document's model; null when the document is not open.
    model::Model* model() const;

    std::map<model::GeoId, model::GeoId> m_objectTable;
    std::map<model::GeoId, model::GeoId> m_setTable;
    std::map<model::GeoId, model::GeoId> m_parentTable;
    QList<model::GeoId> m_newTopLevelSets;
    std::map<std::string, std::string> m_renamedProperties;
    bool m_html = false;
    bool m_importWarning = false;
    std::map<std::string, int> m_unknownObjectTypes;
    std::map<std::string, int> m_undeclaredProperties;
    std::map<std::string, int> m_unknownSystemTypes;
    std::vector<std::string> m_parsingExceptions;
    std::vector<std::string> m_comments;
    std::string m_history;
    bool m_wellRead = false;
    bool m_timeObjectRead = false;
    std::vector<model::GeoId> m_projectionDetails;
};

} // namespace nquarex::import::rkx
