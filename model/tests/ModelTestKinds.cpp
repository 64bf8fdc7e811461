#include "model/tests/ModelTestKinds.h"

#include "model/inc/AttributeContainerFactory.h"
#include "model/inc/AttributeFactory.h"
#include "model/tests/AttributeTestKinds.h"

#include <algorithm>
#include <istream>
#include <memory>
#include <ostream>

namespace mdl_test {

const std::string TestInteger::s_key = "Integer";

bool TestInteger::equals(const Attribute& o) const
{
    const auto* other = dynamic_cast<const TestInteger*>(&o);
    return other && other->value == value;
}

bool TestInteger::lessThan(const Attribute& o) const
{
    const auto* other = dynamic_cast<const TestInteger*>(&o);
    return other && value < other->value;
}

std::istream& TestInteger::serialise(std::istream& in)
{
    return in >> value;
}

std::ostream& TestInteger::serialise(std::ostream& out) const
{
    return out << value;
}

TestIntegerContainer::TestIntegerContainer(const QString& name)
    : AttributeContainer(name, QVariant::Int)
{
}

void TestIntegerContainer::attribute(quint64 key, const nquarex::model::Attribute& value)
{
    values[key] = static_cast<const TestInteger&>(value).value;
}

const nquarex::model::Attribute& TestIntegerContainer::attribute(quint64 key) const
{
    m_scratch.value = values.at(key);
    return m_scratch;
}

void TestIntegerContainer::setValue(quint64 key, const QVariant& value)
{
    bool ok = false;
    const int v = value.toInt(&ok);
    if (ok)
        values[key] = v;
}

QVariant TestIntegerContainer::value(quint64 key) const
{
    const auto it = values.find(key);
    return it == values.end() ? QVariant() : QVariant(it->second);
}

namespace {

class IntegerFactory : public nquarex::model::AttributeFactory
{
public:
    IntegerFactory()
        : AttributeFactory(TestInteger::s_key, false)
    {
    }
    std::shared_ptr<nquarex::model::Attribute> create_instance() override
    {
        return std::make_shared<TestInteger>();
    }
    nquarex::model::Attribute* create_unmanaged_instance() override { return new TestInteger; }
};

class IntegerContainerFactory : public nquarex::model::AttributeContainerFactory
{
public:
    IntegerContainerFactory()
        : AttributeContainerFactory(TestInteger::s_key, false)
    {
    }
    std::shared_ptr<nquarex::model::AttributeContainer> create_instance() override
    {
        return std::make_shared<TestIntegerContainer>();
    }
    nquarex::model::AttributeContainer* create_unmanaged_instance() override
    {
        return new TestIntegerContainer;
    }
};

template<class Factory>
bool has(const std::string& key)
{
    const auto names = Factory::products();
    return std::find(names.begin(), names.end(), key) != names.end();
}

} // namespace

void registerModelTestKinds()
{
    static const bool done = [] {
        attr_test::registerTestKinds();
        if (!has<nquarex::model::AttributeFactory>(TestInteger::s_key))
            new IntegerFactory;
        if (!has<nquarex::model::AttributeContainerFactory>(TestInteger::s_key))
            new IntegerContainerFactory;
        return true;
    }();
    (void)done;
}

} // namespace mdl_test
