#pragma once

#include "model/db/DBReaderContext.h"

#include <QMutex>

#include <memory>
#include <string>

#include "DBUtilities.pb.h"

namespace nquarex::housekeeping {
class DataSource;
}

namespace nquarex::utilities {
struct ColormapKey;
class Colormap;
}

namespace nquarex::model {
class AttributeHandler;
class ModelEntity;
}

namespace nquarex::model::db {

// Reads a project's store, as the document writer left it, into a model:
// opening a project into an empty document (the model's project database
// opens the store and keeps it) or inserting one into an open document (a
// store of the reader's own, every identifier and property index remapped,
// the document's coordinate system and box kept). A load runs configure,
// loadDocumentSettings, loadGeos, loadSets, optionally loadConnections, then
// finalize, stopping at the first false; problems go into the context.
class DBReader
{
public:
    DBReader(Model& model, const QString& folderPath, int majorVersion, int minorVersion, bool insert,
        rkBase::AbstractProgress* progress = nullptr);
    virtual ~DBReader();
    DBReader(const DBReader&) = delete;
    DBReader& operator=(const DBReader&) = delete;

    bool configure(bool allowRepair);
    bool loadDocumentSettings(std::shared_ptr<housekeeping::DataSource> source);
    // Every geo record, one step: each record goes to the geo loader.
    bool loadGeos();
    bool loadSets();
    bool loadGuideLineSets();
    bool loadCubes();
    bool loadConnections();
    bool finalize(bool unused, std::shared_ptr<housekeeping::DataSource> source);

    // Makes a new colour map from a stored one and fills the key (a stored
    // property index mapped to this model's) and the active flag. False,
    // with ErrLoadColourmapDetails, for a property colour map whose index is
    // missing or unknown here.
    bool loadColourmap(const RKXProtoBuffers::ColourMap& message, std::shared_ptr<utilities::Colormap>& colormap,
        utilities::ColormapKey& key, bool& active);

    quint64 numGeos() const;
    quint64 numSets() const;
    bool ok() const { return m_context.m_db != nullptr; }

    DBReaderContext& context() { return m_context; }
    QMutex& mutex() { return m_mutex; }

protected:
    bool loadRegistry();
    bool loadCoordinateSystem();
    bool loadBoundingBoxes();
    bool loadSurveyCoordinates();

    std::shared_ptr<RKXProtoBuffers::Model> m_settings;
    DBReaderContext m_context;
    bool m_ownStore;
    std::unique_ptr<AbstractKeyValueStore> m_store;
    QString m_coordinateSystem;
    QMutex m_mutex;
};

// Puts a message's stored object attributes onto an entity, translating
// the property indices; flags and the kinds without a stored value are
// reported and left out.
template<class Message>
bool _loadAttributes(DBReaderContext* context, const Message& message, ModelEntity& entity);

// Sets one stored attribute as an object attribute of the entity under the
// model's index; false when the type has no stored value form.
bool setStoredObjectAttribute(AttributeHandler& handler, int index, int systemType, const RKXProtoBuffers::Attribute& value,
    bool flagsAsBoolean);

} // namespace nquarex::model::db
