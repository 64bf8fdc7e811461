#pragma once

#include "housekeeping/AbstractController.h"
#include "housekeeping/AbstractState.h"

#include <memory>
#include <string>

namespace nquarex::housekeeping {
class DocumentMessage;
}

namespace nquarex::model {
class Model;
}

namespace nquarex::docview {

// The document/view library's controller, kept by the controller manager
// under "DocumentViewController". Its per-document state carries the view
// property ("elevation" by default) of the current document; handing it a
// new current state updates the presentations registered with it (the
// document presentation among them). exit_application asks every open
// document to close. GUI thread.
class DocumentViewController : public housekeeping::AbstractController
{
    Q_OBJECT

public:
    class DocumentViewState : public housekeeping::AbstractState
    {
    public:
        using AbstractState::AbstractState;
        ~DocumentViewState() override;

        std::string m_view_property = "elevation";
    };

    DocumentViewController();
    ~DocumentViewController() override;

    // A state handed in and still held by its document.
    bool state_exists() const override;
    // The current state's document model; a failed check without a state.
    const model::Model& model() const;
    // The current state's view property; empty without a state.
    std::string view_property() const;
    void view_property(const std::string& property);
    // Closes every open document in order; false at the first that refuses.
    bool exit_application();

public slots:
    void handle_message(housekeeping::DocumentMessage&) { }

private:
    std::shared_ptr<housekeeping::AbstractState> create_state(housekeeping::AbstractDocument& document) override;
    void update_state(std::shared_ptr<housekeeping::AbstractState> state) override;

    std::shared_ptr<DocumentViewState> m_state;
};

} // namespace nquarex::docview
