// The frame's user-interface registries and the three passes of the
// presentation manager.

#include "housekeeping/AbstractController.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/Updateable.h"
#include "housekeeping/gui/AbstractPreferencesFactory.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/gui/TConcreteUiFactory.h"
#include "housekeeping/tests/HkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace nquarex::housekeeping;
using namespace nquarex::housekeeping::gui;

namespace {

// What the test presentations did, in order ("create beta", "init beta", ...).
std::vector<std::string>& journal()
{
    static std::vector<std::string> entries;
    return entries;
}

// A presentation that follows the undo/redo controller and journals its life.
template<const char* Name>
class JournalPresentation : public AbstractPresentation
{
public:
    JournalPresentation() { journal().push_back(std::string("create ") + Name); }

    using AbstractPresentation::controller;
    using AbstractPresentation::receive_updates;
    using AbstractPresentation::update_presentation_private;
    int refreshes = 0;

protected:
    void update_presentation() override { ++refreshes; }
    void init_presentation() override { journal().push_back(std::string("init ") + Name); }
    void build_presentation() override { journal().push_back(std::string("build ") + Name); }
    const std::string controller_name() const override { return "UndoRedoController"; }
};

constexpr char BETA[] = "beta";
constexpr char ALPHA[] = "alpha";
constexpr char GAMMA[] = "gamma";

template<const char* Name>
using JournalFactory = TConcreteUiFactory<AbstractPresentationFactory, JournalPresentation<Name>>;

// A factory whose product is missing.
class EmptyFactory : public AbstractPresentationFactory
{
public:
    explicit EmptyFactory(const std::string& key)
        : AbstractPresentationFactory(key, false)
    {
    }
    std::shared_ptr<AbstractPresentation> create_product() override { return nullptr; }
    AbstractPresentation* create_product_unmanaged() override { return nullptr; }
};

// A manager of its own, so that each test starts with an empty one.
class FreshPresentationManager : public PresentationManager
{
public:
    FreshPresentationManager() = default;
    ~FreshPresentationManager() override = default;
};

// The journal entries of the test presentations only (the frame's own
// presentations are created by every init as well).
std::vector<std::string> journalOf(std::initializer_list<std::string> names)
{
    std::vector<std::string> entries;
    for (const std::string& entry : journal()) {
        for (const std::string& name : names) {
            if (entry.size() > name.size()
                && entry.compare(entry.size() - name.size(), name.size(), name) == 0)
                entries.push_back(entry);
        }
    }
    return entries;
}

class Presentations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hk_test::ensureControllers();
        journal().clear();
    }
};

TEST_F(Presentations, RunTheThreePassesInRegistrationOrder)
{
    const JournalFactory<BETA> beta("beta");
    const JournalFactory<ALPHA> alpha("alpha");
    const JournalFactory<GAMMA> gamma("gamma");
    const auto keys = AbstractPresentationFactory::products();
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
        (std::vector<std::string> {"beta", "alpha", "gamma"}));

    FreshPresentationManager manager;
    hk_test::LogWatch log;
    manager.init();
    EXPECT_EQ(journalOf({"beta", "alpha", "gamma"}),
        (std::vector<std::string> {"create beta", "create alpha", "create gamma", "init beta", "init alpha",
            "init gamma", "build beta", "build alpha", "build gamma"}));
    EXPECT_EQ(manager.presentations().size(), keys.size());
    EXPECT_FALSE(log.contains("ASSERT FAILED")) << log.added();

    // Each is connected to its controller and follows its updates.
    auto presentation = std::dynamic_pointer_cast<JournalPresentation<ALPHA>>(manager.presentation("alpha"));
    ASSERT_TRUE(presentation);
    const auto urc = ControllerManager::const_instance().controller("UndoRedoController");
    EXPECT_EQ(presentation->controller(), urc.get());
    Updateable::update(urc.get());
    EXPECT_EQ(presentation->refreshes, 1);
}

TEST_F(Presentations, AnswerAnUnknownKeyWithNothingAndNoCheck)
{
    FreshPresentationManager manager;
    hk_test::LogWatch log;
    EXPECT_FALSE(manager.presentation("NoSuchPresentation"));
    EXPECT_EQ(log.added(), "");
}

TEST_F(Presentations, ReportAFactoryWithoutProductInEveryPass)
{
    const EmptyFactory empty("empty");
    FreshPresentationManager manager;
    hk_test::LogWatch log;
    EXPECT_NO_THROW(manager.init());
    EXPECT_EQ(log.count("ASSERT FAILED in void nquarex::housekeeping::gui::PresentationManager::init(): "
                        "!utilities::null_pointer( sp_presentation )"),
        3);
}

