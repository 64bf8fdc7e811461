#include "base/core/rkDestroyObjects.h"

#include "base/core/rkDestructionManager.h"

namespace rkBase {

rkDestroyObjects::rkDestroyObjects()
{
    rkDestructionManager::instance().create_objects();
}

rkDestroyObjects::~rkDestroyObjects()
{
    rkDestructionManager::instance().destroy_objects();
}

} // namespace rkBase
