#pragma once

#include "model/attribute/DefaultAttributeContainer.h"
#include "model/attribute/VectorAttribute.h"

#include <QColor>

namespace nquarex::model::attribute {

enum VertexDisplayShape
{
    ShapeCircle = 0,
    ShapeRectangle = 1,
    ShapeTriangle = 2,
    ShapeSphere = 3,
    ShapeCube = 4,
    ShapeTetrahedron = 5,
    ShapeLine = 6,
    ShapeLineNorthSouth = 7,
    ShapeLineEastWest = 8,
    ShapeDip = 9
};

enum VertexDisplaySizeType
{
    SizeFixed = 0,
    SizeRatio = 1,
    SizeLogTen = 2,
    SizeLogNatural = 3,
    SizeInvLogTen = 4,
    SizeInvLogNatural = 5
};

// How the vertices of a geo are drawn as symbols: colour, shape, fill, size
// and how the size follows another attribute. Values order by the attribute
// name, then the size; colour, shape, fill and size type do not count.
class VertexDisplay : public VectorAttribute
{
public:
    VertexDisplay() = default;
    VertexDisplay(const VertexDisplay&) = default;
    VertexDisplay& operator=(const VertexDisplay&) = default;

    float red() const { return float(m_colour.redF()); }
    float green() const { return float(m_colour.greenF()); }
    float blue() const { return float(m_colour.blueF()); }
    void red(float channel) { m_colour.setRedF(channel); }
    void green(float channel) { m_colour.setGreenF(channel); }
    void blue(float channel) { m_colour.setBlueF(channel); }
    VertexDisplayShape shape() const { return m_shape; }
    void shape(VertexDisplayShape shape) { m_shape = shape; }
    bool solid() const { return m_solid; }
    void solid(bool solid) { m_solid = solid; }
    float shape_size() const { return m_size; }
    void shape_size(float size) { m_size = size; }
    VertexDisplaySizeType size_type() const { return m_sizeType; }
    void size_type(VertexDisplaySizeType type) { m_sizeType = type; }
    const std::string& attribute() const { return m_attribute; }
    void attribute(const std::string& name) { m_attribute = name; }
    void attribute(const char* name) { m_attribute = name ? name : ""; }

    VertexDisplay* create() const override { return new VertexDisplay; }
    VertexDisplay* clone() const override { return new VertexDisplay(*this); }
    bool empty() const override { return false; }
    void clear() override { *this = VertexDisplay(); }
    const std::string& key() const override { return m_s_key; }
    static const std::string& static_key() { return m_s_key; }
    std::uint64_t size() const override { return 8; }

    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    bool equals(const Attribute& other) const override { return compare(other) == 0; }
    bool lessThan(const Attribute& other) const override { return compare(other) < 0; }
    bool lessThanOrEquals(const Attribute& other) const override { return compare(other) <= 0; }
    bool greaterThan(const Attribute& other) const override { return compare(other) > 0; }
    bool greaterThanOrEquals(const Attribute& other) const override { return compare(other) >= 0; }
    bool operator==(const Attribute& other) const override { return compare(other) == 0; }
    bool operator!=(const Attribute& other) const override { return compare(other) != 0; }
    bool operator<(const Attribute& other) const override { return compare(other) < 0; }
    bool operator<=(const Attribute& other) const override { return compare(other) <= 0; }
    bool operator>(const Attribute& other) const override { return compare(other) > 0; }
    bool operator>=(const Attribute& other) const override { return compare(other) >= 0; }

    // Entries: red, green, blue, shape, solid, size, size type, name.
    void vector(const std::vector<std::string>& values) override;
    std::vector<std::string> vector() const override;
    // value() gives the channels and the size as float, the enumerations and
    // the fill as unsigned int; value(values) reads back the same types (and
    // also takes doubles, ints and texts).
    void value(const std::vector<std::any>& values) override;
    std::vector<std::any> value() const override;

protected:
    virtual int compare(const VertexDisplay& other) const;
    virtual int compare(const Attribute& other) const;

    // N"<name>":R<r> G<g> B<b>:S<shape>:O<solid>:Z<size>:T<size type>
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

private:
    QColor m_colour {255, 255, 255};
    VertexDisplayShape m_shape = ShapeCircle;
    bool m_solid = false;
    float m_size = 1.0f;
    VertexDisplaySizeType m_sizeType = SizeFixed;
    std::string m_attribute;
    static const std::string m_s_key;
};

// One shared VertexDisplay per part key.
class VertexDisplayContainer : public DefaultAttributeContainer<VertexDisplay>
{
public:
    explicit VertexDisplayContainer(const QString& name = QString(""))
        : DefaultAttributeContainer(name)
    {
    }
    VertexDisplayContainer(const VertexDisplayContainer&) = default;

    VertexDisplayContainer* clone() const override
    {
        auto* copy = new VertexDisplayContainer(*this);
        copy->deepCopy();
        return copy;
    }
};

} // namespace nquarex::model::attribute
