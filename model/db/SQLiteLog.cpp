#include "model/db/SQLiteLog.h"

#include "model/db/SQLiteDatabase.h"
#include "model/db/SQLiteOperation.h"

#include <QDateTime>

#include <sqlite3.h>

namespace nquarex::model::db {

SQLiteLog::SQLiteLog(SQLiteDatabase* database)
    : m_database(database)
    , m_created(TimeStamp::now())
{
}

SQLiteLog::~SQLiteLog() = default;

void SQLiteLog::append(int type, const QString& text)
{
    m_entries.push_back(Entry { type, TimeStamp::now(), text });
}

void SQLiteLog::logEntry(const QString& text)
{
    append(TypeEntry, text);
}

void SQLiteLog::logOperation(const QString& text)
{
    append(TypeOperation, text);
}

void SQLiteLog::logOperation(const SQLiteOperation& operation)
{
    append(TypeOperation, operation.sqlCommand());
}

void SQLiteLog::logComment(const QString& text)
{
    append(TypeComment, text);
}

void SQLiteLog::logError(const QString& text, bool withDatabaseMessage)
{
    QString full = text;
    if (withDatabaseMessage && m_database && m_database->isOpen())
        full += QLatin1Char(' ') + QString::fromUtf8(sqlite3_errmsg(m_database->db()));
    append(TypeError, full);
}

void SQLiteLog::logError(const QString& text, const SQLiteOperation& operation, bool withDatabaseMessage)
{
    QString full = text;
    if (withDatabaseMessage && m_database && m_database->isOpen())
        full += QLatin1Char(' ') + QString::fromUtf8(sqlite3_errmsg(m_database->db())) + QLatin1Char('.');
    full += QStringLiteral(" For SQL command \"") + operation.sqlCommand() + QLatin1Char('"');
    append(TypeError, full);
}

QString SQLiteLog::format(const Entry& entry, int format)
{
    switch (format) {
    case FormatFull: {
        const QDateTime when(QDate(entry.time.year(), entry.time.month(), entry.time.day()),
            QTime(entry.time.hour(), entry.time.minute(), entry.time.second(), entry.time.millisecond()));
        return when.toString(QStringLiteral("hh::mm:ss.zzz")) + QStringLiteral(" : ") + entry.text;
    }
    case FormatErrors:
        return entry.type == TypeError ? entry.text : QString();
    case FormatComments:
        return entry.type == TypeComment ? entry.text : QString();
    default:
        return QString();
    }
}

void SQLiteLog::print(int format, QStringList& lines) const
{
    lines.clear();
    for (const Entry& entry : m_entries)
        lines.append(SQLiteLog::format(entry, format));
}

} // namespace nquarex::model::db
