#pragma once

#include <QString>

namespace nquarex::model::db {

class SQLiteDatabase;
class SQLiteOperation;

// A failure of the SQLite access layer. Constructing one records the error
// in the database's log; error() is the full text that was logged.
class SQLiteException
{
public:
    SQLiteException(SQLiteDatabase* database, const QString& text, bool withDatabaseMessage);
    SQLiteException(SQLiteDatabase* database, const SQLiteOperation& operation, const QString& text,
        bool withDatabaseMessage);

    SQLiteDatabase* database() const { return m_database; }
    const QString& error() const { return m_error; }

private:
    SQLiteDatabase* m_database;
    QString m_error;
};

} // namespace nquarex::model::db
