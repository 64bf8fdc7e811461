#pragma once

#include "model/db/DBWriterContext.h"

#include <QStringList>

#include <memory>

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

    DBWriterContext& context() { return m_context; }

protected:
    DBWriterContext m_context;
    QString m_previousProjectPath;
    bool m_createdStore = false;
    bool m_saveCopy = false;
};

// Removes an erased geo from the store: its message, its chunks and its
// side files (those that begin with its 15-digit identifier).
WriterGeoResult deleteGeo(DBWriter& writer, const GeoId& id, const std::string& geoTypeName);

} // namespace nquarex::model::db
