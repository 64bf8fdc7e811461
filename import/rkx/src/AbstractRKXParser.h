#pragma once

#include "housekeeping/DocumentId.h"
#include "import/rkx/src/TRKXParserFactory.h"

#include <QString>

#include <memory>
#include <string>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::utilities {
class TemporaryDirectory;
}

namespace nquarex::import::rkx {

class AbstractRKXParserContext;

// The base of the top-level readers of XML model files: one reads "main.xml"
// of an unpacked archive into a document for a schema version and keeps an
// HTML text of what went wrong and what was met. Made per file read through
// AbstractRKXParserFactory by the file's schema version.
class AbstractRKXParser
{
public:
    enum ModelType
    {
        UnknownModelType = 0,
        TimeModel = 1,
        DepthModel = 2
    };
    enum ModelOrientation
    {
        UnknownOrientation = 0
    };

    virtual ~AbstractRKXParser();

    // Parses the file at the URL for the schema version text; progress may be
    // null. True on success; otherwise the summary holds the failure.
    virtual bool parse(const std::string& url, const std::string& version, rkBase::AbstractProgress* progress)
        = 0;
    // The folder that holds the unpacked files.
    virtual void temp_directory(std::shared_ptr<utilities::TemporaryDirectory> directory) = 0;
    // Marks the parse as an import into an existing document.
    virtual void importing() = 0;
    // The context of the last parse; null here.
    virtual AbstractRKXParserContext* context();

    // "<b>" title "</b><br />Details : " details "<br />"; 8-bit texts are UTF-8.
    virtual QString failure_message(const QString& title, const QString& details);
    virtual QString failure_message(const char* title, const QString& details);
    virtual QString failure_message(const QString& title, const char* details);
    virtual QString failure_message(const char* title, const char* details);

    const std::string& summary() const { return m_summary; }
    void modelInfo(ModelType& type, ModelOrientation& orientation) const;
    void doc_id(const housekeeping::DocumentId& id) { m_document = id; }

protected:
    std::string m_summary;
    ModelType m_modelType = UnknownModelType;
    ModelOrientation m_modelOrientation = UnknownOrientation;
    housekeeping::DocumentId m_document;
};

// The registry of top-level readers by schema version text.
class AbstractRKXParserFactory : public TRKXParserFactory<AbstractRKXParserFactory, AbstractRKXParser>
{
public:
    static constexpr const char* factory_name = "AbstractRKXParserFactory";

protected:
    using TRKXParserFactory::TRKXParserFactory;
};

} // namespace nquarex::import::rkx
