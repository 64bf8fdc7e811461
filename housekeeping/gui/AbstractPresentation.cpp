#include "housekeeping/gui/AbstractPresentation.h"

#include "housekeeping/AbstractController.h"
#include "housekeeping/ControllerManager.h"

namespace nquarex::housekeeping::gui {

AbstractPresentation::AbstractPresentation() = default;

AbstractPresentation::~AbstractPresentation() = default;

void AbstractPresentation::init()
{
    connect_controller();
    init_presentation();
}

void AbstractPresentation::build()
{
    build_presentation();
}

AbstractController* AbstractPresentation::controller() const
{
    return m_controller;
}

void AbstractPresentation::update()
{
    if (m_receive_updates)
        update_presentation();
}

void AbstractPresentation::connect_controller()
{
    m_controller = ControllerManager::instance().controller(controller_name()).get();
    // Without a controller (the manager logged it) there is nothing to follow.
    if (m_controller)
        register_controller(m_controller);
}

void AbstractPresentation::update_presentation_private()
{
    update_presentation();
}

} // namespace nquarex::housekeeping::gui
