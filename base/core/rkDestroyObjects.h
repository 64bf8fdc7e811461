#pragma once

namespace rkBase {

// Scope guard of the program's main function: made at its start, it tears
// the registered singletons down, in phase order, when main returns.
class rkDestroyObjects
{
public:
    rkDestroyObjects();
    ~rkDestroyObjects();
    rkDestroyObjects(const rkDestroyObjects&) = delete;
    rkDestroyObjects& operator=(const rkDestroyObjects&) = delete;
};

} // namespace rkBase
