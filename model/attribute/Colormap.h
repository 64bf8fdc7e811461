#pragma once

#include "model/attribute/Image.h"
#include "utilities/Colormap.h"

#include <QMetaType>

namespace nquarex::model::attribute {

// The colour table of a colour-map value: the model's colour map and one
// more number that is carried, copied and compared with it.
class ColormapData : public nquarex::utilities::Colormap
{
public:
    ColormapData() = default;
    ColormapData(const_iterator first, const_iterator last)
        : nquarex::utilities::Colormap(first, last)
    {
    }
    ColormapData(const ColormapData&) = default;
    ColormapData& operator=(const ColormapData&) = default;
    ~ColormapData() override;

    RKColormap* clone() const override { return new ColormapData(*this); }
    // Equal tables and equal extra values (a NaN equals nothing).
    bool operator==(const ColormapData& other) const
    {
        return extraValue == other.extraValue && nquarex::utilities::Colormap::operator==(other);
    }
    bool operator!=(const ColormapData& other) const { return !(*this == other); }

    double extraValue = 1.0;
};

// A colour map attached to an object: the property it colours, its limits
// (kept as the texts given), whether it is shown and may be deleted, and the
// colour table. Colour maps are object attributes only.
class Colormap : public Image
{
public:
    Colormap() = default;
    explicit Colormap(const std::string& image_path)
        : Image(image_path)
    {
    }
    Colormap(const std::string& image_path, const std::string& property, const std::string& minimum,
        const std::string& maximum)
        : Image(image_path)
        , m_property(property)
        , m_min(minimum)
        , m_max(maximum)
    {
    }
    Colormap(const Colormap&) = default;
    Colormap& operator=(const Colormap&) = default;

    const std::string& colormap_property() const { return m_property; }
    void colormap_property(const std::string& property) { m_property = property; }
    const std::string& colormap_min_str() const { return m_min; }
    void colormap_min_str(const std::string& text) { m_min = text; }
    const std::string& colormap_max_str() const { return m_max; }
    void colormap_max_str(const std::string& text) { m_max = text; }
    // 0 for a text that does not begin with a number.
    float colormap_min() const;
    float colormap_max() const;
    void colormap_min(float value);
    void colormap_max(float value);
    bool is_active() const { return m_active; }
    void is_active(bool active) { m_active = active; }
    bool is_deletable() const { return m_deletable; }
    void is_deletable(bool deletable) { m_deletable = deletable; }
    const ColormapData& colormap() const { return m_table; }
    void colormap(const ColormapData& table) { m_table = table; }

    Colormap* create() const override { return new Colormap; }
    Colormap* clone() const override { return new Colormap(*this); }
    // Keeps the deletable flag and the extra value.
    void clear() override;
    const std::string& key() const override { return m_s_attribute_type; }
    static const std::string& static_key() { return m_s_attribute_type; }
    std::uint64_t size() const override { return 7; }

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

    // Six texts: path, property, minimum, maximum, active and deletable as
    // "true" or "false". The setter takes six or more.
    void vector(const std::vector<std::string>& values) override;
    std::vector<std::string> vector() const override;
    // Seven anys: four texts, two bools and the colour table.
    void value(const std::vector<std::any>& values) override;
    std::vector<std::any> value() const override;

protected:
    // Path, property, minimum, maximum, active, deletable; not the table.
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

private:
    std::string m_property = "elevation";
    std::string m_min = "0.0";
    std::string m_max = "1.0";
    bool m_active = false;
    bool m_deletable = true;
    ColormapData m_table;
    static const std::string m_s_attribute_type;
};

} // namespace nquarex::model::attribute
