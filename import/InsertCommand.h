#pragma once

#include "housekeeping/AbstractCommand.h"
#include "import/AbstractFileReader.h"

#include <QString>

#include <memory>
#include <string>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::housekeeping {
class DataSource;
}

namespace nquarex::import {

class AbstractInsertCommandImplementation;

// The undoable command that puts imported data into an existing document. It
// holds no import logic: it creates an insert-command implementation through
// AbstractInsertCommandImplementationFactory (the registered default, since
// it asks for the key "InsertCommandImplementation" that nobody registers)
// and forwards every step to it. Handed to CommandManager::insert, which
// records and runs it; its user reads import_state() and summary() right
// afterwards. A failing import is reported through import_state(), not by an
// exception.
class InsertCommand : public housekeeping::AbstractCommand
{
public:
    // Named "Insert"; with a source, described by the file name of its data
    // source key. importing and inserting are handed to the implementation
    // unchanged. Throws the factory's std::runtime_error when no
    // implementation is registered. progress may be null; not owned.
    InsertCommand(std::shared_ptr<housekeeping::DataSource> source, const housekeeping::DocumentId& id,
        bool importing, bool inserting, rkBase::AbstractProgress* progress);
    ~InsertCommand() override;

    // The implementation's import summary (HTML).
    QString summary() const;
    AbstractFileReader::ImportState import_state() const;

protected:
    // The bare command, without implementation, for derived commands.
    InsertCommand(const housekeeping::DocumentId& id, const std::string& description);

    // The file name, without folders, of the source's data source key.
    static std::string file_name_of(const housekeeping::DataSource& source);

    void rollback() override;
    void remember() override;
    void do_command() override;
    void undo_command() override;
    void finished(bool success) override;

    std::shared_ptr<AbstractInsertCommandImplementation> m_implementation;
};

} // namespace nquarex::import
