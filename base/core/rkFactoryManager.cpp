#include "base/core/rkFactoryManager.h"

#include "base/core/rkAbstractFactory.h"

rkFactoryManager::rkFactoryManager() = default;

rkFactoryManager::~rkFactoryManager() = default;

std::unique_ptr<rkFactoryManager>& rkFactoryManager::get_instance()
{
    // The holder deletes the manager at unload if the ordered destruction
    // has not done so before.
    static std::unique_ptr<rkFactoryManager> holder(new rkFactoryManager);
    static bool destructorMade = false;
    if (!destructorMade) {
        destructorMade = true;
        // Owned by the destruction manager from here on.
        new rkBase::TrkDestructor<rkFactoryManager>(holder.get(), rkBase::rkDestructionPhase(6));
    }
    return holder;
}

rkFactoryManager& rkFactoryManager::instance()
{
    return *get_instance();
}

const rkFactoryManager& rkFactoryManager::const_instance()
{
    return *get_instance();
}

void rkFactoryManager::destroy_instance()
{
    rkFactoryManager* manager = get_instance().release();
    delete manager;
}

void rkFactoryManager::registerFactory(rkAbstractFactory*)
{
}
