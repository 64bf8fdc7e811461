#include "housekeeping/ThreadLocal.h"

#include "housekeeping/ErrorProtocol.h"

#include <mutex>

namespace nquarex::housekeeping {

std::atomic<std::uint32_t> ThreadLocal::s_counter {1};

ThreadLocal::ThreadLocal()
{
    NQUAREX_CHECK(!m_thread_local_ids.hasLocalData());
    m_main_thread_id = thread_local_id();
}

ThreadLocal::~ThreadLocal() = default;

std::unique_ptr<ThreadLocal> ThreadLocal::s_holder;

std::unique_ptr<ThreadLocal>& ThreadLocal::get_instance()
{
    std::unique_ptr<ThreadLocal>& holder = s_holder;
    static std::mutex creation;
    static bool destructorMade = false;
    std::lock_guard<std::mutex> lock(creation);
    if (!holder)
        holder.reset(new ThreadLocal());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<ThreadLocal>(holder.get(), rkBase::rkDestructionPhase(5));
    }
    return holder;
}

void ThreadLocal::destroy_instance()
{
    s_holder.reset();
}

ThreadLocal& ThreadLocal::instance()
{
    return *get_instance();
}

const ThreadLocal& ThreadLocal::const_instance()
{
    return *get_instance();
}

std::uint32_t ThreadLocal::id_counter()
{
    return s_counter.fetch_add(1);
}

std::uint32_t ThreadLocal::thread_local_id() const
{
    if (!m_thread_local_ids.hasLocalData())
        m_thread_local_ids.setLocalData(id_counter());
    return m_thread_local_ids.localData();
}

std::uint32_t ThreadLocal::main_thread_id() const
{
    NQUAREX_CHECK(m_main_thread_id);
    return m_main_thread_id;
}

bool ThreadLocal::is_main_thread() const
{
    NQUAREX_CHECK(m_main_thread_id);
    return thread_local_id() == m_main_thread_id;
}

} // namespace nquarex::housekeeping
