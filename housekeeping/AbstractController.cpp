#include "housekeeping/AbstractController.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Updateable.h"

namespace nquarex::housekeeping {

namespace {
const char* const INITIAL_NAME = "AbstractController";
}

AbstractController::AbstractController()
    : m_controller_name(INITIAL_NAME)
{
}

AbstractController::~AbstractController()
{
    Updateable::forget_controller(this);
}

void AbstractController::controller_name(const std::string& name)
{
    NQUAREX_CHECK_TEXT(m_controller_name == INITIAL_NAME, "m_controller_name == \"AbstractController\"");
    NQUAREX_CHECK_TEXT(name != INITIAL_NAME, "m_controller_name != \"AbstractController\"");
    m_controller_name = name;
}

const std::string& AbstractController::controller_name() const
{
    NQUAREX_CHECK_TEXT(m_controller_name != INITIAL_NAME, "m_controller_name != \"AbstractController\"");
    return m_controller_name;
}

std::shared_ptr<AbstractState> AbstractController::create_associated_state(AbstractDocument& document)
{
    return create_state(document);
}

void AbstractController::update_associated_state(std::shared_ptr<AbstractState> state)
{
    m_state_exists = static_cast<bool>(state);
    update_state(std::move(state));
}

void AbstractController::post_init()
{
}

bool AbstractController::state_exists() const
{
    return m_state_exists;
}

std::shared_ptr<AbstractState> AbstractController::create_state(AbstractDocument&)
{
    return std::shared_ptr<AbstractState>();
}

void AbstractController::update_state(std::shared_ptr<AbstractState>)
{
}

void AbstractController::force_update()
{
    acquire();
    release(true);
}

void AbstractController::acquire()
{
    m_mutex.lock();
    ++m_lock_depth;
}

void AbstractController::release(bool notify)
{
    // The lock is released also when a presentation's refresh throws.
    struct Unlock
    {
        AbstractController& controller;
        ~Unlock()
        {
            --controller.m_lock_depth;
            controller.m_mutex.unlock();
        }
    } unlock {*this};
    if (notify)
        Updateable::update(this);
}

} // namespace nquarex::housekeeping
