#pragma once

#include "model/db/AbstractKeyValueStore.h"

#include <map>

namespace nquarex::model {

// A store in an ordered map ("memory"): nothing on disk, always open;
// close() empties it.
class MemoryStore : public AbstractKeyValueStore
{
public:
    bool setup(const QString& path, bool askToRepair) override;
    bool isOpen() override { return true; }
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
    std::map<std::string, std::string> m_store;
};

} // namespace nquarex::model
