#pragma once

#include "housekeeping/Updateable.h"

#include <string>

namespace nquarex::housekeeping {
class AbstractController;
}

namespace nquarex::housekeeping::gui {

// The user-interface face of one area of the application: it creates the
// area's actions and menus, connects itself to the controller that holds the
// area's state, and refreshes itself whenever that controller reports a
// change. init() connects and initialises, build() builds what needs every
// other presentation initialised first.
class AbstractPresentation : public Updateable
{
public:
    ~AbstractPresentation() override;

    // Connects to the controller, then init_presentation().
    void init();
    // build_presentation().
    void build();

protected:
    AbstractPresentation();
    // A copy carries the controller pointer and the receive-updates flag; it
    // is not registered with the controller.
    AbstractPresentation(const AbstractPresentation& other) = default;
    AbstractPresentation& operator=(const AbstractPresentation& other) = default;

    // Refreshes the presentation from the controller's state.
    virtual void update_presentation() = 0;
    // Creates the presentation's actions, menus and connections.
    virtual void init_presentation() = 0;
    // Builds the further user interface, after all presentations are initialised.
    virtual void build_presentation() = 0;
    // The name under which the controller is kept by the controller manager.
    virtual const std::string controller_name() const = 0;
    // The connected controller, null before init() (or when the controller
    // manager has none under controller_name()). Not owned.
    virtual AbstractController* controller() const;

    // Switches the forwarding of controller updates on or off.
    void receive_updates(bool receive) { m_receive_updates = receive; }
    // Refreshes whatever receive_updates says.
    void update_presentation_private();

private:
    // Calls update_presentation() while updates are received.
    void update() override;
    // Fetches the controller, keeps it as a plain pointer (the controller
    // manager keeps it alive) and registers for its updates.
    virtual void connect_controller();

    AbstractController* m_controller = nullptr;
    bool m_receive_updates = true;
};

} // namespace nquarex::housekeeping::gui
