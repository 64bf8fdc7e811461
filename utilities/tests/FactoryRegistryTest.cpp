#include "utilities/TAbstractFactory.h"
#include "utilities/TConcreteFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using nquarex::utilities::TAbstractFactory;
using nquarex::utilities::TConcreteFactory;

namespace {

class Controller
{
public:
    virtual ~Controller() = default;
    virtual std::string name() const = 0;
};

class UndoRedo : public Controller
{
public:
    std::string name() const override { return "UndoRedo"; }
};

class ProgressBars : public Controller
{
public:
    std::string name() const override { return "ProgressBars"; }
};

// Each test has a registry of its own, so that registrations do not meet.
template<int N>
class ControllerFactory : public TAbstractFactory<ControllerFactory<N>, Controller>
{
public:
    static constexpr const char* factory_name = "AbstractControllerFactory";

protected:
    using TAbstractFactory<ControllerFactory<N>, Controller>::TAbstractFactory;
};

template<class Call>
std::string errorOf(Call call)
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

} // namespace

TEST(FactoryRegistry, EmptyRegistryRefusesEveryCreation)
{
    using Registry = ControllerFactory<0>;
    EXPECT_EQ(errorOf([] { Registry::create("UndoRedoController"); }), noFactories);
    EXPECT_EQ(errorOf([] { Registry::create(); }), noFactories);
    EXPECT_EQ(errorOf([] { delete Registry::create_unmanaged("UndoRedoController"); }), noFactories);
    EXPECT_EQ(errorOf([] { delete Registry::create_unmanaged(); }), noFactories);
    EXPECT_TRUE(Registry::products().empty());
    EXPECT_EQ(Registry::products_begin(), Registry::products_end());
}

TEST(FactoryRegistry, WithoutDefaultTheSmallestKeyServesAndTheListKeepsRegistrationOrder)
{
    using Registry = ControllerFactory<1>;
    const TConcreteFactory<Registry, UndoRedo> undoRedo("UndoRedoController");
    const TConcreteFactory<Registry, ProgressBars> progressBars("ProgressBarsController");

    EXPECT_EQ(Registry::create()->name(), "ProgressBars");
    EXPECT_EQ(
        Registry::products(), (std::vector<std::string> {"UndoRedoController", "ProgressBarsController"}));
    EXPECT_EQ(Registry::create("UndoRedoController")->name(), "UndoRedo");

    EXPECT_EQ(errorOf([] { Registry::create("undoredocontroller"); }),
        "Abstract factory 'AbstractControllerFactory' does not have the required product name "
        "'undoredocontroller' registered. Please contact Kestrane with a bug-report");

    // Every call makes a new product.
    std::unique_ptr<Controller> first(Registry::create_unmanaged("UndoRedoController"));
    std::unique_ptr<Controller> second(Registry::create_unmanaged("UndoRedoController"));
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(Registry::create("UndoRedoController"), Registry::create("UndoRedoController"));
}

TEST(FactoryRegistry, UnknownKeyYieldsTheLatestDefault)
{
    using Registry = ControllerFactory<2>;
    const TConcreteFactory<Registry, UndoRedo> undoRedo("UndoRedoController", true);
    const TConcreteFactory<Registry, ProgressBars> progressBars("ProgressBarsController", true);

    EXPECT_EQ(Registry::create("Unknown")->name(), "ProgressBars");
    EXPECT_EQ(Registry::create()->name(), "ProgressBars");
    std::unique_ptr<Controller> unmanaged(Registry::create_unmanaged("Unknown"));
    EXPECT_EQ(unmanaged->name(), "ProgressBars");
}

TEST(FactoryRegistry, SecondRegistrationOfAKeyIsRefusedAndTheFirstStays)
{
    using Registry = ControllerFactory<3>;
    const TConcreteFactory<Registry, UndoRedo> undoRedo("UndoRedoController");
    EXPECT_EQ(errorOf([] { TConcreteFactory<Registry, ProgressBars> again("UndoRedoController"); }),
        "Two products with name 'UndoRedoController' are attempting to register with abstract factory "
        "'AbstractControllerFactory'. Please contact Kestrane with a bug-report.");
    EXPECT_EQ(Registry::create("UndoRedoController")->name(), "UndoRedo");
    EXPECT_EQ(Registry::products(), std::vector<std::string> {"UndoRedoController"});
}
