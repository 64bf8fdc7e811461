#include "import/rkx/rkx_1_2/src/RKXParser1_2.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ApplicationManager.h"
#include "import/rkx/rkx_1_2/src/BaseRKXParser.h"
#include "import/rkx/rkx_1_2/src/RKXParserContext.h"
#include "platform/xferlib/interoperability/RKXProgressInputSource.h"
#include "readers/CancelHook.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <new>

namespace nquarex::import::rkx {

namespace {

std::string narrow(const XMLCh* text)
{
    if (!text)
        return std::string();
    char* bytes = xercesc::XMLString::transcode(text);
    std::string result = bytes ? bytes : "";
    xercesc::XMLString::release(&bytes);
    return result;
}

// The address of the help desk named in the failure texts.
const char* const HelpDeskAddress = "support@kestrane.example";

// The namespace prefix the XML writer puts into the documents it writes.
const char* const SchemaNamespace = "http://www.kestrane.example/schema/";

} // namespace

// ---- Handler ------------------------------------------------------------------

RKXParser1_2::SAX2GeoHandler::SAX2GeoHandler(RKXParserContext* context, bool processEvents)
    : m_context(context)
    , m_rootName(create_xerces_string("GeoList"))
    , m_processEvents(processEvents)
{
}

RKXParser1_2::SAX2GeoHandler::~SAX2GeoHandler()
{
    // Parsers still on the stack (a broken document) go top first, as they
    // would have left it.
    while (!m_stack.empty())
        m_stack.pop_back();
    release_xerces_string(m_rootName);
}

void RKXParser1_2::SAX2GeoHandler::startElement(const XMLCh* const, const XMLCh* const localName,
    const XMLCh* const, const xercesc::Attributes& attributes)
{
    if (m_processEvents) {
        if (m_elementCounter > 1000) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
            m_elementCounter = 0;
        }
        ++m_elementCounter;
    }
    if (m_stack.empty() && xercesc::XMLString::equals(localName, m_rootName)) {
        std::shared_ptr<BaseRKXParser> root = GeoListParserFactory::create(m_context->m_version);
        root->initContext(m_context);
        m_stack.push_back(root);
    }
    while (!m_stack.empty()) {
        std::shared_ptr<BaseRKXParser> child = m_stack.back()->startElement(localName, attributes);
        if (!child)
            break;
        m_stack.push_back(child);
    }
}

void RKXParser1_2::SAX2GeoHandler::endElement(
    const XMLCh* const, const XMLCh* const localName, const XMLCh* const)
{
    while (!m_stack.empty()) {
        if (!m_stack.back()->endElement(localName))
            break;
        m_stack.pop_back();
    }
}

void RKXParser1_2::SAX2GeoHandler::characters(const XMLCh* const chars, const XMLSize_t length)
{
    if (!m_stack.empty())
        m_stack.back()->characters(chars, static_cast<unsigned int>(length));
}

void RKXParser1_2::SAX2GeoHandler::warning(const xercesc::SAXParseException& exception)
{
    m_context->register_exception("Warning at line " + std::to_string(exception.getLineNumber()) + ", char "
        + std::to_string(exception.getColumnNumber()) + "\n  Message: " + narrow(exception.getMessage())
        + "\n");
    throw exception;
}

void RKXParser1_2::SAX2GeoHandler::error(const xercesc::SAXParseException& exception)
{
    throw exception;
}

void RKXParser1_2::SAX2GeoHandler::fatalError(const xercesc::SAXParseException& exception)
{
    throw exception;
}

bool RKXParser1_2::SAX2GeoHandler::isImportWarning()
{
    return m_context->isImportWarning();
}

bool RKXParser1_2::SAX2GeoHandler::getImportWarning(xferlib::BString& text)
{
    return m_context->getImportWarning(text);
}

void RKXParser1_2::SAX2GeoHandler::setXmlVersion(const xferlib::BString& version)
{
    SPIXercesParser::setXmlVersion(version);
    m_context->m_version = version.stdString();
}

// ---- Parser -------------------------------------------------------------------

RKXParser1_2::RKXParser1_2() = default;

RKXParser1_2::~RKXParser1_2() = default;

void RKXParser1_2::temp_directory(std::shared_ptr<utilities::TemporaryDirectory> directory)
{
    m_tempUrl = directory ? directory->url() : std::string();
}

void RKXParser1_2::importing()
{
    m_importing = true;
}

AbstractRKXParserContext* RKXParser1_2::context()
{
    return m_context.get();
}

RKXParser1_2::SAX2GeoHandler* RKXParser1_2::createHandler(RKXParserContext* context) const
{
    return new SAX2GeoHandler(context, false);
}

bool RKXParser1_2::isProgressCancelled(void* data)
{
    return data && static_cast<RKXParser1_2*>(data)->isProgressCancelledMethod();
}

void RKXParser1_2::progress(void* data, double value)
{
    if (data)
        static_cast<RKXParser1_2*>(data)->progressMethod(value);
}

