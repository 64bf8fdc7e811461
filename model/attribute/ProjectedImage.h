#pragma once

#include "model/attribute/Image.h"
#include "model/attribute/RealVector.h"

namespace nquarex::model::attribute {

// An image projected onto the model: a translation and the directions of the
// image's s and t axes.
class ProjectedImage : public Image
{
public:
    ProjectedImage() { default_direction(); }
    explicit ProjectedImage(const std::string& path)
        : Image(path)
    {
        default_direction();
    }
    ProjectedImage(const std::string& path, const RealVector3& translation, const RealVector3& directionS,
        const RealVector3& directionT)
        : Image(path)
        , m_translation(translation)
        , m_s(directionS)
        , m_t(directionT)
    {
    }
    ProjectedImage(const ProjectedImage&) = default;
    ProjectedImage& operator=(const ProjectedImage&) = default;

    const RealVector3& translation() const { return m_translation; }
    const RealVector3& direction_s() const { return m_s; }
    const RealVector3& direction_t() const { return m_t; }
    void translation(const RealVector3& v) { m_translation = v; }
    void direction_s(const RealVector3& v) { m_s = v; }
    void direction_t(const RealVector3& v) { m_t = v; }

    ProjectedImage* create() const override { return new ProjectedImage; }
    ProjectedImage* clone() const override { return new ProjectedImage(*this); }
    void clear() override
    {
        Image::clear();
        default_direction();
    }
    const std::string& key() const override { return m_s_attribute_type; }
    static const std::string& static_key() { return m_s_attribute_type; }
    std::uint64_t size() const override { return 10; }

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

    // Path, then translation, direction s and direction t, three each.
    void vector(const std::vector<std::string>& values) override;
    std::vector<std::string> vector() const override;
    void value(const std::vector<std::any>& values) override;
    std::vector<std::any> value() const override;

protected:
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

private:
    void default_direction();

    RealVector3 m_translation;
    RealVector3 m_s;
    RealVector3 m_t;
    static const std::string m_s_attribute_type;
};

} // namespace nquarex::model::attribute
