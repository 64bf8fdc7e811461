#pragma once

#include "model/attribute/AttributeTemplateContainer.h"
#include "model/attribute/VectorAttribute.h"

#include <QColor>

namespace nquarex::model::attribute {

// A colour of 8-bit red, green and blue channels, opaque: the colour of a
// geo and per-vertex or per-face colour columns. The default colour is red,
// green and blue 1 out of 255; the cleared colour is the invalid QColor.
// Colours order by hue, then saturation, then value.
class Color : public VectorAttribute
{
public:
    Color();
    // Channels from 0 to 1, each truncated to int(channel * 255).
    Color(float red, float green, float blue);
    Color(int red, int green, int blue);
    // The packed 0xAARRGGBB form; the top byte is ignored, alpha is 255.
    explicit Color(unsigned int rgb);
    Color(const QColor& colour);
    Color(const Color&) = default;
    Color& operator=(const Color&) = default;

    operator QColor() const { return m_colour; }
    void value(const QColor& colour) { m_colour = colour; }
    float red() const { return float(m_colour.redF()); }
    float green() const { return float(m_colour.greenF()); }
    float blue() const { return float(m_colour.blueF()); }
    void red(float channel) { m_colour.setRedF(channel); }
    void green(float channel) { m_colour.setGreenF(channel); }
    void blue(float channel) { m_colour.setBlueF(channel); }

    Color* create() const override { return new Color; }
    Color* clone() const override { return new Color(*this); }
    bool empty() const override { return false; }
    void clear() override { m_colour = QColor(); }
    const std::string& key() const override { return m_s_key; }
    static const std::string& static_key() { return m_s_key; }

    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    // Method 1 with at least four colours interpolates the channels at point;
    // otherwise, and when five tries fail, the channel means (with this
    // colour when includeSelf).
    Attribute* combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
        const Point3<double>& point, const bool& includeSelf, const int& method,
        const double& tolerance) const override;
    // The channel means; method must be 0.
    Attribute* combine(Attribute* attr, const int& method, const double& tolerance) const override;

    bool equals(const Attribute& other) const override;
    bool lessThan(const Attribute& other) const override;
    bool lessThanOrEquals(const Attribute& other) const override;
    bool greaterThan(const Attribute& other) const override;
    bool greaterThanOrEquals(const Attribute& other) const override;
    bool operator==(const Attribute& other) const override;
    bool operator!=(const Attribute& other) const override;
    bool operator<(const Attribute& other) const override;
    bool operator<=(const Attribute& other) const override;
    bool operator>(const Attribute& other) const override;
    bool operator>=(const Attribute& other) const override;

    // Three channels from 0 to 1.
    void vector(const std::vector<std::string>& values) override;
    std::vector<std::string> vector() const override;
    // One unsigned int (packed form) or three doubles or floats.
    void value(const std::vector<std::any>& values) override;
    std::vector<std::any> value() const override;
    std::uint64_t size() const override { return 3; }

protected:
    // "R<red> G<green> B<blue>", channels from 0 to 1; also reads the packed
    // form "I<number>" with its bytes reversed.
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

private:
    static const Color& of(const Attribute& other);
    Attribute* combineAverage(const std::vector<Attribute*>& attributes, bool includeSelf) const;
    Attribute* combineInterpolation(const std::vector<Attribute*>& attributes,
        const std::vector<Point3<double>>& attributePositions, const Point3<double>& point,
        double tolerance) const;

    QColor m_colour;
    static const std::string m_s_key;
};

// One QColor per part key.
class ColorContainer : public AttributeTemplateContainer<QColor, Color, 67>
{
public:
    explicit ColorContainer(const QString& name = QString(""))
        : AttributeTemplateContainer(name)
    {
    }
    ColorContainer(const ColorContainer&) = default;

    ColorContainer* clone() const override { return new ColorContainer(*this); }
    // A value of another kind is logged as a failed check and not stored.
    void attribute(quint64 key, const Attribute& value) override
    {
        const auto* colour = dynamic_cast<const Color*>(&value);
        NQUAREX_CHECK_TEXT(colour, "dynamic_cast<const Color*>(&value)");
        if (colour)
            base_value(key, QColor(*colour));
    }
    const Attribute& attribute(quint64 key) const override
    {
        m_scratch.value(base_value(key));
        return m_scratch;
    }
};

} // namespace nquarex::model::attribute
