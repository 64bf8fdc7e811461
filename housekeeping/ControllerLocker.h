#pragma once

namespace nquarex::housekeeping {

class AbstractController;

// A scope guard over one change of a controller: takes the controller's
// lock for its lifetime. When the guarded change completed (finished() was
// called), the destructor notifies the controller's registered presentations
// while the lock is still held; a change left by an exception notifies
// nobody. The lock is released in every case.
class ControllerLocker
{
public:
    explicit ControllerLocker(AbstractController& controller);
    ControllerLocker(const ControllerLocker&) = delete;
    ControllerLocker& operator=(const ControllerLocker&) = delete;
    ~ControllerLocker();

    // Marks the guarded change as complete.
    void finished() { m_finished = true; }

private:
    bool m_finished = false;
    AbstractController& m_controller;
};

} // namespace nquarex::housekeeping
