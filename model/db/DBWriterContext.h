#pragma once

#include "model/db/DBAbstractContext.h"

#include <set>
#include <string>

namespace rkBase {
class Wizard;
}

namespace google::protobuf {
class Message;
}

namespace nquarex::model {
class AbstractKeyValueStore;
}

namespace nquarex::model::db {

class DBKey;
class DBValue;

// The state of one save: the target store (set by the writer's configure),
// the restriction of a partial save and the report. writeValue and
// clearRange may be called from the save tasks' pool threads at once; the
// restriction is only read while geos are written.
class DBWriterContext : public DBAbstractContext
{
public:
    DBWriterContext(Model& model, const QString& folderPath, rkBase::Wizard* wizard);

    // Stores a store value; false (and error 13 with the store's reason)
    // when the store refuses.
    bool writeValue(DBKey& key, DBValue& value, const QString& text = QString());
    // Stores a serialised message.
    bool writeValue(DBKey& key, const google::protobuf::Message& message);
    // Deletes the stored keys of the range; a refusal is warning 5.
    bool clearRange(const std::string& from, const std::string& to);

    rkBase::Wizard* m_wizard;
    AbstractKeyValueStore* m_db = nullptr;
    std::set<GeoId> m_restrictedGeos;
    bool m_restrictAttributes = false;
    std::set<int> m_properties;
    bool m_useChunks = true;
};

} // namespace nquarex::model::db
