#pragma once

#include "base/core/rkDestructionPhase.h"

#include <cstdint>

namespace rkBase {

// A destructor object: the action that tears one singleton down when its
// phase comes. Constructing one hands it to the destruction manager, which
// owns it from then on, so destructor objects are always made with new and
// never deleted by their creator. Copies are not registered.
class rkDestructor
{
public:
    explicit rkDestructor(rkDestructionPhase phase = rkDestructionPhase(5));
    rkDestructor(const rkDestructor& other);
    rkDestructor& operator=(const rkDestructor& other);
    virtual ~rkDestructor();

    // Runs when the destruction manager reaches this object's phase.
    virtual void destroy() = 0;

    bool operator>(const rkDestructor& other) const { return m_phase > other.m_phase; }
    std::int32_t phase() const { return m_phase; }

private:
    std::int32_t m_phase;
};

} // namespace rkBase
