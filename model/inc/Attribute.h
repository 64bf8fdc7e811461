#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace nquarex::model {

template<class T>
class Point3;
class AttributeVisitor;

// One value of a named attribute: a boolean, a colour, a dip, a number, a
// text, a pattern or one of the other value kinds. Handlers keep one value per
// object attribute of an entity, and containers hand values out per part.
//
// Values are created by kind through AttributeFactory, and copied with clone;
// both create and clone hand over a new object that the caller owns. A value
// stored in a handler may be shared with other handlers and is never changed
// in place once stored.
class Attribute
{
public:
    // A new default value of the same kind; the caller owns it.
    virtual Attribute* create() const = 0;
    // A new copy of this value; the caller owns it.
    virtual Attribute* clone() const = 0;
    virtual ~Attribute() = 0;

    virtual bool empty() const = 0;
    virtual void clear() = 0;
    // The kind's type key: the name under which its factory is registered.
    virtual const std::string& key() const = 0;

    // The kinds dispatch to their own visitor interfaces; the base only
    // reports on the standard error stream that nothing was visited.
    virtual void accept(AttributeVisitor& visitor) const;
    virtual void accept(AttributeVisitor& visitor);

    // A new value standing for several values given with their positions,
    // taken at a target position; the caller owns the result. Null when the
    // kind cannot combine values.
    virtual Attribute* combine(std::vector<Attribute*>& attributes,
        std::vector<Point3<double>>& attributePositions, const Point3<double>& point, const bool& includeSelf,
        const int& method, const double& tolerance) const;
    // A new value standing for this value and another one; the caller owns
    // the result. Null when the kind cannot combine values.
    virtual Attribute* combine(Attribute* attr, const int& method, const double& tolerance) const;

    virtual bool equals(const Attribute& other) const = 0;
    virtual bool lessThan(const Attribute& other) const = 0;
    virtual bool lessThanOrEquals(const Attribute& other) const = 0;
    virtual bool greaterThan(const Attribute& other) const = 0;
    virtual bool greaterThanOrEquals(const Attribute& other) const = 0;
    virtual bool operator==(const Attribute& other) const = 0;
    virtual bool operator!=(const Attribute& other) const = 0;
    virtual bool operator<(const Attribute& other) const = 0;
    virtual bool operator<=(const Attribute& other) const = 0;
    virtual bool operator>(const Attribute& other) const = 0;
    virtual bool operator>=(const Attribute& other) const = 0;

    // result = "#@#" followed by the standard Base64 text (with "=" fill) of
    // the bytes of text, taken as they stand. Text values stored in this form
    // are decoded again when read from a stream, so texts with blanks survive
    // the whitespace-separated text form.
    static void encodeBase64String(const std::string& text, std::string& result);

protected:
    Attribute() = default;
    Attribute(const Attribute&) = default;
    // Values have no state in common; kinds copy their own.
    Attribute& operator=(const Attribute&) { return *this; }

    // The text form of the value is entirely the kind's own.
    virtual std::istream& serialise(std::istream& in) = 0;
    virtual std::ostream& serialise(std::ostream& out) const = 0;

    friend std::istream& operator>>(std::istream& in, Attribute& value);
    friend std::ostream& operator<<(std::ostream& out, const Attribute& value);
};

// The value's own text form, with nothing added before or after it.
std::istream& operator>>(std::istream& in, Attribute& value);
std::ostream& operator<<(std::ostream& out, const Attribute& value);

} // namespace nquarex::model
