#pragma once

#include "model/attribute/VectorAttribute.h"

#include <string>

namespace nquarex::model::attribute {

// The base of the picture values attached to a geo as object attributes: the
// path of the image file. Image values have no columns.
class Image : public VectorAttribute
{
public:
    ~Image() override;

    const std::string& image_path() const { return m_path; }
    void image_path(const std::string& path)
    {
        m_path = path;
        m_loaded = false;
    }

    // True for a value without an image path.
    bool empty() const override { return m_path.empty(); }
    void clear() override
    {
        m_path.clear();
        m_loaded = false;
    }

protected:
    Image() = default;
    explicit Image(const std::string& path)
        : m_path(path)
    {
    }
    Image(const Image&) = default;
    Image& operator=(const Image&) = default;

    // The old stream form held the picture itself, which is no longer
    // read: reading logs that and leaves the path empty.
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

    // For the subclasses' operators: the argument must be of this class.
    void checkKind(const Attribute& other) const;

private:
    bool load_image(const std::string& word);

    std::string m_path;
    bool m_loaded = false;
};

} // namespace nquarex::model::attribute
