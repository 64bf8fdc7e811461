#include "base/core/TrkDestructor.h"
#include "base/core/rkAbstractFactory.h"
#include "base/core/rkDestroyObjects.h"
#include "base/core/rkDestructionManager.h"
#include "base/core/rkFactoryManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The destruction manager is process-wide and keeps every destructor object
// it is given, so each test tags its own objects and looks only at those.
// The factory-manager test comes first: the later tests run the ordered
// destruction, which deletes that manager for the rest of the process.

namespace {

using rkBase::rkDestructionManager;
using rkBase::rkDestructionPhase;
using rkBase::rkDestructor;

std::vector<std::pair<std::string, int>>& runLog()
{
    static std::vector<std::pair<std::string, int>> log;
    return log;
}

std::vector<int> phasesRunFor(const std::string& tag)
{
    std::vector<int> phases;
    for (const auto& [name, phase] : runLog())
        if (name == tag)
            phases.push_back(phase);
    return phases;
}

class Recorder : public rkDestructor
{
public:
    explicit Recorder(std::string tag)
        : m_tag(std::move(tag))
    {
    }
    Recorder(std::string tag, rkDestructionPhase phase)
        : rkDestructor(phase)
        , m_tag(std::move(tag))
    {
    }
    void destroy() override { runLog().emplace_back(m_tag, phase()); }

private:
    std::string m_tag;
};

class ProbeFactory : public rkAbstractFactory
{
public:
    ProbeFactory() = default;
};

TEST(FactoryManager, ExistsOnceAFactoryIsMade)
{
    const ProbeFactory factory;
    EXPECT_EQ(&rkFactoryManager::instance(), &rkFactoryManager::const_instance());
    rkFactoryManager::instance().registerFactory(nullptr); // records nothing, accepts anything
}

TEST(DestructionManager, RunsHigherPhasesFirst)
{
    for (int phase : {4, 6, 5, 6})
        new Recorder("order", phase);
    rkDestructionManager::instance().destroy_objects();
    EXPECT_EQ(phasesRunFor("order"), (std::vector<int> {6, 6, 5, 4}));
}

TEST(DestructionManager, DefaultPhaseIsFiveAndCopiesAreNotRegistered)
{
    auto* registered = new Recorder("copy");
    EXPECT_EQ(registered->phase(), 5);
    const Recorder copy(*registered);
    EXPECT_EQ(copy.phase(), 5);

    auto* assigned = new Recorder("assigned", 7);
    static_cast<rkDestructor&>(*assigned) = *registered;
    EXPECT_EQ(assigned->phase(), 5);

    // The copy shares the tag but was never registered, so "copy" runs once.
    rkDestructionManager::instance().destroy_objects();
    EXPECT_EQ(phasesRunFor("copy"), (std::vector<int> {5}));
    EXPECT_EQ(phasesRunFor("assigned"), (std::vector<int> {5}));
}

// A singleton built on the pattern every manager of the system follows.
class Counted
{
public:
    static Counted& instance() { return *get_instance(); }
    static bool exists() { return get_instance() != nullptr; }
    static int alive;

private:
    Counted() { ++alive; }
    ~Counted() { --alive; }
    friend class rkBase::TrkDestructor<Counted>;
    friend struct std::default_delete<Counted>;

    static std::unique_ptr<Counted>& get_instance()
    {
        static std::unique_ptr<Counted> holder(new Counted);
        static bool destructorMade = false;
        if (!destructorMade) {
            destructorMade = true;
            new rkBase::TrkDestructor<Counted>(holder.get(), rkDestructionPhase(4));
        }
        return holder;
    }
    static void destroy_instance() { delete get_instance().release(); }
};
int Counted::alive = 0;

TEST(DestructionManager, GuardDeletesSingletonsOnceAndForAll)
{
    {
        const rkBase::rkDestroyObjects guard;
        Counted::instance();
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(Counted::exists()); // not created again

    // A second run finds the holder empty and does no harm.
    rkDestructionManager::instance().destroy_objects();
    EXPECT_EQ(Counted::alive, 0);
}

// A singleton whose holder comes from singletonHolder.
class Once
{
public:
    static Once& instance() { return *get_instance(); }
    static bool exists() { return get_instance() != nullptr; }
    static int made;
    static int destroyed;

private:
    Once() { ++made; }
    friend class rkBase::TrkDestructor<Once>;

    static std::unique_ptr<Once>& get_instance()
    {
        return rkBase::singletonHolder<Once>([] { return new Once; }, rkDestructionPhase(4));
    }
    static void destroy_instance()
    {
        ++destroyed;
        get_instance().reset();
    }
};
int Once::made = 0;
int Once::destroyed = 0;

TEST(DestructionManager, SingletonHolderMakesTheObjectOnceAndNeverAgainAfterTheRun)
{
    Once& first = Once::instance();
    EXPECT_EQ(&Once::instance(), &first);
    EXPECT_EQ(Once::made, 1);

    rkDestructionManager::instance().destroy_objects();
    EXPECT_EQ(Once::destroyed, 1);

    // After the ordered destruction the holder stays empty.
    EXPECT_FALSE(Once::exists());
    EXPECT_FALSE(Once::exists());
    EXPECT_EQ(Once::made, 1);
    // A second run finds the holder empty and does no harm.
    rkDestructionManager::instance().destroy_objects();
    EXPECT_EQ(Once::destroyed, 2);
    EXPECT_EQ(Once::made, 1);
}

// An action that brings a new singleton into being during the run.
class Spawner : public rkDestructor
{
public:
    using rkDestructor::rkDestructor;
    void destroy() override
    {
        runLog().emplace_back("spawner", phase());
        if (!m_spawned) {
            m_spawned = true;
            new Recorder("late", 9);
        }
    }

private:
    bool m_spawned = false;
};

TEST(DestructionManager, ObjectsRegisteredDuringTheRunWaitForTheNextRun)
{
    new Spawner(6);
    new Recorder("after-spawner", 3);
    rkDestructionManager::instance().destroy_objects();
    EXPECT_EQ(phasesRunFor("spawner"), (std::vector<int> {6}));
    EXPECT_EQ(phasesRunFor("after-spawner"), (std::vector<int> {3}));
    EXPECT_TRUE(phasesRunFor("late").empty());

    rkDestructionManager::instance().destroy_objects();
    EXPECT_EQ(phasesRunFor("late"), (std::vector<int> {9}));
    EXPECT_EQ(phasesRunFor("after-spawner"), (std::vector<int> {3, 3}));
}

TEST(DestructionPhase, ComparesByNumber)
{
    EXPECT_TRUE(rkDestructionPhase(6) > rkDestructionPhase(5));
    EXPECT_FALSE(rkDestructionPhase(5) > rkDestructionPhase(5));
    EXPECT_TRUE(rkDestructionPhase(-1) > rkDestructionPhase(-2));
}

} // namespace
