#include "housekeeping/CommandManager.h"

#include "housekeeping/AbstractCommand.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentHistoryMsg.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"

namespace nquarex::housekeeping {

std::unique_ptr<CommandManager> CommandManager::s_holder;

namespace {

// Releases the busy mark that a run took, on every way out.
class BusyMark
{
public:
    BusyMark(const DocumentId& document, bool mark)
        : m_document(document)
        , m_marked(mark && DocumentManager::instance().document_busy(document, true))
    {
    }
    ~BusyMark()
    {
        if (m_marked)
            DocumentManager::instance().document_busy(m_document, false);
    }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

private:
    DocumentId m_document;
    bool m_marked;
};

} // namespace

CommandManager::CommandManager() = default;

CommandManager::~CommandManager()
{
    m_finished = true;
}

std::unique_ptr<CommandManager>& CommandManager::get_instance()
{
    static std::mutex creation;
    static bool destructorMade = false;
    std::lock_guard<std::mutex> lock(creation);
    if (!s_holder)
        s_holder.reset(new CommandManager());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<CommandManager>(s_holder.get(), rkBase::rkDestructionPhase(5));
    }
    return s_holder;
}

void CommandManager::destroy_instance()
{
    s_holder.reset();
}

CommandManager& CommandManager::instance()
{
    return *get_instance();
}

const CommandManager& CommandManager::const_instance()
{
    return *get_instance();
}

CommandId CommandManager::createId()
{
    return CommandId::build(createNextId());
}

void CommandManager::finish()
{
    m_finished = true;
}

void CommandManager::insert(std::shared_ptr<AbstractCommand> sp_command, bool)
{
    if (!sp_command)
        return;
    NQUAREX_CHECK(!sp_command->empty());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_finished)
        return;
    const DocumentId document = sp_command->document_id();
    BusyMark busy(document, sp_command->set_document_busy());
    AbstractDocumentHistory& history
        = DocumentManager::instance().document_from_id(document).document_history();
    history.insertUndoCommand(sp_command);

    // A command that changed nothing (rolled back, or stopped by its
    // remember step) must not stay to be undone. A command merged into its
    // predecessor is not on the stack itself.
    const auto takeOff = [&history, &sp_command] {
        if (history.lastUndoCommand() == sp_command) {
            history.removeLastUndo();
            Message::dispatch(DocumentHistoryMsg::instance());
        }
    };
    const std::unique_ptr<AbstractCommand::Execute> runnable = sp_command->execute_runnable();
    try {
        runnable->run(false);
    } catch (...) {
        if (runnable->outcome() == AbstractCommand::Execute::NotRun)
            takeOff();
        throw;
    }
    if (runnable->outcome() == AbstractCommand::Execute::RolledBack)
        takeOff();
}

void CommandManager::undo(DocumentId document)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    AbstractDocumentHistory& history
        = DocumentManager::instance().document_from_id(document).document_history();
    const std::shared_ptr<AbstractCommand> command = history.transferUndoCommand();
    if (!command)
        return;
    BusyMark busy(document, command->set_document_busy());
    command->unexecute_runnable()->run(false);
}

void CommandManager::redo(DocumentId document)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    AbstractDocumentHistory& history
        = DocumentManager::instance().document_from_id(document).document_history();
    const std::shared_ptr<AbstractCommand> command = history.transferRedoCommand();
    if (!command)
        return;
    BusyMark busy(document, command->set_document_busy());
    // A redo that changed nothing leaves the command undone: it waits on the
    // redo stack again instead of offering an undo of nothing.
    const auto putBack = [&history, &command] {
        if (history.lastUndoCommand() == command) {
            history.returnLastUndoToRedo();
            Message::dispatch(DocumentHistoryMsg::instance());
        }
    };
    const std::unique_ptr<AbstractCommand::Execute> runnable = command->execute_runnable();
    try {
        runnable->run(true);
    } catch (...) {
        if (runnable->outcome() == AbstractCommand::Execute::NotRun)
            putBack();
        throw;
    }
    if (runnable->outcome() == AbstractCommand::Execute::RolledBack)
        putBack();
}

} // namespace nquarex::housekeeping
