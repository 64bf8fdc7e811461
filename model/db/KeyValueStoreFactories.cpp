// The store products of the model library, registered while it loads. They
// are defined in one file so that they register in a fixed order: "leveldb"
// (the default), "memory", "sqlite".

#include "model/db/AbstractKeyValueStore.h"
#include "model/db/LevelDBStore.h"
#include "model/db/MemoryStore.h"
#include "model/db/SQLiteStore.h"

namespace nquarex::model {

namespace {

template<class Store>
class StoreFactory : public KeyValueStoreFactory
{
public:
    StoreFactory(const std::string& name, bool isDefault)
        : KeyValueStoreFactory(name, isDefault)
    {
    }
    std::shared_ptr<AbstractKeyValueStore> make_shared_product() override { return std::make_shared<Store>(); }
    AbstractKeyValueStore* make_product() override { return new Store(); }
};

using LevelDBStoreFactory = StoreFactory<LevelDBStore>;
using MemoryStoreFactory = StoreFactory<MemoryStore>;
using SQLiteStoreFactory = StoreFactory<SQLiteStore>;

LevelDBStoreFactory s_levelDBStoreFactory("leveldb", true);
MemoryStoreFactory s_memoryStoreFactory("memory", false);
SQLiteStoreFactory s_sqliteStoreFactory("sqlite", false);

} // namespace

} // namespace nquarex::model
