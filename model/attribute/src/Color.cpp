#include "model/attribute/Color.h"

#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/AttributeValueVisitors.h"
#include "model/attribute/InterpolationSamples.h"

#include <sstream>

namespace nquarex::model::attribute {

const std::string Color::m_s_key = "Color";

Color::Color()
    : m_colour(1, 1, 1)
{
}

Color::Color(float red, float green, float blue)
    : m_colour(int(red * 255.0), int(green * 255.0), int(blue * 255.0))
{
}

Color::Color(int red, int green, int blue)
    : m_colour(red, green, blue)
{
}

Color::Color(unsigned int rgb)
    : m_colour(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff))
{
}

Color::Color(const QColor& colour)
    : m_colour(colour)
{
}

void Color::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstColorVisitor>(visitor, *this);
}

void Color::accept(AttributeVisitor& visitor)
{
    visitAs<ColorVisitor>(visitor, *this);
}

const Color& Color::of(const Attribute& other)
{
    const auto* colour = dynamic_cast<const Color*>(&other);
    if (!colour)
        throwInvalidComparison(__FILE__, __LINE__);
    return *colour;
}

bool Color::equals(const Attribute& other) const
{
    return m_colour == of(other).m_colour;
}

bool Color::lessThan(const Attribute& other) const
{
    qreal h1, s1, v1, h2, s2, v2;
    m_colour.getHsvF(&h1, &s1, &v1);
    of(other).m_colour.getHsvF(&h2, &s2, &v2);
    if (h1 != h2)
        return h1 < h2;
    if (s1 != s2)
        return s1 < s2;
    return v1 < v2;
}

bool Color::lessThanOrEquals(const Attribute& other) const
{
    return !of(other).lessThan(*this);
}

bool Color::greaterThan(const Attribute& other) const
{
    return of(other).lessThan(*this);
}

bool Color::greaterThanOrEquals(const Attribute& other) const
{
    return !lessThan(other);
}

bool Color::operator==(const Attribute& other) const
{
    const auto* colour = dynamic_cast<const Color*>(&other);
    return colour && typeid(other) == typeid(*this) && m_colour == colour->m_colour;
}

bool Color::operator!=(const Attribute& other) const
{
    return !operator==(other);
}

bool Color::operator<(const Attribute& other) const
{
    if (typeid(other) != typeid(*this))
        throwInvalidComparison(__FILE__, __LINE__);
    return lessThan(other);
}

bool Color::operator<=(const Attribute& other) const
{
    return !(other < *this);
}

bool Color::operator>(const Attribute& other) const
{
    return other < *this;
}

bool Color::operator>=(const Attribute& other) const
{
    return !(*this < other);
}

void Color::vector(const std::vector<std::string>& values)
{
    NQUAREX_CHECK_TEXT(values.size() >= 3, "values.size() >= 3");
    if (values.size() < 3)
        return;
    float channels[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        std::istringstream in(values[i]);
        in >> channels[i];
    }
    red(channels[0]);
    green(channels[1]);
    blue(channels[2]);
}

std::vector<std::string> Color::vector() const
{
    std::vector<std::string> result;
    for (const double channel : {m_colour.redF(), m_colour.greenF(), m_colour.blueF()}) {
        std::ostringstream out;
        out << channel;
        result.push_back(out.str());
    }
    return result;
}

void Color::value(const std::vector<std::any>& values)
{
    if (values.size() == 1) {
        if (values[0].type() == typeid(unsigned int)) {
            *this = Color(std::any_cast<unsigned int>(values[0]));
            return;
        }
        NQUAREX_CHECK_TEXT(false, "0");
        return;
    }
    NQUAREX_CHECK_TEXT(values.size() == 3, "3 == values.size()");
    if (values.size() < 3)
        return;
    if (values[0].type() == typeid(double)) {
        m_colour.setRgbF(std::any_cast<double>(values[0]), std::any_cast<double>(values[1]),
            std::any_cast<double>(values[2]));
    } else if (values[0].type() == typeid(float)) {
        m_colour.setRgbF(
            std::any_cast<float>(values[0]), std::any_cast<float>(values[1]), std::any_cast<float>(values[2]));
    } else {
        NQUAREX_CHECK_TEXT(false, "0");
    }
}

