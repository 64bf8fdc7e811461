#pragma once

#include "platform/xferlib/BString.h"

#include <xercesc/sax2/DefaultHandler.hpp>

namespace xferlib {
namespace interoperability {

// The base of the SAX2 handlers through which the system's XML model files are
// read: a Xerces-C default handler (every callback does nothing) with the
// few operations a reader adds — whether the read met something it could not
// take over, the text of that warning, the document's version text — and the
// wide-string helpers of the handlers.
class SPIXercesParser : public xercesc::DefaultHandler
{
public:
    SPIXercesParser() = default;
    ~SPIXercesParser() override = default;

    // True when the read has something to tell the user; none here.
    virtual bool isImportWarning();
    // Puts the warning text into `text` and answers true when there is one.
    virtual bool getImportWarning(BString& text);
    // Takes the version text of the document being read.
    virtual void setXmlVersion(const BString& version);

    // A new wide string made from 8-bit text, owned by the caller, who
    // releases it with release_xerces_string. Null for a null text.
    virtual XMLCh* create_xerces_string(const char* text);
    virtual void release_xerces_string(XMLCh* text);

    const BString& xmlVersion() const { return m_version; }

private:
    BString m_version;
};

} // namespace interoperability
} // namespace xferlib
