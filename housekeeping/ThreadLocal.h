#pragma once

#include "base/core/TrkDestructor.h"

#include <QThreadStorage>

#include <atomic>
#include <cstdint>
#include <memory>

namespace nquarex::housekeeping {

// Gives every thread that asks a small number of its own, from 1 upwards and
// never reused, and remembers the number of the thread that created the
// singleton: the viewer program creates it first thing at start, so that
// the main thread is known (and gets 1). 0 is never handed out.
//
// thread_local_id() and is_main_thread() may be called from any thread.
// A singleton torn down in destruction phase 5.
class ThreadLocal
{
public:
    static ThreadLocal& instance();
    static const ThreadLocal& const_instance();

    virtual ~ThreadLocal();

    // The calling thread's number, given to it on its first call.
    std::uint32_t thread_local_id() const;
    std::uint32_t main_thread_id() const;
    bool is_main_thread() const;

private:
    friend class rkBase::TrkDestructor<ThreadLocal>;
    friend struct std::default_delete<ThreadLocal>;

    ThreadLocal();
    ThreadLocal(const ThreadLocal&) = delete;
    ThreadLocal& operator=(const ThreadLocal&) = delete;

    // Creates the singleton on first use.
    static std::unique_ptr<ThreadLocal>& get_instance();
    // Empties the holder; nothing when it is empty already.
    static void destroy_instance();

    static std::unique_ptr<ThreadLocal> s_holder;

    // The next number of the class-wide counter.
    static std::uint32_t id_counter();

    // Filled on a thread's first request, freed when the thread ends.
    mutable QThreadStorage<std::uint32_t> m_thread_local_ids;
    std::uint32_t m_main_thread_id = 0;

    static std::atomic<std::uint32_t> s_counter;
};

} // namespace nquarex::housekeeping
