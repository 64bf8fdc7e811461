#pragma once

#include "model/db/AbstractKeyValueStore.h"

#include <memory>

namespace nquarex::model {

namespace db {
class SQLiteDatabase;
}

// A store in one SQLite table ("sqlite"): the file "storage.db" in the
// store's folder, keys as text in binary collation (byte order, as the
// other back ends), values as blobs. Every key and bound reaches SQLite as
// a bound parameter.
class SQLiteStore : public AbstractKeyValueStore
{
public:
    SQLiteStore();
    // Closes the database when the owner did not.
    ~SQLiteStore() override;

    bool setup(const QString& path, bool askToRepair) override;
    bool isOpen() override { return m_db != nullptr; }
    bool isLocked(const QString&) override { return false; }
    bool close() override;

    std::shared_ptr<db::DBValue> readValue(const db::DBKey& key, QDataStream::Version version) override;
    std::string readValue(const std::string& key) override;
    bool writeValue(const db::DBKey& key, db::DBValue& value, QDataStream::Version version) override;
    bool writeValue(const std::string& key, const std::string& bytes) override;
    std::uint64_t count(const std::string& from, const std::string& to) override;
    bool visit(const std::string& from, const std::string& to, KeyValueStoreVisitor& visitor) override;
    bool eraseValues(std::vector<std::string> keys) override;
    bool eraseValue(const std::string& key) override;
    bool clearRange(const std::string& from, const std::string& to) override;

private:
    std::unique_ptr<db::SQLiteDatabase> m_db;
};

} // namespace nquarex::model
