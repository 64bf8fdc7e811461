#include "model/db/DBAbstractContext.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/db/DBKeyValue.h"
#include "model/inc/Geo.h"

#include <QDir>
#include <QMutexLocker>

namespace nquarex::model::db {

namespace {

// The address that the report of a project in a deprecated format names.
const char* const kSupportAddress = "support@kestrane.com";

QString errorItem(int code)
{
    switch (code) {
    case ErrCreateDirectory: return QStringLiteral("<li>Failed to create directory</li>");
    case ErrProjectLocked: return QStringLiteral("<li>Project is locked</li>");
    case ErrOpenDatabase: return QStringLiteral("<li>Failed to open database</li>");
    case ErrCorruptModelDetails: return QStringLiteral("<li>Corrupt Model Details</li>");
    case ErrLoadSurveyCoordinates: return QStringLiteral("<li>Failed to load survey coordinates</li>");
    case ErrCorruptGeoDetails: return QStringLiteral("<li>Corrupt Geo Details</li>");
    case ErrCorruptGeoPointData: return QStringLiteral("<li>Geo point data is corrupted</li>");
    case ErrEmptyGeo: return QStringLiteral("<li>Geo is empty</li>");
    case ErrLoadSetDetails: return QStringLiteral("<li>Failed to load set details</li>");
    case ErrLoadCubeDetails: return QStringLiteral("<li>Failed to load cube details</li>");
    case ErrLoadColourmapDetails: return QStringLiteral("<li>Failed to load colourmap details</li>");
    case ErrReadDatabase: return QStringLiteral("<li>Failed to read from database (corrupted?)</li>");
    case ErrWriteDatabase: return QStringLiteral("<li>Failed to write to database</li>");
    case ErrCloseDatabase: return QStringLiteral("<li>Failed to close database</li>");
    case ErrGenerateMessage: return QStringLiteral("<li>Failed to generate message</li>");
    case ErrLoadObjects: return QStringLiteral("<li>Failed to load one or more objects</li>");
    case ErrSaveObjects: return QStringLiteral("<li>Failed to save one or more objects</li>");
    case ErrUnhandledGeoType: return QStringLiteral("<li>Unhandled geo type</li>");
    case ErrLocateAttributeRegistry: return QStringLiteral("<li>Cannot locate attribute registry</li>");
    case ErrVertexFileOpen: return QStringLiteral("<li>Vertex file failed to open</li>");
    case ErrVertexFileCorrupt: return QStringLiteral("<li>Vertex file is corrupted</li>");
    case ErrFaceFileOpen: return QStringLiteral("<li>Face file failed to open</li>");
    case ErrFaceFileCorrupt: return QStringLiteral("<li>Face file is corrupted</li>");
    case ErrCellFileOpen: return QStringLiteral("<li>Cell file failed to open</li>");
    case ErrCellFileCorrupt: return QStringLiteral("<li>Cell file is corrupted</li>");
    case ErrLineFileOpen: return QStringLiteral("<li>Line file failed to open</li>");
    case ErrLineFileCorrupt: return QStringLiteral("<li>Line file is corrupted</li>");
    case ErrGridFileOpen: return QStringLiteral("<li>Grid file failed to open</li>");
    case ErrGridFileCorrupt: return QStringLiteral("<li>Grid file is corrupted</li>");
    case ErrDataFileOpen: return QStringLiteral("<li>Data file failed to open</li>");
    case ErrDataFileRead: return QStringLiteral("<li>Data file cannot be read</li>");
    case ErrDataFileCorrupt: return QStringLiteral("<li>Data file is corrupted</li>");
    case ErrDataFileWrite: return QStringLiteral("<li>Data file cannot be written</li>");
    case ErrDataFileCopy: return QStringLiteral("<li>Data file cannot be copied</li>");
    case ErrDataFileDelete: return QStringLiteral("<li>Data file cannot be deleted</li>");
    case ErrCreateArchiveFolder: return QStringLiteral("<li>Failed to create archive folder</li>");
    case ErrCleanArchives: return QStringLiteral("<li>Failed to clean older archives</li>");
    case ErrCreateArchiveFile: return QStringLiteral("<li>Failed to create archive file</li>");
    case ErrReadArchive: return QStringLiteral("<li>Failed to read archive content</li>");
    case ErrWriteArchive: return QStringLiteral("<li>Failed to write archive content</li>");
    case ErrSaveJournal: return QStringLiteral("<li>Failed to save journal</li>");
    case ErrLoadJournal: return QStringLiteral("<li>Failed to load journal</li>");
    case ErrDeprecatedFormat:
        return QStringLiteral("<li>File is in a deprecated format. Please contact ") + QLatin1String(kSupportAddress)
            + QStringLiteral("</li>");
    default: return QString();
    }
}

QString warningItem(int code)
{
    switch (code) {
    case WarnUnsupportedObjectType: return QStringLiteral("<li>Unsupported Object Type</li>");
    case WarnUnsupportedAttributeType: return QStringLiteral("<li>Unsupported Attribute Type found in file</li>");
    case WarnUnsupportedAttribute: return QStringLiteral("<li>Unsupported Attribute found in file</li>");
    case WarnInvalidObjectsIgnored: return QStringLiteral("<li>One or more invalid objects were ignored</li>");
    case WarnPartiallyLoadedObjects:
        return QStringLiteral("<li>One or more objects were only partially loaded due to corrupt data</li>");
    case WarnViewsIncomplete: return QStringLiteral("<li>One or more views were not completely loaded");
    case WarnConnectionsIncomplete: return QStringLiteral("<li>One or more connections were not completely loaded");
    case WarnProjectionLinksDiscarded:
        return QStringLiteral("<li>Some information on projection links was discarded. Reproject original data to "
                              "re-establish the links.</li>");
    case WarnNewerFileVersion:
        return QStringLiteral("<li><b>This .quarex file was generated by a more recent copy of Quarex. Newer features "
                              "may not be supported</b>.</li>");
    case WarnConflictingSymbols:
        return QStringLiteral("<li><b> Inserted file has symbols with the same name as those already in the "
                              "document, but with different definitions.The definitions in the inserted file were "
                              "ignored</b></li>");
    case WarnConnectionsInvalidState:
        return QStringLiteral("<li>One or more Connections were saved in a potentially invalid state</li>");
    case WarnDuplicateSymbolTables:
        return QStringLiteral("<li> The document contains multiple definitions of one or more symbol tables ( the "
                              "extra definitions will be erased when the document is saved on closing ) </li>");
    default: return QString();
    }
}

QString bucket(const GeoId& id)
{
    return QStringLiteral("%1").arg(static_cast<qulonglong>(id.getId() % 100), 2, 10, QLatin1Char('0'));
}

// Enters the level below dir, creating it first when missing.
bool enter(QDir& dir, const QString& level)
{
    if (!dir.exists(level) && !dir.mkdir(level))
        return false;
    return dir.cd(level);
}

void logMessage(const QString& text)
{
    housekeeping::ErrorProtocol::const_instance().log_message(text.toStdString());
}

} // namespace

DBAbstractContext::DBAbstractContext(
    Model& model, const QString& folderPath, int major, int minor, rkBase::AbstractProgress* progress)
    : majorVersion(major)
    , minorVersion(minor)
    , m_model(model)
    , m_progress(progress)
    , m_folderPath(folderPath)
{
    if (!m_folderPath.endsWith(QDir::separator()))
        m_folderPath += QDir::separator();
}

DBAbstractContext::~DBAbstractContext() = default;

float DBAbstractContext::versionAsNumber() const
{
    return static_cast<float>(static_cast<double>(minorVersion) / 10.0 + static_cast<double>(majorVersion));
}

QString DBAbstractContext::versionAsString() const
{
    return QStringLiteral("%1.%2").arg(majorVersion).arg(minorVersion);
}

void DBAbstractContext::addError(Error code, const QString& text)
{
    QMutexLocker lock(&m_reportMutex);
    m_errors.insert(code);
    if (!text.isEmpty() && !m_details.contains(text))
        m_details.append(text);
}

void DBAbstractContext::addWarning(Warning code, const QString& text)
{
    QMutexLocker lock(&m_reportMutex);
    m_warnings.insert(code);
    if (!text.isEmpty() && !m_details.contains(text))
        m_details.append(text);
}

void DBAbstractContext::addComment(const QString& text)
{
    QMutexLocker lock(&m_reportMutex);
    m_comments.append(text);
}

QString DBAbstractContext::summary(bool) const
{
    QString html;
    if (!m_comments.isEmpty()) {
        html += QStringLiteral("<ul>");
        for (const QString& comment : m_comments)
            html += QStringLiteral("<li>") + comment + QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    if (!m_warnings.empty()) {
        html += QStringLiteral("<p>Warnings</p><ul>");
        for (int code : m_warnings) {
            const QString item = warningItem(code);
            NQUAREX_CHECK_TEXT(!item.isEmpty(), "false");
            html += item;
        }
        html += QStringLiteral("</ul>");
    }
    if (!m_errors.empty()) {
        html += QStringLiteral("<p style='color:red'>Errors</p><ul>");
        for (int code : m_errors) {
            const QString item = errorItem(code);
            NQUAREX_CHECK_TEXT(!item.isEmpty(), "false");
            html += item;
        }
        html += QStringLiteral("</ul>");
    }
    if (!m_details.isEmpty()) {
        QStringList details = m_details;
        details.removeDuplicates();
        html += QStringLiteral("<br /><p>Technical Details</p><ul>");
        for (const QString& detail : details)
            html += QStringLiteral("<li>") + detail + QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    return html;
}

QString DBAbstractContext::createGeoDir(const std::shared_ptr<Geo>& geo)
{
    QMutexLocker lock(&m_folderMutex);
    QDir dir(m_folderPath);
    if (!enter(dir, QStringLiteral("geos"))) {
        logMessage(QStringLiteral("Failed to created directory 'geos'"));
        return QString();
    }
    const QString type = QString::fromStdString(geo->geoTypeString());
    if (!type.isEmpty() && !enter(dir, type)) {
        addError(ErrCreateDirectory, QStringLiteral("Failed to created directory '%1'").arg(type));
        return QString();
    }
    for (const QString& level : { bucket(geo->id()), DBModelEntityKey::idText(geo->id()) }) {
        if (!enter(dir, level)) {
            logMessage(QStringLiteral("Failed to created directory '%1'").arg(level));
            return QString();
        }
    }
    return dir.absolutePath() + QDir::separator();
}

QString DBAbstractContext::createGeoFile(const std::shared_ptr<Geo>& geo, const QString& extension)
{
    QMutexLocker lock(&m_folderMutex);
    NQUAREX_CHECK_TEXT(!extension.isEmpty(), "!extension.isEmpty()");
    QDir dir(m_folderPath);
    if (!enter(dir, QStringLiteral("geos"))) {
        addError(ErrCreateDirectory, QStringLiteral("Failed to created directory 'geos'"));
        return QString();
    }
    QString type = QString::fromStdString(geo->geoTypeString());
    if (type.isEmpty())
        type = QString::fromStdString(geo->key());
    const QString levels[] = { type, bucket(geo->id()) };
    for (const QString& level : levels) {
        if (level.isEmpty())
            continue;
        if (!enter(dir, level)) {
            addError(ErrCreateDirectory, QStringLiteral("Failed to created directory '%1'").arg(level));
            return QString();
        }
    }
    return dir.absoluteFilePath(DBModelEntityKey::idText(geo->id()) + QLatin1Char('.') + extension);
}

QString DBAbstractContext::createCubeDir(const GeoId& id, const QString& extension)
{
    QMutexLocker lock(&m_folderMutex);
    NQUAREX_CHECK_TEXT(!extension.isEmpty(), "!extension.isEmpty()");
    QDir dir(m_folderPath);
    if (!enter(dir, QStringLiteral("cubes"))) {
        logMessage(QStringLiteral("Failed to created directory 'cubes'"));
        return QString();
    }
    const QString level = DBModelEntityKey::idText(id) + QLatin1Char('.') + extension;
    if (!enter(dir, level)) {
        logMessage(QStringLiteral("Failed to created directory '%1'").arg(level));
        return QString();
    }
    return dir.absolutePath();
}

QString DBAbstractContext::createSetFile(const GeoId& id, const QString& extension)
{
    QMutexLocker lock(&m_folderMutex);
    NQUAREX_CHECK_TEXT(!extension.isEmpty(), "!extension.isEmpty()");
    QDir dir(m_folderPath);
    if (!enter(dir, QStringLiteral("sets"))) {
        logMessage(QStringLiteral("Failed to created directory 'sets'"));
        return QString();
    }
    return dir.absoluteFilePath(DBModelEntityKey::idText(id) + QLatin1Char('.') + extension);
}

QString DBAbstractContext::getGeoDir(const std::shared_ptr<Geo>& geo) const
{
    return m_folderPath + QStringLiteral("geos") + QDir::separator() + bucket(geo->id()) + QDir::separator();
}

QString DBAbstractContext::getGeoFile(const QString& type, const GeoId& id, const QString& extension) const
{
    const QChar sep = QDir::separator();
    return m_folderPath + QStringLiteral("geos") + sep + type + sep + bucket(id) + sep + DBModelEntityKey::idText(id)
        + QLatin1Char('.') + extension;
}

} // namespace nquarex::model::db
