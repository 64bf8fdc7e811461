#include "model/attribute/Image.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/AttributeValueVisitors.h"
#include "model/attribute/MappedImage.h"
#include "model/attribute/ProjectedImage.h"

#include <istream>
#include <ostream>

namespace nquarex::model::attribute {

Image::~Image() = default;

bool Image::load_image(const std::string&)
{
    housekeeping::ErrorProtocol::const_instance().log_message("UNSUPPORTED: loading old texture format");
    NQUAREX_CHECK_TEXT(false, "false");
    return false;
}

std::istream& Image::serialise(std::istream& in)
{
    std::string word;
    in >> word;
    if (!load_image(word))
        image_path(std::string());
    return in;
}

std::ostream& Image::serialise(std::ostream& out) const
{
    return out << m_path;
}

void Image::checkKind(const Attribute& other) const
{
    if (typeid(other) != typeid(*this))
        throwInvalidComparison(__FILE__, __LINE__);
}

// ---------------------------------------------------------------------------

const std::string MappedImage::m_s_attribute_type = "MappedImage";

MappedImage::MappedImage(const std::string& path, float blx, float bly, float tlx, float tly, float brx, float bry)
    : Image(path)
    , m_cornersDefined(true)
    , m_blx(blx)
    , m_bly(bly)
    , m_brx(brx)
    , m_bry(bry)
    , m_tlx(tlx)
    , m_tly(tly)
{
}

void MappedImage::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstMappedImageVisitor>(visitor, *this);
}

void MappedImage::accept(AttributeVisitor& visitor)
{
    visitAs<MappedImageVisitor>(visitor, *this);
}

bool MappedImage::equals(const Attribute& other) const
{
    const auto& o = sameKindAs<MappedImage>(other);
    return image_path() == o.image_path() && m_textureProperty == o.m_textureProperty;
}

bool MappedImage::lessThan(const Attribute& other) const
{
    const auto& o = sameKindAs<MappedImage>(other);
    if (image_path() != o.image_path())
        return image_path() < o.image_path();
    return m_textureProperty < o.m_textureProperty;
}

bool MappedImage::operator==(const Attribute& other) const
{
    return typeid(other) == typeid(*this) && equals(other);
}

bool MappedImage::operator<(const Attribute& other) const
{
    checkKind(other);
    return lessThan(other);
}

bool MappedImage::operator<=(const Attribute& other) const
{
    checkKind(other);
    return !(other < *this);
}

bool MappedImage::operator>(const Attribute& other) const
{
    checkKind(other);
    return other < *this;
}

bool MappedImage::operator>=(const Attribute& other) const
{
    return !(*this < other);
}

void MappedImage::vector(const std::vector<std::string>& values)
{
    NQUAREX_CHECK_TEXT(values.size() == 2, "values.size() == 2");
    if (values.size() > 0)
        image_path(values[0]);
    if (values.size() > 1)
        m_textureProperty = values[1];
}

std::vector<std::string> MappedImage::vector() const
{
    return {image_path(), m_textureProperty};
}

std::vector<std::any> MappedImage::value() const
{
    std::vector<std::any> values {std::any(image_path()), std::any(m_textureProperty)};
    if (m_cornersDefined) {
        for (const float v : {m_blx, m_bly, m_brx, m_bry, m_tlx, m_tly})
            values.emplace_back(v);
    }
    return values;
}

namespace {

float corner(const std::any& v)
{
    if (v.type() == typeid(float))
        return std::any_cast<float>(v);
    return float(std::any_cast<double>(v));
}

} // namespace

void MappedImage::value(const std::vector<std::any>& values)
{
    if (values.empty()) {
        NQUAREX_CHECK_TEXT(false, "0");
        return;
    }
    if (values[0].type() == typeid(std::string))
        image_path(std::any_cast<const std::string&>(values[0]));
    else
        NQUAREX_CHECK_TEXT(false, "0");
    if (values.size() < 2)
        return;
    NQUAREX_CHECK_TEXT(typeid(std::string) == values[1].type(), "typeid(std::string) == values[1].type()");
    m_textureProperty = std::any_cast<const std::string&>(values[1]);
    if (values.size() != 8) {
        m_cornersDefined = false;
        return;
    }
    m_cornersDefined = true;
    m_blx = corner(values[2]);
    m_bly = corner(values[3]);
    m_brx = corner(values[4]);
    m_bry = corner(values[5]);
    m_tlx = corner(values[6]);
    m_tly = corner(values[7]);
}

