#pragma once

#include "model/db/AbstractKeyValueStore.h"

#include <memory>

namespace leveldb {
class DB;
}

namespace nquarex::model {

// The project store over LevelDB (the default product "leveldb"). A damaged
// database is repaired when no one can be asked (no GUI) or when the user
// agrees; the repair never runs on a folder whose "CURRENT" file cannot be
// written.
class LevelDBStore : public AbstractKeyValueStore
{
public:
    LevelDBStore();
    // Closes the database handle when the owner did not.
    ~LevelDBStore() override;

    bool setup(const QString& path, bool askToRepair) override;
    bool isOpen() override { return m_leveldb != nullptr; }
    bool isLocked(const QString& projectFolder) override;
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
    bool writeBatch(const Batch& batch) override;

    // The repair question; answers No off the GUI thread, where no box
    // can be shown.
    static bool askUser(const QString& title, const QString& text);

private:
    std::unique_ptr<leveldb::DB> m_leveldb;
};

} // namespace nquarex::model
