#pragma once

#include "model/attribute/DefaultAttributeContainer.h"
#include "model/inc/Attribute.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <list>
#include <string>

class QComboBox;

namespace nquarex::model::attribute {

// The fill pattern of a polygon, layer or rock unit: one of six hatchings,
// one of ten lithology symbols, or the solid fill (type 16, an empty stored
// name). Unknown names read as the solid fill.
class Pattern : public Attribute
{
public:
    enum Type
    {
        Horizontal = 0,
        Vertical,
        ForwardDiagonal,
        BackDiagonal,
        Cross,
        CrossDiagonal,
        Limestone,
        Granite,
        Coal,
        Sandstone,
        Shale,
        Basalt,
        SeatEarth,
        IgneousRock,
        Siltstone,
        Conglomerate,
        Solid
    };

    Pattern() = default;
    explicit Pattern(const std::string& name)
        : m_name(name)
    {
    }
    explicit Pattern(int type) { setPatternType(type); }
    Pattern(const Pattern&) = default;
    Pattern& operator=(const Pattern&) = default;

    Pattern* create() const override { return new Pattern; }
    Pattern* clone() const override { return new Pattern(*this); }
    bool empty() const override { return m_name.empty(); }
    void clear() override { m_name.clear(); }
    const std::string& key() const override { return m_s_attribute_type; }
    static const std::string& static_key() { return m_s_attribute_type; }

    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    // Patterns compare by stored name.
    bool equals(const Attribute& other) const override;
    bool lessThan(const Attribute& other) const override;
    bool lessThanOrEquals(const Attribute& other) const override;
    bool greaterThan(const Attribute& other) const override;
    bool greaterThanOrEquals(const Attribute& other) const override;
    bool operator==(const Attribute& other) const override;
    bool operator!=(const Attribute& other) const override { return !operator==(other); }
    bool operator<(const Attribute& other) const override;
    bool operator<=(const Attribute& other) const override;
    bool operator>(const Attribute& other) const override;
    bool operator>=(const Attribute& other) const override;

    // Appends the types 0 to 16.
    virtual void styles(std::list<int>& list) const;

    const std::string& value() const { return m_name; }
    void value(const std::string& name) { m_name = name; }
    Type patternType() const { return patternType(m_name); }
    void setPatternType(int type) { m_name = patternName(type); }
    QString user_name() const { return user_name(patternType()); }
    // Patterns are named by type; a shown text sets nothing.
    void user_name(const std::string&) {}
    QPixmap qpixmap() const { return qpixmap(patternType(), 16); }
    // The 8 x 8 picture in texture layout (RGBA bytes, bottom row first);
    // the caller owns it.
    QImage* qimage() const;

    static std::string patternName(int type);
    static Type patternType(const std::string& name);
    static QString user_name(int type);
    // Black on white, size x size pixels; the bitmaps repeat every 8 pixels.
    static QPixmap qpixmap(int type, int size);
    // Clears the box and lists the types 0 to 16, each with its picture, its
    // shown name and the type number as item data.
    static void fill_comboBox(QComboBox* box);
    static int defaultPatternType() { return Solid; }
    static int getNumberofTypes() { return 16; }
    static QColor defaultPatternColour() { return QColor(102, 51, 51); }

protected:
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

private:
    static const Pattern& of(const Attribute& other);

    std::string m_name;
    static const std::string m_s_attribute_type;
};

// One shared pattern per part key, for rock-property columns.
class PatternContainer : public DefaultAttributeContainer<Pattern>
{
public:
    explicit PatternContainer(const QString& name = QString(""))
        : DefaultAttributeContainer(name)
    {
    }
    PatternContainer(const PatternContainer&) = default;

    PatternContainer* clone() const override
    {
        auto* copy = new PatternContainer(*this);
        copy->deepCopy();
        return copy;
    }
    // Changes the stored pattern in place, or stores a new one; sets neither
    // mark.
    void setPatternName(quint64 key, const std::string& name);
    // Solid for a key without pattern.
    Pattern::Type patternType(quint64 key) const;
};

} // namespace nquarex::model::attribute
