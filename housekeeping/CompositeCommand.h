#pragma once

#include "housekeeping/AbstractCommand.h"

#include <memory>
#include <utility>
#include <vector>

namespace nquarex::housekeeping {

// Several commands run, undone and rolled back as one undoable step (an
// import of several files, a paste of several objects). The children run in
// order; when one fails the user is asked whether to go on, and Cancel rolls
// the whole composite back. Undo walks the children backwards. The children
// belong to the composite and are never inserted themselves.
class CompositeCommand : public AbstractCommand
{
public:
    // A child with the flag telling whether its do step was started.
    using Child = std::pair<std::shared_ptr<AbstractCommand>, bool>;

    // stack_identical lets a following command merge into the children.
    CompositeCommand(const DocumentId& document, const std::string& name, bool stack_identical);
    ~CompositeCommand() override;

    // Appends a child; a null one is logged and not appended.
    void push_back(std::shared_ptr<AbstractCommand> command);
    void clear();
    const std::vector<Child>& commands() const { return m_commands; }

    // The number of children.
    std::uint64_t size() const override;
    // Rolls back the started children, first to last.
    void rollback() override;
    // Offers other (or each of its children) to every child.
    bool stackWith(std::shared_ptr<AbstractCommand> other) override;

protected:
    // A composite without a description of its own takes that of its only child.
    void remember() override;
    void do_command() override;
    void undo_command() override;
    void finished(bool success) override;

private:
    std::vector<Child> m_commands;
};

} // namespace nquarex::housekeeping
