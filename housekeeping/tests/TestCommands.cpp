#include "housekeeping/tests/TestCommands.h"

#include "housekeeping/CommandExceptions.h"

#include <stdexcept>

namespace hk_test {

using nquarex::housekeeping::CancelCommandException;
using nquarex::housekeeping::FailedCommandException;

AddCommand::AddCommand(
    nquarex::housekeeping::DocumentId document, const std::string& name, Ledger& ledger, int amount)
    : AbstractCommand(document, name)
    , amount(amount)
    , m_ledger(ledger)
{
}

void AddCommand::remember()
{
    m_applied = 0;
    m_undo_amount = 0;
    m_ledger.steps.push_back("remember " + name());
    if (failure == RememberFails)
        throw std::runtime_error("nothing to remember");
}

void AddCommand::do_command()
{
    m_ledger.value += amount;
    m_applied = amount;
    m_undo_amount += amount;
    m_ledger.steps.push_back("do " + name());
    switch (failure) {
    case None:
        break;
    case Cancel:
        throw CancelCommandException(1028, "cancelled", __FILE__, __LINE__);
    case Fail:
        throw FailedCommandException(4711, "The horizon is locked", __FILE__, __LINE__);
    case Fatal:
        throw std::runtime_error("disk gone");
    case FatalSystem:
        throw nquarex::Exception(12, "store broken", __FILE__, __LINE__);
    case Unknown:
        throw 42;
    case CancelThroughProgress:
        m_cancelled = true;
        progress(50);
        break;
    case RememberFails:
        break;
    }
}

void AddCommand::undo_command()
{
    m_ledger.value -= m_undo_amount;
    m_ledger.steps.push_back("undo " + name());
}

void AddCommand::rollback()
{
    m_ledger.value -= m_applied;
    m_applied = 0;
    m_ledger.steps.push_back("rollback " + name());
}

void AddCommand::finished(bool success)
{
    m_ledger.steps.push_back("finished " + name() + (success ? " ok" : " failed"));
}

bool AddCommand::stackWith(std::shared_ptr<AbstractCommand> other)
{
    const auto add = std::dynamic_pointer_cast<AddCommand>(other);
    if (!add || !m_stack_identical)
        return false;
    // The merged command's change is undone together with this one's.
    m_undo_amount += add->amount;
    m_ledger.steps.push_back("merge " + add->name() + " into " + name());
    return true;
}

} // namespace hk_test
