#include "housekeeping/Updateable.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace nquarex::housekeeping {

namespace {

// Controller to updateable; a multimap keeps equal keys in insertion order.
using Registry = std::multimap<AbstractController*, Updateable*>;

Registry& registry()
{
    static auto* const entries = new Registry;
    return *entries;
}

// Guards the registry's structure only; never held while update() runs.
std::mutex& registry_mutex()
{
    static auto* const mutex = new std::mutex;
    return *mutex;
}

bool registered(AbstractController* controller, Updateable* updateable)
{
    const auto range = registry().equal_range(controller);
    return std::any_of(
        range.first, range.second, [updateable](const auto& entry) { return entry.second == updateable; });
}

} // namespace

Updateable::~Updateable()
{
    std::lock_guard<std::mutex> lock(registry_mutex());
    Registry& entries = registry();
    for (auto it = entries.begin(); it != entries.end();)
        it = it->second == this ? entries.erase(it) : std::next(it);
}

void Updateable::register_controller(AbstractController* controller)
{
    std::lock_guard<std::mutex> lock(registry_mutex());
    registry().emplace(controller, this);
}

void Updateable::update(AbstractController* controller)
{
    std::vector<Updateable*> targets;
    {
        std::lock_guard<std::mutex> lock(registry_mutex());
        const auto range = registry().equal_range(controller);
        for (auto it = range.first; it != range.second; ++it)
            targets.push_back(it->second);
    }
    for (Updateable* target : targets) {
        {
            std::lock_guard<std::mutex> lock(registry_mutex());
            if (!registered(controller, target))
                continue;
        }
        target->update();
    }
}

void Updateable::forget_controller(AbstractController* controller)
{
    std::lock_guard<std::mutex> lock(registry_mutex());
    registry().erase(controller);
}

} // namespace nquarex::housekeeping
