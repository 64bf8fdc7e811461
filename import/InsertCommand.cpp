#include "import/InsertCommand.h"

#include "housekeeping/DataSource.h"
#include "import/AbstractInsertCommandImplementationFactory.h"
#include "import/import.h"

#include <QFileInfo>

namespace nquarex::import {

InsertCommand::InsertCommand(const housekeeping::DocumentId& id, const std::string& description)
    : AbstractCommand(id, description)
{
}

InsertCommand::InsertCommand(std::shared_ptr<housekeeping::DataSource> source,
    const housekeeping::DocumentId& id, bool importing, bool inserting, rkBase::AbstractProgress* progress)
    : AbstractCommand(id, "Insert")
{
    if (source)
        setDescription(file_name_of(*source));
    m_implementation = AbstractInsertCommandImplementationFactory::create("InsertCommandImplementation");
    m_implementation->init(source, id, importing, inserting, this, progress);
}

InsertCommand::~InsertCommand() = default;

std::string InsertCommand::file_name_of(const housekeeping::DataSource& source)
{
    return QFileInfo(local_path(source.ds_key())).fileName().toStdString();
}

QString InsertCommand::summary() const
{
    return m_implementation ? m_implementation->summary() : QString();
}

AbstractFileReader::ImportState InsertCommand::import_state() const
{
    return m_implementation ? m_implementation->import_state() : AbstractFileReader::ImportFailed;
}

void InsertCommand::rollback()
{
    if (m_implementation)
        m_implementation->rollback();
}

void InsertCommand::remember()
{
    if (m_implementation)
        m_implementation->remember();
}

void InsertCommand::do_command()
{
    if (m_implementation)
        m_implementation->do_command();
}

void InsertCommand::undo_command()
{
    if (m_implementation)
        m_implementation->undo_command();
}

void InsertCommand::finished(bool success)
{
    if (m_implementation)
        m_implementation->finished(success);
}

} // namespace nquarex::import