std::istream& MappedImage::serialise(std::istream& in)
{
    std::string path, property;
    in >> path >> property;
    image_path(path);
    m_textureProperty = property;
    return in;
}

std::ostream& MappedImage::serialise(std::ostream& out) const
{
    return out << image_path() << ' ' << m_textureProperty;
}

// ---------------------------------------------------------------------------

const std::string ProjectedImage::m_s_attribute_type = "ProjectedImage";

void ProjectedImage::default_direction()
{
    const double zero[] = {0, 0, 0}, s[] = {1, 0, 0}, t[] = {0, 1, 0};
    m_translation = RealVector3(zero);
    m_s = RealVector3(s);
    m_t = RealVector3(t);
}

void ProjectedImage::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstProjectedImageVisitor>(visitor, *this);
}

void ProjectedImage::accept(AttributeVisitor& visitor)
{
    visitAs<ProjectedImageVisitor>(visitor, *this);
}

bool ProjectedImage::equals(const Attribute& other) const
{
    const auto& o = sameKindAs<ProjectedImage>(other);
    return image_path() == o.image_path() && m_translation == o.m_translation && m_s == o.m_s && m_t == o.m_t;
}

bool ProjectedImage::lessThan(const Attribute& other) const
{
    const auto& o = sameKindAs<ProjectedImage>(other);
    if (image_path() != o.image_path())
        return image_path() < o.image_path();
    if (m_translation < o.m_translation)
        return true;
    if (!(m_translation == o.m_translation))
        return false;
    if (m_s < o.m_s)
        return true;
    if (!(m_s == o.m_s))
        return false;
    return m_t < o.m_t;
}

bool ProjectedImage::operator==(const Attribute& other) const
{
    return typeid(other) == typeid(*this) && equals(other);
}

bool ProjectedImage::operator<(const Attribute& other) const
{
    checkKind(other);
    return lessThan(other);
}

bool ProjectedImage::operator<=(const Attribute& other) const
{
    checkKind(other);
    return !(other < *this);
}

bool ProjectedImage::operator>(const Attribute& other) const
{
    checkKind(other);
    return other < *this;
}

bool ProjectedImage::operator>=(const Attribute& other) const
{
    return !(*this < other);
}

void ProjectedImage::vector(const std::vector<std::string>& values)
{
    NQUAREX_CHECK_TEXT(values.size() == 10, "values.size() == 10");
    if (values.size() < 10)
        return;
    image_path(values[0]);
    m_translation.vector({values[1], values[2], values[3]});
    m_s.vector({values[4], values[5], values[6]});
    m_t.vector({values[7], values[8], values[9]});
}

std::vector<std::string> ProjectedImage::vector() const
{
    std::vector<std::string> texts {image_path()};
    for (const RealVector3* v : {&m_translation, &m_s, &m_t}) {
        const auto parts = v->vector();
        texts.insert(texts.end(), parts.begin(), parts.end());
    }
    return texts;
}

std::vector<std::any> ProjectedImage::value() const
{
    std::vector<std::any> values {std::any(image_path())};
    for (const RealVector3* v : {&m_translation, &m_s, &m_t}) {
        for (int i = 0; i < 3; ++i)
            values.emplace_back((*v)[i]);
    }
    return values;
}

void ProjectedImage::value(const std::vector<std::any>& values)
{
    NQUAREX_CHECK_TEXT(values.size() == 10, "10 == values.size()");
    if (values.empty())
        return;
    if (values[0].type() == typeid(std::string))
        image_path(std::any_cast<const std::string&>(values[0]));
    else
        NQUAREX_CHECK_TEXT(false, "0");
    if (values.size() < 10)
        return;
    m_translation.value(std::vector<std::any>(values.begin() + 1, values.begin() + 4));
    m_s.value(std::vector<std::any>(values.begin() + 4, values.begin() + 7));
    m_t.value(std::vector<std::any>(values.begin() + 7, values.begin() + 10));
}

std::istream& ProjectedImage::serialise(std::istream& in)
{
    std::string path;
    in >> path;
    image_path(path);
    return in >> m_translation >> m_s >> m_t;
}

std::ostream& ProjectedImage::serialise(std::ostream& out) const
{
    out << image_path();
    for (const RealVector3* v : {&m_translation, &m_s, &m_t})
        out << ' ' << *v;
    return out;
}

} // namespace nquarex::model::attribute
