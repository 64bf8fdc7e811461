#pragma once

#include "import/InsertCommand.h"

namespace nquarex::import {

// The insert command for a caller that already holds the reader (the
// loader's single read of many files). Its implementation is the one
// registered under "INQuarex". Undoing it clears its document's redo stack:
// it cannot be redone.
class InsertImportCommand : public InsertCommand
{
public:
    // Named "Insert " + the reader's name() + " Data" ("Insert" without a
    // reader); with a source, described by the file name of its data source
    // key. Throws the factory's std::runtime_error when "INQuarex" is not
    // registered and there is no default implementation.
    InsertImportCommand(std::shared_ptr<housekeeping::DataSource> source,
        std::shared_ptr<AbstractFileReader> reader, const housekeeping::DocumentId& id, bool importing,
        bool inserting, rkBase::AbstractProgress* progress);
    ~InsertImportCommand() override;
};

} // namespace nquarex::import
