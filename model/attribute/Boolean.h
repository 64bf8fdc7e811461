#pragma once

#include "model/attribute/ConcreteScalar.h"
#include "model/attribute/ScalarAttributeContainer.h"

namespace nquarex::model::attribute {

struct BooleanTag
{
    static constexpr const char* tag = "Boolean";
};

// A yes-or-no value, false by default. Combining two gives their logical or.
class Boolean : public ConcreteScalar<bool, BooleanTag>
{
public:
    Boolean() = default;
    explicit Boolean(const bool& value)
        : ConcreteScalar(value)
    {
    }
    Boolean(const Boolean&) = default;
    Boolean& operator=(const Boolean&) = default;

    Boolean* create() const override { return new Boolean; }
    Boolean* clone() const override { return new Boolean(*this); }

    // BooleanAttributeVisitor, else the scalar visitor.
    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    // Null for a list; throws for an empty one.
    Attribute* combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
        const Point3<double>& point, const bool& includeSelf, const int& method,
        const double& tolerance) const override;
    // A new Boolean holding this || attr; method must be 0.
    Attribute* combine(Attribute* attr, const int& method, const double& tolerance) const override;
};

// One bool per part key.
class BooleanContainer : public ScalarAttributeContainer<bool, Boolean, 1>
{
public:
    explicit BooleanContainer(const QString& name = QString(""))
        : ScalarAttributeContainer(name)
    {
    }
    BooleanContainer(const BooleanContainer&) = default;

    BooleanContainer* clone() const override { return new BooleanContainer(*this); }
    bool set_base_value_bool(quint64 key, bool value) override
    {
        base_value(key, value);
        return true;
    }
};

} // namespace nquarex::model::attribute
