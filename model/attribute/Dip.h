#pragma once

#include "model/attribute/DefaultAttributeContainer.h"
#include "model/attribute/VectorAttribute.h"

namespace nquarex::model::attribute {

// An orientation: dip angle, dip azimuth and an overturned flag. The angles
// are plain numbers here; unit_vector takes them as radians. Every
// comparison goes through compare and refuses a value of another kind.
class Dip : public VectorAttribute
{
public:
    Dip() = default;
    Dip(const double& dip, const double& azimuth, const bool& overturned)
        : m_dip(dip)
        , m_azimuth(azimuth)
        , m_overturned(overturned)
    {
    }
    Dip(const Dip&) = default;
    Dip& operator=(const Dip&) = default;

    double dip() const { return m_dip; }
    void dip(double value) { m_dip = value; }
    void dip(float value) { m_dip = value; }
    double azimuth() const { return m_azimuth; }
    void azimuth(double value) { m_azimuth = value; }
    void azimuth(float value) { m_azimuth = value; }
    bool overturned() const { return m_overturned; }
    void overturned(bool value) { m_overturned = value; }
    virtual operator double() const { return m_dip; }
    // x = sin(azimuth) cos(dip), y = cos(azimuth) cos(dip), z = -sin(dip).
    void unit_vector(double& x, double& y, double& z) const;

    Dip* create() const override { return new Dip; }
    Dip* clone() const override { return new Dip(*this); }
    bool empty() const override { return false; }
    void clear() override { *this = Dip(); }
    const std::string& key() const override { return m_s_key; }
    static const std::string& static_key() { return m_s_key; }

    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

    // Null for a list; throws for an empty one.
    Attribute* combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
        const Point3<double>& point, const bool& includeSelf, const int& method,
        const double& tolerance) const override;
    // The means when the overturned flags agree, else (0, 0, this flag).
    Attribute* combine(Attribute* attr, const int& method, const double& tolerance) const override;

    bool equals(const Attribute& other) const override { return compare(other) == 0; }
    bool lessThan(const Attribute& other) const override { return compare(other) < 0; }
    bool lessThanOrEquals(const Attribute& other) const override { return compare(other) <= 0; }
    bool greaterThan(const Attribute& other) const override { return compare(other) > 0; }
    bool greaterThanOrEquals(const Attribute& other) const override { return compare(other) >= 0; }
    bool operator==(const Attribute& other) const override { return compare(other) == 0; }
    bool operator!=(const Attribute& other) const override { return compare(other) != 0; }
    bool operator<(const Attribute& other) const override { return compare(other) < 0; }
    bool operator<=(const Attribute& other) const override { return compare(other) <= 0; }
    bool operator>(const Attribute& other) const override { return compare(other) > 0; }
    bool operator>=(const Attribute& other) const override { return compare(other) >= 0; }

    void vector(const std::vector<std::string>& values) override;
    std::vector<std::string> vector() const override;
    // Numbers from doubles, floats or texts; the flag from a bool, an int,
    // an unsigned int or a text.
    void value(const std::vector<std::any>& values) override;
    std::vector<std::any> value() const override;
    std::uint64_t size() const override { return 3; }

protected:
    // By dip, then azimuth, then overturned (overturned sorts last).
    virtual int compare(const Dip& other) const;
    virtual int compare(const Attribute& other) const;

    // "D<dip> A<azimuth> O<0|1>".
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

private:
    double m_dip = 0.0;
    double m_azimuth = 0.0;
    bool m_overturned = false;
    static const std::string m_s_key;
};

// One shared Dip per part key.
class DipContainer : public DefaultAttributeContainer<Dip>
{
public:
    explicit DipContainer(const QString& name = QString(""))
        : DefaultAttributeContainer(name)
    {
    }
    DipContainer(const DipContainer&) = default;

    DipContainer* clone() const override
    {
        auto* copy = new DipContainer(*this);
        copy->deepCopy();
        return copy;
    }
};

} // namespace nquarex::model::attribute
