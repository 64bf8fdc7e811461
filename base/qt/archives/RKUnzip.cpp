#include "base/qt/archives/RKUnzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QVector>

namespace rkBase {

namespace {

constexpr int kBufferSize = 16384;

int percentOf(qint64 done, qint64 total)
{
    return static_cast<int>(static_cast<float>(done) * 100.0f / static_cast<float>(total));
}

// Turns an entry name into a path relative to the target folder, or returns
// false when the entry would land outside it: an absolute name, a drive
// letter, or a ".." part. Both '/' and '\' separate parts, as archives written
// on Windows may use either.
bool relativeEntryPath(const QString& name, QString& relative)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        return false;
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        return false;
    QStringList kept;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return false;
        if (part != QLatin1String("."))
            kept.append(part);
    }
    relative = kept.join(QLatin1Char('/'));
    return true;
}

// Reads the current entry's information and its whole name, however long.
bool currentEntry(unzFile archive, unz_file_info64& info, QByteArray& name)
{
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    name.resize(static_cast<int>(info.size_filename) + 1);
    if (unzGetCurrentFileInfo64(
            archive, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0)
        != UNZ_OK)
        return false;
    name.resize(static_cast<int>(info.size_filename));
    return true;
}

// True for a well-formed archive that holds no entry: nothing but the end
// record of the central directory (and its comment). minizip refuses these
// because it takes an end record at offset 0 for a missing one.
bool isEmptyArchive(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22 || file.size() > 22 + 65535)
        return false;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(QByteArray("PK\x05\x06", 4)))
        return false;
    for (int i = 4; i < 20; ++i) {
        if (bytes.at(i) != 0)
            return false; // disk numbers, entry counts, directory size and offset
    }
    const int commentLength
        = static_cast<unsigned char>(bytes.at(20)) | (static_cast<unsigned char>(bytes.at(21)) << 8);
    return bytes.size() == 22 + commentLength;
}

