#include "tools/ToolManagerController.h"

#include "docview/AbstractToolManager.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/AbstractDocument.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::tools {

namespace {

class ToolManagerControllerFactory
    : public utilities::TConcreteFactory<housekeeping::AbstractControllerFactory, ToolManagerController>
{
public:
    ToolManagerControllerFactory()
        : TConcreteFactory("ToolManagerController", false)
    {
    }
};

const ToolManagerControllerFactory s_tool_manager_controller_factory;

} // namespace

ToolManagerController::ToolManagerController() = default;

ToolManagerController::~ToolManagerController() = default;

void ToolManagerController::post_init()
{
    docview::AbstractToolManager::instance();
}

bool ToolManagerController::state_exists() const
{
    return m_state && m_state.use_count() > 1 && AbstractController::state_exists();
}

std::shared_ptr<housekeeping::AbstractState> ToolManagerController::create_state(
    housekeeping::AbstractDocument& document)
{
    m_state = std::make_shared<State>(document, document.id(), controller_name());
    return m_state;
}

void ToolManagerController::update_state(std::shared_ptr<housekeeping::AbstractState> state)
{
    m_state = std::dynamic_pointer_cast<State>(state);
    force_update();
}

} // namespace nquarex::tools
