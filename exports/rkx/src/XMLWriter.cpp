#include "exports/rkx/src/XMLWriter.h"

#include "exports/rkx/src/ExportException.h"
#include "housekeeping/ErrorProtocol.h"
#include "platform/xferlib/BIOStream.h"

#include <QObject>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace nquarex::exports::rkx {

namespace {

// The length of the well-formed UTF-8 sequence at text (2 to 4 bytes), or 0.
int utf8SequenceLength(const unsigned char* text, int available)
{
    const unsigned char lead = text[0];
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (available < length || text[1] < low || text[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

XMLWriter::XMLWriter(xferlib::BIOStream* stream)
    : m_stream(stream)
    , m_indent(100, '\t')
    , m_buffer(new unsigned char[UTF8BUFFERSIZE])
{
}

XMLWriter::~XMLWriter()
{
    delete[] m_buffer;
}

void XMLWriter::startDocument()
{
    m_depth = -1;
    doWrite("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
}

void XMLWriter::endDocument()
{
    m_depth = -1;
    doWrite("\r\n");
}

std::string XMLWriter::composeAttributes(const std::string& name, const std::vector<std::string>& names,
    const std::vector<std::string>& values, const char* close)
{
    if (names.size() != values.size()) {
        throw ExportException(
            7014, QObject::tr("Number of attributes name and data must be equal"), __FILE__, __LINE__);
    }
    std::ostringstream line;
    line << '<' << name;
    for (std::size_t i = 0; i < names.size(); ++i)
        line << ' ' << names[i] << "=\"" << escape_string(values[i]) << '"';
    line << close << '\n';
    return line.str();
}

void XMLWriter::startElement(
    const std::string& name, const std::vector<std::string>& names, const std::vector<std::string>& values)
{
    const std::string line = composeAttributes(name, names, values, ">");
    ++m_depth;
    doIndent();
    doWrite(line);
}

void XMLWriter::startElement(
    const char* name, const std::vector<std::string>& names, const std::vector<std::string>& values)
{
    m_scratch = name ? name : "";
    startElement(std::string(m_scratch), names, values);
}

void XMLWriter::startElement(const std::string& name, const std::string& attributes)
{
    ++m_depth;
    doIndent();
    doWrite("<" + name + " " + attributes + ">\n");
}

void XMLWriter::startElement(const char* name, const std::string& attributes)
{
    m_scratch = name ? name : "";
    startElement(std::string(m_scratch), attributes);
}

void XMLWriter::startElement(const std::string& name)
{
    ++m_depth;
    doIndent();
    doWrite("<" + name + ">\n");
}

void XMLWriter::startElement(const char* name)
{
    m_scratch = name ? name : "";
    startElement(std::string(m_scratch));
}

void XMLWriter::characters(const std::string& text)
{
    doWrite(text);
}

void XMLWriter::characters(const char* text)
{
    m_scratch = text ? text : "";
    characters(std::string(m_scratch));
}

void XMLWriter::endElement(const std::string& name)
{
    doIndent();
    doWrite("</" + name + ">\n");
    --m_depth;
}

void XMLWriter::endElement(const char* name)
{
    m_scratch = name ? name : "";
    endElement(std::string(m_scratch));
}

void XMLWriter::element(
    const std::string& name, const std::vector<std::string>& names, const std::vector<std::string>& values)
{
    const std::string line = composeAttributes(name, names, values, " />");
    ++m_depth;
    doIndent();
    doWrite(line);
    --m_depth;
}

void XMLWriter::element(const char* name, const std::vector<std::string>& names, const std::vector<std::string>& values)
{
    m_scratch = name ? name : "";
    element(std::string(m_scratch), names, values);
}

void XMLWriter::element(const std::string& name, const std::string& attributes)
{
    ++m_depth;
    doIndent();
    doWrite("<" + name + " " + attributes + " />\n");
    --m_depth;
}

void XMLWriter::element(const char* name, const std::string& attributes)
{
    m_scratch = name ? name : "";
    element(std::string(m_scratch), attributes);
}

void XMLWriter::element(const std::string& name)
{
    doIndent();
    doWrite("<" + name + "/>\n");
}

void XMLWriter::element(const char* name)
{
    m_scratch = name ? name : "";
    element(std::string(m_scratch));
}

void XMLWriter::onelineElement(const std::string& name, const std::string& text)
{
    ++m_depth;
    doIndent();
    doWrite("<" + name + ">" + escape_string(text) + "</" + name + ">\n");
    --m_depth;
}

void XMLWriter::onelineElement(const std::string& name, const char* text)
{
    m_scratch = text ? text : "";
    onelineElement(name, std::string(m_scratch));
}

void XMLWriter::onelineElement(const char* name, const std::string& text)
{
    m_scratch = name ? name : "";
    onelineElement(std::string(m_scratch), text);
}

void XMLWriter::onelineElement(const char* name, const char* text)
{
    onelineElement(std::string(name ? name : ""), std::string(text ? text : ""));
}

std::string XMLWriter::escape_string(const std::string& text, bool) const
{
    m_escaped.clear();
    m_escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '"':
            m_escaped += "&quot;";
            break;
        case '\'':
            m_escaped += "&apos;";
            break;
        case '&':
            m_escaped += "&amp;";
            break;
        case '<':
            m_escaped += "&lt;";
            break;
        case '>':
            m_escaped += "&gt;";
            break;
        case '\n':
            m_escaped += "&#10;";
            break;
        default:
            m_escaped += c;
        }
    }
    return m_escaped;
}

void XMLWriter::doIndent()
{
    // Deeper than the indent text the lines stay at its full width.
    if (m_depth > 0)
        doWrite(m_indent.data(), std::min(m_depth, static_cast<int>(m_indent.size())));
}

void XMLWriter::doWrite(const std::string& text)
{
    doWrite(text.data(), static_cast<int>(text.size()));
}

void XMLWriter::doWrite(const char* text)
{
    NQUAREX_CHECK_TEXT(text != nullptr, "str != 0");
    if (!text)
        return;
    doWrite(text, static_cast<int>(std::strlen(text)));
}

void XMLWriter::doWrite(const char* text, int length)
{
    NQUAREX_CHECK_TEXT(text != nullptr && length > 0, "str!=0 && len > 0");
    if (!text || length <= 0)
        return;
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    int consumed = 0;
    while (consumed < length) {
        int out = 0;
        int taken = 0;
        while (consumed + taken < length && taken < UTF8BUFFERSIZE) {
            const int at = consumed + taken;
            const unsigned char byte = in[at];
            if (byte < 0x80) {
                if (out + 1 > UTF8BUFFERSIZE)
                    break;
                const bool control = byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
                m_buffer[out++] = control ? ' ' : byte;
                ++taken;
                continue;
            }
            // Texts inside the program are UTF-8 and pass unchanged; a byte
            // that starts no valid sequence is taken as ISO 8859-1.
            const int sequence = utf8SequenceLength(in + at, length - at);
            if (sequence > 0) {
                if (out + sequence > UTF8BUFFERSIZE)
                    break;
                std::memcpy(m_buffer + out, in + at, static_cast<std::size_t>(sequence));
                out += sequence;
                taken += sequence;
                continue;
            }
            if (out + 2 > UTF8BUFFERSIZE)
                break;
            m_buffer[out++] = static_cast<unsigned char>(0xC0 | (byte >> 6));
            m_buffer[out++] = static_cast<unsigned char>(0x80 | (byte & 0x3F));
            ++taken;
        }
        consumed += taken;
        if (!m_stream || m_stream->write(m_buffer, out) != out) {
            throw ExportException(
                7014, QObject::tr("Error, Failed to write XML to output stream."), __FILE__, __LINE__);
        }
    }
}

} // namespace nquarex::exports::rkx
