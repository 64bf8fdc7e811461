#include "base/qt/archives/RKUnzip.h"
#include "base/qt/archives/RKZip.h"
#include "base/qt/tests/ZipTreeHelpers.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QVector>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace zip_test;

namespace {

struct EntryInfo
{
    QString name;
    unz_file_info64 info;
};

QVector<EntryInfo> listEntries(const QString& archive)
{
    QVector<EntryInfo> entries;
    unzFile unzip = unzOpen64(QFile::encodeName(archive).constData());
    if (!unzip)
        return entries;
    for (int status = unzGoToFirstFile(unzip); status == UNZ_OK; status = unzGoToNextFile(unzip)) {
        EntryInfo entry;
        char name[4096];
        unzGetCurrentFileInfo64(unzip, &entry.info, name, sizeof(name), nullptr, 0, nullptr, 0);
        entry.name = QString::fromUtf8(name);
        entries.append(entry);
    }
    unzClose(unzip);
    return entries;
}

// Writes an archive entry by entry with minizip itself, for names and contents
// that the packer would never produce.
void writeRawArchive(const QString& archive, const QVector<QPair<QByteArray, QByteArray>>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(archive).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& entry : entries) {
        zip_fileinfo info {};
        ASSERT_EQ(zipOpenNewFileInZip64(
                      zip, entry.first.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0),
            ZIP_OK);
        if (!entry.second.isEmpty()) {
            ASSERT_EQ(zipWriteInFileInZip(zip, entry.second.constData(), entry.second.size()), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

struct ProgressLog
{
    QVector<int> percents;
    int stopAfter = -1; // answer false on this call (0-based); -1 never
};

bool logProgress(void* data, int percent)
{
    auto* log = static_cast<ProgressLog*>(data);
    log->percents.append(percent);
    return log->stopAfter < 0 || log->percents.size() <= log->stopAfter;
}

class ZipProbe : public rkBase::RKZip
{
public:
    using RKZip::dotCheck;
    using RKZip::formatDirectoryPath;
    using RKZip::hasZipSuffix;
    using RKZip::isLargeFile;
};

class ZipArchives : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& relative) const { return dir.filePath(relative); }

    // Packs folder into archive; returns the result of addFolder.
    bool pack(const QString& folder, const QString& archive, ProgressLog* log = nullptr)
    {
        rkBase::RKZip zip;
        EXPECT_TRUE(zip.create(archive));
        const bool ok = zip.addFolder(folder, log ? logProgress : nullptr, log);
        zip.close();
        return ok;
    }

    bool unpack(
        const QString& archive, const QString& folder, ProgressLog* log = nullptr, QString* error = nullptr)
    {
        rkBase::RKUnzip unzip;
        QString openError;
        EXPECT_TRUE(unzip.open(archive, openError)) << openError.toStdString();
        const bool ok = unzip.extract(folder, log ? logProgress : nullptr, log);
        if (error)
            *error = unzip.error();
        return ok;
    }

    QTemporaryDir dir;
};

const Tree kSampleTree = {
    {QStringLiteral("empty/"), {}},
    {QStringLiteral("notes.txt"), QByteArrayLiteral("strike 045, dip 30\n")},
    {QStringLiteral("model.dat"), sampleBytes(50000, 1)},
    {QStringLiteral("horizons/top.dat"), sampleBytes(20000, 2)},
    {QStringLiteral("horizons/deep/base.dat"), QByteArray()},
    {QStringLiteral("horizons/deep/photo.JPG"), sampleBytes(3000, 3)},
    {QStringLiteral(".hidden"), QByteArrayLiteral("kept")},
    {QString::fromUtf8("d\xC3\xA9j\xC3\xA0/\xE5\x9C\xB0\xE8\xB3\xAA.txt"), QByteArrayLiteral("non-ASCII")},
};

} // namespace

TEST_F(ZipArchives, RoundTripKeepsTreeAndContent)
{
    writeTree(path("in"), kSampleTree);
    ASSERT_TRUE(pack(path("in"), path("a.zip")));
    ASSERT_TRUE(unpack(path("a.zip"), path("out")));
    Tree expected = kSampleTree;
    expected.insert(QStringLiteral("horizons/"), {});
    expected.insert(QStringLiteral("horizons/deep/"), {});
    expected.insert(QString::fromUtf8("d\xC3\xA9j\xC3\xA0/"), {});
    EXPECT_EQ(readTree(path("out")), expected);
}

TEST_F(ZipArchives, TrailingSeparatorsDoNotChangeTheResult)
{
    writeTree(path("in"), kSampleTree);
    ASSERT_TRUE(pack(path("in"), path("plain.zip")));
    ASSERT_TRUE(pack(path("in") + "/", path("slash.zip")));
    QVector<QString> plainNames;
    QVector<QString> slashNames;
    for (const EntryInfo& e : listEntries(path("plain.zip")))
        plainNames.append(e.name);
    for (const EntryInfo& e : listEntries(path("slash.zip")))
        slashNames.append(e.name);
    EXPECT_EQ(plainNames, slashNames);

    ASSERT_TRUE(unpack(path("plain.zip"), path("out1")));
    ASSERT_TRUE(unpack(path("plain.zip"), path("out2") + "/"));
    ASSERT_TRUE(unpack(path("plain.zip"), path("out3") + "\\"));
    EXPECT_EQ(readTree(path("out1")), readTree(path("out2")));
    EXPECT_EQ(readTree(path("out1")), readTree(path("out3")));
}

TEST_F(ZipArchives, EntriesCarryMethodAttributesAndTimes)
{
    writeTree(path("in"),
        {{QStringLiteral("photo.JPG"), sampleBytes(4000, 1)},
            {QStringLiteral("data.Zip"), sampleBytes(4000, 2)},
            {QStringLiteral("notes.txt"), sampleBytes(4000, 3)},
            {QStringLiteral("model.dat"), sampleBytes(4000, 4)},
            {QStringLiteral("README"), sampleBytes(4000, 5)},
            {QStringLiteral("sub/deeper/x.gz"), sampleBytes(10, 6)}});
    const QDateTime stamp(QDate(2021, 6, 15), QTime(13, 45, 22));
    {
        QFile file(path("in/notes.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(pack(path("in"), path("a.zip")));

    QMap<QString, unz_file_info64> byName;
    QStringList order;
    for (const EntryInfo& e : listEntries(path("a.zip"))) {
        byName.insert(e.name, e.info);
        order.append(e.name);
    }
    // Folder entries first, breadth first, then the files.
    ASSERT_EQ(order.mid(0, 2), (QStringList {"sub/", "sub/deeper/"}));

    struct Case
    {
        const char* name;
        uLong method;
    };
    for (const Case& c : {Case {"photo.JPG", 0}, Case {"data.Zip", 0}, Case {"sub/deeper/x.gz", 0},
             Case {"notes.txt", Z_DEFLATED}, Case {"model.dat", Z_DEFLATED}, Case {"README", Z_DEFLATED}}) {
        ASSERT_TRUE(byName.contains(c.name)) << c.name;
        EXPECT_EQ(byName[c.name].compression_method, c.method) << c.name;
        EXPECT_EQ(byName[c.name].external_fa, 0u) << c.name;
    }
    EXPECT_EQ(byName["sub/"].external_fa, 0x40000010u);
    EXPECT_EQ(byName["sub/"].compression_method, 0u);
    EXPECT_EQ(byName["sub/"].uncompressed_size, 0u);

    // DOS date and time of the local last-write time (seconds in steps of two).
    const uLong dos = byName["notes.txt"].dosDate;
    EXPECT_EQ(dos >> 16, uLong(((2021 - 1980) << 9) | (6 << 5) | 15));
    EXPECT_EQ(dos & 0xffff, uLong((13 << 11) | (45 << 5) | (22 / 2)));
}

TEST_F(ZipArchives, AddFolderRefusesFilesMissingFoldersAndClosedArchives)
{
    writeTree(path("in"), {{QStringLiteral("a.txt"), "a"}});
    rkBase::RKZip zip;
    EXPECT_FALSE(zip.addFolder(path("in"), nullptr, nullptr)); // no archive yet
    ASSERT_TRUE(zip.create(path("a.zip")));
    EXPECT_FALSE(zip.addFolder(path("in/a.txt"), nullptr, nullptr));
    EXPECT_FALSE(zip.addFolder(path("missing"), nullptr, nullptr));
    EXPECT_TRUE(zip.addFolder(path("in"), nullptr, nullptr));
    zip.close();
    EXPECT_FALSE(zip.addFolder(path("in"), nullptr, nullptr));
    EXPECT_FALSE(zip.create(path("no/such/folder/b.zip")));
}

TEST_F(ZipArchives, EmptyTreeGivesOnlyFolderEntriesAndNoProgress)
{
    writeTree(
        path("in"), {{QStringLiteral("a/"), {}}, {QStringLiteral("a/b/"), {}}, {QStringLiteral("c/"), {}}});
    ProgressLog log;
    ASSERT_TRUE(pack(path("in"), path("a.zip"), &log));
    EXPECT_TRUE(log.percents.isEmpty());
    QStringList names;
    for (const EntryInfo& e : listEntries(path("a.zip")))
        names.append(e.name);
    EXPECT_EQ(names, (QStringList {"a/", "c/", "a/b/"}));
}

TEST_F(ZipArchives, ProgressRisesToOneHundred)
{
    writeTree(path("in"),
        {{QStringLiteral("a.dat"), sampleBytes(40000, 1)}, {QStringLiteral("b.dat"), sampleBytes(24000, 2)}});
    ProgressLog packLog;
    ASSERT_TRUE(pack(path("in"), path("a.zip"), &packLog));
    // 64000 bytes in chunks of 16384: 3 chunks of the first file, 2 of the second.
    EXPECT_EQ(packLog.percents, (QVector<int> {25, 51, 62, 88, 100}));

    ProgressLog unpackLog;
    ASSERT_TRUE(unpack(path("a.zip"), path("out"), &unpackLog));
    ASSERT_FALSE(unpackLog.percents.isEmpty());
    EXPECT_TRUE(std::is_sorted(unpackLog.percents.begin(), unpackLog.percents.end()));
    EXPECT_EQ(unpackLog.percents.back(), 100);
}

TEST_F(ZipArchives, StopDuringFirstFileWritesNoFurtherEntry)
{
    writeTree(path("in"),
        {{QStringLiteral("a.dat"), sampleBytes(40000, 1)}, {QStringLiteral("b.dat"), sampleBytes(100, 2)}});
    ProgressLog log;
    log.stopAfter = 1;
    EXPECT_FALSE(pack(path("in"), path("a.zip"), &log));
    EXPECT_EQ(log.percents.size(), 2);
    QStringList names;
    for (const EntryInfo& e : listEntries(path("a.zip")))
        names.append(e.name);
    EXPECT_FALSE(names.contains("b.dat"));
}

TEST(ZipHelpers, SuffixDotAndPathRules)
{
    EXPECT_TRUE(ZipProbe::hasZipSuffix("/x/photo.JPG"));
    EXPECT_TRUE(ZipProbe::hasZipSuffix("data.Zip"));
    EXPECT_TRUE(ZipProbe::hasZipSuffix("a.tar.tgz"));
    EXPECT_TRUE(ZipProbe::hasZipSuffix("x.Z"));
    EXPECT_FALSE(ZipProbe::hasZipSuffix("notes.txt"));
    EXPECT_FALSE(ZipProbe::hasZipSuffix("archive.zip.txt"));
    EXPECT_FALSE(ZipProbe::hasZipSuffix("README"));
    EXPECT_FALSE(ZipProbe::hasZipSuffix("folder.zip/README"));

    EXPECT_FALSE(ZipProbe::dotCheck("."));
    EXPECT_FALSE(ZipProbe::dotCheck(".."));
    EXPECT_TRUE(ZipProbe::dotCheck("...x"));

    QString p = "/tmp/a/";
    ZipProbe::formatDirectoryPath(p);
    EXPECT_EQ(p, "/tmp/a");
    p = "/tmp/a";
    ZipProbe::formatDirectoryPath(p);
    EXPECT_EQ(p, "/tmp/a");
}

TEST_F(ZipArchives, FilesAboveFourGibibytesMinusTwoAreLarge)
{
    // Sparse files: the size is what counts, not the space on disk.
    for (qint64 size : {4294967294LL, 4294967295LL}) {
        const QString name = path(QString::number(size));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    EXPECT_FALSE(ZipProbe::isLargeFile(path("4294967294")));
    EXPECT_TRUE(ZipProbe::isLargeFile(path("4294967295")));
    EXPECT_FALSE(ZipProbe::isLargeFile(path("missing")));
}

TEST_F(ZipArchives, OpenReportsMissingAndDamagedArchives)
{
    rkBase::RKUnzip unzip;
    QString error;
    EXPECT_FALSE(unzip.open(path("missing.zip"), error));
    EXPECT_EQ(error, "Given file does not exist");

    QDir().mkpath(path("folder.zip"));
    EXPECT_FALSE(unzip.open(path("folder.zip"), error));
    EXPECT_EQ(error, "Given file does not exist");

    writeTree(dir.path(), {{QStringLiteral("text.zip"), "this is plain text, not an archive"}});
    EXPECT_FALSE(unzip.open(path("text.zip"), error));
    EXPECT_EQ(error, "Error opening zip archive. Probably not a zip archive or file has been corrupted.");
    EXPECT_FALSE(unzip.extract(path("out"), nullptr, nullptr));
    EXPECT_FALSE(QFileInfo::exists(path("out")));
}

TEST_F(ZipArchives, ExtractMakesFoldersOnTheWay)
{
    writeRawArchive(path("a.zip"), {{"a/b/c/deep.txt", "deep"}, {"top/", ""}, {"win\\style\\name.txt", "w"}});
    ASSERT_TRUE(unpack(path("a.zip"), path("out")));
    EXPECT_EQ(readTree(path("out")),
        (Tree {{"a/", {}}, {"a/b/", {}}, {"a/b/c/", {}}, {"a/b/c/deep.txt", "deep"}, {"top/", {}},
            {"win/", {}}, {"win/style/", {}}, {"win/style/name.txt", "w"}}));
}

TEST_F(ZipArchives, EmptyArchiveAndEmptyEntries)
{
    writeRawArchive(path("none.zip"), {});
    ProgressLog log;
    EXPECT_TRUE(unpack(path("none.zip"), path("out"), &log));
    EXPECT_TRUE(log.percents.isEmpty());

    // An empty folder packs into an archive without entries, which unpacks again.
    QDir().mkpath(path("nothing"));
    ASSERT_TRUE(pack(path("nothing"), path("nothing.zip")));
    EXPECT_TRUE(unpack(path("nothing.zip"), path("out1"), &log));

    writeRawArchive(path("zero.zip"), {{"a.txt", ""}, {"b/c.txt", ""}});
    EXPECT_TRUE(unpack(path("zero.zip"), path("out2"), &log));
    EXPECT_TRUE(log.percents.isEmpty());
    EXPECT_EQ(readTree(path("out2")), (Tree {{"a.txt", {}}, {"b/", {}}, {"b/c.txt", {}}}));
}

TEST_F(ZipArchives, LongEntryNamesAreNotCut)
{
    // 600 bytes of name in folders of legal length.
    QString name;
    for (int i = 0; i < 6; ++i)
        name += QString(95, QChar('a' + i)) + "/";
    name += "end.txt";
    ASSERT_GT(name.toUtf8().size(), 511);
    writeRawArchive(path("long.zip"), {{name.toUtf8(), "long"}});
    ASSERT_TRUE(unpack(path("long.zip"), path("out")));
    QFile file(path("out/") + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "long");
}

TEST_F(ZipArchives, EntriesEscapingTheTargetFolderAreRefused)
{
    const QByteArray evilNames[] = {"../escaped.txt", "/tmp/absolute.txt", "ok/../../escaped.txt",
        "..\\escaped.txt", "C:/escaped.txt", "c:escaped.txt", "ok/..", "../"};
    for (const QByteArray& evil : evilNames) {
        SCOPED_TRACE(evil.toStdString());
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const QString archive = work.filePath("evil.zip");
        // A harmless entry first: it must not be written either.
        writeRawArchive(archive, {{"first.txt", "first"}, {evil, "bad"}});
        QDir().mkpath(work.filePath("target/inner"));

        QString error;
        EXPECT_FALSE(unpack(archive, work.filePath("target/inner"), nullptr, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(evil))) << error.toStdString();
        EXPECT_TRUE(error.contains("outside the target folder")) << error.toStdString();
        EXPECT_EQ(readTree(work.filePath("target")), (Tree {{"inner/", {}}}));
        EXPECT_FALSE(QFileInfo::exists(work.filePath("escaped.txt")));
    }
    EXPECT_FALSE(QFileInfo::exists("/tmp/absolute.txt"));
}

TEST_F(ZipArchives, FailedExtractionRemovesWhatItWroteAndKeepsWhatWasThere)
{
    // The second file's checksum is broken after packing, so it fails once read.
    writeRawArchive(path("a.zip"),
        {{"new/one.txt", "one from archive"}, {"kept.txt", "kept from archive"},
            {"two.txt", sampleBytes(5000, 9)}});
    {
        QFile file(path("a.zip"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The central directory's CRC of two.txt: corrupt the copy in its local header and
        // in the central directory, so minizip reads a wrong expected checksum.
        const QByteArray crcSource = sampleBytes(5000, 9);
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(crcSource.constData()), crcSource.size());
        QByteArray crcBytes(4, 0);
        for (int i = 0; i < 4; ++i)
            crcBytes[i] = static_cast<char>((crc >> (8 * i)) & 0xff);
        int at = 0;
        int found = 0;
        while ((at = bytes.indexOf(crcBytes, at)) >= 0) {
            bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
            ++found;
            ++at;
        }
        ASSERT_EQ(found, 2);
        file.seek(0);
        file.write(bytes);
    }
    writeTree(path("out"), {{"kept.txt", "there before"}, {"old/", {}}});

    QString error;
    EXPECT_FALSE(unpack(path("a.zip"), path("out"), nullptr, &error));
    EXPECT_TRUE(error.contains("two.txt")) << error.toStdString();
    EXPECT_EQ(readTree(path("out")), (Tree {{"kept.txt", "there before"}, {"old/", {}}}));
}

TEST_F(ZipArchives, StoppedExtractionLeavesNothingBehind)
{
    writeTree(path("in"), {{"a/first.dat", sampleBytes(40000, 1)}, {"b/second.dat", sampleBytes(40000, 2)}});
    ASSERT_TRUE(pack(path("in"), path("a.zip")));
    ProgressLog log;
    log.stopAfter = 3; // during the second file
    EXPECT_FALSE(unpack(path("a.zip"), path("out"), &log));
    EXPECT_FALSE(QFileInfo::exists(path("out")));

    // The same archive over an existing tree replaces its files only when complete.
    writeTree(path("out"), {{"a/first.dat", "old"}});
    log = ProgressLog {};
    log.stopAfter = 3;
    EXPECT_FALSE(unpack(path("a.zip"), path("out"), &log));
    EXPECT_EQ(readTree(path("out")), (Tree {{"a/", {}}, {"a/first.dat", "old"}}));
    ASSERT_TRUE(unpack(path("a.zip"), path("out")));
    EXPECT_EQ(readTree(path("out/a")).value("first.dat"), sampleBytes(40000, 1));
}

TEST_F(ZipArchives, FileInTheWayOfAFolderFailsCleanly)
{
    writeRawArchive(path("a.zip"), {{"x.txt", "x"}, {"blocked/inner.txt", "y"}});
    writeTree(path("out"), {{"blocked", "a file, not a folder"}});
    QString error;
    EXPECT_FALSE(unpack(path("a.zip"), path("out"), nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readTree(path("out")), (Tree {{"blocked", "a file, not a folder"}}));
}

TEST_F(ZipArchives, ExtractedFilesGetOrdinaryPermissions)
{
    writeRawArchive(path("a.zip"), {{"x.txt", "x"}});
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(unpack(path("a.zip"), path("out")));
    ::umask(mask);
    EXPECT_EQ(QFileInfo(path("out/x.txt")).permissions() & (QFile::ReadGroup | QFile::ReadOther),
        QFile::ReadGroup | QFile::ReadOther);
}
