#include "housekeeping/ControllerLocker.h"

#include "housekeeping/AbstractController.h"

namespace nquarex::housekeeping {

ControllerLocker::ControllerLocker(AbstractController& controller)
    : m_controller(controller)
{
    m_controller.acquire();
}

ControllerLocker::~ControllerLocker()
{
    m_controller.release(m_finished);
}

} // namespace nquarex::housekeeping
