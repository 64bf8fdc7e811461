#pragma once

#include "model/inc/Attribute.h"
#include "model/inc/AttributeContainer.h"

#include <QColor>
#include <QVariant>

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>

namespace attr_test {

// The factory key and QVariant type of the kind over T.
template<class T>
std::string kindKey()
{
    if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, float>)
        return "Real";
    else if constexpr (std::is_same_v<T, QColor>)
        return "Color";
    else
        return "Text";
}
template<class T>
QVariant::Type kindType()
{
    if constexpr (std::is_same_v<T, bool>)
        return QVariant::Bool;
    else if constexpr (std::is_same_v<T, float>)
        return QVariant::Double;
    else if constexpr (std::is_same_v<T, QColor>)
        return QVariant::Color;
    else
        return QVariant::String;
}

// Small value and container kinds over which the attribute system's bases,
// factories, sets and handlers are exercised. Each keeps one plain value per
// part in an ordered map; only the real kind keeps statistics.

// Colours order by their RGBA value; other values by themselves.
inline QRgb orderOf(const QColor& c)
{
    return c.rgba();
}
template<class T>
const T& orderOf(const T& v)
{
    return v;
}

// A value holding one plain T, compared by its value.
template<class T>
class PlainValue : public nquarex::model::Attribute
{
public:
    PlainValue() = default;
    explicit PlainValue(const T& v)
        : value(v)
    {
    }
    PlainValue(const PlainValue&) = default;
    PlainValue& operator=(const PlainValue&) = default;
    ~PlainValue() override = default;

    T value {};
    inline static const std::string s_key = kindKey<T>();

    PlainValue* create() const override { return new PlainValue; }
    PlainValue* clone() const override { return new PlainValue(*this); }
    bool empty() const override { return false; }
    void clear() override { value = T {}; }
    const std::string& key() const override { return s_key; }

    bool equals(const Attribute& o) const override { return same(o) && value == other(o).value; }
    bool lessThan(const Attribute& o) const override
    {
        return same(o) && orderOf(value) < orderOf(other(o).value);
    }
    bool lessThanOrEquals(const Attribute& o) const override
    {
        return same(o) && orderOf(value) <= orderOf(other(o).value);
    }
    bool greaterThan(const Attribute& o) const override
    {
        return same(o) && orderOf(value) > orderOf(other(o).value);
    }
    bool greaterThanOrEquals(const Attribute& o) const override
    {
        return same(o) && orderOf(value) >= orderOf(other(o).value);
    }
    bool operator==(const Attribute& o) const override { return equals(o); }
    bool operator!=(const Attribute& o) const override { return !equals(o); }
    bool operator<(const Attribute& o) const override { return lessThan(o); }
    bool operator<=(const Attribute& o) const override { return lessThanOrEquals(o); }
    bool operator>(const Attribute& o) const override { return greaterThan(o); }
    bool operator>=(const Attribute& o) const override { return greaterThanOrEquals(o); }

protected:
    std::istream& serialise(std::istream& in) override
    {
        if constexpr (std::is_same_v<T, QColor>) {
            std::string text;
            in >> text;
            value = QColor(QString::fromStdString(text));
            return in;
        } else {
            return in >> value;
        }
    }
    std::ostream& serialise(std::ostream& out) const override
    {
        if constexpr (std::is_same_v<T, QColor>)
            return out << value.name().toStdString();
        else
            return out << value;
    }

private:
    bool same(const Attribute& o) const { return dynamic_cast<const PlainValue*>(&o) != nullptr; }
    const PlainValue& other(const Attribute& o) const { return static_cast<const PlainValue&>(o); }
};

using TestBoolean = PlainValue<bool>;
using TestReal = PlainValue<float>;
using TestText = PlainValue<std::string>;
using TestColor = PlainValue<QColor>;

// Texts pass through QVariant as QString, other values as themselves.
template<class T>
T fromVariant(const QVariant& v)
{
    return v.value<T>();
}
template<>
inline std::string fromVariant<std::string>(const QVariant& v)
{
    return v.toString().toStdString();
}
inline QVariant toVariant(bool v)
{
    return QVariant(v);
}
inline QVariant toVariant(float v)
{
    return QVariant(static_cast<double>(v));
}
inline QVariant toVariant(const QColor& v)
{
    return QVariant(v);
}
inline QVariant toVariant(const std::string& v)
{
    return QVariant(QString::fromStdString(v));
}

// A container of plain T values; statistics only for arithmetic T.
template<class T>
class PlainContainer : public nquarex::model::AttributeContainer
{
public:
    using Value = PlainValue<T>;

    explicit PlainContainer(const QString& name = QString())
        : AttributeContainer(name, kindType<T>())
    {
    }
    PlainContainer(const PlainContainer&) = default;

    std::map<quint64, T> values;
    // How often the statistics were recomputed.
    mutable int statisticsRuns = 0;

    PlainContainer* clone() const override { return new PlainContainer(*this); }
    bool empty() const override { return values.empty(); }
    int size() const override { return static_cast<int>(values.size()); }
    void clear() override
    {
        values.clear();
        valuesChanged();
    }
    bool attribute_defined(quint64 key) const override { return values.count(key) != 0; }
    bool clipValuesToQuartileFences() override { return false; }
    void attribute(quint64 key, const nquarex::model::Attribute& value) override
    {
        values[key] = static_cast<const Value&>(value).value;
        valuesChanged();
    }
    const nquarex::model::Attribute& attribute(quint64 key) const override
    {
        m_scratch.value = values.at(key);
        return m_scratch;
    }
    void attribute_erase(quint64 key) override
    {
        values.erase(key);
        valuesChanged();
    }
    void setValue(quint64 key, const QVariant& value) override
    {
        values[key] = fromVariant<T>(value);
        valuesChanged();
    }
    using AttributeContainer::setValue;
    using AttributeContainer::value;
    QVariant value(quint64 key) const override
    {
        const auto it = values.find(key);
        return it == values.end() ? QVariant() : toVariant(it->second);
    }

    // Puts in the statistics numbers directly, as a kind's own computation would.
    void setStatistics(double min, double max, double mean) const
    {
        m_min = min;
        m_max = max;
        m_mean = mean;
    }

protected:
    bool update_minmax() const override;

private:
    mutable Value m_scratch;
};

using TestBooleanContainer = PlainContainer<bool>;
using TestRealContainer = PlainContainer<float>;
using TestTextContainer = PlainContainer<std::string>;
using TestColorContainer = PlainContainer<QColor>;

// Registers the test kinds with the value and container factories under
// "Boolean", "Color", "Real" and "Text" where no kind of that name is registered yet
// (the model library's own kinds take precedence). Safe to call repeatedly.
void registerTestKinds();

} // namespace attr_test
