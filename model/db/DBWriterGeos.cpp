#include "model/db/DBWriter.h"

#include "base/qt/archives/RKZip.h"
#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/DBWriterVisitor.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/inc/Selection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>

namespace nquarex::model::db {

namespace {

bool useMultiThreading()
{
    return housekeeping::ApplicationManager::const_instance().useMultiThreading();
}

bool cancelled(const DBWriterContext& context)
{
    return context.progress() && context.progress()->is_cancelled();
}

// Hands jobs to the global pool, never more than it has free threads, and
// waits for its own jobs only (the pool may serve others meanwhile).
class PoolJobs
{
public:
    template<class Job>
    void start(Job job)
    {
        {
            QMutexLocker lock(&m_mutex);
            ++m_running;
        }
        QRunnable* runnable = QRunnable::create([this, job]() {
            job();
            QMutexLocker lock(&m_mutex);
            if (--m_running == 0)
                m_done.wakeAll();
        });
        while (!QThreadPool::globalInstance()->tryStart(runnable))
            QThread::yieldCurrentThread();
    }
    void wait()
    {
        QMutexLocker lock(&m_mutex);
        while (m_running != 0)
            m_done.wait(&m_mutex);
    }

private:
    QMutex m_mutex;
    QWaitCondition m_done;
    int m_running = 0;
};

// The parallel save: one job per geo or change record, their results
// combined under the mutex; a failure or a cancellation stops the hand-out.
class ParallelSave
{
public:
    explicit ParallelSave(DBWriterContext& context) : m_context(context) { m_total.count = 0; }

    bool stopped() const { return !m_ok.load() || cancelled(m_context); }

    template<class Work>
    void add(Work work)
    {
        m_jobs.start([this, work]() {
            if (stopped())
                return;
            const WriterGeoResult r = work();
            QMutexLocker lock(&m_mutex);
            reduceWriterGeoResult(m_total, r);
            if (!r.ok)
                m_ok.store(false);
        });
    }

