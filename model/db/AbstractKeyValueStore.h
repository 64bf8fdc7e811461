#pragma once

#include "base/core/rkFactoryRegistry.h"

#include <QDataStream>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nquarex::model {

namespace db {
class DBKey;
class DBValue;
}

// Walks the entries of a key range; answering false stops the walk. index
// counts the entries handed to this visitor in the current walk from 0.
class KeyValueStoreVisitor
{
public:
    virtual ~KeyValueStoreVisitor() = default;
    virtual bool visit(std::uint64_t index, const std::string& key, const std::string& value) = 0;
};

// The sorted key-value store of a project: byte-string keys in byte order,
// byte-string values. Typed values are store values in their data-stream
// form; raw values are bytes the caller encoded (protocol-buffer messages).
//
// A range runs from `from` up to, but not including, `to`; when `to` sorts
// before `from` a walk runs downwards over the keys below `from` and not
// below `to`. A closed store fails every operation with its failure value
// and touches nothing. The owner calls close() before releasing a store
// (the destructors close too, so that no handle leaks).
//
// The stores take no lock: LevelDB allows concurrent reads and writes of
// different keys; the memory and SQLite stores serve one thread at a time.
class AbstractKeyValueStore
{
public:
    virtual ~AbstractKeyValueStore();

    // Opens or creates the store; clears the error text first.
    virtual bool setup(const QString& path, bool askToRepair) = 0;
    virtual QString path() const { return m_path; }
    virtual bool isOpen() = 0;
    virtual bool isLocked(const QString& projectFolder) = 0;
    virtual bool close() = 0;

    virtual std::shared_ptr<db::DBValue> readValue(const db::DBKey& key, QDataStream::Version version) = 0;
    virtual std::string readValue(const std::string& key) = 0;
    virtual bool writeValue(const db::DBKey& key, db::DBValue& value, QDataStream::Version version) = 0;
    virtual bool writeValue(const std::string& key, const std::string& bytes) = 0;
    virtual std::uint64_t count(const std::string& from, const std::string& to) = 0;
    virtual bool visit(const std::string& from, const std::string& to, KeyValueStoreVisitor& visitor) = 0;
    virtual bool eraseValues(std::vector<std::string> keys) = 0;
    virtual bool eraseValue(const std::string& key) = 0;
    virtual bool clearRange(const std::string& from, const std::string& to) = 0;

    // Changes applied as one group: the ranges cleared, then the values
    // written. A store that can (LevelDB) applies the group atomically, so
    // that a crash leaves either all of it or none; the others apply the
    // changes in order.
    struct Batch
    {
        std::vector<std::pair<std::string, std::string>> clearRanges;
        std::vector<std::pair<std::string, std::string>> writes;
        std::size_t bytes = 0;
    };
    virtual bool writeBatch(const Batch& batch);

    // The reason of the last failure; a success does not clear it.
    const QString& errMsg() const { return m_errMsg; }

protected:
    // The data-stream form of a typed value; false (with the reason as error
    // text) when the value may not or cannot be written.
    bool serialize(db::DBValue& value, QDataStream::Version version, std::string& bytes);
    // The value that raw bytes hold; null for no bytes.
    static std::shared_ptr<db::DBValue> deserialize(const std::string& bytes, QDataStream::Version version);

    QString m_errMsg;
    QString m_path;
};

// The stores by product name: "leveldb" (the default), "memory", "sqlite".
class KeyValueStoreFactory : public rkFactoryRegistry<KeyValueStoreFactory, AbstractKeyValueStore>
{
public:
    static constexpr const char* factory_name = "KeyValueStoreFactory";
    virtual std::shared_ptr<AbstractKeyValueStore> make_shared_product() = 0;
    virtual AbstractKeyValueStore* make_product() = 0;

protected:
    KeyValueStoreFactory(const std::string& name, bool isDefault)
        : rkFactoryRegistry(name, isDefault)
    {
    }
};

} // namespace nquarex::model
