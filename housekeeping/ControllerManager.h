#pragma once

#include "base/core/TrkDestructor.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace nquarex::housekeeping {

class AbstractController;

// Keeps the one controller of every key registered with the controller
// factory registry, by name. init() runs once at start-up, after the module
// libraries have registered their factories and before the presentations
// are built; post_init() when the application has finished starting.
//
// A singleton torn down in destruction phase 5; the controllers live until
// then. GUI thread; the recursive mutex guards the map.
class ControllerManager
{
public:
    static ControllerManager& instance();
    static const ControllerManager& const_instance();

    virtual ~ControllerManager();

    // Creates one controller per registered key, in registration order, and
    // names it with its key. A key already in the map keeps its controller
    // and logs the failed check "inserted". An exception of a factory leaves
    // init; the controllers made before it stay.
    void init();
    // post_init() of every controller, in name order.
    void post_init();
    // The controller kept under name; empty (and a logged check) when there
    // is none.
    std::shared_ptr<AbstractController> controller(const std::string& name) const;

private:
    friend class rkBase::TrkDestructor<ControllerManager>;
    friend struct std::default_delete<ControllerManager>;

    ControllerManager();
    ControllerManager(const ControllerManager&) = delete;
    ControllerManager& operator=(const ControllerManager&) = delete;

    static std::unique_ptr<ControllerManager>& get_instance();
    static void destroy_instance();

    static std::unique_ptr<ControllerManager> s_holder;

    mutable std::recursive_mutex m_mutex;
    std::map<std::string, std::shared_ptr<AbstractController>> m_controller_map;
};

} // namespace nquarex::housekeeping
