#pragma once

#include "import/rkx/src/AbstractRKXParser.h"
#include "platform/xferlib/interoperability/SPIXercesParser.h"

#include <memory>
#include <string>
#include <vector>

class QProgressDialog;

namespace nquarex::import::rkx {

class BaseRKXParser;
class RKXParserContext;

// The top-level reader of "main.xml" for every schema version: a SAX2 parse
// with a handler that keeps a stack of element parsers, the root "GeoList"
// parser made for the file's schema version, each parser handing the
// elements it does not read itself to child parsers of its making. Progress
// goes to the caller's reporter, or to a dialog of its own on the GUI thread
// when none is given; cancelling ends the input, which fails the parse.
//
// Problems that stop the parse (XML that is not well-formed, reading
// errors, a warning of the XML reader, memory) become an HTML failure text
// in the summary; problems that do not are gathered in the context and
// appended as its summary. Exceptions of the element parsers and of the
// parser registries leave parse() to the caller. Geos completed before a
// failure stay in the model.
class RKXParser1_2 : public AbstractRKXParser
{
public:
    RKXParser1_2();
    ~RKXParser1_2() override;

    bool parse(
        const std::string& url, const std::string& version, rkBase::AbstractProgress* progress) override;
    void temp_directory(std::shared_ptr<utilities::TemporaryDirectory> directory) override;
    void importing() override;
    AbstractRKXParserContext* context() override;

    // The handler of one parse, driving the element parsers of the context.
    class SAX2GeoHandler : public xferlib::interoperability::SPIXercesParser
    {
    public:
        SAX2GeoHandler(RKXParserContext* context, bool processEvents);
        ~SAX2GeoHandler() override;

        void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
            const xercesc::Attributes& attributes) override;
        void endElement(
            const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
        void characters(const XMLCh* const chars, const XMLSize_t length) override;
        void warning(const xercesc::SAXParseException& exception) override;
        void error(const xercesc::SAXParseException& exception) override;
        void fatalError(const xercesc::SAXParseException& exception) override;

        bool isImportWarning() override;
        bool getImportWarning(xferlib::BString& text) override;
        void setXmlVersion(const xferlib::BString& version) override;

        // The number of parsers on the stack.
        std::size_t depth() const { return m_stack.size(); }

    private:
        RKXParserContext* m_context;
        std::vector<std::shared_ptr<BaseRKXParser>> m_stack;
        XMLCh* m_rootName;
        bool m_processEvents;
        int m_elementCounter = 0;
    };

protected:
    virtual SAX2GeoHandler* createHandler(RKXParserContext* context) const;
    static bool isProgressCancelled(void* data);
    static void progress(void* data, double value);
    virtual bool isProgressCancelledMethod();
    virtual void progressMethod(double value);
    // The schema's namespace and location for the version.
    std::string initialise_schema_location(const std::string& version) const;

private:
    std::string helpDeskTitle() const;

    bool m_importing = false;
    std::string m_tempUrl;
    bool m_progressStarted = false;
    rkBase::AbstractProgress* m_progress = nullptr;
    std::unique_ptr<QProgressDialog> m_progressDialog;
    std::unique_ptr<RKXParserContext> m_context;
};

} // namespace nquarex::import::rkx
