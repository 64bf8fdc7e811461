#pragma once

#include "model/inc/GeoId.h"

#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <set>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model {
class Geo;
class Model;
}

namespace nquarex::model::db {

// Problems of a save or a load; the summary shows an item for most of them.
enum Error {
    ErrGeneral = 0,
    ErrCreateDirectory = 1,
    ErrProjectLocked = 2,
    ErrOpenDatabase = 3,
    ErrCorruptModelDetails = 4,
    ErrLoadSurveyCoordinates = 5,
    ErrCorruptGeoDetails = 6,
    ErrCorruptGeoPointData = 7,
    ErrEmptyGeo = 8,
    ErrLoadSetDetails = 9,
    ErrLoadCubeDetails = 10,
    ErrLoadColourmapDetails = 11,
    ErrReadDatabase = 12,
    ErrWriteDatabase = 13,
    ErrCloseDatabase = 14,
    ErrGenerateMessage = 15,
    ErrLoadObjects = 16,
    ErrSaveObjects = 17,
    ErrUnhandledGeoType = 18,
    ErrLocateAttributeRegistry = 19,
    ErrReadAttributeRegistry = 20,
    ErrVertexFileOpen = 1000,
    ErrVertexFileCorrupt = 1001,
    ErrFaceFileOpen = 1002,
    ErrFaceFileCorrupt = 1003,
    ErrCellFileOpen = 1004,
    ErrCellFileCorrupt = 1005,
    ErrLineFileOpen = 1006,
    ErrLineFileCorrupt = 1007,
    ErrGridFileOpen = 1008,
    ErrGridFileCorrupt = 1009,
    ErrDataFileOpen = 1010,
    ErrDataFileRead = 1011,
    ErrDataFileCorrupt = 1012,
    ErrDataFileWrite = 1013,
    ErrDataFileCopy = 1014,
    ErrDataFileDelete = 1015,
    ErrCreateArchiveFolder = 1016,
    ErrCleanArchives = 1017,
    ErrCreateArchiveFile = 1018,
    ErrReadArchive = 1019,
    ErrWriteArchive = 1020,
    ErrOpenOriginalDatabase = 1021,
    ErrSaveJournal = 1022,
    ErrLoadJournal = 1023,
    ErrDeprecatedFormat = 1024
};

enum Warning {
    WarnUnsupportedObjectType = 0,
    WarnUnsupportedAttributeType = 1,
    WarnUnsupportedAttribute = 2,
    WarnInvalidObjectsIgnored = 3,
    WarnPartiallyLoadedObjects = 4,
    WarnClearRange = 5,
    WarnViewsIncomplete = 6,
    WarnConnectionsIncomplete = 7,
    WarnProjectionLinksDiscarded = 8,
    WarnNewerFileVersion = 9,
    WarnConflictingSymbols = 10,
    WarnConnectionsInvalidState = 11,
    WarnDuplicateSymbolTables = 12
};

// The common state of one save or load of a project folder: the model, the
// document version, the progress reporter, the folder with its side-file
// folders, and the report (error and warning codes, comments, technical
// details) that ends as an HTML summary.
//
// The parallel save and load tasks record into the report and create side
// folders from pool threads: each such call is atomic. summary() and the
// path builders take no lock; the summary is read after the work ended.
class DBAbstractContext
{
public:
    ~DBAbstractContext();
    DBAbstractContext(const DBAbstractContext&) = delete;
    DBAbstractContext& operator=(const DBAbstractContext&) = delete;

    Model& model() const { return m_model; }
    rkBase::AbstractProgress* progress() const { return m_progress; }
    const QString& folderPath() const { return m_folderPath; }
    int dataStreamVersion() const { return m_dataStreamVersion; }

    // minor / 10 + major: 2.2 for version 2.2.
    float versionAsNumber() const;
    QString versionAsString() const;

    void addError(Error code, const QString& text);
    void addWarning(Warning code, const QString& text);
    void addComment(const QString& text);

    const std::set<int>& errors() const { return m_errors; }
    const std::set<int>& warnings() const { return m_warnings; }
    const QStringList& comments() const { return m_comments; }
    const QStringList& details() const { return m_details; }

    // The report as HTML; empty when nothing was recorded.
    QString summary(bool unused = false) const;

    // The side-file folders and files of the project (created on demand);
    // an empty string when a level cannot be made.
    QString createGeoDir(const std::shared_ptr<Geo>& geo);
    QString createGeoFile(const std::shared_ptr<Geo>& geo, const QString& extension);
    QString createCubeDir(const GeoId& id, const QString& extension);
    QString createSetFile(const GeoId& id, const QString& extension);
    // Paths only; nothing is created.
    QString getGeoDir(const std::shared_ptr<Geo>& geo) const;
    QString getGeoFile(const QString& type, const GeoId& id, const QString& extension) const;

    int majorVersion;
    int minorVersion;

protected:
    DBAbstractContext(Model& model, const QString& folderPath, int majorVersion, int minorVersion,
        rkBase::AbstractProgress* progress);

private:
    Model& m_model;
    rkBase::AbstractProgress* m_progress;
    QString m_folderPath;
    int m_dataStreamVersion = 12;
    QMutex m_folderMutex;
    QMutex m_reportMutex;
    std::set<int> m_warnings;
    std::set<int> m_errors;
    QStringList m_comments;
    QStringList m_details;
};

} // namespace nquarex::model::db
