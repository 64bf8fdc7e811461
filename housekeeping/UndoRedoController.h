#pragma once

#include "housekeeping/AbstractController.h"
#include "housekeeping/AbstractState.h"
#include "housekeeping/CommandDetails.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::housekeeping {

class AbstractDocumentHistory;
class DocumentHistoryMsg;

// The controller behind the undo and redo actions: follows the current
// document, lists the commands that can be undone or redone, and undoes or
// redoes several steps at once through the command manager. Its presentation
// locks it, calls undo(n) or redo(n) and refreshes when notified; the many
// history messages of a multi-step undo cause no refresh of their own.
// Registered under "UndoRedoController". GUI thread only.
class UndoRedoController : public AbstractController
{
    Q_OBJECT

public:
    // The state of one document: reaches the document's command history.
    class State : public AbstractState
    {
    public:
        State(AbstractDocument& owner, const DocumentId& document, const std::string& controller_name);
        State(const State& other) = default;

        const AbstractDocumentHistory& document_history() const;
    };

    UndoRedoController();
    ~UndoRedoController() override;

    void undo(const std::uint64_t& count);
    void redo(const std::uint64_t& count);
    // At most count commands of the served document, newest first.
    std::vector<CommandDetails> getUndoCommandDetails(const std::uint64_t& count) const;
    std::vector<CommandDetails> getRedoCommandDetails(const std::uint64_t& count) const;

    // A live state is held: the document that owns it is still open.
    bool state_exists() const override;

private slots:
    void handle_message(housekeeping::DocumentHistoryMsg& msg);

private:
    std::shared_ptr<AbstractState> create_state(AbstractDocument& document) override;
    void update_state(std::shared_ptr<AbstractState> state) override;

    std::shared_ptr<State> m_sp_undo_redo_state;
    bool m_history_updates = true;
};

} // namespace nquarex::housekeeping
