#include "base/core/rkFactoryRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Shape
{
public:
    explicit Shape(std::string kind)
        : m_kind(std::move(kind))
    {
    }
    virtual ~Shape() = default;
    const std::string& kind() const { return m_kind; }

private:
    std::string m_kind;
};

// One factory class per test (by its tag), so that every test starts from an
// empty registry and its own default product.
template<int Tag>
class ShapeFactory : public rkFactoryRegistry<ShapeFactory<Tag>, Shape>
{
public:
    static constexpr const char* factory_name = "ShapeFactory";
    virtual std::shared_ptr<Shape> make_shared_product() = 0;
    virtual Shape* make_product() = 0;

protected:
    ShapeFactory(const std::string& name, bool isDefault)
        : rkFactoryRegistry<ShapeFactory<Tag>, Shape>(name, isDefault)
    {
    }
};

// A concrete factory whose products carry the name it registered under and
// a label that tells two factories of one name apart.
template<int Tag>
class NamedShapeFactory : public ShapeFactory<Tag>
{
public:
    NamedShapeFactory(const std::string& name, bool isDefault = false, std::string label = std::string())
        : ShapeFactory<Tag>(name, isDefault)
        , m_kind(label.empty() ? name : name + "/" + label)
    {
    }
    std::shared_ptr<Shape> make_shared_product() override { return std::make_shared<Shape>(m_kind); }
    Shape* make_product() override { return new Shape(m_kind); }

private:
    std::string m_kind;
};

