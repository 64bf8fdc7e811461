#include "model/db/DBWriterContext.h"

#include "base/qt/progress/Wizard.h"
#include "base/qt/progress/WizardProgress.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBKeyValue.h"

#include <google/protobuf/message.h>

namespace nquarex::model::db {

DBWriterContext::DBWriterContext(Model& model, const QString& folderPath, rkBase::Wizard* wizard)
    : DBAbstractContext(model, folderPath, 2, 0, wizard ? wizard->get_progress() : nullptr)
    , m_wizard(wizard)
{
}

bool DBWriterContext::writeValue(DBKey& key, DBValue& value, const QString&)
{
    NQUAREX_CHECK_TEXT(m_db != nullptr, "m_db");
    if (!m_db)
        return false;
    if (!m_db->writeValue(key, value, static_cast<QDataStream::Version>(dataStreamVersion()))) {
        addError(ErrWriteDatabase, m_db->errMsg());
        return false;
    }
    return true;
}

bool DBWriterContext::writeValue(DBKey& key, const google::protobuf::Message& message)
{
    NQUAREX_CHECK_TEXT(m_db != nullptr, "m_db");
    if (!m_db)
        return false;
    std::string bytes;
    if (!message.SerializeToString(&bytes)) {
        addError(ErrGenerateMessage, QString());
        return false;
    }
    if (!m_db->writeValue(key.data(), bytes)) {
        addError(ErrWriteDatabase, m_db->errMsg());
        return false;
    }
    return true;
}

bool DBWriterContext::clearRange(const std::string& from, const std::string& to)
{
    NQUAREX_CHECK_TEXT(m_db != nullptr, "m_db");
    if (!m_db)
        return false;
    if (!m_db->clearRange(from, to)) {
        addWarning(WarnClearRange,
            QStringLiteral("Failed to clear range '%1' to '%2'").arg(QString::fromStdString(from), QString::fromStdString(to)));
        return false;
    }
    return true;
}

} // namespace nquarex::model::db
