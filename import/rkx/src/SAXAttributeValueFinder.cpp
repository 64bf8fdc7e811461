#include "import/rkx/src/SAXAttributeValueFinder.h"

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

namespace nquarex::import::rkx {

namespace {

// Carries the value out of the parse, which it stops.
struct SValException
{
    std::string value;
};

std::string narrow(const XMLCh* text)
{
    char* bytes = xercesc::XMLString::transcode(text);
    std::string result = bytes ? bytes : "";
    xercesc::XMLString::release(&bytes);
    return result;
}

class SAXValueParser : public xercesc::DefaultHandler
{
public:
    SAXValueParser(std::string file, std::string name)
        : m_file(std::move(file))
        , m_name(std::move(name))
    {
    }

    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const,
        const xercesc::Attributes& attributes) override
    {
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            if (narrow(attributes.getLocalName(i)) == m_name)
                throw SValException {narrow(attributes.getValue(i))};
        }
    }

    void warning(const xercesc::SAXParseException&) override { }
    void error(const xercesc::SAXParseException&) override { }
    void fatalError(const xercesc::SAXParseException& exception) override { throw exception; }

private:
    std::string m_file;
    std::string m_name;
};

} // namespace

std::string SAXAttributeValueFinder::attribute_value(const std::string& file, const std::string& name)
{
    std::string result;
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, true);
    SAXValueParser handler(file, name);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    try {
        reader->parse(file.c_str());
    } catch (const SValException& found) {
        result = found.value;
    }
    return result;
}

} // namespace nquarex::import::rkx
