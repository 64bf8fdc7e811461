#pragma once

namespace nquarex::housekeeping {

class AbstractController;

// The base of the objects that follow a controller, above all the
// presentations: each registers with its controller and is told to refresh
// through update() whenever the controller finishes a change.
//
// The registrations live in one class-wide registry, kept in registration
// order per controller. An Updateable leaves it when destroyed, and a
// controller's entries go with the controller, so no notification ever
// reaches an object that is gone. Used from the GUI thread.
class Updateable
{
public:
    virtual ~Updateable();

    // Calls update() of every Updateable registered for exactly this
    // controller, in registration order (twice for one registered twice).
    // An Updateable destroyed by an earlier one's refresh is skipped.
    static void update(AbstractController* controller);

protected:
    Updateable() = default;
    Updateable(const Updateable&) = default;
    Updateable& operator=(const Updateable&) = default;

    void register_controller(AbstractController* controller);

private:
    friend class AbstractController;

    // Refreshes the object from its controller.
    virtual void update() = 0;

    // Drops every registration for a controller that is being destroyed.
    static void forget_controller(AbstractController* controller);
};

} // namespace nquarex::housekeeping
