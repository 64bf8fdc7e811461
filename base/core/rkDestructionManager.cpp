#include "base/core/rkDestructionManager.h"

#include "base/core/rkDestructor.h"

#include <algorithm>

namespace rkBase {

rkDestructionManager::rkDestructionManager() = default;

// Runs when the base library unloads: frees the destructor objects without
// running their actions again.
rkDestructionManager::~rkDestructionManager()
{
    for (rkDestructor* destructor : m_destructors)
        delete destructor;
}

std::unique_ptr<rkDestructionManager>& rkDestructionManager::get_instance()
{
    static std::unique_ptr<rkDestructionManager> holder(new rkDestructionManager);
    return holder;
}

rkDestructionManager& rkDestructionManager::instance()
{
    return *get_instance();
}

const rkDestructionManager& rkDestructionManager::const_instance()
{
    return *get_instance();
}

void rkDestructionManager::register_destructor(rkDestructor* destructor)
{
    m_destructors.push_back(destructor);
}

void rkDestructionManager::destroy_objects()
{
    // Within one phase the order is left open; a stable sort keeps it the
    // order of registration, which makes a run repeatable.
    std::stable_sort(m_destructors.begin(), m_destructors.end(),
        [](const rkDestructor* a, const rkDestructor* b) { return *a > *b; });

    // An action may make a singleton that registers a new destructor object
    // while the run goes on; walking a copy keeps the walk valid. Such late
    // objects stay registered and run in the next call only.
    const std::vector<rkDestructor*> run = m_destructors;
    for (rkDestructor* destructor : run)
        destructor->destroy();
}

void rkDestructionManager::create_objects()
{
}

} // namespace rkBase
