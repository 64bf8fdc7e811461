#include "model/attribute/AttributeValueVisitor.h"
#include "model/attribute/Color.h"
#include "model/attribute/Colormap.h"
#include "model/attribute/ConstAttributeXMLVisitor.h"
#include "model/attribute/Dip.h"
#include "model/attribute/Flag.h"
#include "model/attribute/MappedImage.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/ScalarAttribute.h"
#include "model/attribute/VectorAttribute.h"
#include "model/attribute/VertexDisplay.h"

#include <iomanip>
#include <sstream>

namespace nquarex::model::attribute {

void AttributeValueVisitor::visit(ScalarAttribute& value)
{
    value.value(m_value);
    m_accepted = true;
}

void AttributeValueVisitor::visit(VectorAttribute& value)
{
    value.value(std::vector<std::any> {m_value});
    m_accepted = true;
}

void AttributeValueVisitor::visit(Pattern& value)
{
    if (m_value.type() != typeid(std::string)) {
        m_accepted = false;
        return;
    }
    value.value(std::any_cast<const std::string&>(m_value));
    m_accepted = true;
}

void AttributeValueVisitor::visit(Flag&)
{
    m_accepted = true;
}

// ---------------------------------------------------------------------------

namespace {

const char* shapeWord(int shape)
{
    static const char* const words[] = {"circle", "rectangle", "triangle", "sphere", "cube", "tetrahedron",
        "line", "lineNorthSouth", "lineEastWest", "dip"};
    return shape >= 1 && shape <= 9 ? words[shape] : words[0];
}

const char* sizeTypeWord(int type)
{
    static const char* const words[] = {
        "fixed", "ratio", "log_ten", "log_natural", "inv_log_ten", "inv_log_natural"};
    return type >= 1 && type <= 5 ? words[type] : words[0];
}

} // namespace

std::string ConstAttributeXMLVisitor::escape_string(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '\'': out += "&apos;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

void ConstAttributeXMLVisitor::done(const std::string& text)
{
    m_xml = text;
    m_accepted = true;
}

void ConstAttributeXMLVisitor::visit(const ScalarAttribute& value)
{
    done("v=\"" + escape_string(value.scalar()) + "\"");
}

void ConstAttributeXMLVisitor::visit(const Flag&)
{
    done("v=\"\"");
}

void ConstAttributeXMLVisitor::visit(const Pattern& value)
{
    done("v=\"" + value.value() + "\"");
}

void ConstAttributeXMLVisitor::visit(const VectorAttribute& value)
{
    std::ostringstream out;
    const auto entries = value.vector();
    for (std::size_t i = 0; i < entries.size(); ++i)
        out << 'v' << i << "=\"" << escape_string(entries[i]) << "\" ";
    done(out.str());
}

void ConstAttributeXMLVisitor::visit(const MappedImage& value)
{
    std::ostringstream out;
    out << " file_name = \"" << m_fileName << "\" texture_coordinate_property = \""
        << value.texture_coordinate_property() << "\"";
    if (value.corners_defined()) {
        out << std::fixed << " bl_x = \"" << value.bottom_left_x() << "\" bl_y = \"" << value.bottom_left_y()
            << "\" br_x = \"" << value.bottom_right_x() << "\" br_y = \"" << value.bottom_right_y()
            << "\" tl_x = \"" << value.top_left_x() << "\" tl_y = \"" << value.top_left_y() << "\"";
    }
    done(out.str());
}

void ConstAttributeXMLVisitor::visit(const Colormap& value)
{
    std::ostringstream out;
    const ColormapData& table = value.colormap();
    out << "     <ColorMap property=\"" << escape_string(value.colormap_property()) << "\" "
        << " file_name = \"" << m_fileName << "\" "
        << " min_value = \"" << value.colormap_min_str() << "\" "
        << " max_value = \"" << value.colormap_max_str() << "\" "
        << " is_active = \"" << (value.is_active() ? "1" : "0") << "\" "
        << " is_deletable = \"" << (value.is_deletable() ? "true" : "false") << "\" "
        << "interpolation = \"" << (int(table.interpolation()) == 1 ? "discrete" : "continuous") << "\" "
        << "scale = \"" << (int(table.scale()) != 0 ? "logarithmic" : "linear") << "\" "
        << ">\n";
    for (const auto& [v, colours] : table) {
        const QColor& c = colours.first;
        out << "      <Data value =\"" << v << "\" r =\"" << c.red() << "\" g =\"" << c.green() << "\" b=\""
            << c.blue() << "\" />\n";
    }
    out << "    </ColorMap>\n";
    done(out.str());
}

void ConstAttributeXMLVisitor::visit(const Color& value)
{
    std::ostringstream out;
    out << "r=\"" << value.red() << "\" g=\"" << value.green() << "\" b=\"" << value.blue() << "\"";
    done(out.str());
}

void ConstAttributeXMLVisitor::visit(const VertexDisplay& value)
{
    std::ostringstream out;
    out << "r=\"" << value.red() << "\" g=\"" << value.green() << "\" b=\"" << value.blue() << "\" shape=\""
        << shapeWord(value.shape()) << "\" solid=\"" << (value.solid() ? 1 : 0) << "\" size=\""
        << value.shape_size() << "\" sizeType=\"" << sizeTypeWord(value.size_type()) << "\" ";
    if (!value.attribute().empty())
        out << "attribute=\"" << value.attribute() << "\" ";
    done(out.str());
}

void ConstAttributeXMLVisitor::visit(const Dip& value)
{
    std::ostringstream out;
    out << std::fixed << "dip=\"" << value.dip() << "\" azimuth=\"" << value.azimuth() << "\" overturned=\""
        << (value.overturned() ? 1 : 0) << "\"";
    done(out.str());
}

} // namespace nquarex::model::attribute
