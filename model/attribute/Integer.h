#pragma once

#include "model/attribute/ConcreteScalar.h"
#include "model/attribute/ScalarAttributeContainer.h"

namespace nquarex::model::attribute {

struct IntegerTag
{
    static constexpr const char* tag = "Integer";
};

// A signed 32-bit whole number: identifiers, classes, counts.
class Integer : public ConcreteScalar<int, IntegerTag>
{
public:
    Integer() = default;
    explicit Integer(const int& value)
        : ConcreteScalar(value)
    {
    }
    Integer(const Integer&) = default;
    Integer& operator=(const Integer&) = default;

    Integer* create() const override { return new Integer; }
    Integer* clone() const override { return new Integer(*this); }

    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    // Method 1 with at least four values (three with includeSelf)
    // interpolates at point, null when five tries fail; otherwise the mean,
    // truncated toward zero, with this value when includeSelf.
    Attribute* combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
        const Point3<double>& point, const bool& includeSelf, const int& method,
        const double& tolerance) const override;
    // The mean of the two, truncated toward zero; method must be 0.
    Attribute* combine(Attribute* attr, const int& method, const double& tolerance) const override;
};

// One int per part key, with minimum, maximum and mean.
class IntegerContainer : public ScalarAttributeContainer<int, Integer, 2>
{
public:
    explicit IntegerContainer(const QString& name = QString(""))
        : ScalarAttributeContainer(name)
    {
    }
    IntegerContainer(const IntegerContainer&) = default;

    IntegerContainer* clone() const override { return new IntegerContainer(*this); }
    bool set_base_value_int(quint64 key, int value) override
    {
        base_value(key, value);
        return true;
    }

protected:
    bool update_minmax() const override;
};

} // namespace nquarex::model::attribute
