#include "model/connections/ConnectionManager.h"

namespace nquarex::model::connections {

ConnectionManager::ConnectionManager(const housekeeping::DocumentId& document)
    : m_document(document)
{
}

ConnectionManager::~ConnectionManager() = default;

bool ConnectionManager::okToClose(QString& message) const
{
    message.clear();
    return true;
}

bool ConnectionManager::okToSave(bool, QString& message) const
{
    message.clear();
    return true;
}

} // namespace nquarex::model::connections
