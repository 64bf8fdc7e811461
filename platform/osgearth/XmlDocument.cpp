#include "platform/osgearth/XmlDocument.h"

#include <string>

namespace osgEarth {

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void write(std::ostream& out, const Config& config, int depth)
{
    const std::string indent(std::size_t(depth) * 2, ' ');
    if (config.children().empty()) {
        out << indent << '<' << config.key() << '>' << escaped(config.value()) << "</" << config.key()
            << ">\n";
        return;
    }
    out << indent << '<' << config.key() << ">\n";
    if (!config.value().empty())
        out << indent << "  " << escaped(config.value()) << '\n';
    for (const Config& child : config.children())
        write(out, child, depth + 1);
    out << indent << "</" << config.key() << ">\n";
}

} // namespace

XmlDocument::XmlDocument(const Config& config)
    : m_config(config)
{
}

void XmlDocument::store(std::ostream& out) const
{
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (!m_config.empty() && !m_config.key().empty())
        write(out, m_config, 0);
}

} // namespace osgEarth
