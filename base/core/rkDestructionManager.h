#pragma once

#include <memory>
#include <vector>

namespace rkBase {

class rkDestructor;

// The registry of destructor objects through which the system's singletons
// are torn down in a fixed order at the end of the program, whatever the
// order in which their libraries unload. It owns the destructor objects.
//
// Registration and the run happen on the main thread; there is no lock.
class rkDestructionManager
{
public:
    static rkDestructionManager& instance();
    static const rkDestructionManager& const_instance();

    // Appends without checking for null or duplicates; takes ownership.
    void register_destructor(rkDestructor* destructor);

    // Runs every registered destructor object once, highest phase first.
    // The objects stay registered; a second call runs them all again.
    void destroy_objects();

    // Nothing to do: singletons are created on first use.
    void create_objects();

private:
    rkDestructionManager();
    virtual ~rkDestructionManager();
    rkDestructionManager(const rkDestructionManager&) = delete;
    rkDestructionManager& operator=(const rkDestructionManager&) = delete;

    friend struct std::default_delete<rkDestructionManager>;
    static std::unique_ptr<rkDestructionManager>& get_instance();

    std::vector<rkDestructor*> m_destructors;
};

} // namespace rkBase
