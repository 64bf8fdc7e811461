#include "import/rkx/src/QuarexCloneTask.h"

#include "housekeeping/ErrorProtocol.h"
#include "utilities/TemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <map>

namespace nquarex::import::rkx {

QuarexCloneTask::QuarexCloneTask(const housekeeping::DocumentId& document, const QString& projectFolder)
    : Task(document, true)
    , m_projectFolder(projectFolder)
{
}

QuarexCloneTask::~QuarexCloneTask() = default;

void QuarexCloneTask::compute()
{
    m_successful = false;
    set_caption(QStringLiteral("Preparing to clone..."));

    const QString source = QDir::fromNativeSeparators(QFileInfo(m_projectFolder).absoluteFilePath());
    QStringList work {QString()};
    std::map<QString, QStringList> files;
    qint64 total = 0;
    while (!work.isEmpty()) {
        const QString relative = work.takeFirst();
        const QFileInfo here(source + relative);
        if (!here.isReadable()) {
            set_fail_message(QStringLiteral("Can't read '%1'").arg(relative));
            return;
        }
        if (!here.isDir()) {
            housekeeping::ErrorProtocol::instance().log_assert(
                "false", __PRETTY_FUNCTION__, __FILE__, __LINE__);
            continue;
        }
        QStringList& names = files[relative];
        const QFileInfoList entries = QDir(here.absoluteFilePath())
                                          .entryInfoList(QDir::Files | QDir::AllDirs | QDir::Hidden
                                                  | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::DirsFirst | QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir()) {
                const QString base = entry.completeBaseName();
                if (base == QLatin1String("archives") || base == QLatin1String("sets")
                    || base == QLatin1String("cubes"))
                    continue;
                work.append(relative + QLatin1Char('/') + entry.fileName());
                continue;
            }
            const QString suffix = entry.suffix().toLower();
            if (entry.baseName() == QLatin1String("lockfile") || entry.baseName() == QLatin1String("LOCK")
                || suffix == QLatin1String("inf") || suffix == QLatin1String("ds_store"))
                continue;
            names.append(entry.fileName());
            total += entry.size();
        }
    }

    set_caption(QStringLiteral("Cloning..."));
    try {
        m_clone = std::make_shared<utilities::TemporaryDirectory>("vedra");
    } catch (...) {
        // Exceptions must not leave a task's computation.
        set_fail_message(QStringLiteral("Failed to create directory '%1'").arg(QDir::tempPath()));
        return;
    }
    QString target = QDir::fromNativeSeparators(m_clone->path());
    if (target.endsWith(QLatin1Char('/')))
        target.chop(1);
    qint64 copied = 0;
    for (const auto& [relative, names] : files) {
        const QString folder = target + relative;
        if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
            set_fail_message(QStringLiteral("Failed to create directory '%1'").arg(folder));
            return;
        }
        for (const QString& name : names) {
            const QString from = QFileInfo(source + relative).absoluteFilePath() + QLatin1Char('/') + name;
            const QString to = QFileInfo(folder).absoluteFilePath() + QLatin1Char('/') + name;
            if (!QFile::copy(from, to)) {
                set_fail_message(QStringLiteral("Failed to copy '%1' to '%2'").arg(from, to));
                return;
            }
            QFile::setPermissions(to, QFile::permissions(from) | QFile::WriteOwner);
            copied += QFileInfo(to).size();
            if (total > 0)
                set_progress(
                    static_cast<int>(static_cast<double>(copied) / static_cast<double>(total) * 100.0));
            if (is_cancelled())
                break;
        }
        if (is_cancelled())
            break;
    }
    m_successful = true;
}

} // namespace nquarex::import::rkx
