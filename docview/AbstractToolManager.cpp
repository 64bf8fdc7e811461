#include "docview/AbstractToolManager.h"

#include "docview/AbstractToolManagerFactory.h"

namespace nquarex::docview {

AbstractToolManager::~AbstractToolManager() = default;

std::unique_ptr<AbstractToolManager>& AbstractToolManager::get_instance()
{
    // Made on first use rather than by a static holder initialiser, so that a
    // process without a tool library sees the factory's error on every call
    // instead of a holder left empty by the first failure.
    static std::unique_ptr<AbstractToolManager> holder;
    static bool destructorMade = false;
    if (!holder && !destructorMade) {
        holder.reset(AbstractToolManagerFactory::create_unmanaged());
        destructorMade = true;
        new rkBase::TrkDestructor<AbstractToolManager>(holder.get(), rkBase::rkDestructionPhase(5));
    }
    return holder;
}

void AbstractToolManager::destroy_instance()
{
    get_instance().reset();
}

AbstractToolManager& AbstractToolManager::instance()
{
    return *get_instance();
}

} // namespace nquarex::docview