std::string errorOf(void (*call)())
{
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

const std::string noFactories = "Abstract factory has no registered concrete factory classes. Please contact "
                                "Kestrane with a bug-report.";

TEST(FactoryRegistry, EmptyRegistryRefusesEveryCreation)
{
    using F = ShapeFactory<1>;
    EXPECT_EQ(errorOf([] { F::create("circle"); }), noFactories);
    EXPECT_EQ(errorOf([] { F::create(); }), noFactories);
    EXPECT_EQ(errorOf([] { delete F::create_unmanaged("circle"); }), noFactories);
    EXPECT_EQ(errorOf([] { delete F::create_unmanaged(); }), noFactories);
    EXPECT_TRUE(F::products().empty());
    EXPECT_EQ(F::products_begin(), F::products_end());
}

TEST(FactoryRegistry, CreatesByNameAndListsInRegistrationOrder)
{
    using F = ShapeFactory<2>;
    const NamedShapeFactory<2> b("b");
    const NamedShapeFactory<2> a("a");

    EXPECT_EQ(F::create("b")->kind(), "b");
    const std::unique_ptr<Shape> owned(F::create_unmanaged("a"));
    EXPECT_EQ(owned->kind(), "a");

    // Without a default, the smallest name wins, not the first registered.
    EXPECT_EQ(F::create()->kind(), "a");
    EXPECT_EQ(std::unique_ptr<Shape>(F::create_unmanaged())->kind(), "a");

    EXPECT_EQ(F::products(), (std::vector<std::string> {"b", "a"}));
    EXPECT_EQ(std::vector<std::string>(F::products_begin(), F::products_end()), F::products());

    // Every call makes a new product.
    EXPECT_NE(F::create("a"), F::create("a"));
}

TEST(FactoryRegistry, UnknownNameWithoutDefaultNamesTheKey)
{
    const NamedShapeFactory<3> circle("Circle");
    const std::string expected = "Abstract factory 'ShapeFactory' does not have the required product name "
                                 "'circle' registered. Please contact Kestrane with a bug-report";
    // Keys are case-sensitive, and the text ends without a full stop.
    EXPECT_EQ(errorOf([] { ShapeFactory<3>::create("circle"); }), expected);
    EXPECT_EQ(errorOf([] { delete ShapeFactory<3>::create_unmanaged("circle"); }), expected);
}

TEST(FactoryRegistry, UnknownNameFallsBackToTheLastDefault)
{
    using F = ShapeFactory<4>;
    const NamedShapeFactory<4> plain("plain");
    const NamedShapeFactory<4> first("first", true);
    const NamedShapeFactory<4> second("second", true);

    EXPECT_EQ(F::create("nobody")->kind(), "second");
    EXPECT_EQ(std::unique_ptr<Shape>(F::create_unmanaged("nobody"))->kind(), "second");
    EXPECT_EQ(F::create()->kind(), "second");
    EXPECT_EQ(F::create("first")->kind(), "first");
}

TEST(FactoryRegistry, SecondRegistrationOfANameThrowsAndKeepsTheFirst)
{
    using F = ShapeFactory<5>;
    const NamedShapeFactory<5> first("dup", false, "first");
    std::string message;
    try {
        NamedShapeFactory<5> second("dup", true, "second");
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    EXPECT_EQ(message,
        "Two products with name 'dup' are attempting to register with abstract factory 'ShapeFactory'. "
        "Please contact Kestrane with a bug-report.");
    EXPECT_EQ(F::products(), (std::vector<std::string> {"dup"}));
    EXPECT_EQ(F::create("dup")->kind(), "dup/first");
    // The failed registration did not become the default either.
    EXPECT_EQ(errorOf([] { ShapeFactory<5>::create("other"); }),
        "Abstract factory 'ShapeFactory' does not have the required product name 'other' registered. "
        "Please contact Kestrane with a bug-report");
}

TEST(FactoryRegistry, CopiesRegisterNothingAndLeaveTheOriginalRegistered)
{
    using F = ShapeFactory<6>;
    const NamedShapeFactory<6> original("only");
    {
        NamedShapeFactory<6> copy(original);
        copy = original;
        EXPECT_EQ(F::products(), (std::vector<std::string> {"only"}));
    }
    EXPECT_EQ(F::create("only")->kind(), "only");
}

TEST(FactoryRegistry, DestroyedFactoryLeavesTheRegistry)
{
    using F = ShapeFactory<7>;
    const NamedShapeFactory<7> kept("kept");
    std::optional<NamedShapeFactory<7>> gone(std::in_place, "gone", true);
    EXPECT_EQ(F::create()->kind(), "gone");

    gone.reset();
    EXPECT_EQ(F::products(), (std::vector<std::string> {"kept"}));
    // The default name now names no factory: a default that is not registered.
    EXPECT_EQ(errorOf([] { ShapeFactory<7>::create(); }), noFactories);
    EXPECT_EQ(errorOf([] { delete ShapeFactory<7>::create_unmanaged(); }), noFactories);
    EXPECT_EQ(errorOf([] { ShapeFactory<7>::create("gone"); }),
        "Abstract factory 'ShapeFactory' does not have the required product name 'gone' registered. "
        "Please contact Kestrane with a bug-report");
    EXPECT_EQ(F::create("kept")->kind(), "kept");

    // The name is free again.
    const NamedShapeFactory<7> back("gone");
    EXPECT_EQ(F::create()->kind(), "gone");
}

// A factory class whose product operations carry names of its own builds its
// creation functions over the registry's look-up.
class LabelFactory : public rkFactoryRegistry<LabelFactory, std::string>
{
public:
    static constexpr const char* factory_name = "LabelFactory";
    virtual std::shared_ptr<std::string> create_product() = 0;

    static std::shared_ptr<std::string> create(const std::string& key)
    {
        return find_factory(key).create_product();
    }

protected:
    using rkFactoryRegistry::rkFactoryRegistry;
};

class FixedLabelFactory : public LabelFactory
{
public:
    FixedLabelFactory()
        : LabelFactory("fixed", true)
    {
    }
    std::shared_ptr<std::string> create_product() override { return std::make_shared<std::string>("label"); }
};

TEST(FactoryRegistry, ServesFactoriesWithTheirOwnOperationNames)
{
    const FixedLabelFactory fixed;
    EXPECT_EQ(*LabelFactory::create("anything"), "label");
    EXPECT_EQ(LabelFactory::products(), (std::vector<std::string> {"fixed"}));
}

} // namespace
