#pragma once

#include "model/db/DBWriterContext.h"

#include <QStringList>

#include <memory>
#include <set>
#include <vector>

class rkSurveyCoordinates;

namespace nquarex::model::db {

// The outcome of writing one or more geos.
struct WriterGeoResult
{
    bool ok = true;
    quint64 count = 1;
    QStringList messages;
};

// Combines a part's result into the total.
void reduceWriterGeoResult(WriterGeoResult& total, const WriterGeoResult& part);

// Stores one document's model in the key-value store of a project folder.
// A save runs configure, the value and geo steps, then finalize or, after
// the first failure, rollBack. Problems go into the context's report; no
// step throws. One thread drives a writer; the model outlives it.
class DBWriter
{
public:
    DBWriter(Model& model, const QString& folderPath, rkBase::Wizard* wizard);
    virtual ~DBWriter();

    void setSaveCopy(bool saveCopy) { m_saveCopy = saveCopy; }

    // Opens the target store: the document's own, the target folder's
    // (moving the document away from its open project) or a new one.
    bool configure(bool restricted = false);
    // The document lives in the folder written (a full save), or the
    // previous project is opened again (a restricted save or a copy).
    bool finalize(bool restricted);
    // Returns to the previous project after a failed step.
    bool rollBack();

    // The document settings message, the property registry, the coordinate
    // system, the surveys, the bounding boxes and the journal.
    bool saveDocumentSettings();
    // Every geo; clears the change records when all were written.
    bool saveAllGeos();
    // The geos of the change records (written or deleted); clears them when
    // all succeeded.
    bool saveModifiedGeos();
    // The given geos (and the model's shared containers), optionally with
    // only the given properties; the change records stay.
    bool saveSelectedGeos(const std::set<GeoId>& geoIds, const std::set<int>& propertyIndices, bool restrictAttributes);
    // The geos of the model's current selection.
    bool saveSelectedGeos();
    bool saveSets();
    bool saveGuideLineSets();
    bool saveCubes();
    bool saveConnections();
    // Zips the document's own project into "archives", keeping ten older
    // archives. True without doing anything for another folder.
    bool archive();

    DBWriterContext& context() { return m_context; }

protected:
    bool prepareStore(bool restricted);
    bool saveRegistry();
    bool saveCoordinateSystem();
    bool saveSurveyCoordinates();
    QString saveSurveyCoordinates(const std::vector<rkSurveyCoordinates>& surveys, int activeIndex);
    bool saveBoundingBoxes();

    DBWriterContext m_context;
    QString m_previousProjectPath;
    bool m_createdStore = false;
    bool m_saveCopy = false;
};

// Writes one geo; a failed geo is discarded and marked for saving again.
WriterGeoResult writeGeo(DBWriter& writer, const std::shared_ptr<Geo>& geo);
// Handles one change record of the work store.
WriterGeoResult processGeoChange(DBWriter& writer, const std::string& recordBytes);

// Writes the geo of an identifier; a geo no longer in the model counts as done.
struct SaveGeoIdStruct
{
    DBWriter* writer;
    WriterGeoResult operator()(const GeoId& id) const;
};

// Removes an erased geo from the store: its message, its chunks and its
// side files (those that begin with its 15-digit identifier).
WriterGeoResult deleteGeo(DBWriter& writer, const GeoId& id, const std::string& geoTypeName);

} // namespace nquarex::model::db
