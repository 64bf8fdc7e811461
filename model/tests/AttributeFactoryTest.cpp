#include "model/inc/AttributeFactory.h"
#include "model/inc/AttributeContainerFactory.h"
#include "model/tests/AttributeTestKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using nquarex::model::Attribute;
using nquarex::model::AttributeContainer;
using nquarex::model::AttributeContainerFactory;
using nquarex::model::AttributeFactory;

class AttributeFactories : public testing::Test
{
protected:
    void SetUp() override { attr_test::registerTestKinds(); }
};

// The message of the std::runtime_error that f throws; empty when it throws none.
template<class F>
std::string errorOf(F f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return std::string();
}

TEST_F(AttributeFactories, ContainerOfARegisteredKindComesNewAndEmpty)
{
    const auto first = AttributeContainerFactory::create("Real");
    const auto second = AttributeContainerFactory::create("Real");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->empty());
    EXPECT_TRUE(first->name().isEmpty());
    EXPECT_EQ(first->qvariant_type(), QVariant::Double);

    std::unique_ptr<AttributeContainer> owned(AttributeContainerFactory::create_unmanaged("Real"));
    ASSERT_TRUE(owned);
    EXPECT_TRUE(owned->empty());

    const auto value = AttributeFactory::create("Text");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->key(), "Text");
    std::unique_ptr<Attribute> ownedValue(AttributeFactory::create_unmanaged("Text"));
    EXPECT_EQ(ownedValue->key(), "Text");
}

TEST_F(AttributeFactories, UnknownNamesAreReportedWithTheFactoryName)
{
    // The image kinds have values but no per-part containers.
    EXPECT_EQ(errorOf([] { AttributeContainerFactory::create("Colormap"); }),
        "Abstract factory 'AttributeContainerFactory' does not have the required product name 'Colormap' "
        "registered. Please contact Kestrane with a bug-report");
    EXPECT_EQ(errorOf([] { AttributeFactory::create(""); }),
        "Abstract factory 'AttributeFactory' does not have the required product name '' registered. Please "
        "contact Kestrane with a bug-report");
    // Names compare exactly.
    EXPECT_EQ(errorOf([] { AttributeFactory::create_unmanaged("real"); }),
        "Abstract factory 'AttributeFactory' does not have the required product name 'real' registered. "
        "Please contact Kestrane with a bug-report");
}

TEST_F(AttributeFactories, SecondRegistrationOfANameFailsAndKeepsTheFirst)
{
    const auto before = AttributeContainerFactory::products();
    struct RealAgain : AttributeContainerFactory
    {
        RealAgain()
            : AttributeContainerFactory("Real", false)
        {
        }
        std::shared_ptr<AttributeContainer> create_instance() override { return nullptr; }
        AttributeContainer* create_unmanaged_instance() override { return nullptr; }
    };
    EXPECT_EQ(errorOf([] { RealAgain again; }),
        "Two products with name 'Real' are attempting to register with abstract factory "
        "'AttributeContainerFactory'. Please contact Kestrane with a bug-report.");
    EXPECT_EQ(AttributeContainerFactory::products(), before);
    EXPECT_TRUE(AttributeContainerFactory::create("Real"));
}

TEST_F(AttributeFactories, CreateWithoutNameTakesTheSmallestNameNotTheFirstRegistered)
{
    EXPECT_EQ(AttributeFactory::create()->key(), "Boolean");

    struct Early : AttributeFactory
    {
        Early()
            : AttributeFactory("Aardvark", false)
        {
        }
        std::shared_ptr<Attribute> create_instance() override
        {
            return std::make_shared<attr_test::TestText>();
        }
        Attribute* create_unmanaged_instance() override { return new attr_test::TestText("unmanaged"); }
    };
    {
        Early early;
        const auto names = AttributeFactory::products();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), "Aardvark");
        EXPECT_EQ(AttributeFactory::create()->key(), "Text");
        std::unique_ptr<Attribute> owned(AttributeFactory::create_unmanaged());
        EXPECT_EQ(static_cast<attr_test::TestText&>(*owned).value, "unmanaged");
    }
    // A factory that goes away leaves the registry.
    EXPECT_EQ(AttributeFactory::create()->key(), "Boolean");
}

TEST_F(AttributeFactories, ValueAndContainerFactoriesKeepSeparateRegistries)
{
    struct OnlyValue : AttributeFactory
    {
        OnlyValue()
            : AttributeFactory("OnlyAValue", false)
        {
        }
        std::shared_ptr<Attribute> create_instance() override
        {
            return std::make_shared<attr_test::TestReal>();
        }
        Attribute* create_unmanaged_instance() override { return new attr_test::TestReal; }
    };
    OnlyValue only;
    EXPECT_TRUE(AttributeFactory::create("OnlyAValue"));
    EXPECT_THROW(AttributeContainerFactory::create("OnlyAValue"), std::runtime_error);
    const auto names = AttributeContainerFactory::products();
    EXPECT_EQ(std::count(names.begin(), names.end(), "OnlyAValue"), 0);
}

} // namespace
