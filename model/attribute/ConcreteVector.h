#pragma once

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/VectorAttribute.h"

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <typeinfo>

namespace nquarex::model::attribute {

// The value kinds of N components of T, ordered lexicographically from
// component 0. Tag names the kind: its static text is the type key.
template<class T, std::size_t N, class Tag>
class ConcreteVector : public VectorAttribute
{
public:
    using Storage = std::array<T, N>;
    static constexpr std::size_t dimensions = N;

    ConcreteVector* create() const override = 0;
    ConcreteVector* clone() const override = 0;

    bool empty() const override { return false; }
    void clear() override { m_values.fill(T(0)); }
    const std::string& key() const override { return static_key(); }
    // Made on first use, so that it is ready for static objects of other
    // sources as well.
    static const std::string& static_key()
    {
        static const std::string s_key = Tag::tag;
        return s_key;
    }
    std::uint64_t size() const override { return N; }

    virtual void value(const Storage& values) { m_values = values; }
    virtual const Storage& storage() const { return m_values; }
    using VectorAttribute::value;

    // Component c; c >= N is logged and answers the last component.
    T& operator[](std::uint64_t c)
    {
        NQUAREX_CHECK_TEXT(c < N, "c < dimensions");
        return m_values[c < N ? c : N - 1];
    }
    const T& operator[](std::uint64_t c) const
    {
        NQUAREX_CHECK_TEXT(c < N, "c < dimensions");
        return m_values[c < N ? c : N - 1];
    }

    bool equals(const Attribute& other) const override
    {
        const Storage& o = of(other);
        for (std::size_t i = 0; i < N; ++i) {
            if (!(m_values[i] == o[i]))
                return false;
        }
        return true;
    }
    bool lessThan(const Attribute& other) const override { return precedes(m_values, of(other)); }
    bool lessThanOrEquals(const Attribute& other) const override { return !precedes(of(other), m_values); }
    bool greaterThan(const Attribute& other) const override { return precedes(of(other), m_values); }
    bool greaterThanOrEquals(const Attribute& other) const override { return !precedes(m_values, of(other)); }
    bool operator==(const Attribute& other) const override { return typeid(other) == typeid(*this) && equals(other); }
    bool operator!=(const Attribute& other) const override { return !operator==(other); }
    bool operator<(const Attribute& other) const override { return checked(other).lessThan(other); }
    bool operator<=(const Attribute& other) const override { return checked(other).lessThanOrEquals(other); }
    bool operator>(const Attribute& other) const override { return checked(other).greaterThan(other); }
    bool operator>=(const Attribute& other) const override { return checked(other).greaterThanOrEquals(other); }

    // Fixed format, six decimals.
    std::vector<std::string> vector() const override
    {
        std::vector<std::string> texts;
        for (const T& v : m_values) {
            std::ostringstream out;
            out << std::fixed << v;
            texts.push_back(out.str());
        }
        return texts;
    }
    void vector(const std::vector<std::string>& values) override
    {
        NQUAREX_CHECK_TEXT(values.size() == N, "dimensions == std::distance(values.begin(), values.end())");
        for (std::size_t i = 0; i < N && i < values.size(); ++i) {
            std::istringstream in(values[i]);
            in >> m_values[i];
        }
    }
    std::vector<std::any> value() const override
    {
        std::vector<std::any> values;
        for (const T& v : m_values)
            values.emplace_back(v);
        return values;
    }
    // Every entry must hold a T: another type throws std::bad_any_cast at
    // that entry, the earlier components staying set.
    void value(const std::vector<std::any>& values) override
    {
        NQUAREX_CHECK_TEXT(values.size() == N, "dimensions == std::distance(values.begin(), values.end())");
        for (std::size_t i = 0; i < N && i < values.size(); ++i)
            m_values[i] = std::any_cast<T>(values[i]);
    }

    // Null for a list; throws for an empty one.
    Attribute* combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>&, const Point3<double>&,
        const bool&, const int&, const double&) const override
    {
        if (attributes.empty())
            throwValueError("ConcreteVector.combine(...,attributes,...); attributes vector is empty", __FILE__);
        return nullptr;
    }
    // The component means, as a value of this value's own kind; method must
    // be 0.
    Attribute* combine(Attribute* attr, const int& method, const double&) const override
    {
        if (!attr)
            throwValueError("ConcreteVector.combine(...,attr,...); attr is null", __FILE__);
        const auto* other = dynamic_cast<const ConcreteVector*>(attr);
        if (!other || other->size() != size())
            throwValueError(
                "ConcreteVector.combine(...,attr,...); attr differs in size from this attribute", __FILE__);
        if (method != 0)
            throwValueError("ConcreteVector.combine(...,method,...); method is null", __FILE__);
        ConcreteVector* result = create();
        for (std::size_t i = 0; i < N; ++i)
            result->m_values[i] = (m_values[i] + other->m_values[i]) * 0.5;
        return result;
    }

protected:
    ConcreteVector() { m_values.fill(T(0)); }
    explicit ConcreteVector(const T* values)
    {
        for (std::size_t i = 0; i < N; ++i)
            m_values[i] = values[i];
    }
    ConcreteVector(const ConcreteVector&) = default;
    ConcreteVector& operator=(const ConcreteVector&) = default;

    std::ostream& serialise(std::ostream& out) const override
    {
        for (const T& v : m_values)
            out << v << ' ';
        return out << std::endl;
    }
    std::istream& serialise(std::istream& in) override
    {
        for (T& v : m_values)
            in >> v;
        return in;
    }

    static bool precedes(const Storage& a, const Storage& b)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (a[i] < b[i])
                return true;
            if (b[i] < a[i])
                return false;
        }
        return false;
    }
    static const Storage& of(const Attribute& other)
    {
        const auto* typed = dynamic_cast<const ConcreteVector*>(&other);
        if (!typed)
            throwInvalidComparison(__FILE__, __LINE__);
        return typed->m_values;
    }
    const ConcreteVector& checked(const Attribute& other) const
    {
        if (typeid(other) != typeid(*this))
            throwInvalidComparison(__FILE__, __LINE__);
        return *this;
    }

    Storage m_values;
};


} // namespace nquarex::model::attribute
