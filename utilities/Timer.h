#pragma once

#include <chrono>

namespace nquarex::utilities {

// A stopwatch that adds up the seconds of its runs between start and stop,
// on the monotonic wall clock. The labels are accepted and not used: the
// timer prints nothing. A plain value that belongs to the thread using it.
class Timer
{
public:
    // A standing timer with no seconds gathered.
    Timer() = default;

    // Runs from now; a running timer keeps its start.
    void start(const char* label = nullptr);
    // Adds the current run to the gathered seconds and stands.
    void stop(const char* label = nullptr);
    // Forgets the gathered seconds and runs from now.
    void restart(const char* label = nullptr);
    // The gathered seconds plus the current run; does not stop the timer.
    double check(const char* label = nullptr) const;
    // The seconds since the current or last run began, without the seconds
    // gathered before it; 0 for a timer that never ran.
    double elapsed_time() const;

private:
    using Clock = std::chrono::steady_clock;

    double secondsSinceStart() const;

    bool m_running = false;
    bool m_everStarted = false;
    double m_accumulated = 0.0;
    Clock::time_point m_start {};
};

} // namespace nquarex::utilities
