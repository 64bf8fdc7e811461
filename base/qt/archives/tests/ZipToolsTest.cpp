// Archives exchanged with Info-ZIP's zip and unzip programs, in both directions.
#include "base/qt/archives/RKUnzip.h"
#include "base/qt/archives/RKZip.h"
#include "base/qt/tests/ZipTreeHelpers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zip_test;

namespace {

struct ToolRun
{
    int exitCode = -1;
    QString output;
};

// Runs one of the archive programs in a UTF-8 locale, so that non-ASCII names
// are neither escaped nor converted.
ToolRun runTool(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    ToolRun run;
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        ADD_FAILURE() << program.toStdString()
                      << " is missing: install the Debian packages listed in scripts/debian-packages.txt";
        return run;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.remove("ZIPOPT");
    environment.remove("UNZIP");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(executable, arguments);
    if (!process.waitForFinished(300000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

const Tree kTree = {
    {QStringLiteral("readme.txt"), QByteArrayLiteral("Outcrop photographs and section notes.\n")},
    {QStringLiteral("sections/s1.dat"), sampleBytes(70000, 11)},
    {QStringLiteral("sections/photo.jpg"), sampleBytes(9000, 12)},
    {QStringLiteral("sections/empty/"), {}},
    {QString::fromUtf8("G\xC3\xA9ologie/Gr\xC3\xBCnstein-\xE5\x9C\xB0\xE8\xB3\xAA.txt"),
        sampleBytes(300, 13)},
    {QString::fromUtf8("\xC3\x85sen/"), {}},
};

Tree withFolders(Tree tree)
{
    const QStringList keys = tree.keys();
    for (const QString& key : keys) {
        const QStringList parts = key.split('/');
        QString prefix;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            prefix += parts.at(i) + '/';
            tree.insert(prefix, {});
        }
    }
    return tree;
}

class ZipTools : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ZipTools, UnzipReadsOurArchives)
{
    writeTree(path("in"), kTree);
    rkBase::RKZip zip;
    ASSERT_TRUE(zip.create(path("ours.zip")));
    ASSERT_TRUE(zip.addFolder(path("in"), nullptr, nullptr));
    zip.close();

    const ToolRun test = runTool("unzip", {"-t", path("ours.zip")}, dir.path());
    EXPECT_EQ(test.exitCode, 0) << test.output.toStdString();
    EXPECT_TRUE(test.output.contains("No errors detected")) << test.output.toStdString();

    const ToolRun extract = runTool("unzip", {"-q", path("ours.zip"), "-d", path("out")}, dir.path());
    ASSERT_EQ(extract.exitCode, 0) << extract.output.toStdString();
    EXPECT_EQ(readTree(path("out")), withFolders(kTree));
}

TEST_F(ZipTools, WeReadArchivesOfZip)
{
    writeTree(path("in"), kTree);
    const ToolRun made = runTool("zip", {"-q", "-r", path("theirs.zip"), "."}, path("in"));
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();

    rkBase::RKUnzip unzip;
    QString error;
    ASSERT_TRUE(unzip.open(path("theirs.zip"), error)) << error.toStdString();
    ASSERT_TRUE(unzip.extract(path("out"), nullptr, nullptr)) << unzip.error().toStdString();
    EXPECT_EQ(readTree(path("out")), withFolders(kTree));
}

TEST_F(ZipTools, WeReadZip64ArchivesOfZip)
{
    writeTree(path("in"), kTree);
    // -fz forces zip64 records even for small files.
    const ToolRun made = runTool("zip", {"-q", "-r", "-fz", path("zip64.zip"), "."}, path("in"));
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
    const ToolRun listing = runTool("unzip", {"-Z", "-v", path("zip64.zip")}, dir.path());
    ASSERT_TRUE(listing.output.contains("PKWARE 64-bit sizes")) << listing.output.toStdString();

    rkBase::RKUnzip unzip;
    QString error;
    ASSERT_TRUE(unzip.open(path("zip64.zip"), error)) << error.toStdString();
    ASSERT_TRUE(unzip.extract(path("out"), nullptr, nullptr)) << unzip.error().toStdString();
    EXPECT_EQ(readTree(path("out")), withFolders(kTree));
}

TEST_F(ZipTools, UnzipReadsOurZip64EntryOfAFileAboveFourGibibytes)
{
    // A sparse file one byte above the largest size of a plain entry; the
    // archive stays small because the zeros deflate to almost nothing.
    writeTree(path("in"), {{"small.txt", "small"}});
    {
        QFile big(path("in/big.bin"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(4294967295LL));
    }
    rkBase::RKZip zip;
    ASSERT_TRUE(zip.create(path("big.zip")));
    ASSERT_TRUE(zip.addFolder(path("in"), nullptr, nullptr));
    zip.close();
    QFile::remove(path("in/big.bin"));

    const ToolRun listing = runTool("unzip", {"-Z", "-v", path("big.zip")}, dir.path());
    EXPECT_TRUE(listing.output.contains("4294967295 bytes")) << listing.output.toStdString();
    const ToolRun test = runTool("unzip", {"-t", path("big.zip")}, dir.path());
    EXPECT_EQ(test.exitCode, 0) << test.output.toStdString();
    EXPECT_TRUE(test.output.contains("No errors detected")) << test.output.toStdString();
}
