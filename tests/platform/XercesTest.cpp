#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace xercesc;

std::string toUtf8(const XMLCh* text)
{
    char* transcoded = XMLString::transcode(text);
    std::string result(transcoded ? transcoded : "");
    XMLString::release(&transcoded);
    return result;
}

// Counts the elements and keeps the "name" attribute of the first <horizon>.
class CountingHandler : public DefaultHandler
{
public:
    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
        const Attributes& attributes) override
    {
        ++elements;
        if (toUtf8(localname) == "horizon" && firstHorizon.empty()) {
            XMLCh* key = XMLString::transcode("name");
            if (const XMLCh* value = attributes.getValue(key))
                firstHorizon = toUtf8(value);
            XMLString::release(&key);
        }
    }
    void fatalError(const SAXParseException&) override { ++fatalErrors; }

    int elements = 0;
    int fatalErrors = 0;
    std::string firstHorizon;
};

// Initialises Xerces for one test; the library counts nested initialisations.
struct XercesSession
{
    XercesSession() { XMLPlatformUtils::Initialize(); }
    ~XercesSession() { XMLPlatformUtils::Terminate(); }
};

} // namespace

TEST(Xerces, Sax2CountsElementsAndReadsAnAttribute)
{
    XercesSession session;
    static const char xml[] = "<model><horizon name=\"Top Brent\"/><horizon name=\"Base\"/><fault/></model>";
    CountingHandler handler;
    {
        std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml), std::strlen(xml), "smoke");
        reader->parse(source);
    }
    EXPECT_EQ(handler.fatalErrors, 0);
    EXPECT_EQ(handler.elements, 4);
    EXPECT_EQ(handler.firstHorizon, "Top Brent");
}
