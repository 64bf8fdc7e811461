#pragma once

#include <cstdint>

namespace rkBase {

// The phase in which a singleton is torn down at the end of the program.
// Higher phases are destroyed first: 6 for the factory manager and the message
// handler, 5 (the default) for most managers, 4 for the quick-help manager.
class rkDestructionPhase
{
public:
    rkDestructionPhase(std::int32_t phase)
        : m_phase(phase)
    {
    }
    rkDestructionPhase(const rkDestructionPhase&) = default;
    rkDestructionPhase& operator=(const rkDestructionPhase&) = default;

    bool operator>(const rkDestructionPhase& other) const { return m_phase > other.m_phase; }
    std::int32_t value() const { return m_phase; }

private:
    std::int32_t m_phase;
};

} // namespace rkBase