std::vector<std::any> Color::value() const
{
    return {std::any(m_colour.redF()), std::any(m_colour.greenF()), std::any(m_colour.blueF())};
}

std::ostream& Color::serialise(std::ostream& out) const
{
    return out << 'R' << m_colour.redF() << " G" << m_colour.greenF() << " B" << m_colour.blueF();
}

std::istream& Color::serialise(std::istream& in)
{
    char kind = 0;
    if (!(in >> kind))
        return in;
    if (kind == 'R') {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        char separator = 0;
        in >> r >> std::ws >> separator >> g >> std::ws >> separator >> b;
        if (in) {
            m_colour.setRedF(r);
            m_colour.setGreenF(g);
            m_colour.setBlueF(b);
        }
    } else if (kind == 'I') {
        unsigned int packed = 0;
        if (in >> packed) {
            const unsigned int reversed = ((packed & 0xffu) << 24) | ((packed & 0xff00u) << 8)
                | ((packed & 0xff0000u) >> 8) | ((packed & 0xff000000u) >> 24);
            *this = Color(reversed);
        }
    }
    return in;
}

Attribute* Color::combine(Attribute* attr, const int& method, const double&) const
{
    if (!attr)
        throwValueError("Color.combine(...,attr,...); attr is null", __FILE__);
    if (method != 0)
        throwValueError("Color.combine(...,method,...); method is invalid", __FILE__);
    const Color& other = dynamic_cast<const Color&>(*attr);
    return new Color(float((red() + other.red()) * 0.5), float((green() + other.green()) * 0.5),
        float((blue() + other.blue()) * 0.5));
}

Attribute* Color::combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
    const Point3<double>& point, const bool& includeSelf, const int& method, const double& tolerance) const
{
    if (attributes.empty())
        throwValueError("Color.combine(...,attributes,...); attributes vector is empty", __FILE__);
    if (method == 1 && attributes.size() >= 4) {
        if (Attribute* result = combineInterpolation(attributes, attributePositions, point, tolerance))
            return result;
    }
    return combineAverage(attributes, includeSelf);
}

Attribute* Color::combineAverage(const std::vector<Attribute*>& attributes, bool includeSelf) const
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    float count = 0.0f;
    for (const Attribute* a : attributes) {
        const Color& c = dynamic_cast<const Color&>(*a);
        r += c.red();
        g += c.green();
        b += c.blue();
        count += 1.0f;
    }
    if (includeSelf) {
        r += red();
        g += green();
        b += blue();
        count += 1.0f;
    }
    return new Color(r / count, g / count, b / count);
}

Attribute* Color::combineInterpolation(const std::vector<Attribute*>& attributes,
    const std::vector<Point3<double>>& attributePositions, const Point3<double>& point, double tolerance) const
{
    if (attributes.size() < 4)
        throwValueError(
            "Color.combineInterpolation(...,attributes,...); insufficient attributes to perform interpolation",
            __FILE__);
    if (attributePositions.size() != attributes.size())
        throwValueError("Color.combineInterpolation(...,attributes,attributePositions,...); attributes and "
                        "attributePositions differ in size",
            __FILE__);
    std::vector<InterpolationSample<Point3<double>>> samples;
    samples.reserve(attributes.size());
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const Color& c = dynamic_cast<const Color&>(*attributes[i]);
        const Color copy(c.red(), c.green(), c.blue());
        samples.push_back({singlePrecision(attributePositions[i]),
            Point3<double>(double(copy.red()), double(copy.green()), double(copy.blue()))});
    }
    const auto result = interpolateFromSamples(std::move(samples), point, tolerance);
    if (!result)
        return nullptr;
    return new Color(float(result->x()), float(result->y()), float(result->z()));
}

} // namespace nquarex::model::attribute
