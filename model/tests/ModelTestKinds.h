#pragma once

#include "model/inc/Attribute.h"
#include "model/inc/AttributeContainer.h"

#include <map>
#include <string>

namespace mdl_test {

// An integer value kind for the tests, registered as "Integer" beside the
// boolean, real, text and colour kinds of the attribute tests.
class TestInteger : public nquarex::model::Attribute
{
public:
    TestInteger() = default;
    explicit TestInteger(int v)
        : value(v)
    {
    }
    TestInteger(const TestInteger&) = default;

    int value = 0;
    static const std::string s_key;

    TestInteger* create() const override { return new TestInteger; }
    TestInteger* clone() const override { return new TestInteger(*this); }
    bool empty() const override { return false; }
    void clear() override { value = 0; }
    const std::string& key() const override { return s_key; }
    bool equals(const Attribute& o) const override;
    bool lessThan(const Attribute& o) const override;
    bool lessThanOrEquals(const Attribute& o) const override { return lessThan(o) || equals(o); }
    bool greaterThan(const Attribute& o) const override { return !lessThanOrEquals(o); }
    bool greaterThanOrEquals(const Attribute& o) const override { return !lessThan(o); }
    bool operator==(const Attribute& o) const override { return equals(o); }
    bool operator!=(const Attribute& o) const override { return !equals(o); }
    bool operator<(const Attribute& o) const override { return lessThan(o); }
    bool operator<=(const Attribute& o) const override { return lessThanOrEquals(o); }
    bool operator>(const Attribute& o) const override { return greaterThan(o); }
    bool operator>=(const Attribute& o) const override { return greaterThanOrEquals(o); }

protected:
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;
};

class TestIntegerContainer : public nquarex::model::AttributeContainer
{
public:
    using Value = TestInteger;

    explicit TestIntegerContainer(const QString& name = QString());
    TestIntegerContainer(const TestIntegerContainer&) = default;

    std::map<quint64, int> values;

    TestIntegerContainer* clone() const override { return new TestIntegerContainer(*this); }
    bool empty() const override { return values.empty(); }
    int size() const override { return int(values.size()); }
    void clear() override { values.clear(); }
    bool attribute_defined(quint64 key) const override { return values.count(key) != 0; }
    bool clipValuesToQuartileFences() override { return false; }
    void attribute(quint64 key, const nquarex::model::Attribute& value) override;
    const nquarex::model::Attribute& attribute(quint64 key) const override;
    void attribute_erase(quint64 key) override { values.erase(key); }
    using AttributeContainer::setValue;
    using AttributeContainer::value;
    void setValue(quint64 key, const QVariant& value) override;
    QVariant value(quint64 key) const override;

protected:
    bool update_minmax() const override { return false; }

private:
    mutable TestInteger m_scratch;
};

// Registers the attribute tests' kinds and the integer kind, each where no
// kind of its name is registered yet. Safe to call repeatedly.
void registerModelTestKinds();

} // namespace mdl_test