TEST_F(Presentations, KeepTheFirstOnesOnASecondInitAndBringThemUpAgain)
{
    const JournalFactory<BETA> beta("beta");
    FreshPresentationManager manager;
    manager.init();
    const auto first = manager.presentation("beta");
    journal().clear();

    hk_test::LogWatch log;
    manager.init();
    EXPECT_EQ(manager.presentation("beta"), first);
    EXPECT_EQ(log.count(": inserted\n"), static_cast<int>(AbstractPresentationFactory::products().size()));
    EXPECT_EQ(journalOf({"beta"}), (std::vector<std::string> {"create beta", "init beta", "build beta"}))
        << "the second product is discarded, the first initialised and built once more";
}

TEST_F(Presentations, IgnoreUpdatesWhileTheyAreSwitchedOff)
{
    JournalPresentation<BETA> presentation;
    presentation.init();
    const auto urc = ControllerManager::const_instance().controller("UndoRedoController");
    presentation.receive_updates(false);
    Updateable::update(urc.get());
    EXPECT_EQ(presentation.refreshes, 0);
    presentation.update_presentation_private();
    EXPECT_EQ(presentation.refreshes, 1);
    presentation.receive_updates(true);
    Updateable::update(urc.get());
    EXPECT_EQ(presentation.refreshes, 2);
}

TEST_F(Presentations, CopyTheirControllerAndSwitchButRegisterNothing)
{
    JournalPresentation<BETA> presentation;
    presentation.init();
    presentation.receive_updates(false);
    JournalPresentation<BETA> copy(presentation);
    EXPECT_EQ(copy.controller(), presentation.controller());
    copy.update_presentation_private();
    Updateable::update(copy.controller());
    EXPECT_EQ(copy.refreshes, 1) << "updates stay off in the copy and reach it only through its own call";
}

TEST(PresentationRegistry, NamesItselfAndTheKeyInItsErrors)
{
    const JournalFactory<BETA> known("Known");
    try {
        AbstractPresentationFactory::create("NoSuchPresentation");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
            "Abstract factory 'AbstractPresentationFactory' does not have the required product name "
            "'NoSuchPresentation' registered. Please contact Kestrane with a bug-report");
    }
    try {
        const JournalFactory<BETA> duplicate("Known");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
            "Two products with name 'Known' are attempting to register with abstract factory "
            "'AbstractPresentationFactory'. Please contact Kestrane with a bug-report.");
    }
    const auto keys = AbstractPresentationFactory::products();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Known"), 1);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<JournalPresentation<BETA>>(AbstractPresentationFactory::create("Known")))
        << "the refused registration left the first factory in place";
}

// The preference registry is empty in this program until a test registers
// pages, so it shows the choice of the product without a key.
class Page : public AbstractPreferences
{
public:
    explicit Page(const QString& name) { setObjectName(name); }
    void accept() override { }
    void aboutToShow() override { }
};

class NamedPageFactory : public AbstractPreferencesFactory
{
public:
    NamedPageFactory(const std::string& key, bool isDefault)
        : AbstractPreferencesFactory(key, isDefault)
        , m_key(key)
    {
    }
    std::shared_ptr<AbstractPreferences> create_product() override
    {
        return std::make_shared<Page>(QString::fromStdString(m_key));
    }
    AbstractPreferences* create_product_unmanaged() override
    {
        return new Page(QString::fromStdString(m_key));
    }

private:
    std::string m_key;
};

TEST(UiRegistries, ChooseTheSmallestKeyWithoutDefaultAndListInRegistrationOrder)
{
    try {
        AbstractPreferencesFactory::create_unmanaged();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
            "Abstract factory has no registered concrete factory classes. Please contact Kestrane with a "
            "bug-report.");
    }

    const NamedPageFactory beta("beta", false);
    const NamedPageFactory alpha("alpha", false);
    const NamedPageFactory gamma("gamma", false);
    EXPECT_EQ(AbstractPreferencesFactory::products(), (std::vector<std::string> {"beta", "alpha", "gamma"}));
    EXPECT_EQ(std::vector<std::string>(
                  AbstractPreferencesFactory::products_begin(), AbstractPreferencesFactory::products_end()),
        AbstractPreferencesFactory::products());
    EXPECT_EQ(AbstractPreferencesFactory::create()->objectName(), "alpha");
    std::unique_ptr<AbstractPreferences> unmanaged(AbstractPreferencesFactory::create_unmanaged("gamma"));
    EXPECT_EQ(unmanaged->objectName(), "gamma");
    try {
        AbstractPreferencesFactory::create("delta");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
            "Abstract factory 'AbstractPreferencesFactory' does not have the required product name 'delta' "
            "registered. Please contact Kestrane with a bug-report");
    }
}

} // namespace
