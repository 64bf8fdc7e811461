#pragma once

#include "base/core/TrkDestructor.h"

#include <memory>
#include <vector>

class rkAbstractFactory;

// The process-wide factory manager. It exists from the first factory on and
// is torn down in destruction phase 6, before the ordinary managers; after
// that it is not created again and must not be used. Filled during library
// loading on the main thread; it takes no lock.
class rkFactoryManager
{
public:
    static rkFactoryManager& instance();
    static const rkFactoryManager& const_instance();

    // Factories are kept by their registries; the manager records nothing.
    void registerFactory(rkAbstractFactory* factory);

protected:
    rkFactoryManager();
    virtual ~rkFactoryManager();

private:
    rkFactoryManager(const rkFactoryManager&) = delete;
    rkFactoryManager& operator=(const rkFactoryManager&) = delete;

    friend class rkAbstractFactory;
    friend class rkBase::TrkDestructor<rkFactoryManager>;
    friend struct std::default_delete<rkFactoryManager>;

    static std::unique_ptr<rkFactoryManager>& get_instance();
    static void destroy_instance();

    std::vector<std::shared_ptr<rkAbstractFactory>> m_factories;
};
