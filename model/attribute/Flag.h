#pragma once

#include "model/attribute/AttributeTemplateContainer.h"
#include "model/inc/Attribute.h"

#include <string>

namespace nquarex::model::attribute {

// A mark without a value of its own: an object or a part bears the flag or
// does not. Every flag equals every other.
class Flag : public Attribute
{
public:
    Flag() = default;
    Flag(const Flag&) = default;
    Flag& operator=(const Flag&) = default;

    Flag* create() const override { return new Flag; }
    Flag* clone() const override { return new Flag; }
    bool empty() const override { return false; }
    void clear() override {}
    const std::string& key() const override { return m_s_key; }
    static const std::string& static_key() { return m_s_key; }

    // FlagVisitor only; other visitors are ignored.
    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    // Null for a list; throws for an empty one.
    Attribute* combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
        const Point3<double>& point, const bool& includeSelf, const int& method,
        const double& tolerance) const override;
    // A new Flag; method must be 0.
    Attribute* combine(Attribute* attr, const int& method, const double& tolerance) const override;

    bool equals(const Attribute&) const override { return true; }
    bool lessThan(const Attribute&) const override { return false; }
    bool lessThanOrEquals(const Attribute&) const override { return true; }
    bool greaterThan(const Attribute&) const override { return false; }
    bool greaterThanOrEquals(const Attribute&) const override { return true; }
    bool operator==(const Attribute& other) const override { return typeid(other) == typeid(Flag); }
    bool operator!=(const Attribute& other) const override { return !operator==(other); }
    bool operator<(const Attribute& other) const override;
    bool operator<=(const Attribute& other) const override;
    bool operator>(const Attribute& other) const override;
    bool operator>=(const Attribute& other) const override;

    // The text form is empty.
    void scalar(const std::string&) {}
    std::string scalar() const { return std::string(); }

protected:
    std::istream& serialise(std::istream& in) override { return in; }
    std::ostream& serialise(std::ostream& out) const override { return out; }

private:
    void check(const Attribute& other) const;
    static const std::string m_s_key;
};

// One bool per part key; storing a flag at a part stores true.
class FlagContainer : public AttributeTemplateContainer<bool, Flag, 1>
{
public:
    explicit FlagContainer(const QString& name = QString(""))
        : AttributeTemplateContainer(name)
    {
    }
    FlagContainer(const FlagContainer&) = default;

    FlagContainer* clone() const override { return new FlagContainer(*this); }
    void attribute(quint64 key, const Attribute&) override { base_value(key, true); }
    // The scratch flag for any key.
    const Attribute& attribute(quint64) const override { return m_scratch; }
};

} // namespace nquarex::model::attribute
