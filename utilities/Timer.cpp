#include "utilities/Timer.h"

namespace nquarex::utilities {

double Timer::secondsSinceStart() const
{
    return std::chrono::duration<double>(Clock::now() - m_start).count();
}

void Timer::start(const char* /*label*/)
{
    if (m_running)
        return;
    m_running = true;
    m_everStarted = true;
    m_start = Clock::now();
}

void Timer::stop(const char* /*label*/)
{
    if (m_running)
        m_accumulated += secondsSinceStart();
    m_running = false;
}

void Timer::restart(const char* /*label*/)
{
    m_accumulated = 0.0;
    m_running = true;
    m_everStarted = true;
    m_start = Clock::now();
}

double Timer::check(const char* /*label*/) const
{
    return m_running ? m_accumulated + secondsSinceStart() : m_accumulated;
}

double Timer::elapsed_time() const
{
    return m_everStarted ? secondsSinceStart() : 0.0;
}

} // namespace nquarex::utilities
