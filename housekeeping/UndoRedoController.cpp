#include "housekeeping/UndoRedoController.h"

#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentHistoryMsg.h"
#include "housekeeping/ErrorProtocol.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::housekeeping {

namespace {

class UndoRedoControllerFactory
    : public utilities::TConcreteFactory<AbstractControllerFactory, UndoRedoController>
{
public:
    UndoRedoControllerFactory()
        : TConcreteFactory("UndoRedoController")
    {
    }
};

const UndoRedoControllerFactory s_factory;

} // namespace

UndoRedoController::State::State(
    AbstractDocument& owner, const DocumentId& document, const std::string& controller_name)
    : AbstractState(owner, document, controller_name)
{
}

const AbstractDocumentHistory& UndoRedoController::State::document_history() const
{
    return owner().document_history();
}

UndoRedoController::UndoRedoController()
{
    DocumentHistoryMsg::subscribe(this, Qt::AutoConnection);
}

UndoRedoController::~UndoRedoController()
{
    DocumentHistoryMsg::unsubscribe(this);
}

std::shared_ptr<AbstractState> UndoRedoController::create_state(AbstractDocument& document)
{
    m_sp_undo_redo_state = std::make_shared<State>(document, document.id(), controller_name());
    return m_sp_undo_redo_state;
}

void UndoRedoController::update_state(std::shared_ptr<AbstractState> state)
{
    m_sp_undo_redo_state = std::dynamic_pointer_cast<State>(state);
    force_update();
}

bool UndoRedoController::state_exists() const
{
    // Held by the document's state map as well while the document is open.
    return m_sp_undo_redo_state && m_sp_undo_redo_state.use_count() > 1 && AbstractController::state_exists();
}

void UndoRedoController::undo(const std::uint64_t& count)
{
    NQUAREX_CHECK_TEXT(m_sp_undo_redo_state, "!utilities::null_pointer(m_sp_undo_redo_state)");
    if (!m_sp_undo_redo_state)
        return;
    const DocumentId document = m_sp_undo_redo_state->document_id();
    m_history_updates = false;
    try {
        for (std::uint64_t step = 0; step < count; ++step)
            CommandManager::instance().undo(document);
    } catch (...) {
        m_history_updates = true;
        throw;
    }
    m_history_updates = true;
}

void UndoRedoController::redo(const std::uint64_t& count)
{
    NQUAREX_CHECK_TEXT(m_sp_undo_redo_state, "!utilities::null_pointer(m_sp_undo_redo_state)");
    if (!m_sp_undo_redo_state)
        return;
    const DocumentId document = m_sp_undo_redo_state->document_id();
    m_history_updates = false;
    try {
        for (std::uint64_t step = 0; step < count; ++step)
            CommandManager::instance().redo(document);
    } catch (...) {
        m_history_updates = true;
        throw;
    }
    m_history_updates = true;
}

std::vector<CommandDetails> UndoRedoController::getUndoCommandDetails(const std::uint64_t& count) const
{
    NQUAREX_CHECK_TEXT(m_sp_undo_redo_state, "utilities::valid_pointer(m_sp_undo_redo_state)");
    if (!m_sp_undo_redo_state)
        return std::vector<CommandDetails>();
    return m_sp_undo_redo_state->document_history().getUndoCommandDetails(count);
}

std::vector<CommandDetails> UndoRedoController::getRedoCommandDetails(const std::uint64_t& count) const
{
    NQUAREX_CHECK_TEXT(m_sp_undo_redo_state, "utilities::valid_pointer(m_sp_undo_redo_state)");
    if (!m_sp_undo_redo_state)
        return std::vector<CommandDetails>();
    return m_sp_undo_redo_state->document_history().getRedoCommandDetails(count);
}

void UndoRedoController::handle_message(DocumentHistoryMsg&)
{
    if (m_history_updates)
        force_update();
}

} // namespace nquarex::housekeeping
