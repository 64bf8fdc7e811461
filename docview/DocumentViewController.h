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

// The document/view library's controller: every document gets a state with
// the view property ("elevation" at first) that views and presentations read
// and set for the current document; exit_application asks every open
// document to close before the program ends. GUI thread.
class DocumentViewController : public housekeeping::AbstractController
{
    Q_OBJECT

public:
    class DocumentViewState : public housekeeping::AbstractState
    {
    public:
        DocumentViewState(housekeeping::AbstractDocument& owner, const housekeeping::DocumentId& id,
            const std::string& controllerName);
        ~DocumentViewState() override;

        std::string m_view_property = "elevation";
    };

    DocumentViewController();
    ~DocumentViewController() override;

    // A state of a document that still holds it.
    bool state_exists() const override;
    // The current document's model; test state_exists() first.
    const model::Model& model() const;
    // Empty without a usable state.
    const std::string& view_property() const;
    // Ignored without a usable state.
    void view_property(const std::string& property);
    // Asks each open document in turn to close; false at the first refusal,
    // leaving the later ones open.
    bool exit_application();

private slots:
    void handle_message(housekeeping::DocumentMessage& message);

private:
    std::shared_ptr<housekeeping::AbstractState> create_state(housekeeping::AbstractDocument& document) override;
    void update_state(std::shared_ptr<housekeeping::AbstractState> state) override;

    std::shared_ptr<DocumentViewState> m_state;
};

} // namespace nquarex::docview
