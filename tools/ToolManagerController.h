#pragma once

#include "housekeeping/AbstractController.h"
#include "housekeeping/AbstractState.h"

#include <memory>

namespace nquarex::tools {

// The application-frame controller of the tool manager. Its
// post-initialisation makes sure that the tool manager exists once the
// program has started, even when no presentation has asked for it yet.
class ToolManagerController : public housekeeping::AbstractController
{
    Q_OBJECT

public:
    // The controller's per-document state; it carries nothing of its own.
    class State : public housekeeping::AbstractState
    {
    public:
        using housekeeping::AbstractState::AbstractState;
    };

    ToolManagerController();
    ~ToolManagerController() override;

    void post_init() override;
    // Whether the current document's state is held here and by its document.
    bool state_exists() const override;

protected:
    std::shared_ptr<housekeeping::AbstractState> create_state(housekeeping::AbstractDocument& document) override;
    void update_state(std::shared_ptr<housekeeping::AbstractState> state) override;

private:
    std::shared_ptr<State> m_state;
};

} // namespace nquarex::tools