bool RKXParser1_2::isProgressCancelledMethod()
{
    if (m_progress)
        return m_progress->is_cancelled();
    if (m_progressDialog)
        return m_progressDialog->wasCanceled();
    return false;
}

void RKXParser1_2::progressMethod(double value)
{
    if (!m_progressStarted) {
        if (m_progress) {
            m_progress->set_caption(QStringLiteral("Loading RKX File"));
            m_progress->start_progress(true);
        } else if (housekeeping::ApplicationManager::instance().isGuiApp()) {
            m_progressDialog = std::make_unique<QProgressDialog>();
            m_progressDialog->setRange(0, 100);
            m_progressDialog->setLabelText(QStringLiteral("Loading RKX File"));
            m_progressDialog->show();
        }
        m_progressStarted = true;
    }
    const int percent = static_cast<int>(std::clamp(value, 0.0, 100.0));
    if (m_progress)
        m_progress->set_progress(percent);
    else if (m_progressDialog)
        m_progressDialog->setValue(percent);
}

std::string RKXParser1_2::initialise_schema_location(const std::string& version) const
{
    std::string file = version;
    std::replace(file.begin(), file.end(), '.', '_');
    file = "rkx" + file + ".xsd";
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    const QString schema = folder.absoluteFilePath(QStringLiteral("schema/") + QString::fromStdString(version)
        + QLatin1Char('/') + QString::fromStdString(file));
    return SchemaNamespace + file + " file:///" + QDir::toNativeSeparators(schema).toStdString();
}

std::string RKXParser1_2::helpDeskTitle() const
{
    return std::string("Failed to load RKX file. Please contact our <a href=\"mailto:") + HelpDeskAddress
        + "\">help</a> desk so we can help you fix your data.";
}

bool RKXParser1_2::parse(
    const std::string& url, const std::string& version, rkBase::AbstractProgress* progress)
{
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    const QString workingFolder = utilities::url_to_filesystem(m_tempUrl);

    m_context = std::make_unique<RKXParserContext>();
    m_context->setHtmlFlag(true);
    m_context->m_document = m_document;
    m_context->m_workingFolder = workingFolder.toStdString();
    m_context->m_version = version;
    bool isNumber = false;
    m_context->m_versionNumber = QString::fromStdString(version).toDouble(&isNumber);
    if (!isNumber)
        m_context->m_versionNumber = 0.0;
    m_context->m_importing = m_importing;

    reader->setFeature(xercesc::XMLUni::fgXercesDynamic, false);
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    m_context->register_comment("Found RKX Version" + version);

    std::unique_ptr<SAX2GeoHandler> handler(createHandler(m_context.get()));
    reader->setContentHandler(handler.get());
    reader->setErrorHandler(handler.get());
    m_progress = progress;

    bool result = true;
    {
        CancelHook hook(&RKXParser1_2::isProgressCancelled, &RKXParser1_2::progress, this);
        xferlib::interoperability::RKXProgressInputSource source(
            utilities::url_to_filesystem(url).toUtf8().toStdString(), [&hook] { return hook.isCancelled(); },
            [&hook](double percent) { hook.progress(percent); });
        try {
            reader->parse(source);
        } catch (const xercesc::SAXParseException& exception) {
            std::string details = "Error parsing XML model data";
            if (exception.getLineNumber() != 0)
                details += " at line " + std::to_string(exception.getLineNumber()) + ", char "
                    + std::to_string(exception.getColumnNumber()) + ": ";
            else
                details += ": ";
            details += narrow(exception.getMessage());
            m_summary += failure_message(helpDeskTitle().c_str(), details.c_str()).toStdString();
            result = false;
        } catch (const xercesc::SAXException& exception) {
            m_summary += failure_message(helpDeskTitle().c_str(),
                ("Error parsing XML model data: " + narrow(exception.getMessage())).c_str())
                             .toStdString();
            result = false;
        } catch (const xercesc::OutOfMemoryException&) {
            m_summary += failure_message(helpDeskTitle().c_str(), "Out of memory ").toStdString();
            result = false;
        } catch (const xercesc::XMLException& exception) {
            m_summary += narrow(exception.getMessage());
            result = false;
        } catch (const std::bad_alloc&) {
            m_summary += failure_message(helpDeskTitle().c_str(), "Out of memory ").toStdString();
            result = false;
        }
    }
    reader.reset();
    handler.reset();

    if (m_context->m_modelType == TimeModel)
        m_context->register_comment("Model is in TIME");
    m_modelType = static_cast<ModelType>(m_context->m_modelType);
    m_modelOrientation = static_cast<ModelOrientation>(m_context->m_modelOrientation);

    xferlib::BString summary;
    if (m_context->getImportWarning(summary)) {
        if (!m_summary.empty())
            m_summary += "<hr />";
        m_summary += summary.stdString();
    }
    return result;
}

} // namespace nquarex::import::rkx
