#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <unzip.h>

#include <memory>

namespace rkBase {

// Unpacks a zip archive into a folder, reporting progress in percent through a
// plain callback that can also stop the work.
//
// Extraction is all or nothing: every entry name is checked before anything is
// written (no absolute names, no "..", nothing that would land outside the
// target folder), files are written beside their targets under temporary names
// and only put in place once every entry has been read and its checksum
// verified. A failed or stopped extraction removes whatever it wrote and leaves
// every file that was there before as it was. error() tells why it failed.
class RKUnzip
{
public:
    // Called with the caller's data and the percentage done; answer false to stop.
    using ProgressCallback = bool (*)(void* userData, int percent);

    RKUnzip();
    RKUnzip(const RKUnzip&) = delete;
    RKUnzip& operator=(const RKUnzip&) = delete;
    virtual ~RKUnzip();

    // Closes an open archive; opens path when it names an existing regular
    // file. On failure sets error and returns false.
    bool open(const QString& path, QString& error);
    // Extracts every entry below folder, creating missing folders.
    bool extract(const QString& folder, ProgressCallback callback, void* userData);
    void close();

    // Why the last open or extract failed; empty after a success.
    QString error() const;

protected:
    static bool exist(const QString& path);
    // Extracts the current entry; bytesDone counts the bytes of earlier entries.
    bool extractFile(const QString& folder, ProgressCallback callback, void* userData, qint64& bytesDone,
        qint64 totalBytes);
    // Creates every missing folder on the way to target (and target itself when
    // it is a folder). False when a folder cannot be made or a file stands in
    // the way.
    bool path(const QString& target, bool isFolder);

private:
    struct Extraction;

    bool fail(const QString& message);
    bool commit();
    void rollback();

    unzFile m_unzip = nullptr;
    // An archive without entries, which minizip cannot open.
    bool m_emptyArchive = false;
    QString m_error;
    // State of the extraction in progress, for putting files in place at the end
    // or undoing everything on failure.
    std::unique_ptr<Extraction> m_extraction;
};

} // namespace rkBase
