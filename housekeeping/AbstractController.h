#pragma once

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace nquarex::housekeeping {

class AbstractDocument;
class AbstractState;

// The application-wide logic behind one area of the user interface (undo and
// redo, editing, tools, progress bars), kept apart from the widgets that
// show it. Controllers are products of AbstractControllerFactory: at start
// the controller manager makes one per registered key and names it with the
// key. A controller keeps one state per open document; the document manager
// hands it the current document's state.
//
// Changes go through a ControllerLocker, which serialises them on the
// controller's recursive mutex and, once the change is finished, notifies
// the Updateable objects (the presentations) registered for the controller.
// A controller that learns of an outside change calls force_update().
class AbstractController : public QObject
{
public:
    ~AbstractController() override;

    // Set once by the controller manager, to the factory key.
    void controller_name(const std::string& name);
    const std::string& controller_name() const;

    std::shared_ptr<AbstractState> create_associated_state(AbstractDocument& document);
    // Records whether state is non-empty, then hands it to update_state.
    void update_associated_state(std::shared_ptr<AbstractState> state);

    // True while a locker or force_update holds the controller.
    bool is_locked() const { return m_lock_depth.load() > 0; }

    // Called once when the application has finished starting.
    virtual void post_init();
    // Whether the last state handed over was non-empty.
    virtual bool state_exists() const;

protected:
    AbstractController();

    // The state this controller keeps for a new document; none by default.
    virtual std::shared_ptr<AbstractState> create_state(AbstractDocument& document);
    // The current document's state (empty when no document is open).
    virtual void update_state(std::shared_ptr<AbstractState> state);

    // Notifies the registered presentations under the controller's lock.
    void force_update();

private:
    friend class ControllerLocker;

    AbstractController(const AbstractController&) = delete;
    AbstractController& operator=(const AbstractController&) = delete;

    void acquire();
    // Notifies first when notify is true, then unlocks.
    void release(bool notify);

    std::string m_controller_name;
    std::recursive_mutex m_mutex;
    bool m_state_exists = false;
    // Nesting depth of the holds on the mutex: a locker taken inside
    // another one (the same thread) keeps the controller locked when it ends.
    std::atomic<int> m_lock_depth {0};
};

} // namespace nquarex::housekeeping
