#include "base/core/rkDestructor.h"

#include "base/core/rkDestructionManager.h"

namespace rkBase {

rkDestructor::rkDestructor(rkDestructionPhase phase)
    : m_phase(phase.value())
{
    rkDestructionManager::instance().register_destructor(this);
}

rkDestructor::rkDestructor(const rkDestructor& other)
    : m_phase(other.m_phase)
{
}

rkDestructor& rkDestructor::operator=(const rkDestructor& other)
{
    m_phase = other.m_phase;
    return *this;
}

rkDestructor::~rkDestructor() = default;

} // namespace rkBase
