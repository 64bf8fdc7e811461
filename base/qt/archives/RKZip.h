#pragma once

#include <QString>
#include <QStringList>

#include <zip.h>

namespace rkBase {

// Packs a whole folder tree into a zip archive (deflate at level 4, stored for
// files that are compressed already, zip64 for files above 4 GiB). Progress is
// reported in percent through a plain callback that can also stop the work.
//
// Entry names are relative to the packed folder, with '/' separators, in UTF-8;
// names that are not plain ASCII carry the UTF-8 flag so that other tools read
// them back unchanged.
class RKZip
{
public:
    // Called with the caller's data and the percentage done; answer false to stop.
    using ProgressCallback = bool (*)(void* userData, int percent);

    RKZip() = default;
    RKZip(const RKZip&) = delete;
    RKZip& operator=(const RKZip&) = delete;
    virtual ~RKZip();

    // Closes an open archive, then creates a new one at path (replacing a file
    // of that name). Returns whether the archive was created.
    bool create(const QString& path);
    // Adds the folder's content (not the folder itself) with names relative to
    // it. False without an open archive, for a path that is no folder, or when
    // a listing, read, write or the callback fails; entries already written stay.
    bool addFolder(const QString& folder, ProgressCallback callback, void* userData);
    // Closes an open archive; nothing when none is open.
    void close();

protected:
    bool processFolders(const QString& folder, const QStringList& folders);
    bool processFiles(const QString& folder, const QStringList& files, ProgressCallback callback,
        void* userData, qint64 totalBytes);
    static bool hasZipSuffix(const QString& path);
    static bool isLargeFile(const QString& path);
    static bool dotCheck(const QString& name);
    static void formatDirectoryPath(QString& path);
    // True when the file or folder exists; writes its local last-write time as
    // DOS date (high 16 bits) and time (low 16 bits). The broken-down time is
    // left alone.
    static bool fileTime(const QString& path, tm_zip* brokenDown, uLong* dosDateTime);

private:
    zipFile m_zip = nullptr;
};

} // namespace rkBase
