#include "base/qt/archives/RKZip.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQueue>

#include <zlib.h>

#include <cstring>

namespace rkBase {

namespace {

constexpr qint64 kLargestSmallFile = 4294967294LL; // larger files need zip64 entries
constexpr int kBufferSize = 16384;
constexpr int kDeflateLevel = 4;
constexpr uLong kFolderAttributes = 0x40000010UL; // DOS directory bit, directory mode 040000

// "Version made by": NTFS host (DOS attribute byte), zip specification 4.5.
// A DOS host would make other tools read the names as code page 437.
constexpr uLong kVersionMadeBy = (11UL << 8) | 45UL;
constexpr uLong kUtf8NameFlag = 1UL << 11;

uLong nameFlags(const QByteArray& name)
{
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return kUtf8NameFlag;
    }
    return 0;
}

uLong toDosDateTime(const QDateTime& local)
{
    QDate date = local.date();
    QTime time = local.time();
    if (date.year() < 1980) {
        date = QDate(1980, 1, 1);
        time = QTime(0, 0);
    } else if (date.year() > 2107) {
        date = QDate(2107, 12, 31);
        time = QTime(23, 59, 58);
    }
    const uLong dosDate = (uLong(date.year() - 1980) << 9) | (uLong(date.month()) << 5) | uLong(date.day());
    const uLong dosTime = (uLong(time.hour()) << 11) | (uLong(time.minute()) << 5) | uLong(time.second() / 2);
    return (dosDate << 16) | dosTime;
}

int percentOf(qint64 done, qint64 total)
{
    if (total <= 0)
        return 100;
    return static_cast<int>(static_cast<float>(done) * 100.0f / static_cast<float>(total));
}

} // namespace

RKZip::~RKZip()
{
    close();
}

bool RKZip::create(const QString& path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    m_zip = zipOpen64(name.constData(), APPEND_STATUS_CREATE);
    return m_zip != nullptr;
}

void RKZip::close()
{
    if (m_zip) {
        zipClose(m_zip, nullptr);
        m_zip = nullptr;
    }
}

bool RKZip::addFolder(const QString& folder, ProgressCallback callback, void* userData)
{
    if (!m_zip)
        return false;
    QString root = folder;
    formatDirectoryPath(root);
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return false;

    const QDir rootDir(root);
    QStringList folders;
    QStringList files;
    qint64 totalBytes = 0;

    // Breadth first, so that every folder entry precedes the entries inside it.
    QQueue<QString> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        const QString directory = queue.head();
        const QFileInfo directoryInfo(directory);
        if (!directoryInfo.isReadable() || !directoryInfo.isExecutable())
            return false;
        const QDir dir(directory);
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (!dotCheck(entry.fileName()) || !entry.exists())
                continue;
            const QString absolute = dir.filePath(entry.fileName());
            const QString relative = rootDir.relativeFilePath(absolute);
            if (entry.isDir()) {
                // A linked folder could lead back into the tree; only real folders are packed.
                if (entry.isSymLink())
                    continue;
                folders.append(relative);
                queue.enqueue(absolute);
            } else if (entry.isFile()) {
                totalBytes += entry.size();
                files.append(relative);
            }
        }
        queue.dequeue();
    }

    bool result = processFolders(root, folders);
    if (result)
        result = processFiles(root, files, callback, userData, totalBytes);
    return result;
}

bool RKZip::processFolders(const QString& folder, const QStringList& folders)
{
    bool result = true;
    for (int i = 0; result && i < folders.size(); ++i) {
        QString relative = folders.at(i);
        const QByteArray name
            = (relative.replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/')).toUtf8();

        zip_fileinfo info;
        std::memset(&info, 0, sizeof(info));
        fileTime(QDir::toNativeSeparators(folder + QLatin1Char('/') + folders.at(i)), &info.tmz_date,
            &info.dosDate);
        info.external_fa = kFolderAttributes;

        if (zipOpenNewFileInZip4_64(m_zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0,
                -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, kVersionMadeBy, nameFlags(name), 0)
            != ZIP_OK) {
            result = false;
        } else if (zipCloseFileInZip(m_zip) != ZIP_OK) {
            result = false;
        }
    }
    return result;
}

bool RKZip::processFiles(const QString& folder, const QStringList& files, ProgressCallback callback,
    void* userData, qint64 totalBytes)
{
    QByteArray buffer(kBufferSize, Qt::Uninitialized);
    qint64 earlierBytes = 0;
    bool result = true;
    for (int i = 0; result && i < files.size(); ++i) {
        const QString absolute = QDir::toNativeSeparators(folder + QLatin1Char('/') + files.at(i));
        const QByteArray name
            = QDir::toNativeSeparators(files.at(i)).replace(QLatin1Char('\\'), QLatin1Char('/')).toUtf8();

        zip_fileinfo info;
        std::memset(&info, 0, sizeof(info));
        fileTime(absolute, &info.tmz_date, &info.dosDate);
        const int zip64 = isLargeFile(absolute) ? 1 : 0;
        const bool stored = hasZipSuffix(absolute);

        // The file is opened before its entry, so that an unreadable file leaves no empty entry behind.
        QFile file(absolute);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const qint64 size = file.size();

        if (zipOpenNewFileInZip4_64(m_zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                stored ? 0 : Z_DEFLATED, stored ? 0 : kDeflateLevel, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                Z_DEFAULT_STRATEGY, nullptr, 0, kVersionMadeBy, nameFlags(name), zip64)
            != ZIP_OK)
            return false;

        qint64 written = 0;
        while (result && written < size) {
            const qint64 wanted = qMin<qint64>(kBufferSize, size - written);
            const qint64 got = file.read(buffer.data(), wanted);
            if (got <= 0) {
                result = false; // the file shrank or cannot be read
                break;
            }
            if (zipWriteInFileInZip(m_zip, buffer.constData(), static_cast<unsigned>(got)) != ZIP_OK) {
                result = false;
                break;
            }
            written += got;
            if (callback && !callback(userData, percentOf(earlierBytes + written, totalBytes)))
                result = false;
        }
        file.close();
        earlierBytes += size;
        if (result && zipCloseFileInZip(m_zip) != ZIP_OK)
            result = false;
    }
    return result;
}

bool RKZip::hasZipSuffix(const QString& path)
{
    static const QStringList suffixes = {QStringLiteral(".z"), QStringLiteral(".zip"), QStringLiteral(".zoo"),
        QStringLiteral(".arc"), QStringLiteral(".lzh"), QStringLiteral(".arj"), QStringLiteral(".gz"),
        QStringLiteral(".tgz"), QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".gif")};
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return suffixes.contains(name.mid(dot).toLower());
}

bool RKZip::isLargeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.size() > kLargestSmallFile;
}

bool RKZip::dotCheck(const QString& name)
{
    return name != QLatin1String(".") && name != QLatin1String("..");
}

void RKZip::formatDirectoryPath(QString& path)
{
    path = QDir::toNativeSeparators(path);
    if (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
}

bool RKZip::fileTime(const QString& path, tm_zip* /*brokenDown*/, uLong* dosDateTime)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    *dosDateTime = toDosDateTime(info.lastModified().toLocalTime());
    return true;
}

} // namespace rkBase
