#include "platform/xferlib/interoperability/SPIXercesParser.h"

#include <xercesc/util/XMLString.hpp>

namespace xferlib {
namespace interoperability {

bool SPIXercesParser::isImportWarning()
{
    return false;
}

bool SPIXercesParser::getImportWarning(BString&)
{
    return false;
}

void SPIXercesParser::setXmlVersion(const BString& version)
{
    m_version = version;
}

XMLCh* SPIXercesParser::create_xerces_string(const char* text)
{
    return text ? xercesc::XMLString::transcode(text) : nullptr;
}

void SPIXercesParser::release_xerces_string(XMLCh* text)
{
    if (text)
        xercesc::XMLString::release(&text);
}

} // namespace interoperability
} // namespace xferlib
