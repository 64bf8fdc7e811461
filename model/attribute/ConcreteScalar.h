#pragma once

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/ScalarAttribute.h"

#include <any>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace nquarex::model::attribute {

// The scalar value kinds: one value of T, compared with T's own ordering.
// Tag names the kind: its static text is the kind's type key.
template<class T, class Tag>
class ConcreteScalar : public ScalarAttribute
{
public:
    using Base = T;

    ConcreteScalar* create() const override = 0;
    ConcreteScalar* clone() const override = 0;

    bool empty() const override { return false; }
    void clear() override { m_value = T(); }
    const std::string& key() const override { return static_key(); }
    // Made on first use, so that it is ready for static objects of other
    // sources as well.
    static const std::string& static_key()
    {
        static const std::string s_key = Tag::tag;
        return s_key;
    }

    // The stored value itself.
    T& base() { return m_value; }
    const T& base() const { return m_value; }

    // Unchecked comparisons: the caller passes a value of the same kind.
    bool equals(const Attribute& other) const override { return m_value == of(other); }
    bool lessThan(const Attribute& other) const override { return m_value < of(other); }
    bool lessThanOrEquals(const Attribute& other) const override { return m_value <= of(other); }
    bool greaterThan(const Attribute& other) const override { return of(other) < m_value; }
    bool greaterThanOrEquals(const Attribute& other) const override { return m_value >= of(other); }

    // Checked comparisons: equality is false and ordering throws the
    // invalid-comparison exception for a value of another kind.
    bool operator==(const Attribute& other) const override { return sameKind(other) && equals(other); }
    bool operator!=(const Attribute& other) const override { return !operator==(other); }
    bool operator<(const Attribute& other) const override { return checked(other).lessThan(other); }
    bool operator<=(const Attribute& other) const override { return checked(other).lessThanOrEquals(other); }
    bool operator>(const Attribute& other) const override { return checked(other).greaterThan(other); }
    bool operator>=(const Attribute& other) const override
    {
        return checked(other).greaterThanOrEquals(other);
    }

    void scalar(const std::string& text) override
    {
        std::istringstream in(text);
        read(in, m_value);
    }

    // Reads one value of T by the stream's settings into value; text that
    // holds none (or a whole number beyond 32 bits, or a flag other than 0
    // or 1) leaves value as it was, where plain stream extraction would
    // have overwritten it.
    static std::istream& read(std::istream& in, T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            long long number = 0;
            if (in >> number && (number == 0 || number == 1))
                value = number == 1;
        } else if constexpr (std::is_integral_v<T>) {
            long long number = 0;
            if (in >> number && number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max())
                value = static_cast<T>(number);
        } else {
            T read;
            if (in >> read)
                value = read;
        }
        return in;
    }
    std::string scalar() const override
    {
        std::ostringstream out;
        out << std::fixed << m_value;
        return out.str();
    }
    void value(const std::any& v) override
    {
        NQUAREX_CHECK_TEXT(v.has_value(), "!value.empty()");
        NQUAREX_CHECK_TEXT(v.type() == typeid(T) || v.type() == typeid(std::string),
            "value.type() == typeid(Base) || value.type() == typeid(std::string )");
        if (v.type() == typeid(T)) {
            m_value = std::any_cast<T>(v);
        } else if (v.type() == typeid(std::string)) {
            std::stringstream stream;
            stream << std::any_cast<const std::string&>(v);
            read(stream, m_value);
        }
    }
    std::any value() const override { return std::any(m_value); }

protected:
    ConcreteScalar() = default;
    explicit ConcreteScalar(const T& value)
        : m_value(value)
    {
    }
    ConcreteScalar(const ConcreteScalar&) = default;
    ConcreteScalar& operator=(const ConcreteScalar&) = default;

    std::istream& serialise(std::istream& in) override { return read(in, m_value); }
    std::ostream& serialise(std::ostream& out) const override { return out << m_value; }

    bool sameKind(const Attribute& other) const { return typeid(other) == typeid(*this); }
    const ConcreteScalar& checked(const Attribute& other) const
    {
        if (!sameKind(other))
            throwInvalidComparison(__FILE__, __LINE__);
        return *this;
    }
    // A value of another kind is refused rather than misread.
    static const T& of(const Attribute& other)
    {
        const auto* typed = dynamic_cast<const ConcreteScalar*>(&other);
        if (!typed)
            throwInvalidComparison(__FILE__, __LINE__);
        return typed->m_value;
    }

    T m_value = T();
};


} // namespace nquarex::model::attribute
