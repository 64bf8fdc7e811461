#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/ControllerLocker.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/ProgressBarsController.h"
#include "housekeeping/QmlButtonController.h"
#include "housekeeping/Updateable.h"
#include "housekeeping/gui/AbstractPresentation.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "utilities/TConcreteFactory.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace nquarex::housekeeping;

namespace {

std::vector<std::string>& controllerEvents()
{
    static std::vector<std::string> events;
    return events;
}

template<char Name>
class LetterController : public AbstractController
{
public:
    LetterController() { controllerEvents().push_back(std::string("create ") + Name); }
    void post_init() override { controllerEvents().push_back(std::string("post_init ") + Name); }
};

template<char Name>
class LetterControllerFactory
    : public nquarex::utilities::TConcreteFactory<AbstractControllerFactory, LetterController<Name>>
{
public:
    LetterControllerFactory()
        : nquarex::utilities::TConcreteFactory<AbstractControllerFactory, LetterController<Name>>(
            std::string("TestController") + Name)
    {
    }
};

// Registered B first, then A.
const LetterControllerFactory<'B'> s_factoryB;
const LetterControllerFactory<'A'> s_factoryA;

// A controller made directly, outside the manager.
class PlainController : public AbstractController
{
public:
    using AbstractController::force_update;
};

// Counts its refreshes and may run an action in one.
class Follower : public Updateable
{
public:
    explicit Follower(AbstractController* controller) { register_controller(controller); }
    void follow(AbstractController* controller) { register_controller(controller); }