// A name beside path that is free now, for writing or keeping a file aside.
QString sideName(const QString& path, const char* kind)
{
    const QFileInfo info(path);
    for (;;) {
        const QString candidate
            = info.dir().filePath(QStringLiteral(".%1.%2-%3")
                                      .arg(info.fileName(), QLatin1String(kind))
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        const QFileInfo candidateInfo(candidate);
        if (!candidateInfo.exists() && !candidateInfo.isSymLink())
            return candidate;
    }
}

bool occupied(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

struct RKUnzip::Extraction
{
    // Folders made by this extraction, in the order they were made.
    QStringList createdFolders;
    // Written entries waiting to be put in place: target path and temporary file.
    QStringList targets;
    QMap<QString, QString> staged;
    // A temporary file being written, removed if the extraction stops.
    QString writing;
};

RKUnzip::RKUnzip() = default;

RKUnzip::~RKUnzip()
{
    close();
}

QString RKUnzip::error() const
{
    return m_error;
}

bool RKUnzip::fail(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

bool RKUnzip::open(const QString& path, QString& error)
{
    close();
    m_error.clear();
    if (!exist(path)) {
        error = QStringLiteral("Given file does not exist");
        m_error = error;
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    m_unzip = unzOpen64(name.constData());
    if (!m_unzip && isEmptyArchive(path)) {
        m_emptyArchive = true;
        return true;
    }
    if (!m_unzip) {
        error = QStringLiteral(
            "Error opening zip archive. Probably not a zip archive or file has been corrupted.");
        m_error = error;
        return false;
    }
    return true;
}

void RKUnzip::close()
{
    m_emptyArchive = false;
    if (m_unzip) {
        unzClose(m_unzip);
        m_unzip = nullptr;
    }
}

bool RKUnzip::exist(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool RKUnzip::extract(const QString& folder, ProgressCallback callback, void* userData)
{
    m_error.clear();
    QString root = folder;
    if (root.size() > 1 && (root.endsWith(QLatin1Char('/')) || root.endsWith(QLatin1Char('\\'))))
        root.chop(1);

    if (m_emptyArchive)
        return true;
    if (!m_unzip)
        return fail(QStringLiteral("No archive is open."));
    unz_global_info64 global;
    if (unzGetGlobalInfo64(m_unzip, &global) != UNZ_OK)
        return fail(QStringLiteral("The archive's directory cannot be read."));

    // First pass: sizes for the progress, and every name checked before anything is written.
    qint64 totalBytes = 0;
    int status = unzGoToFirstFile(m_unzip);
    while (status == UNZ_OK) {
        unz_file_info64 info;
        QByteArray rawName;
        if (!currentEntry(m_unzip, info, rawName))
            return fail(QStringLiteral("An entry of the archive cannot be read."));
        QString relative;
        const QString name = QString::fromUtf8(rawName);
        if (!relativeEntryPath(name, relative))
            return fail(QStringLiteral("The archive entry \"%1\" would be written outside the target "
                                       "folder; nothing was extracted.")
                            .arg(name));
        totalBytes += static_cast<qint64>(info.uncompressed_size);
        status = unzGoToNextFile(m_unzip);
    }
    if (status != UNZ_END_OF_LIST_OF_FILE)
        return fail(QStringLiteral("The archive's directory is damaged."));
    if (totalBytes == 0)
        totalBytes = 1;

    status = unzGoToFirstFile(m_unzip);
    if (status == UNZ_END_OF_LIST_OF_FILE)
        return true;
    if (status != UNZ_OK)
        return fail(QStringLiteral("The archive's directory is damaged."));

    m_extraction = std::make_unique<Extraction>();
    qint64 bytesDone = 0;
    bool result = true;
    for (;;) {
        if (!extractFile(root, callback, userData, bytesDone, totalBytes)) {
            result = false;
            break;
        }
        status = unzGoToNextFile(m_unzip);
        if (status == UNZ_END_OF_LIST_OF_FILE)
            break;
        if (status != UNZ_OK) {
            result = fail(QStringLiteral("The archive's directory is damaged."));
            break;
        }
    }
    if (result)
        result = commit();
    if (!result)
        rollback();
    m_extraction.reset();
    return result;
}

bool RKUnzip::extractFile(
    const QString& folder, ProgressCallback callback, void* userData, qint64& bytesDone, qint64 totalBytes)
{
    unz_file_info64 info;
    QByteArray rawName;
    if (!currentEntry(m_unzip, info, rawName))
        return fail(QStringLiteral("An entry of the archive cannot be read."));
    const QString name = QString::fromUtf8(rawName);
    const bool isFolder = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
    QString relative;
    if (!relativeEntryPath(name, relative))
        return fail(QStringLiteral("The archive entry \"%1\" would be written outside the target folder; "
                                   "nothing was extracted.")
                        .arg(name));

    const QString target
        = QDir::toNativeSeparators(relative.isEmpty() ? folder : folder + QLatin1Char('/') + relative);
    if (!path(target, isFolder))
        return fail(QStringLiteral("The folder for \"%1\" cannot be created in \"%2\".").arg(name, folder));
    if (isFolder)
        return true;
    if (QFileInfo(target).isDir())
        return fail(
            QStringLiteral("A folder stands where the archive entry \"%1\" should be written.").arg(name));

    QString temporary = sideName(target, "part");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(QStringLiteral("\"%1\" cannot be written.").arg(target));
    if (m_extraction)
        m_extraction->writing = temporary;
    if (unzOpenCurrentFile(m_unzip) != UNZ_OK) {
        file.close();
        file.remove();
        return fail(QStringLiteral("The archive entry \"%1\" cannot be read.").arg(name));
    }

    QByteArray buffer(kBufferSize, Qt::Uninitialized);
    qint64 count = 0;
    bool copied = true;
    for (;;) {
        const int got = unzReadCurrentFile(m_unzip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got == 0)
            break;
        if (got < 0) {
            copied = fail(QStringLiteral("The archive entry \"%1\" is damaged.").arg(name));
            break;
        }
        if (file.write(buffer.constData(), got) != got) {
            copied = fail(QStringLiteral("\"%1\" cannot be written.").arg(target));
            break;
        }
        count += got;
        if (callback && !callback(userData, percentOf(bytesDone + count, totalBytes))) {
            copied = fail(QStringLiteral("The extraction was stopped."));
            break;
        }
    }
    bytesDone += count;
    if (!file.flush())
        copied = fail(QStringLiteral("\"%1\" cannot be written.").arg(target));
    file.close();
    // Closing the entry verifies its checksum.
    if (unzCloseCurrentFile(m_unzip) != UNZ_OK)
        copied = fail(QStringLiteral("The archive entry \"%1\" is damaged (checksum error).").arg(name));
    if (!copied) {
        QFile::remove(temporary);
        return false;
    }

    if (m_extraction) {
        m_extraction->writing.clear();
        // A later entry of the same name replaces an earlier one.
        if (m_extraction->staged.contains(target))
            QFile::remove(m_extraction->staged.value(target));
        else
            m_extraction->targets.append(target);
        m_extraction->staged.insert(target, temporary);
        return true;
    }
    // Outside extract() the entry is put in place at once.
    if (occupied(target) && !QFile::remove(target)) {
        QFile::remove(temporary);
        return fail(QStringLiteral("\"%1\" cannot be replaced.").arg(target));
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return fail(QStringLiteral("\"%1\" cannot be written.").arg(target));
    }
    return true;
}

bool RKUnzip::path(const QString& target, bool isFolder)
{
    if (target.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!isFolder && !parts.isEmpty())
        parts.removeLast(); // the file itself is never made a folder
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QFileInfo info(current);
        if (info.isDir())
            continue;
        if (info.exists() || info.isSymLink())
            return false;
        if (!QDir().mkdir(current))
            return false;
        if (m_extraction)
            m_extraction->createdFolders.append(current);
    }
    return true;
}

bool RKUnzip::commit()
{
    // Files that were there before are kept aside until every entry is in place.
    QVector<QPair<QString, QString>> keptAside;
    QStringList placed;
    bool ok = true;
    for (const QString& target : qAsConst(m_extraction->targets)) {
        if (occupied(target)) {
            const QString aside = sideName(target, "orig");
            if (!QFile::rename(target, aside)) {
                ok = fail(QStringLiteral("\"%1\" cannot be replaced.").arg(target));
                break;
            }
            keptAside.append(qMakePair(target, aside));
        }
        if (!QFile::rename(m_extraction->staged.value(target), target)) {
            ok = fail(QStringLiteral("\"%1\" cannot be written.").arg(target));
            break;
        }
        placed.append(target);
    }
    if (ok) {
        for (const auto& entry : qAsConst(keptAside))
            QFile::remove(entry.second);
        m_extraction->staged.clear();
        return true;
    }
    for (auto it = placed.crbegin(); it != placed.crend(); ++it)
        QFile::remove(*it);
    for (auto it = keptAside.crbegin(); it != keptAside.crend(); ++it)
        QFile::rename(it->second, it->first);
    return false;
}

void RKUnzip::rollback()
{
    if (!m_extraction->writing.isEmpty())
        QFile::remove(m_extraction->writing);
    for (const QString& temporary : qAsConst(m_extraction->staged))
        QFile::remove(temporary);
    // Only folders this extraction made, deepest first, and only when empty.
    for (auto it = m_extraction->createdFolders.crbegin(); it != m_extraction->createdFolders.crend(); ++it)
        QDir().rmdir(*it);
}

} // namespace rkBase
