#include "import/InsertImportCommand.h"

#include "housekeeping/DataSource.h"
#include "import/AbstractInsertCommandImplementationFactory.h"

namespace nquarex::import {

namespace {

std::string command_name(const std::shared_ptr<AbstractFileReader>& reader)
{
    return reader ? "Insert " + reader->name() + " Data" : std::string("Insert");
}

} // namespace

InsertImportCommand::InsertImportCommand(std::shared_ptr<housekeeping::DataSource> source,
    std::shared_ptr<AbstractFileReader> reader, const housekeeping::DocumentId& id, bool importing,
    bool inserting, rkBase::AbstractProgress* progress)
    : InsertCommand(id, command_name(reader))
{
    if (source)
        setDescription(file_name_of(*source));
    m_implementation = AbstractInsertCommandImplementationFactory::create("INQuarex");
    m_implementation->init(source, reader, id, importing, inserting, this, progress);
    m_clear_redo_when_undoing = true;
}

InsertImportCommand::~InsertImportCommand() = default;

} // namespace nquarex::import
