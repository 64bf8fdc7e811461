#pragma once

#include "base/core/rkDestructor.h"

#include <memory>

namespace rkBase {

// The destructor object of a singleton class T. T declares a static
// destroy_instance() that deletes the singleton and clears its holder, and
// makes this template a friend when that function is private.
//
// The singleton pattern built on it: a private static get_instance() creates
// the object on its first call and, guarded by a separate once-only flag,
// creates one TrkDestructor<T> with new (the destruction manager owns it);
// public static instance() and const_instance() return the held object.
template<class T>
class TrkDestructor : public rkDestructor
{
public:
    explicit TrkDestructor(T* instance, rkDestructionPhase phase = rkDestructionPhase(5))
        : rkDestructor(phase)
        , m_instance(instance)
    {
    }
    TrkDestructor(const TrkDestructor&) = default;
    TrkDestructor& operator=(const TrkDestructor&) = default;
    ~TrkDestructor() override = default;

    // Harmless when run twice: destroy_instance finds an empty holder then.
    void destroy() override { T::destroy_instance(); }

private:
    // The instance that existed when this object was made; kept for
    // inspection in a debugger only, the action goes through T itself.
    T* m_instance;
};

// The holder behind a get_instance() of that pattern: `make` creates the
// object and its destructor object on the first call only. Once
// destroy_instance() has emptied the holder (the ordered destruction at the
// end of main), it stays empty: the singleton is not made again, and nothing
// may use it afterwards. Each caller keeps a holder of its own, so T's
// get_instance() is its only caller.
template<class T, class Make>
std::unique_ptr<T>& singletonHolder(Make make, rkDestructionPhase phase = rkDestructionPhase(5))
{
    static std::unique_ptr<T> holder = [&make, &phase] {
        std::unique_ptr<T> made(make());
        new TrkDestructor<T>(made.get(), phase);
        return made;
    }();
    return holder;
}

} // namespace rkBase
