#pragma once

#include "housekeeping/DocumentId.h"
#include "import/AbstractFileReader.h"

#include <QString>

#include <memory>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::housekeeping {
class DataSource;
}

namespace nquarex::import {

class InsertCommand;

// The document-side work of an insert command. The document operations
// library registers its implementations with
// AbstractInsertCommandImplementationFactory; the insert commands create one
// by key, initialise it with the init that fits them and forward every
// command step to it, so that the import framework needs no knowledge of
// the model. The command owns its implementation.
class AbstractInsertCommandImplementation
{
public:
    AbstractInsertCommandImplementation();
    AbstractInsertCommandImplementation(const AbstractInsertCommandImplementation&) = delete;
    AbstractInsertCommandImplementation& operator=(const AbstractInsertCommandImplementation&) = delete;

    // For a command that brings its own reader (InsertImportCommand). The
    // flags are handed on as the command got them. Nothing by default.
    virtual void init(std::shared_ptr<housekeeping::DataSource> source,
        std::shared_ptr<AbstractFileReader> reader, const housekeeping::DocumentId& document, bool importing,
        bool inserting, const InsertCommand* command, rkBase::AbstractProgress* progress);
    // For a command that reads through the import manager (InsertCommand).
    virtual void init(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& document, bool importing, bool inserting,
        const InsertCommand* command, rkBase::AbstractProgress* progress);
    virtual ~AbstractInsertCommandImplementation();

    virtual void do_command() = 0;
    virtual void undo_command() = 0;
    virtual void remember() = 0;
    virtual void rollback() = 0;
    virtual void finished(bool success) = 0;
    // The import's HTML summary.
    virtual QString summary() = 0;
    virtual AbstractFileReader::ImportState import_state() = 0;
};

} // namespace nquarex::import
