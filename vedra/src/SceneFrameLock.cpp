#include "vedra/src/SceneFrameLock.h"

namespace nquarex::vedra {

QRecursiveMutex& sceneFrameLock()
{
    // Never destroyed: viewers may draw their last frame during exit.
    static auto* lock = new QRecursiveMutex;
    return *lock;
}

} // namespace nquarex::vedra
