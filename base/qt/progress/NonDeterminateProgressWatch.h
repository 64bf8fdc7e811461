#pragma once

namespace rkBase {

class AbstractProgress;

// Switches a progress to the busy (non-determinate) display for the length
// of a scope and gives it back its former display afterwards. A null
// progress makes the watch do nothing.
class NonDeterminateProgressWatch
{
public:
    explicit NonDeterminateProgressWatch(AbstractProgress* progress);
    ~NonDeterminateProgressWatch();

    NonDeterminateProgressWatch(const NonDeterminateProgressWatch&) = delete;
    NonDeterminateProgressWatch& operator=(const NonDeterminateProgressWatch&) = delete;

private:
    AbstractProgress* m_progress;
    bool m_wasNonDeterminate = false;
};

} // namespace rkBase
