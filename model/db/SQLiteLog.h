#pragma once

#include "model/db/TimeStamp.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nquarex::model::db {

class SQLiteDatabase;
class SQLiteOperation;

// The in-memory record of what was done on one SQLite connection: entries,
// operations, errors and comments with the time each was recorded. It grows
// until clear().
class SQLiteLog
{
public:
    enum EntryType { TypeEntry = 0, TypeOperation = 1, TypeError = 2, TypeComment = 3 };
    enum FormatType { FormatFull = 0, FormatErrors = 1, FormatComments = 2 };

    struct Entry
    {
        int type = TypeEntry;
        TimeStamp time;
        QString text;
    };

    explicit SQLiteLog(SQLiteDatabase* database);
    virtual ~SQLiteLog();

    void logEntry(const QString& text);
    void logOperation(const QString& text);
    void logOperation(const SQLiteOperation& operation);
    void logComment(const QString& text);
    // With withDatabaseMessage and an open database, SQLite's current error
    // message follows the text after a blank.
    void logError(const QString& text, bool withDatabaseMessage);
    // As above, the database message ended by "."; the operation's SQL
    // command is always appended.
    void logError(const QString& text, const SQLiteOperation& operation, bool withDatabaseMessage);

    void clear() { m_entries.clear(); }
    int size() const { return static_cast<int>(m_entries.size()); }
    const Entry& entry(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }
    const std::vector<Entry>& log() const { return m_entries; }
    const TimeStamp& created() const { return m_created; }

    // Replaces lines by one line per entry in the given format.
    void print(int format, QStringList& lines) const;
    static QString format(const Entry& entry, int format);

private:
    void append(int type, const QString& text);

    SQLiteDatabase* m_database;
    TimeStamp m_created;
    std::vector<Entry> m_entries;
};

} // namespace nquarex::model::db
