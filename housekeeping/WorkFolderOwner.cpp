#include "housekeeping/WorkFolderOwner.h"

#include "utilities/FileSystem.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace nquarex::housekeeping {

const char* const WorkFolderOwner::MARK_NAME = ".vedra-owner";

namespace {

QString mark_path(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(WorkFolderOwner::MARK_NAME));
}

} // namespace

WorkFolderOwner::WorkFolderOwner(const QString& folder)
    : m_folder(folder)
{
    const QByteArray path = QFile::encodeName(mark_path(folder));
    m_descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_descriptor < 0)
        return;
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
        return;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(m_descriptor, 0) == 0)
        (void)::write(m_descriptor, pid.data(), pid.size());
}

WorkFolderOwner::~WorkFolderOwner()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool WorkFolderOwner::owner_alive(const QString& folder)
{
    const QByteArray path = QFile::encodeName(mark_path(folder));
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return false;
    // A lock of our own taken without waiting means that nobody holds it.
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

int WorkFolderOwner::sweep(const std::string& prefix)
{
    if (prefix.empty())
        return 0;
    QDir temp(QDir::tempPath());
    temp.setNameFilters({QString::fromStdString(prefix) + QStringLiteral("*")});
    temp.setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    const QDateTime now = QDateTime::currentDateTime();
    int removed = 0;
    for (const QFileInfo& entry : temp.entryInfoList()) {
        if (entry.isSymLink() || !entry.isDir() || !entry.isWritable() || entry.ownerId() != ::geteuid())
            continue;
        if (entry.lastModified().daysTo(now) <= 1)
            continue;
        if (owner_alive(entry.absoluteFilePath()))
            continue;
        utilities::really_remove_directory(entry.absoluteFilePath());
        ++removed;
    }
    return removed;
}

} // namespace nquarex::housekeeping
