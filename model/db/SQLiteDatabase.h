#pragma once

#include "model/db/SQLiteLog.h"

#include <QString>

#include <memory>

struct sqlite3;

namespace nquarex::utilities {
class TemporaryDirectory;
}

namespace nquarex::model::db {

// One SQLite connection with the log of what was done on it. Closed until
// open() succeeds; closed again by close() or destruction. Serves one
// thread at a time.
class SQLiteDatabase
{
public:
    SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;
    virtual ~SQLiteDatabase();

    // Opens the file read-write, creating it when missing; false (and an
    // error entry in the log) when it cannot be opened.
    bool open(const QString& path);
    bool reopen() { return open(m_name); }
    void close();
    // Runs the statements of a fixed SQL text; throws SQLiteException.
    // Only for texts without values: values go through bound parameters.
    void exec(const QString& sql);
    bool setJournal(bool on);
    void setTempDirectory(std::shared_ptr<utilities::TemporaryDirectory> folder) { m_tempDirectory = std::move(folder); }

    sqlite3* db() const { return m_db; }
    const QString& dbName() const { return m_name; }
    bool isOpen() const { return m_db != nullptr; }
    bool isJournal() const { return m_journal; }
    SQLiteLog& log() { return m_log; }
    const SQLiteLog& log() const { return m_log; }
    const std::shared_ptr<utilities::TemporaryDirectory>& tempDirectory() const { return m_tempDirectory; }

private:
    sqlite3* m_db = nullptr;
    QString m_name;
    SQLiteLog m_log;
    bool m_journal = true;
    std::shared_ptr<utilities::TemporaryDirectory> m_tempDirectory;
};

} // namespace nquarex::model::db
