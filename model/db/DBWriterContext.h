#pragma once

#include "model/db/DBAbstractContext.h"

#include <memory>
#include <set>
#include <string>

namespace rkBase {
class Wizard;
}

namespace google::protobuf {
class Message;
}

namespace RKXProtoBuffers {
class ColourMap;
}

namespace nquarex::utilities {
struct ColormapKey;
class Colormap;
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

    // Fills message with the colour map, its key and the active flag; nothing
    // is written to the store. False, with the message untouched, without a
    // colour map, for a key that has no stored form, and for a marker-data
    // map in a document older than 2.1.
    bool saveColourmap(RKXProtoBuffers::ColourMap* message, const utilities::ColormapKey& key,
        std::shared_ptr<utilities::Colormap> colormap, bool active);

    rkBase::Wizard* m_wizard;
    AbstractKeyValueStore* m_db = nullptr;
    std::set<GeoId> m_restrictedGeos;
    bool m_restrictAttributes = false;
    std::set<int> m_properties;
    bool m_useChunks = true;
};

} // namespace nquarex::model::db
