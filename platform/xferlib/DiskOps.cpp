#include "platform/xferlib/DiskOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace xferlib {

namespace {

QString local(const std::string& path)
{
    return QFile::decodeName(path.c_str());
}

std::string findBelow(const QDir& dir, const QString& name, bool filePath)
{
    // Breadth first, so that a file at the top wins over a deeper one.
    QList<QDir> level {dir};
    while (!level.isEmpty()) {
        QList<QDir> next;
        for (const QDir& d : level) {
            const QFileInfo candidate(d.filePath(name));
            if (candidate.isFile())
                return QFile::encodeName(filePath ? candidate.absoluteFilePath() : d.absolutePath())
                    .toStdString();
            const QFileInfoList subs
                = d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
            for (const QFileInfo& sub : subs) {
                if (!sub.isSymLink())
                    next.append(QDir(sub.absoluteFilePath()));
            }
        }
        level = next;
    }
    return std::string();
}

bool copyFolder(const QDir& source, const QDir& target)
{
    if (!target.exists() && !QDir().mkpath(target.absolutePath()))
        return false;
    const QFileInfoList entries
        = source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString to = target.filePath(entry.fileName());
        if (entry.isDir() && !entry.isSymLink()) {
            if (!copyFolder(QDir(entry.absoluteFilePath()), QDir(to)))
                return false;
        } else if (entry.isFile()) {
            if (QFileInfo(to).absoluteFilePath() == entry.absoluteFilePath())
                continue;
            if (QFile::exists(to) && !QFile::remove(to))
                return false;
            if (!QFile::copy(entry.absoluteFilePath(), to))
                return false;
        }
    }
    return true;
}

} // namespace

bool DiskOps::exist(const char* path)
{
    return path && *path && QFileInfo::exists(QFile::decodeName(path));
}

bool DiskOps::remove(const char* path)
{
    if (!path || !*path)
        return false;
    const QString p = QFile::decodeName(path);
    return QFileInfo(p).isFile() && QFile::remove(p);
}

bool DiskOps::canWriteFile(const char* path)
{
    if (!path || !*path)
        return false;
    const QFileInfo info(QFile::decodeName(path));
    if (info.exists())
        return info.isFile() && info.isWritable();
    const QFileInfo folder(info.absolutePath());
    return folder.isDir() && folder.isWritable();
}

std::string DiskOps::find(const std::string& folder, const std::string& name, bool filePath)
{
    const QDir dir(local(folder));
    if (name.empty() || !dir.exists())
        return std::string();
    return findBelow(dir, local(name), filePath);
}

bool DiskOps::copy(const std::string& source, const std::string& target)
{
    const QFileInfo from(local(source));
    if (!from.exists() || target.empty())
        return false;
    if (from.isFile()) {
        const QString to = local(target);
        if (QFileInfo(to).absoluteFilePath() == from.absoluteFilePath())
            return true;
        if (QFile::exists(to) && !QFile::remove(to))
            return false;
        return QFile::copy(from.absoluteFilePath(), to);
    }
    const QString sourcePath = QDir::cleanPath(from.absoluteFilePath());
    const QString targetPath = QDir::cleanPath(QFileInfo(local(target)).absoluteFilePath());
    // A folder copied into itself would grow while it is walked.
    if (targetPath == sourcePath || targetPath.startsWith(sourcePath + QLatin1Char('/')))
        return false;
    return copyFolder(QDir(sourcePath), QDir(targetPath));
}

bool DiskOps::deleteDirectory(const std::string& path)
{
    if (path.empty())
        return false;
    QDir dir(local(path));
    return dir.exists() && dir.removeRecursively();
}

} // namespace xferlib
