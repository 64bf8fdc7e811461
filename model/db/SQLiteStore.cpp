#include "model/db/SQLiteStore.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/db/DBKeyValue.h"
#include "model/db/SQLiteDatabase.h"
#include "model/db/SQLiteException.h"
#include "model/db/SQLiteInsert.h"
#include "model/db/SQLiteQuery.h"

#include <QDebug>

#include <algorithm>

namespace nquarex::model {

using db::SQLiteException;
using db::SQLiteInsert;
using db::SQLiteQuery;

SQLiteStore::SQLiteStore() = default;

SQLiteStore::~SQLiteStore()
{
    close();
}

bool SQLiteStore::setup(const QString& path, bool)
{
    m_path = path;
    const QString file = path + QStringLiteral("/storage.db");
    m_errMsg.clear();
    NQUAREX_CHECK_TEXT(m_db == nullptr, "m_db == 0");
    m_db = std::make_unique<db::SQLiteDatabase>();
    if (!m_db->open(file)) {
        m_errMsg = QStringLiteral("Failed to open ") + file;
        m_db.reset();
        return false;
    }
    qDebug().noquote() << QStringLiteral("Opened ") + file;
    try {
        m_db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS cacheData (")
            + QStringLiteral(" cacheKey TEXT NOT NULL PRIMARY KEY,") + QStringLiteral(" cacheValue BLOB NOT NULL")
            + QStringLiteral(");"));
    } catch (const SQLiteException& e) {
        m_errMsg = e.error();
        m_db.reset();
        return false;
    }
    return true;
}

bool SQLiteStore::close()
{
    m_db.reset();
    return true;
}

std::string SQLiteStore::readValue(const std::string& key)
{
    if (!m_db)
        return std::string();
    try {
        SQLiteQuery query(m_db.get());
        query.prepare(QStringLiteral("SELECT cacheValue FROM cacheData WHERE cacheKey = ?"));
        query.bindParameter(1, key);
        QByteArray bytes;
        query.bind(bytes);
        if (!query.next())
            return std::string();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    } catch (const SQLiteException& e) {
        m_errMsg = e.error();
        return std::string();
    }
}

std::shared_ptr<db::DBValue> SQLiteStore::readValue(const db::DBKey& key, QDataStream::Version version)
{
    if (!m_db)
        return nullptr;
    return deserialize(readValue(key.data()), version);
}

bool SQLiteStore::writeValue(const std::string& key, const std::string& bytes)
{
    if (!m_db)
        return false;
    try {
        SQLiteInsert insert(m_db.get());
        insert.prepare(QStringLiteral("REPLACE INTO cacheData (cacheKey, cacheValue) VALUES (?, ?)"));
        // Keys are bound as their bytes, so that a key that is not valid
        // UTF-8 keeps its byte order.
        std::string keyText = key;
        QByteArray value(bytes.data(), static_cast<int>(bytes.size()));
        insert.bind(keyText);
        insert.bind(value);
        return insert.next();
    } catch (const SQLiteException& e) {
        m_errMsg = e.error();
        return false;
    }
}

bool SQLiteStore::writeValue(const db::DBKey& key, db::DBValue& value, QDataStream::Version version)
{
    if (!m_db)
        return false;
    std::string bytes;
    if (!serialize(value, version, bytes))
        return false;
    return writeValue(key.data(), bytes);
}

std::uint64_t SQLiteStore::count(const std::string& from, const std::string& to)
{
    if (!m_db)
        return 0;
    try {
        SQLiteQuery query(m_db.get());
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM cacheData WHERE cacheKey >= ? AND cacheKey < ?"));
        query.bindParameter(1, from);
        query.bindParameter(2, to);
        long long n = 0;
        query.bind(n);
        return query.next() ? static_cast<std::uint64_t>(n) : 0;
    } catch (const SQLiteException& e) {
        m_errMsg = e.error();
        return 0;
    }
}

bool SQLiteStore::visit(const std::string& from, const std::string& to, KeyValueStoreVisitor& visitor)
{
    if (!m_db)
        return false;
    try {
        SQLiteQuery query(m_db.get());
        const bool descending = to < from;
        if (descending) {
            query.prepare(QStringLiteral("SELECT cacheKey, cacheValue FROM cacheData "
                                         "WHERE cacheKey < ? AND cacheKey >= ? ORDER BY cacheKey DESC"));
        } else {
            query.prepare(QStringLiteral("SELECT cacheKey, cacheValue FROM cacheData "
                                         "WHERE cacheKey >= ? AND cacheKey < ? ORDER BY cacheKey ASC"));
        }
        query.bindParameter(1, from);
        query.bindParameter(2, to);
        std::string key;
        QByteArray value;
        query.bind(key);
        query.bind(value);
        std::uint64_t index = 0;
        while (query.next()) {
            if (!visitor.visit(index++, key, std::string(value.constData(), static_cast<std::size_t>(value.size()))))
                return false;
        }
        return true;
    } catch (const SQLiteException& e) {
        m_errMsg = e.error();
        return false;
    }
}

bool SQLiteStore::eraseValues(std::vector<std::string> keys)
{
    if (!m_db)
        return false;
    if (keys.empty())
        return true;
    try {
        // One statement per block of keys, one bound parameter per key; the
        // blocks stay below SQLite's limit of parameters per statement.
        constexpr std::size_t kBlock = 500;
        for (std::size_t first = 0; first < keys.size(); first += kBlock) {
            const std::size_t n = std::min(kBlock, keys.size() - first);
            QString placeholders;
            for (std::size_t i = 0; i < n; ++i)
                placeholders += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
            SQLiteQuery query(m_db.get());
            query.prepare(
                QStringLiteral("DELETE FROM cacheData WHERE cacheKey IN (") + placeholders + QStringLiteral(")"));
            for (std::size_t i = 0; i < n; ++i)
                query.bindParameter(static_cast<int>(i + 1), keys[first + i]);
            query.next();
        }
        return true;
    } catch (const SQLiteException& e) {
        m_errMsg = e.error();
        return false;
    }
}

bool SQLiteStore::eraseValue(const std::string& key)
{
    if (!m_db)
        return false;
    try {
        SQLiteQuery query(m_db.get());
        query.prepare(QStringLiteral("DELETE FROM cacheData WHERE cacheKey = ?"));
        query.bindParameter(1, key);
        query.next();
        return true;
    } catch (const SQLiteException& e) {
        m_errMsg = e.error();
        return false;
    }
}

bool SQLiteStore::clearRange(const std::string& from, const std::string& to)
{
    if (!m_db)
        return false;
    try {
        SQLiteQuery query(m_db.get());
        query.prepare(QStringLiteral("DELETE FROM cacheData WHERE cacheKey >= ? AND cacheKey < ?"));
        query.bindParameter(1, from);
        query.bindParameter(2, to);
        query.next();
        return true;
    } catch (const SQLiteException& e) {
        m_errMsg = e.error();
        return false;
    }
}

} // namespace nquarex::model
