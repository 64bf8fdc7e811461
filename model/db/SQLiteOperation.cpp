#include "model/db/SQLiteOperation.h"

#include "model/db/SQLiteDatabase.h"
#include "model/db/SQLiteException.h"
#include "model/db/SQLiteInsert.h"
#include "model/db/SQLiteQuery.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace nquarex::model::db {

namespace {

constexpr int kBusyLimit = 100;
constexpr int kBusyWaitMs = 10;

} // namespace

SQLiteOperation::SQLiteOperation(SQLiteDatabase* database)
    : m_database(database)
{
}

SQLiteOperation::SQLiteOperation(std::shared_ptr<SQLiteDatabase> database)
    : m_sharedDatabase(std::move(database))
{
}

SQLiteOperation::~SQLiteOperation()
{
    freeStatement();
}

SQLiteDatabase* SQLiteOperation::database() const
{
    return m_database ? m_database : m_sharedDatabase.get();
}

void SQLiteOperation::prepare(const QString& sql)
{
    freeStatement();
    m_sql = sql;
    SQLiteDatabase* db = database();
    const QByteArray utf8 = sql.toUtf8();
    if (!db || sqlite3_prepare_v2(db->db(), utf8.constData(), -1, &m_statement, nullptr) != SQLITE_OK) {
        m_statement = nullptr;
        throw SQLiteException(db, *this, QStringLiteral("Failed to prepare SQL statement."), true);
    }
}

void SQLiteOperation::freeStatement()
{
    if (!m_statement)
        return;
    if (sqlite3_finalize(m_statement) != SQLITE_OK && database())
        database()->log().logError(QStringLiteral("Failed to finalize prepared SQL statement."), true);
    m_statement = nullptr;
}

bool SQLiteOperation::isNull(int v) { return v == std::numeric_limits<int>::max(); }
bool SQLiteOperation::isNull(unsigned int v) { return v == std::numeric_limits<unsigned int>::max(); }
bool SQLiteOperation::isNull(long long v) { return v == std::numeric_limits<long long>::max(); }
bool SQLiteOperation::isNull(unsigned long long v) { return v == std::numeric_limits<unsigned long long>::max(); }
bool SQLiteOperation::isNull(float v) { return std::isnan(v); }
bool SQLiteOperation::isNull(double v) { return std::isnan(v); }

