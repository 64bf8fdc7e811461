#include "utilities/FileSystem.h"

#include "utilities/FileExceptions.h"
#include "utilities/FileNaming.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>

#include <cerrno>
#include <iostream>
#include <queue>
#include <sstream>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace nquarex::utilities {

namespace {

QString systemMessage(int code)
{
    return QString::fromStdString(std::error_code(code, std::generic_category()).message());
}

[[noreturn]] void copyFailed(const QString& message, unsigned line)
{
    throw FileCopyException(8007, QObject::tr("Failed to copy file. Details: ") + message, __FILE__, line);
}

// Writes the file into a temporary file beside the destination and puts it
// in the destination's place in one step.
void copyFile(const QString& source, const QString& destination, bool failIfExists)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        copyFailed(in.errorString(), __LINE__);
    if (QFileInfo(source).isDir())
        copyFailed(systemMessage(EISDIR), __LINE__);
    if (failIfExists && QFileInfo::exists(destination))
        copyFailed(systemMessage(EEXIST), __LINE__);

    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        copyFailed(out.errorString(), __LINE__);
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray data = in.read(chunk);
        if (data.isEmpty() && in.error() != QFileDevice::NoError)
            copyFailed(in.errorString(), __LINE__);
        if (out.write(data) != data.size())
            copyFailed(out.errorString(), __LINE__);
    }
    out.setPermissions(in.permissions());
    if (!out.commit())
        copyFailed(out.errorString(), __LINE__);
}

[[noreturn]] void removeFailed(const QString& details, unsigned line)
{
    throw FileRemoveException(
        8008, QObject::tr("Failed to remove file. Details : ") + details, __FILE__, line);
}

// A folder that is no link; links to folders count as files here.
bool isRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

// The left-over work folders of prefix in the temporary folder.
QFileInfoList leftOverFolders(const std::string& prefix)
{
    SystemPaths::instance().temp_data_path(); // raises when the folder is unusable
    if (prefix.empty())
        return QFileInfoList();

    QDir temp(QDir::tempPath());
    temp.setNameFilters({QString::fromStdString(prefix) + QStringLiteral("*")});
    temp.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QDateTime now = QDateTime::currentDateTime();
    QFileInfoList result;
    for (const QFileInfo& entry : temp.entryInfoList()) {
        if (!isRealFolder(entry) || !entry.isWritable() || entry.ownerId() != ::geteuid())
            continue;
        if (entry.lastModified().daysTo(now) > 1)
            result.push_back(entry);
    }
    return result;
}

} // namespace

void copy(const std::string& sourceUrl, const std::string& destinationUrl)
{
    const QString destination = url_to_filesystem(destinationUrl);
    if (QFile::exists(destination))
        set_permission(destinationUrl, SystemPaths::ReadWrite);
    copyFile(url_to_filesystem(sourceUrl), destination, false);
}

void copy(const std::string& sourceUrl, const std::string& destinationUrl, bool failIfExists)
{
    copyFile(url_to_filesystem(sourceUrl), url_to_filesystem(destinationUrl), failIfExists);
}

bool copy_folder(const QString& sourceFolder, const QString& destinationFolder)
{
    std::queue<std::pair<QString, QString>> pending;
    pending.emplace(sourceFolder, destinationFolder);
    const QString separator = QDir::separator();
    while (!pending.empty()) {
        const auto [source, destination] = pending.front();
        pending.pop();
        const QDir sourceDir(source);
        if (!sourceDir.exists())
            continue;
        if (!QDir(destination).exists() && !QDir().mkpath(destination))
            return false;
        for (const QString& name : sourceDir.entryList(QDir::Files)) {
            if (!QFile::copy(source + separator + name, destination + separator + name))
                return false;
        }
        for (const QString& name : sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
            pending.emplace(source + separator + name, destination + separator + name);
    }
    return true;
}

void remove(const std::string& fileUrl)
{
    const QString path = url_to_filesystem(fileUrl);
    if (!QDir().remove(path))
        removeFailed(path, __LINE__);
}

void remove_directory(const std::string& folderUrl)
{
    const QString path = url_to_filesystem(folderUrl);
    if (!QDir().rmdir(path)) {
        throw FileRemoveException(
            8008, QObject::tr("Failed to remove directory. Details : ") + path, __FILE__, __LINE__);
    }
}

void remove_all(const std::string& folderUrl, bool recursive)
{
    const QString path = url_to_filesystem(folderUrl);
    QDir folder(path);
    if (!folder.exists())
        removeFailed(QObject::tr("directory ") + path + QObject::tr(" does not exist"), __LINE__);

    const QFileInfoList entries = recursive
        ? folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::DirsFirst | QDir::Name)
        : folder.entryInfoList(QDir::Files);
    for (const QFileInfo& entry : entries) {
        if (isRealFolder(entry)) {
            remove_all(filesystem_to_url(entry.absoluteFilePath()), recursive);
        } else if (!folder.remove(entry.fileName())) {
            removeFailed(path, __LINE__);
        }
    }
    if (recursive)
        QDir().rmdir(path);
}

void really_remove_directory(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        QFile::remove(folder);
        return;
    }
    // Removes hidden entries too and removes links without following them.
    QDir(folder).removeRecursively();
}

bool set_permission(const std::string& url, SystemPaths::Permission permission)
{
    if (permission != SystemPaths::Read && permission != SystemPaths::ReadWrite) {
        std::cerr << " permission unkown " << static_cast<int>(permission) << std::endl;
        return true;
    }

    const QByteArray path = QFile::encodeName(url_to_filesystem(url));
    constexpr mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    int error = 0;
    struct stat status;
    if (::stat(path.constData(), &status) != 0) {
        error = errno;
    } else if (permission == SystemPaths::ReadWrite && !(status.st_mode & S_IWUSR)) {
        if (::chmod(path.constData(), (status.st_mode & 07777) | S_IWUSR) != 0)
            error = errno;
    } else if (permission == SystemPaths::Read && (status.st_mode & anyWrite)) {
        if (::chmod(path.constData(), status.st_mode & 07777 & ~anyWrite) != 0)
            error = errno;
    }
    if (error == 0)
        return true;

    std::ostringstream text;
    text << "Failed to set permission. Details : " << url << '\n'
         << (permission == SystemPaths::ReadWrite ? "* Set read_write" : "* Set read_only")
         << " permission failed" << '\n'
         << "* Error( code = " << error << ")";
    throw FilePermissionException(
        8012, QObject::tr(text.str().c_str()) + systemMessage(error), __FILE__, __LINE__);
}

bool temporary_directories_exist(const std::string& prefix)
{
    return !leftOverFolders(prefix).isEmpty();
}

void clear_existing_temp_directories(const std::string& prefix)
{
    for (const QFileInfo& folder : leftOverFolders(prefix))
        really_remove_directory(folder.absoluteFilePath());
}

} // namespace nquarex::utilities
