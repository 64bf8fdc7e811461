#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QWidget;

namespace nquarex::model {

class AttributeSet;
class Geo;

// Narrows a set of part keys of one geo (vertices or triangles) to those
// whose attribute values meet a list of conditions, each an attribute, an
// operator and a value. The conditions combine by "and": each removes parts
// from what the earlier ones left. Conditions that cannot be used (unknown
// attribute, empty operator, a value that does not convert, a property of a
// type the filter does not handle) are dropped without a message.
//
// Only Boolean, Integer, Real and Text properties are filtered. Integers
// compare as 32-bit ints, reals as floats, texts case-sensitively. A part
// without a value compares as false, 0, 0.0 or the empty text.
class AbstractAttributeFilter
{
public:
    enum Operator
    {
        EQUAL = 0,
        NOT_EQUAL = 1,
        LESS_THAN = 2,
        GREATER_THAN = 3,
        LESS_OR_EQUAL = 4,
        GREATER_OR_EQUAL = 5,
        NO_OPERATOR = 6
    };

    // One condition: the property index, the operator and the value.
    struct FilterData
    {
        int index = -1;
        Operator op = NO_OPERATOR;
        QVariant value;
    };

    explicit AbstractAttributeFilter(std::shared_ptr<const Geo> geo);
    AbstractAttributeFilter(const AbstractAttributeFilter& other) = default;
    AbstractAttributeFilter& operator=(const AbstractAttributeFilter& other) = default;
    virtual ~AbstractAttributeFilter() = default;

    // Appends a condition when the name is known, the operator is not
    // NO_OPERATOR and the value is neither null nor invalid.
    void addFilterData(const QString& name, Operator op, const QVariant& value);
    void addFilterData(int index, Operator op, const QVariant& value);
    void clearFilterData() { m_conditions.clear(); }
    const std::vector<FilterData>& filterData() const { return m_conditions; }

    // "=", "NOT", "<", ">", "<=", ">="; the empty text for anything else.
    static QString operatorString(Operator op);
    // The operator of exactly that text; NO_OPERATOR otherwise.
    static Operator operatorFromString(const QString& text);

    // The operators offered for a property: "=" and "NOT" for Boolean and
    // Text, all six for Integer and Real, none otherwise or without a geo.
    QSet<Operator> operators(const QString& name) const;
    QSet<Operator> operators(int index) const;
    // A new editor for a condition's value, owned by parent; null without a
    // geo or for a name the registry does not know.
    QWidget* valueWidget(const QString& name, QWidget* parent) const;

    // The names of the properties that have a container in the filter's
    // attribute set, in property index order.
    virtual QStringList attributesList() const;
    // Removes the parts that fail a condition; an empty set stands for all
    // parts of the geo. True when at least one condition was applied; false
    // (parts unchanged) when the geo has no attribute set of the filter's kind.
    virtual bool filterParts(QSet<quint64>& parts) const;

protected:
    virtual std::shared_ptr<const AttributeSet> attributeSet() const = 0;
    virtual QSet<quint64> allPartKeys() const = 0;
    // -1 without a geo or for a name the geo's registry does not know.
    int propertyIndex(const QString& name) const;
    const std::shared_ptr<const Geo>& geo() const { return m_geo; }

private:
    bool applyCondition(const AttributeSet& set, const FilterData& condition, int typeId,
        QSet<quint64>& parts) const;

    std::shared_ptr<const Geo> m_geo;
    std::vector<FilterData> m_conditions;
};

} // namespace nquarex::model