bool SQLiteInsert::next()
{
    SQLiteDatabase* db = database();
    if (!m_statement)
        throw SQLiteException(db, *this, QStringLiteral("No SQL statement has been prepared."), false);
    int index = 1;
    for (const Binding& b : m_bindings) {
        int rc = SQLITE_OK;
        switch (b.type) {
        case Bool: rc = sqlite3_bind_int(m_statement, index, *static_cast<bool*>(b.address) ? 1 : 0); break;
        case Int: rc = sqlite3_bind_int(m_statement, index, *static_cast<int*>(b.address)); break;
        case UInt:
            rc = sqlite3_bind_int(m_statement, index, static_cast<int>(*static_cast<unsigned int*>(b.address)));
            break;
        case Int64: rc = sqlite3_bind_int64(m_statement, index, *static_cast<long long*>(b.address)); break;
        case UInt64:
            rc = sqlite3_bind_int64(
                m_statement, index, static_cast<sqlite3_int64>(*static_cast<unsigned long long*>(b.address)));
            break;
        case Float: rc = sqlite3_bind_double(m_statement, index, *static_cast<float*>(b.address)); break;
        case Double: rc = sqlite3_bind_double(m_statement, index, *static_cast<double*>(b.address)); break;
        case Text: {
            const QByteArray utf8 = static_cast<QString*>(b.address)->toUtf8();
            rc = sqlite3_bind_text(m_statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
            break;
        }
        case StdText: {
            const std::string& s = *static_cast<std::string*>(b.address);
            rc = sqlite3_bind_text(m_statement, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            break;
        }
        case Blob: {
            const QByteArray& bytes = *static_cast<QByteArray*>(b.address);
            // A null pointer would bind SQL NULL; an empty blob stays a blob.
            rc = sqlite3_bind_blob(m_statement, index, bytes.isNull() ? "" : bytes.constData(), bytes.size(),
                SQLITE_TRANSIENT);
            break;
        }
        default:
            throw SQLiteException(
                db, *this, QStringLiteral("Unknown column type given for binding during insertion."), false);
        }
        if (rc != SQLITE_OK)
            throw SQLiteException(db, *this, QStringLiteral("Failed to bind column during insertion."), true);
        ++index;
    }
    int busy = 0;
    for (;;) {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_BUSY) {
            if (++busy >= kBusyLimit)
                throw SQLiteException(
                    db, *this, QStringLiteral("Timeout waiting for record to unlock during insertion."), false);
            sqlite3_sleep(kBusyWaitMs);
            continue;
        }
        if (rc == SQLITE_DONE) {
            if (sqlite3_reset(m_statement) != SQLITE_OK)
                throw SQLiteException(db, *this, QStringLiteral("Error in reseting prepared insert SQL statement."), true);
            m_bindings.clear();
            return true;
        }
        // Leave the statement reusable after a failed step.
        sqlite3_reset(m_statement);
        if (rc == SQLITE_ERROR)
            throw SQLiteException(db, *this, QStringLiteral("Error in inserting row."), true);
        if (rc == SQLITE_MISUSE)
            throw SQLiteException(db, *this, QStringLiteral("Misuse of SQL in inserting row."), true);
        throw SQLiteException(db, *this, QStringLiteral("Unexpected result on row insertion."), true);
    }
}

void SQLiteQuery::bindParameter(int index, const std::string& text)
{
    if (!m_statement)
        throw SQLiteException(database(), *this, QStringLiteral("No SQL statement has been prepared."), false);
    if (sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throw SQLiteException(database(), *this, QStringLiteral("Failed to bind parameter of selection query."), true);
}

bool SQLiteQuery::next()
{
    SQLiteDatabase* db = database();
    if (!m_statement)
        throw SQLiteException(db, *this, QStringLiteral("No SQL statement has been prepared."), false);
    int busy = 0;
    int rc = SQLITE_OK;
    for (;;) {
        rc = sqlite3_step(m_statement);
        if (rc != SQLITE_BUSY)
            break;
        if (++busy >= kBusyLimit)
            throw SQLiteException(
                db, *this, QStringLiteral("Timeout waiting for record to unlock during selection query."), false);
        sqlite3_sleep(kBusyWaitMs);
    }
    if (rc == SQLITE_ERROR)
        throw SQLiteException(db, *this, QStringLiteral("Error in executing selection query."), true);
    if (rc == SQLITE_MISUSE)
        throw SQLiteException(db, *this, QStringLiteral("Misuse of selection query."), true);
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW)
        throw SQLiteException(db, *this, QStringLiteral("Unexpected result in selection query."), true);

    int column = 0;
    for (const Binding& b : m_bindings) {
        const bool null = sqlite3_column_type(m_statement, column) == SQLITE_NULL;
        switch (b.type) {
        case Bool: *static_cast<bool*>(b.address) = sqlite3_column_int(m_statement, column) != 0; break;
        case Int:
            *static_cast<int*>(b.address) = null ? std::numeric_limits<int>::max() : sqlite3_column_int(m_statement, column);
            break;
        case UInt:
            *static_cast<unsigned int*>(b.address) = null ? std::numeric_limits<unsigned int>::max()
                                                          : static_cast<unsigned int>(sqlite3_column_int64(m_statement, column));
            break;
        case Int64:
            *static_cast<long long*>(b.address)
                = null ? std::numeric_limits<long long>::max() : sqlite3_column_int64(m_statement, column);
            break;
        case UInt64:
            *static_cast<unsigned long long*>(b.address) = null
                ? std::numeric_limits<unsigned long long>::max()
                : static_cast<unsigned long long>(sqlite3_column_int64(m_statement, column));
            break;
        case Float:
            *static_cast<float*>(b.address) = null ? std::numeric_limits<float>::quiet_NaN()
                                                   : static_cast<float>(sqlite3_column_double(m_statement, column));
            break;
        case Double:
            *static_cast<double*>(b.address)
                = null ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(m_statement, column);
            break;
        case Text: *static_cast<QString*>(b.address) = columnText(column); break;
        case StdText: *static_cast<std::string*>(b.address) = columnStdText(column); break;
        case Blob: *static_cast<QByteArray*>(b.address) = columnBlob(column); break;
        default:
            throw SQLiteException(db, *this, QStringLiteral("Unknown column type given for binding during query."), false);
        }
        ++column;
    }
    return true;
}

bool SQLiteQuery::columnBool(int column) const { return sqlite3_column_int(m_statement, column) != 0; }
int SQLiteQuery::columnInt(int column) const { return sqlite3_column_int(m_statement, column); }
unsigned int SQLiteQuery::columneUInt(int column) const
{
    return static_cast<unsigned int>(sqlite3_column_int64(m_statement, column));
}
long long SQLiteQuery::columnInt64(int column) const { return sqlite3_column_int64(m_statement, column); }
unsigned long long SQLiteQuery::columnUInt64(int column) const
{
    return static_cast<unsigned long long>(sqlite3_column_int64(m_statement, column));
}
float SQLiteQuery::columnFloat(int column) const { return static_cast<float>(sqlite3_column_double(m_statement, column)); }
double SQLiteQuery::columnDouble(int column) const { return sqlite3_column_double(m_statement, column); }

QString SQLiteQuery::columnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return text ? QString::fromUtf8(text, size) : QString();
}

std::string SQLiteQuery::columnStdText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

QByteArray SQLiteQuery::columnBlob(int column) const
{
    const void* data = sqlite3_column_blob(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    return data ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
}

} // namespace nquarex::model::db
