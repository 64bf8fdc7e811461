#pragma once

#include "model/attribute/ConcreteScalar.h"
#include "model/attribute/ScalarAttributeContainer.h"

namespace nquarex::model::attribute {

struct RealTag
{
    static constexpr const char* tag = "Real";
};

// A single-precision floating-point value, 0 by default.
class Real : public ConcreteScalar<float, RealTag>
{
public:
    Real() = default;
    explicit Real(const float& value)
        : ConcreteScalar(value)
    {
    }
    Real(const Real&) = default;
    Real& operator=(const Real&) = default;

    Real* create() const override { return new Real; }
    Real* clone() const override { return new Real(*this); }

    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    // Fixed format with six decimals between -1e27 and 1e27 (both
    // excluded), "0.0" for any other value and NaN.
    std::string scalar() const override;
    using ConcreteScalar::scalar;
    // Takes a float, a double (rounded) or a text; other contents are logged
    // and change nothing.
    void value(const std::any& v) override;
    using ConcreteScalar::value;

    // Method 1 with at least four values interpolates at point; otherwise,
    // and when five tries fail, the mean (with this value when includeSelf).
    Attribute* combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
        const Point3<double>& point, const bool& includeSelf, const int& method,
        const double& tolerance) const override;
    // The mean of the two; method must be 0.
    Attribute* combine(Attribute* attr, const int& method, const double& tolerance) const override;

private:
    Attribute* combineAverage(const std::vector<Attribute*>& attributes, bool includeSelf) const;
    Attribute* combineInterpolation(const std::vector<Attribute*>& attributes,
        const std::vector<Point3<double>>& attributePositions, const Point3<double>& point,
        double tolerance) const;
};

// One float per part key (sparse), with statistics, cleaning of values near
// zero and clipping of outliers to the quartile fences. Its QVariants hold
// floats; the column reports the double type.
class RealContainer : public ScalarAttributeContainer<float, Real, 6>
{
public:
    explicit RealContainer(const QString& name = QString(""))
        : ScalarAttributeContainer(name)
    {
    }
    RealContainer(const RealContainer&) = default;

    RealContainer* clone() const override { return new RealContainer(*this); }
    // Limits every value to [Q1 - 1.5 IQR, Q3 + 1.5 IQR]; false with fewer
    // than five values. Sets neither mark.
    bool clipValuesToQuartileFences() override;
    bool set_base_value_float(quint64 key, float value) override
    {
        base_value(key, value);
        return true;
    }
    // Invalid for a key without value and for a stored NaN.
    QVariant value(quint64 key) const override;
    using ScalarAttributeContainer::value;

    // Values strictly between -threshold and threshold become 0.
    virtual bool cleanValues(double threshold);
    virtual bool cleanAndClipValuesToQuartileFences(double threshold);

protected:
    bool update_minmax() const override;
    // The values that take part in the fences, in iteration order.
    virtual std::vector<double> fenceValues() const;
    // Whether a slot reached by the iterators holds a value.
    virtual bool holdsValue(float value) const;
};

} // namespace nquarex::model::attribute
