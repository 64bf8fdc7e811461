#include "model/db/SQLiteException.h"

#include "model/db/SQLiteDatabase.h"

namespace nquarex::model::db {

SQLiteException::SQLiteException(SQLiteDatabase* database, const QString& text, bool withDatabaseMessage)
    : m_database(database)
{
    if (!database) {
        m_error = text;
        return;
    }
    database->log().logError(text, withDatabaseMessage);
    m_error = SQLiteLog::format(database->log().log().back(), SQLiteLog::FormatErrors);
}

SQLiteException::SQLiteException(
    SQLiteDatabase* database, const SQLiteOperation& operation, const QString& text, bool withDatabaseMessage)
    : m_database(database)
{
    if (!database) {
        m_error = text;
        return;
    }
    database->log().logError(text, operation, withDatabaseMessage);
    m_error = SQLiteLog::format(database->log().log().back(), SQLiteLog::FormatErrors);
}

} // namespace nquarex::model::db
