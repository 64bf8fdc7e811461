#include "model/db/DBWriter.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/Log.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace nquarex::model::db {

namespace {

void logMessage(const QString& text)
{
    housekeeping::ErrorProtocol::const_instance().log_message(text.toStdString());
}

bool sameFolder(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

void reduceWriterGeoResult(WriterGeoResult& total, const WriterGeoResult& part)
{
    if (part.ok) {
        total.count += part.count;
    } else {
        total.ok = false;
        total.messages += part.messages;
    }
}

DBWriter::DBWriter(Model& model, const QString& folderPath, rkBase::Wizard* wizard)
    : m_context(model, folderPath, wizard)
{
}

DBWriter::~DBWriter() = default;

bool DBWriter::configure(bool restricted)
{
    if (!prepareStore(restricted))
        return false;
    // Marks the store as being written until finalize: a save that a crash
    // or a kill ends early leaves the mark, and opening the project says so.
    DBSaveInProgressKey key;
    DBStringValue value(QDateTime::currentDateTime().toString(Qt::ISODate));
    m_context.writeValue(key, value);
    return true;
}

bool DBWriter::prepareStore(bool)
{
    const QString folder = m_context.folderPath();
    ModelDatabase& db = m_context.model().modelDatabase();

    if (sameFolder(folder, db.projectPath())) {
        m_context.m_db = db.projectDB();
        NQUAREX_CHECK_TEXT(m_context.m_db != nullptr, "m_context.m_db");
        // Saving in place without an open store would write nothing and
        // still look like a save: report it as the failure it is.
        if (!m_context.m_db) {
            m_context.addError(ErrOpenDatabase, QStringLiteral("No project store is open for '%1'").arg(folder));
            return false;
        }
        return true;
    }

    if (db.projectDB()) {
        m_previousProjectPath = db.projectPath();
        db.close();
        db.setupProject(folder, false);
        m_context.m_db = db.projectDB();
        if (!m_context.m_db) {
            m_context.addError(ErrProjectLocked, QStringLiteral("Failed to open or lock copied database"));
            return false;
        }
        return true;
    }

    db.setupProject(folder, false);
    m_context.m_db = db.projectDB();
    if (!m_context.m_db) {
        m_context.addError(ErrProjectLocked, QStringLiteral("Failed to create or lock new database"));
        return false;
    }
    m_createdStore = true;
    Model& model = m_context.model();
    if (model.parent_document_exists() && model.parent_document().journal()) {
        if (!model.log())
            model.startLog();
        if (const auto log = model.log()) {
            log->log(QStringLiteral("Original Journal:\n")
                    + QString::fromStdString(model.parent_document().journal_content()),
                Log::eLogInformation);
        }
    }
    return true;
}

bool DBWriter::finalize(bool restricted)
{
    Model& model = m_context.model();
    ModelDatabase& db = model.modelDatabase();
    if (m_context.m_db)
        m_context.m_db->eraseValue(DBSaveInProgressKey::key());
    if (!restricted && !m_saveCopy) {
        model.startLog();
        return true;
    }
    // The store the context points at goes with the close: forget it, so that
    // a late write fails instead of reaching a released store.
    m_context.m_db = nullptr;
    if (db.projectDB())
        db.close();
    if (m_previousProjectPath.isEmpty())
        return true;
    db.setupProject(m_previousProjectPath, false);
    if (!db.projectDB()) {
        m_context.addError(ErrOpenOriginalDatabase, QStringLiteral("Failed to open original database"));
        return false;
    }
    return true;
}

bool DBWriter::rollBack()
{
    Model& model = m_context.model();
    ModelDatabase& db = model.modelDatabase();
    m_context.m_db = nullptr;
    if (!m_previousProjectPath.isEmpty()) {
        if (db.projectDB())
            db.close();
        db.setupProject(m_previousProjectPath, false);
        if (!db.projectDB()) {
            m_context.addError(ErrOpenOriginalDatabase, QStringLiteral("Failed to open original database"));
            return false;
        }
        if (const auto log = model.log()) {
            log->setup();
            log->log(QStringLiteral("Failed to save document to '%1'").arg(m_context.folderPath()), Log::eLogError);
        }
        return true;
    }
    if (m_createdStore && db.projectDB())
        db.close();
    return true;
}

WriterGeoResult deleteGeo(DBWriter& writer, const GeoId& id, const std::string& geoTypeName)
{
    DBWriterContext& context = writer.context();
    WriterGeoResult result;
    const DBGeoKey key(id);
    if (!context.m_db || !context.m_db->eraseValue(key.data())) {
        logMessage(QStringLiteral("Failed to delete key '%1'").arg(QString::fromStdString(key.data())));
        result.ok = false;
        return result;
    }
    std::string from, to;
    DBGeoChunkKey::range(id, from, to);
    context.clearRange(from, to);

    const QString folder = QStringLiteral("%1geos/%2/%3")
                               .arg(context.folderPath(), QString::fromStdString(geoTypeName))
                               .arg(static_cast<qulonglong>(id.getId() % 100), 2, 10, QLatin1Char('0'));
    const QString prefix = DBModelEntityKey::idText(id);
    QDir dir(folder);
    if (!dir.exists())
        return result;
    for (const QFileInfo& entry : dir.entryInfoList({ prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!QFile::remove(entry.absoluteFilePath()))
            logMessage(QStringLiteral("Failed to delete file '%1'").arg(entry.absoluteFilePath()));
    }
    if (dir.exists(prefix) && QFileInfo(dir.filePath(prefix)).isDir()) {
        QDir sub(dir.filePath(prefix));
        if (!sub.removeRecursively())
            logMessage(QStringLiteral("Failed to delete folder '%1'").arg(sub.absolutePath()));
    }
    return result;
}

} // namespace nquarex::model::db
