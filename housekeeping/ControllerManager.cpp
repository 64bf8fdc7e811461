#include "housekeeping/ControllerManager.h"

#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/ErrorProtocol.h"

namespace nquarex::housekeeping {

std::unique_ptr<ControllerManager> ControllerManager::s_holder;

ControllerManager::ControllerManager() = default;

ControllerManager::~ControllerManager() = default;

std::unique_ptr<ControllerManager>& ControllerManager::get_instance()
{
    static bool destructorMade = false;
    if (!s_holder)
        s_holder.reset(new ControllerManager());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<ControllerManager>(s_holder.get(), rkBase::rkDestructionPhase(5));
    }
    return s_holder;
}

void ControllerManager::destroy_instance()
{
    s_holder.reset();
}

ControllerManager& ControllerManager::instance()
{
    return *get_instance();
}

const ControllerManager& ControllerManager::const_instance()
{
    return *get_instance();
}

void ControllerManager::init()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A copy of the keys: a factory that registers another while it makes
    // its product must not invalidate the walk.
    for (const std::string& key : AbstractControllerFactory::products()) {
        std::shared_ptr<AbstractController> controller = AbstractControllerFactory::create(key);
        controller->controller_name(key);
        const bool inserted = m_controller_map.emplace(key, controller).second;
        NQUAREX_CHECK(inserted);
    }
}

void ControllerManager::post_init()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto& [name, controller] : m_controller_map)
        controller->post_init();
}

std::shared_ptr<AbstractController> ControllerManager::controller(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    NQUAREX_CHECK(m_controller_map.size() > 0);
    const auto iter = m_controller_map.find(name);
    NQUAREX_CHECK(iter != m_controller_map.end());
    if (iter == m_controller_map.end())
        return std::shared_ptr<AbstractController>();
    return iter->second;
}

} // namespace nquarex::housekeeping
