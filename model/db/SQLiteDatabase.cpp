#include "model/db/SQLiteDatabase.h"

#include "model/db/SQLiteException.h"
#include "utilities/TemporaryDirectory.h"

#include <sqlite3.h>

namespace nquarex::model::db {

SQLiteDatabase::SQLiteDatabase()
    : m_log(this)
{
}

SQLiteDatabase::~SQLiteDatabase()
{
    close();
}

bool SQLiteDatabase::open(const QString& path)
{
    close();
    m_name = path;
    const QByteArray utf8 = path.toUtf8();
    const int rc = sqlite3_open_v2(utf8.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The handle carries the reason even when the open failed.
        const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        m_log.logError(QStringLiteral("Failed to open database file '") + path + QStringLiteral("' ") + reason, false);
        close();
        return false;
    }
    return true;
}

void SQLiteDatabase::close()
{
    if (!m_db)
        return;
    if (sqlite3_close(m_db) != SQLITE_OK)
        m_log.logError(QStringLiteral("Failed to close database file '") + m_name + QStringLiteral("'"), true);
    m_db = nullptr;
}

void SQLiteDatabase::exec(const QString& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString reason = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        throw SQLiteException(this,
            QStringLiteral("Failed to execute SQL statement \"") + sql + QStringLiteral("\". ") + reason, false);
    }
}

bool SQLiteDatabase::setJournal(bool on)
{
    try {
        exec(on ? QStringLiteral("PRAGMA journal_mode=ON") : QStringLiteral("PRAGMA journal_mode=OFF"));
        m_journal = on;
        return true;
    } catch (const SQLiteException&) {
        m_log.logError(QStringLiteral("Failed to set journal mode"), false);
        return false;
    }
}

} // namespace nquarex::model::db
