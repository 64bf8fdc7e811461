#include "exports/src/SaveController.h"

#include "exports/src/SaveManager.h"

namespace nquarex::exports {

SaveController::SaveController()
{
    SaveManager::instance();
}

SaveController::~SaveController() = default;

} // namespace nquarex::exports
