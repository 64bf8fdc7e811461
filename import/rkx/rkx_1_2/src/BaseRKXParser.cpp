#include "import/rkx/rkx_1_2/src/BaseRKXParser.h"

#include "housekeeping/ErrorProtocol.h"

#include <xercesc/util/NumberFormatException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdlib>
#include <sstream>

namespace nquarex::import::rkx {

BaseRKXParser::BaseRKXParser()
    : m_buffer(new char[BufferSize + 1])
{
    m_buffer[0] = '\0';
}

BaseRKXParser::~BaseRKXParser()
{
    delete[] m_buffer;
}

void BaseRKXParser::initContext(RKXParserContext* context)
{
    m_context = context;
}

XMLCh* BaseRKXParser::create_xerces_string(const char* text)
{
    return xercesc::XMLString::transcode(text ? text : "", xercesc::XMLPlatformUtils::fgMemoryManager);
}

void BaseRKXParser::release_xerces_string(XMLCh* text)
{
    if (text)
        xercesc::XMLString::release(&text, xercesc::XMLPlatformUtils::fgMemoryManager);
}

bool BaseRKXParser::boolean_from_string(const std::string& text)
{
    return std::atoi(text.c_str()) != 0;
}

double BaseRKXParser::float64_from_string(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

int BaseRKXParser::integer_from_string(const std::string& text)
{
    return std::atoi(text.c_str());
}

model::GeoId BaseRKXParser::id_from_string(const std::string& text)
{
    model::GeoId id = model::GeoId::null();
    std::istringstream in(text);
    in >> id;
    if (in.fail())
        return model::GeoId::null();
    return id;
}

bool BaseRKXParser::transcode_value(const XMLCh* name, const xercesc::Attributes& attributes)
{
    const XMLCh* value = attributes.getValue(name);
    if (!value) {
        m_buffer[0] = '\0';
        return true;
    }
    return xercesc::XMLString::transcode(
        value, m_buffer, BufferSize, xercesc::XMLPlatformUtils::fgMemoryManager);
}

std::string BaseRKXParser::string_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes)
{
    return transcode_value(name, attributes) ? std::string(m_buffer) : std::string();
}

std::string BaseRKXParser::string_from_name(const XMLCh* name)
{
    if (!name)
        return std::string();
    if (!xercesc::XMLString::transcode(
            name, m_buffer, BufferSize, xercesc::XMLPlatformUtils::fgMemoryManager))
        return std::string();
    return std::string(m_buffer);
}

int BaseRKXParser::integer_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes)
{
    try {
        if (!transcode_value(name, attributes)) {
            housekeeping::ErrorProtocol::instance().log_assert(
                "false", __PRETTY_FUNCTION__, __FILE__, __LINE__);
            return 0;
        }
        return std::atoi(m_buffer);
    } catch (const xercesc::NumberFormatException&) {
        return 0;
    }
}

bool BaseRKXParser::boolean_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes)
{
    return integer_from_attributes(name, attributes) != 0;
}

double BaseRKXParser::float64_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes)
{
    if (!transcode_value(name, attributes))
        return 0.0;
    return std::strtod(m_buffer, nullptr);
}

model::GeoId BaseRKXParser::id_from_attributes(const XMLCh* name, const xercesc::Attributes& attributes)
{
    try {
        if (!transcode_value(name, attributes)) {
            housekeeping::ErrorProtocol::instance().log_assert(
                "false", __PRETTY_FUNCTION__, __FILE__, __LINE__);
            return model::GeoId::null();
        }
        return id_from_string(m_buffer);
    } catch (const xercesc::NumberFormatException&) {
        return model::GeoId::null();
    }
}

} // namespace nquarex::import::rkx
