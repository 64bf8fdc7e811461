#pragma once

#include "model/attribute/Image.h"

namespace nquarex::model::attribute {

// A map image draped over a geo: the name of the vertex property that holds
// its texture coordinates and, optionally, the model positions of three of
// its corners. Values compare by path and property only.
class MappedImage : public Image
{
public:
    MappedImage() = default;
    explicit MappedImage(const std::string& path)
        : Image(path)
    {
    }
    MappedImage(const std::string& path, const std::string& textureCoordinateProperty)
        : Image(path)
        , m_textureProperty(textureCoordinateProperty)
    {
    }
    // Corners in the order bottom-left, top-left, bottom-right.
    MappedImage(const std::string& path, float blx, float bly, float tlx, float tly, float brx, float bry);
    MappedImage(const MappedImage&) = default;
    MappedImage& operator=(const MappedImage&) = default;

    void bottom_left(float x, float y) { m_blx = x, m_bly = y; }
    void bottom_right(float x, float y) { m_brx = x, m_bry = y; }
    void top_left(float x, float y) { m_tlx = x, m_tly = y; }
    float bottom_left_x() const { return m_blx; }
    float bottom_left_y() const { return m_bly; }
    float bottom_right_x() const { return m_brx; }
    float bottom_right_y() const { return m_bry; }
    float top_left_x() const { return m_tlx; }
    float top_left_y() const { return m_tly; }
    bool corners_defined() const { return m_cornersDefined; }
    const std::string& texture_coordinate_property() const { return m_textureProperty; }
    void texture_coordinate_property(const std::string& name) { m_textureProperty = name; }

    MappedImage* create() const override { return new MappedImage; }
    MappedImage* clone() const override { return new MappedImage(*this); }
    // Keeps the corners.
    void clear() override
    {
        Image::clear();
        m_textureProperty.clear();
    }
    const std::string& key() const override { return m_s_attribute_type; }
    static const std::string& static_key() { return m_s_attribute_type; }
    std::uint64_t size() const override { return 2; }

    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    bool equals(const Attribute& other) const override;
    bool lessThan(const Attribute& other) const override;
    bool lessThanOrEquals(const Attribute& other) const override { return !other.lessThan(*this); }
    bool greaterThan(const Attribute& other) const override { return other.lessThan(*this); }
    bool greaterThanOrEquals(const Attribute& other) const override { return !lessThan(other); }
    bool operator==(const Attribute& other) const override;
    bool operator!=(const Attribute& other) const override { return !operator==(other); }
    bool operator<(const Attribute& other) const override;
    bool operator<=(const Attribute& other) const override;
    bool operator>(const Attribute& other) const override;
    bool operator>=(const Attribute& other) const override;

    // [path, property].
    void vector(const std::vector<std::string>& values) override;
    std::vector<std::string> vector() const override;
    // Path and property as texts, then, with corners, six floats
    // (bottom-left, bottom-right, top-left); the setter takes the corners
    // as floats or doubles, so that a value reads back what it gave.
    void value(const std::vector<std::any>& values) override;
    std::vector<std::any> value() const override;

protected:
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

private:
    bool m_cornersDefined = false;
    std::string m_textureProperty;
    float m_blx = 0.0f, m_bly = 0.0f, m_brx = 0.0f, m_bry = 0.0f, m_tlx = 0.0f, m_tly = 0.0f;
    static const std::string m_s_attribute_type;
};

} // namespace nquarex::model::attribute
