#pragma once

#include "import/rkx/src/TRKXParserFactory.h"
#include "model/inc/GeoId.h"

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <memory>
#include <string>

namespace nquarex::import::rkx {

class RKXParserContext;

// The base of every element parser of the XML model reader. The SAX2
// handler keeps a stack of parsers and offers each start tag to the top one,
// which either handles it or hands back a child parser that takes over from
// there (and is offered the same tag); end tags go to the top parser until
// one answers false; character data to the top parser only.
//
// A parser compares element and attribute names as wide strings made once
// in its constructor. Attribute values are converted through the parser's
// own 4,097-byte buffer; conversion failures never throw but give 0, false,
// empty text or the null GeoId.
class BaseRKXParser
{
public:
    BaseRKXParser();
    virtual ~BaseRKXParser();
    BaseRKXParser(const BaseRKXParser&) = delete;
    BaseRKXParser& operator=(const BaseRKXParser&) = delete;

    virtual std::shared_ptr<BaseRKXParser> startElement(
        const XMLCh* name, const xercesc::Attributes& attributes)
        = 0;
    // True when this parser is finished and leaves the stack.
    virtual bool endElement(const XMLCh* name) = 0;
    virtual void characters(const XMLCh* text, unsigned int length) = 0;
    virtual void initContext(RKXParserContext* context);

    static XMLCh* create_xerces_string(const char* text);
    static void release_xerces_string(XMLCh* text);
    static bool boolean_from_string(const std::string& text);
    static double float64_from_string(const std::string& text);
    static int integer_from_string(const std::string& text);
    static model::GeoId id_from_string(const std::string& text);

protected:
    std::string string_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes);
    std::string string_from_name(const XMLCh* name);
    int integer_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes);
    bool boolean_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes);
    double float64_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes);
    model::GeoId id_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes);

    RKXParserContext* m_context = nullptr;
    int m_parseState = 0;

private:
    // Transcodes the attribute's value into the buffer; false when it fails.
    // An absent attribute gives the empty text.
    bool transcode_value(const XMLCh* name, const xercesc::Attributes& attributes);

    static constexpr int BufferSize = 4096;
    char* m_buffer;
};

// The registry of the root list parsers ("GeoList") by schema version.
class GeoListParserFactory : public TRKXParserFactory<GeoListParserFactory, BaseRKXParser>
{
public:
    static constexpr const char* factory_name = "GeoListParserFactory";

protected:
    using TRKXParserFactory::TRKXParserFactory;
};

} // namespace nquarex::import::rkx
