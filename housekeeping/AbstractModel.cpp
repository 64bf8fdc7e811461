#include "housekeeping/AbstractModel.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"

namespace nquarex::housekeeping {

AbstractModel::AbstractModel()
    : m_id(DocumentManager::instance().createId())
{
}

AbstractModel::~AbstractModel() = default;

void AbstractModel::close()
{
}

void AbstractModel::set_parent_document(AbstractDocument& document)
{
    m_id = document.id();
}

AbstractDocument& AbstractModel::parent_document() const
{
    NQUAREX_CHECK(m_id != DocumentId::null());
    return DocumentManager::instance().document_from_id(m_id);
}

bool AbstractModel::parent_document_exists() const
{
    return m_id != DocumentId::null() && DocumentManager::instance().document_exists(m_id);
}

} // namespace nquarex::housekeeping