    int updates = 0;
    bool lockedDuringUpdate = false;
    AbstractController* watched = nullptr;
    std::function<void()> onUpdate;

private:
    void update() override
    {
        ++updates;
        if (watched)
            lockedDuringUpdate = watched->is_locked();
        if (onUpdate)
            onUpdate();
    }
};

std::size_t indexOf(const std::string& event)
{
    const auto& events = controllerEvents();
    return static_cast<std::size_t>(std::find(events.begin(), events.end(), event) - events.begin());
}

TEST(ControllerManager, CreatesInRegistrationOrderAndPostInitialisesInNameOrder)
{
    hk_test::ensureControllers();
    ControllerManager::instance().post_init();
    const std::size_t createB = indexOf("create B"), createA = indexOf("create A");
    const std::size_t postA = indexOf("post_init A"), postB = indexOf("post_init B");
    ASSERT_LT(createA, controllerEvents().size());
    ASSERT_LT(postB, controllerEvents().size());
    EXPECT_LT(createB, createA);
    EXPECT_LT(postA, postB);

    const auto products = AbstractControllerFactory::products();
    ASSERT_GE(products.size(), 2u);
    EXPECT_EQ(products[0], "ProgressBarsController");

    const auto progress = ControllerManager::const_instance().controller("ProgressBarsController");
    ASSERT_TRUE(progress);
    EXPECT_NE(dynamic_cast<ProgressBarsController*>(progress.get()), nullptr);
    EXPECT_EQ(progress->controller_name(), "ProgressBarsController");
}

TEST(ControllerManager, AnswersAnUnknownNameWithNothing)
{
    hk_test::ensureControllers();
    hk_test::LogWatch log;
    EXPECT_FALSE(ControllerManager::const_instance().controller("NoSuchController"));
    EXPECT_TRUE(log.contains("ASSERT FAILED in "));
    EXPECT_TRUE(log.contains(": iter != m_controller_map.end()\n"));
    // Keys are case-sensitive.
    EXPECT_FALSE(ControllerManager::const_instance().controller("testcontrollera"));
}

TEST(ControllerManager, ASecondInitKeepsTheFirstControllers)
{
    hk_test::ensureControllers();
    const auto before = ControllerManager::const_instance().controller("TestControllerA");
    hk_test::LogWatch log;
    ControllerManager::instance().init();
    EXPECT_EQ(ControllerManager::const_instance().controller("TestControllerA"), before);
    EXPECT_EQ(log.count(": inserted\n"), static_cast<int>(AbstractControllerFactory::products().size()));
}

TEST(AbstractController, NamesItselfOnceAndLogsARename)
{
    PlainController controller;
    hk_test::LogWatch log;
    controller.controller_name();
    EXPECT_TRUE(log.contains(": m_controller_name != \"AbstractController\"\n"));

    log.mark();
    controller.controller_name("First");
    EXPECT_EQ(log.added(), "");
    controller.controller_name("Second");
    EXPECT_TRUE(log.contains(": m_controller_name == \"AbstractController\"\n"));
    EXPECT_EQ(controller.controller_name(), "Second");
}

TEST(AbstractController, AnEmptyStateMeansNoState)
{
    PlainController controller;
    EXPECT_FALSE(controller.state_exists());
    controller.update_associated_state(nullptr);
    EXPECT_FALSE(controller.state_exists());
}

TEST(ControllerLocker, NotifiesOnlyAfterAFinishedChangeAndAlwaysUnlocks)
{
    PlainController controller, other;
    Follower follower(&controller);
    Follower otherFollower(&other);
    follower.watched = &controller;
    {
        ControllerLocker locker(controller);
        EXPECT_TRUE(controller.is_locked());
    }
    EXPECT_FALSE(controller.is_locked());
    EXPECT_EQ(follower.updates, 0);

    {
        ControllerLocker locker(controller);
        locker.finished();
    }
    EXPECT_EQ(follower.updates, 1);
    EXPECT_TRUE(follower.lockedDuringUpdate) << "presentations refresh under the lock";
    EXPECT_EQ(otherFollower.updates, 0);
    EXPECT_FALSE(controller.is_locked());

    try {
        ControllerLocker locker(controller);
        throw std::runtime_error("change failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(follower.updates, 1);
    EXPECT_FALSE(controller.is_locked());
}

TEST(ControllerLocker, ANestedLockerKeepsTheControllerLocked)
{
    PlainController controller;
    Follower follower(&controller);
    ControllerLocker outer(controller);
    {
        ControllerLocker inner(controller);
        inner.finished();
    }
    EXPECT_EQ(follower.updates, 1);
    EXPECT_TRUE(controller.is_locked());
}

TEST(Updateable, CallsEveryRegistrationInOrderAndForgetsTheDestroyed)
{
    PlainController controller;
    std::vector<std::string> order;
    Follower first(&controller);
    first.onUpdate = [&order] { order.push_back("first"); };
    auto second = std::make_unique<Follower>(&controller);
    second->onUpdate = [&order] { order.push_back("second"); };
    first.follow(&controller);

    controller.force_update();
    EXPECT_EQ(order, (std::vector<std::string> {"first", "second", "first"}));

    second.reset();
    order.clear();
    controller.force_update();
    EXPECT_EQ(order, (std::vector<std::string> {"first", "first"}));
}

TEST(Updateable, SkipsAFollowerDestroyedByAnEarlierRefresh)
{
    PlainController controller;
    Follower first(&controller);
    auto second = std::make_unique<Follower>(&controller);
    int secondUpdates = 0;
    second->onUpdate = [&secondUpdates] { ++secondUpdates; };
    first.onUpdate = [&second] { second.reset(); };
    controller.force_update();
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(secondUpdates, 0);
}

TEST(Updateable, ForgetsTheRegistrationsOfADestroyedController)
{
    // Two controllers, one after the other, at the same address.
    alignas(PlainController) unsigned char storage[sizeof(PlainController)];
    auto* first = new (storage) PlainController;
    Follower follower(first);
    first->~PlainController();
    auto* second = new (storage) PlainController;
    second->force_update();
    EXPECT_EQ(follower.updates, 0) << "the old controller's follower must not hear the new one";
    second->~PlainController();
}

class TestPresentation : public gui::AbstractPresentation
{
public:
    std::vector<std::string> calls;
    using AbstractPresentation::controller;
    using AbstractPresentation::receive_updates;
    using AbstractPresentation::update_presentation_private;

protected:
    void update_presentation() override { calls.push_back("update"); }
    void init_presentation() override
    {
        calls.push_back(controller() ? "init connected" : "init unconnected");
    }
    void build_presentation() override { calls.push_back("build"); }
    const std::string controller_name() const override { return "TestControllerA"; }
};

TEST(AbstractPresentation, FollowsItsControllerWhileItReceivesUpdates)
{
    hk_test::ensureControllers();
    TestPresentation presentation;
    presentation.init();
    presentation.build();
    const auto controller = ControllerManager::const_instance().controller("TestControllerA");
    EXPECT_EQ(presentation.controller(), controller.get());

    {
        ControllerLocker locker(*controller);
        locker.finished();
    }
    presentation.receive_updates(false);
    {
        ControllerLocker locker(*controller);
        locker.finished();
    }
    presentation.update_presentation_private();
    EXPECT_EQ(presentation.calls, (std::vector<std::string> {"init connected", "build", "update", "update"}));
}

TEST(QmlButtonController, SignalsOnlyRealChanges)
{
    QmlButtonController button;
    QSignalSpy visible(&button, &QmlButtonController::visibleChanged);
    QSignalSpy geometry(&button, &QmlButtonController::geometryChanged);
    EXPECT_TRUE(button.visible());
    EXPECT_TRUE(button.geometry().isNull());

    button.setVisible(true);
    EXPECT_EQ(visible.count(), 0);
    button.setVisible(false);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible.at(0).at(0).toBool());

    button.setGeometry(QRectF(10, 20, 30, 40));
    ASSERT_EQ(geometry.count(), 1);
    EXPECT_EQ(geometry.at(0).at(0).toRectF(), QRectF(10, 20, 30, 40));
    button.setGeometry(QRectF(10, 20, 30, 40 + 1e-13));
    EXPECT_EQ(geometry.count(), 1);
    button.setGeometry(QRectF(10, 20, 30.5, 40));
    EXPECT_EQ(geometry.count(), 2);
}

} // namespace
