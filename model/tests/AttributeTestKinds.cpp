#include "model/tests/AttributeTestKinds.h"

#include "model/inc/AttributeContainerFactory.h"
#include "model/inc/AttributeFactory.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace attr_test {

template<class T>
bool PlainContainer<T>::update_minmax() const
{
    ++statisticsRuns;
    if constexpr (std::is_same_v<T, float>) {
        double sum = 0.0;
        m_min = 3.4028234663852886e38;
        m_max = -3.4028234663852886e38;
        for (const auto& [key, v] : values) {
            m_min = std::min<double>(m_min, v);
            m_max = std::max<double>(m_max, v);
            sum += v;
        }
        m_mean = values.empty() ? 0.0 : sum / static_cast<double>(values.size());
        return true;
    } else {
        return false;
    }
}

template class PlainContainer<bool>;
template class PlainContainer<float>;
template class PlainContainer<std::string>;
template class PlainContainer<QColor>;

namespace {

template<class Kind>
class ValueFactory : public nquarex::model::AttributeFactory
{
public:
    ValueFactory()
        : AttributeFactory(Kind::s_key, false)
    {
    }
    std::shared_ptr<nquarex::model::Attribute> create_instance() override { return std::make_shared<Kind>(); }
    nquarex::model::Attribute* create_unmanaged_instance() override { return new Kind; }
};

template<class Kind>
class ContainerFactory : public nquarex::model::AttributeContainerFactory
{
public:
    ContainerFactory()
        : AttributeContainerFactory(Kind::Value::s_key, false)
    {
    }
    std::shared_ptr<nquarex::model::AttributeContainer> create_instance() override
    {
        return std::make_shared<Kind>();
    }
    nquarex::model::AttributeContainer* create_unmanaged_instance() override { return new Kind; }
};

template<class Factory>
bool registered(const std::string& key)
{
    const auto names = Factory::products();
    return std::find(names.begin(), names.end(), key) != names.end();
}

// The factories live as long as the test process; they are never freed, so
// that no registration ends while another test runs.
template<class Kind>
void registerKind()
{
    if (!registered<nquarex::model::AttributeFactory>(Kind::Value::s_key))
        new ValueFactory<typename Kind::Value>;
    if (!registered<nquarex::model::AttributeContainerFactory>(Kind::Value::s_key))
        new ContainerFactory<Kind>;
}

} // namespace

void registerTestKinds()
{
    static const bool done = [] {
        registerKind<TestBooleanContainer>();
        registerKind<TestRealContainer>();
        registerKind<TestTextContainer>();
        registerKind<TestColorContainer>();
        return true;
    }();
    (void)done;
}

} // namespace attr_test