    // True when every job succeeded and nobody cancelled.
    bool finish()
    {
        m_jobs.wait();
        return m_total.ok && !cancelled(m_context);
    }

private:
    DBWriterContext& m_context;
    PoolJobs m_jobs;
    QMutex m_mutex;
    WriterGeoResult m_total;
    std::atomic<bool> m_ok {true};
};

class ModifiedGeosVisitor : public KeyValueStoreVisitor
{
public:
    ModifiedGeosVisitor(DBWriter& writer, ParallelSave* parallel) : m_writer(writer), m_parallel(parallel)
    {
        m_total.count = 0;
    }
    bool visit(std::uint64_t, const std::string&, const std::string& value) override
    {
        if (m_parallel) {
            DBWriter* writer = &m_writer;
            m_parallel->add([writer, value]() { return processGeoChange(*writer, value); });
            return !m_parallel->stopped();
        }
        reduceWriterGeoResult(m_total, processGeoChange(m_writer, value));
        if (cancelled(m_writer.context()))
            m_cancelled = true;
        return m_total.ok && !m_cancelled;
    }
    WriterGeoResult m_total;
    bool m_cancelled = false;

private:
    DBWriter& m_writer;
    ParallelSave* m_parallel;
};

} // namespace

WriterGeoResult writeGeo(DBWriter& writer, const std::shared_ptr<Geo>& geo)
{
    WriterGeoResult result;
    DBGeoWriterVisitor visitor(&writer.context());
    result.ok = geo->accept(visitor) && visitor.flush();
    if (!result.ok) {
        result.messages << QStringLiteral("Failed to save geo %1").arg(static_cast<qulonglong>(geo->id().getId()));
        visitor.discardGeo(geo);
    }
    return result;
}

WriterGeoResult SaveGeoIdStruct::operator()(const GeoId& id) const
{
    const std::shared_ptr<Geo> geo = writer->context().model().findGeo(id);
    if (!geo)
        return WriterGeoResult();
    return writeGeo(*writer, geo);
}

WriterGeoResult processGeoChange(DBWriter& writer, const std::string& recordBytes)
{
    WriterGeoResult result;
    const QByteArray bytes = QByteArray::fromStdString(recordBytes);
    const auto value = std::dynamic_pointer_cast<DBGeoChangeValue>(
        DBValue::unserialize(&bytes, static_cast<QDataStream::Version>(writer.context().dataStreamVersion())));
    if (!value) {
        housekeeping::ErrorProtocol::const_instance().log_message("Failed to read value");
        return result;
    }
    switch (static_cast<int>(value->changeType())) {
    case 1:
    case 2:
    case 4:
    case 5: {
        if (value->geoId() == GeoId::null())
            return result;
        const std::shared_ptr<Geo> geo = writer.context().model().findGeo(value->geoId());
        if (!geo)
            return result;
        return writeGeo(writer, geo);
    }
    case 3:
        return deleteGeo(writer, value->geoId(), value->geoTypeString());
    default:
        return result;
    }
}

bool DBWriter::saveAllGeos()
{
    Model& model = m_context.model();
    if (useMultiThreading()) {
        if (m_context.progress())
            m_context.progress()->set_caption(QStringLiteral("Saving all objects"));
        ParallelSave parallel(m_context);
        const double n = double(model.size());
        std::uint64_t i = 0;
        for (auto it = model.begin(); it != model.end(); ++it) {
            const std::shared_ptr<Geo> geo = it->second;
            DBWriter* writer = this;
            parallel.add([writer, geo]() { return writeGeo(*writer, geo); });
            if (parallel.stopped())
                break;
            ++i;
            if (m_context.progress())
                m_context.progress()->set_progress(int(double(i) / n * 100.0));
        }
        if (!parallel.finish())
            return false;
        model.modelDatabase().clearWorkData();
        return true;
    }

    const std::uint64_t n = model.size();
    std::uint64_t i = 0;
    int shown = 0;
    WriterGeoResult total;
    total.count = 0;
    for (auto it = model.begin(); it != model.end(); ++it) {
        reduceWriterGeoResult(total, writeGeo(*this, it->second));
        if (!total.ok)
            break;
        if (cancelled(m_context))
            return false;
        ++i;
        const int percent = int(double(i) / double(n + 1) * 100.0);
        if (percent - shown > 5 && m_context.progress()) {
            shown = percent;
            m_context.progress()->set_progress(percent);
            QCoreApplication::processEvents();
        }
    }
    if (!total.ok)
        return false;
    model.modelDatabase().clearWorkData();
    return true;
}

bool DBWriter::saveModifiedGeos()
{
    ModelDatabase& database = m_context.model().modelDatabase();
    AbstractKeyValueStore* work = database.workDB();
    std::string from, to;
    DBGeoChangeKey::range(from, to);
    bool ok = true;
    if (work) {
        if (useMultiThreading()) {
            if (m_context.progress())
                m_context.progress()->set_caption(QStringLiteral("Saving modified objects"));
            ParallelSave parallel(m_context);
            ModifiedGeosVisitor visitor(*this, &parallel);
            work->visit(from, to, visitor);
            ok = parallel.finish();
        } else {
            ModifiedGeosVisitor visitor(*this, nullptr);
            work->visit(from, to, visitor);
            ok = visitor.m_total.ok && !visitor.m_cancelled;
        }
    }
    if (!ok)
        return false;
    database.clearWorkData();
    return true;
}

bool DBWriter::saveSelectedGeos(
    const std::set<GeoId>& geoIds, const std::set<int>& propertyIndices, bool restrictAttributes)
{
    Model& model = m_context.model();
    m_context.m_restrictedGeos = geoIds;
    // The shared containers always travel with a selection.
    auto addContainer = [this](const auto& container) {
        if (container)
            m_context.m_restrictedGeos.insert(container->id());
    };
    addContainer(model.getStratCol());
    addContainer(model.faultSymbols());
    addContainer(model.foldSymbols());
    addContainer(model.lineationSymbols());
    addContainer(model.dipSymbols());
    addContainer(model.pointSymbols());
    addContainer(model.wellMarkerSymbols());
    m_context.m_properties = propertyIndices;
    m_context.m_restrictAttributes = restrictAttributes || !propertyIndices.empty();

    const SaveGeoIdStruct save {this};
    if (useMultiThreading()) {
        ParallelSave parallel(m_context);
        for (const GeoId& id : m_context.m_restrictedGeos)
            parallel.add([save, id]() { return save(id); });
        return parallel.finish();
    }
    WriterGeoResult total;
    total.count = 0;
    for (const GeoId& id : m_context.m_restrictedGeos) {
        if (model.findGeo(id))
            reduceWriterGeoResult(total, save(id));
    }
    return total.ok;
}

bool DBWriter::saveSelectedGeos()
{
    std::set<GeoId> ids;
    if (const auto selection = m_context.model().selection()) {
        for (const auto& entry : selection->selectedGeosMap())
            ids.insert(entry.first);
    }
    return saveSelectedGeos(ids, std::set<int>(), false);
}

bool DBWriter::saveConnections()
{
    // The connection manager keeps no stored connections yet: nothing to write.
    return true;
}

// ---- Archives ----

namespace {

class ArchiveZip : public rkBase::RKZip
{
public:
    using RKZip::processFiles;
    using RKZip::processFolders;
};

bool archiveProgress(void* userData, int percent)
{
    auto* progress = static_cast<rkBase::AbstractProgress*>(userData);
    if (!progress)
        return true;
    progress->set_progress(percent);
    return !progress->is_cancelled();
}

bool skippedFile(const QFileInfo& info)
{
    const QString base = info.fileName().section(QLatin1Char('.'), 0, 0);
    const QString suffix = info.suffix().toLower();
    return base == QLatin1String("lockfile") || base == QLatin1String("LOCK") || suffix == QLatin1String("inf")
        || suffix == QLatin1String("ds_store");
}

} // namespace

bool DBWriter::archive()
{
    const QString folder = m_context.folderPath();
    if (QDir::cleanPath(folder) != QDir::cleanPath(m_context.model().modelDatabase().projectPath()))
        return true;
    QDir dir(folder);
    if (!dir.exists(QStringLiteral("archives")) && !dir.mkpath(QStringLiteral("archives"))) {
        m_context.addError(ErrCreateArchiveFolder, QString());
        return false;
    }
    QDir archives(dir.filePath(QStringLiteral("archives")));
    auto name = [](int n) {
        return n < 0 ? QStringLiteral("archive.quarexz") : QStringLiteral("archive.%1.quarexz").arg(n);
    };
    if (archives.exists(name(9)) && !archives.remove(name(9))) {
        m_context.addError(ErrCleanArchives, QString());
        return false;
    }
    for (int n = 8; n >= -1; --n) {
        if (archives.exists(name(n)) && !archives.rename(name(n), name(n + 1))) {
            m_context.addError(ErrCleanArchives, QString());
            return false;
        }
    }

    rkBase::AbstractProgress* progress = m_context.progress();
    if (progress)
        progress->set_caption(QStringLiteral("Preparing to archive..."));
    // Written under a temporary name and renamed when complete, so that an
    // interrupted archive never passes for the newest one.
    const QString target = archives.filePath(name(-1));
    const QString partial = target + QStringLiteral(".part");
    ArchiveZip zip;
    if (!zip.create(partial)) {
        m_context.addError(ErrCreateArchiveFile, QStringLiteral("Failed to create ZIP archive"));
        return false;
    }
    const QString root = QDir::fromNativeSeparators(folder);
    QStringList pending {folder};
    QStringList folders, files;
    qint64 bytes = 0;
    while (!pending.isEmpty()) {
        const QString current = pending.takeFirst();
        QDir here(current);
        if (!here.isReadable()) {
            zip.close();
            QFile::remove(partial);
            m_context.addError(ErrReadArchive, QStringLiteral("Can't read '%1'").arg(current));
            return false;
        }
        const QFileInfoList entries = here.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString relative = entry.absoluteFilePath().mid(root.size());
            if (entry.isDir()) {
                if (entry.completeBaseName() == QLatin1String("archives"))
                    continue;
                pending << entry.absoluteFilePath();
                folders << relative;
            } else if (!skippedFile(entry)) {
                files << relative;
                bytes += entry.size();
            }
        }
    }
    if (progress)
        progress->set_caption(QStringLiteral("Archiving..."));
    bool ok = zip.processFolders(folder, folders);
    if (!ok) {
        m_context.addError(ErrWriteArchive, QStringLiteral("Failed to create folders in quarexz archive"));
    } else if (!(ok = zip.processFiles(folder, files, archiveProgress, progress, bytes))) {
        m_context.addError(ErrWriteArchive, QStringLiteral("Failed to write content to quarexz archive"));
    }
    zip.close();
    if (!ok || !QFile::rename(partial, target)) {
        QFile::remove(partial);
        if (ok)
            m_context.addError(ErrWriteArchive, QStringLiteral("Failed to write content to quarexz archive"));
        return false;
    }
    return true;
}

} // namespace nquarex::model::db
