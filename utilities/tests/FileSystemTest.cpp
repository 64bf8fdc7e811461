#include "utilities/FileSystem.h"
#include "utilities/FileExceptions.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <utime.h>

namespace fs = nquarex::utilities;
using nquarex::utilities::SystemPaths;

namespace {

// A folder of the test's own, which also serves as the temporary folder, so
// that the sweeps never reach anybody else's work folders.
class FileSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_oldTmp = qgetenv("TMPDIR");
        m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        ASSERT_TRUE(QDir(m_root.path()).mkdir("tmp"));
        qputenv("TMPDIR", QFile::encodeName(path("tmp")));
    }
    void TearDown() override
    {
        if (m_hadTmp)
            qputenv("TMPDIR", m_oldTmp);
        else
            qunsetenv("TMPDIR");
    }

    QString path(const QString& relative) const { return QDir(m_root.path()).filePath(relative); }
    std::string url(const QString& relative) const { return fs::filesystem_to_url(path(relative)); }

    void write(const QString& relative, const QByteArray& content) const
    {
        const QString file = path(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }
    QByteArray read(const QString& relative) const
    {
        QFile in(path(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    // Sets the last modification of a file or folder to noon, days before today.
    void age(const QString& relative, int days) const
    {
        const QDateTime when(QDate::currentDate().addDays(-days), QTime(12, 0));
        struct utimbuf times;
        times.actime = times.modtime = static_cast<time_t>(when.toSecsSinceEpoch());
        ASSERT_EQ(::utime(QFile::encodeName(path(relative)).constData(), &times), 0);
    }
    bool writable(const QString& relative) const
    {
        struct stat status;
        return ::stat(QFile::encodeName(path(relative)).constData(), &status) == 0
            && (status.st_mode & S_IWUSR);
    }

    QTemporaryDir m_root;
    QByteArray m_oldTmp;
    bool m_hadTmp = false;
};

template<class E>
std::optional<E> raised(const std::function<void()>& call)
{
    try {
        call();
    } catch (const E& e) {
        return e;
    }
    return std::nullopt;
}

} // namespace

TEST_F(FileSystemTest, CopyOverwritesAReadOnlyDestination)
{
    write("a.txt", "new");
    write("b.txt", "old");
    ASSERT_TRUE(fs::set_permission(url("b.txt"), SystemPaths::Read));
    ASSERT_FALSE(writable("b.txt"));

    fs::copy(url("a.txt"), url("b.txt"));
    EXPECT_EQ(read("b.txt"), "new");
    EXPECT_TRUE(writable("b.txt"));
}

TEST_F(FileSystemTest, FailedCopiesRaiseTheSystemsMessageAndKeepTheDestination)
{
    write("a.txt", "new");
    write("b.txt", "old");

    const auto exists = raised<fs::FileCopyException>([&] { fs::copy(url("a.txt"), url("b.txt"), true); });
    ASSERT_TRUE(exists);
    EXPECT_EQ(exists->number(), 8007u);
    EXPECT_EQ(exists->message(), "Failed to copy file. Details: File exists");
    EXPECT_EQ(read("b.txt"), "old");

    const auto missing = raised<fs::FileCopyException>([&] { fs::copy(url("none.txt"), url("b.txt")); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->message(), "Failed to copy file. Details: No such file or directory");
    EXPECT_EQ(read("b.txt"), "old");

    EXPECT_TRUE(raised<fs::FileCopyException>([&] { fs::copy(url("a.txt"), url("no/folder/b.txt")); }));

    fs::copy(url("a.txt"), url("b.txt"), false);
    EXPECT_EQ(read("b.txt"), "new");
    fs::copy(url("a.txt"), url("c.txt"), true);
    EXPECT_EQ(read("c.txt"), "new");

    // The copy takes the source's permissions, as the system's copy does.
    const auto permissions
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("a.txt"), permissions));
    fs::copy(url("a.txt"), url("c.txt"));
    EXPECT_EQ(QFile::permissions(path("c.txt")), permissions);
}

TEST_F(FileSystemTest, CopyFolderCopiesATreeBreadthFirstWithoutOverwriting)
{
    write("src/top.txt", "1");
    write("src/one/mid.txt", "2");
    write("src/one/two/deep.txt", "3");
    write("src/.hidden", "h");
    EXPECT_TRUE(fs::copy_folder(path("src"), path("dst")));
    EXPECT_EQ(read("dst/top.txt"), "1");
    EXPECT_EQ(read("dst/one/mid.txt"), "2");
    EXPECT_EQ(read("dst/one/two/deep.txt"), "3");
    EXPECT_FALSE(QFileInfo::exists(path("dst/.hidden")));

    // A file that is there already stops the copy; what was copied stays.
    write("src2/a.txt", "a");
    write("src2/b.txt", "b");
    write("dst2/b.txt", "kept");
    EXPECT_FALSE(fs::copy_folder(path("src2"), path("dst2")));
    EXPECT_EQ(read("dst2/a.txt"), "a");
    EXPECT_EQ(read("dst2/b.txt"), "kept");

    EXPECT_TRUE(fs::copy_folder(path("none"), path("dst3")));
    EXPECT_FALSE(QFileInfo::exists(path("dst3")));
}

TEST_F(FileSystemTest, CopyFolderDoesNotEnterLinkedFolders)
{
    write("src/a.txt", "a");
    ASSERT_TRUE(QFile::link(path("src"), path("src/loop")));
    EXPECT_TRUE(fs::copy_folder(path("src"), path("dst")));
    EXPECT_EQ(read("dst/a.txt"), "a");
    EXPECT_FALSE(QFileInfo::exists(path("dst/loop")));
}

TEST_F(FileSystemTest, RemoveFailuresNameThePath)
{
    const auto missing = raised<fs::FileRemoveException>([&] { fs::remove(url("none.txt")); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number(), 8008u);
    EXPECT_EQ(missing->message(), "Failed to remove file. Details : " + path("none.txt").toStdString());

    write("full/a.txt", "a");
    const auto full = raised<fs::FileRemoveException>([&] { fs::remove_directory(url("full")); });
    ASSERT_TRUE(full);
    EXPECT_EQ(full->message(), "Failed to remove directory. Details : " + path("full").toStdString());

    const auto absent = raised<fs::FileRemoveException>([&] { fs::remove_all(url("none"), true); });
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->message(),
        "Failed to remove file. Details : directory " + path("none").toStdString() + " does not exist");

    fs::remove(url("full/a.txt"));
    fs::remove_directory(url("full"));
    EXPECT_FALSE(QFileInfo::exists(path("full")));
}

TEST_F(FileSystemTest, RemoveAllKeepsFoldersAndHiddenFilesUnlessRecursive)
{
    write("f/a.txt", "a");
    write("f/.hidden", "h");
    write("f/sub/b.txt", "b");
    fs::remove_all(url("f"), false);
    EXPECT_FALSE(QFileInfo::exists(path("f/a.txt")));
    EXPECT_TRUE(QFileInfo::exists(path("f/.hidden")));
    EXPECT_TRUE(QFileInfo::exists(path("f/sub/b.txt")));

    fs::remove_all(url("f"), true);
    EXPECT_FALSE(QFileInfo::exists(path("f")));
}

TEST_F(FileSystemTest, RemovingATreeRemovesLinksWithoutFollowingThem)
{
    write("outside/keep.txt", "k");
    write("f/a.txt", "a");
    ASSERT_TRUE(QFile::link(path("outside"), path("f/link")));
    fs::remove_all(url("f"), true);
    EXPECT_FALSE(QFileInfo::exists(path("f")));
    EXPECT_EQ(read("outside/keep.txt"), "k");

    write("g/-first", "x");
    write("g/.hidden/deep", "d");
    ASSERT_TRUE(QFile::link(path("outside"), path("g/link")));
    fs::really_remove_directory(path("g"));
    EXPECT_FALSE(QFileInfo::exists(path("g")));
    EXPECT_EQ(read("outside/keep.txt"), "k");

    ASSERT_TRUE(QFile::link(path("outside"), path("h")));
    fs::really_remove_directory(path("h"));
    EXPECT_FALSE(QFileInfo(path("h")).isSymLink());
    EXPECT_EQ(read("outside/keep.txt"), "k");

    fs::really_remove_directory(QString());
}

TEST_F(FileSystemTest, PermissionsChangeOnlyWhenNeeded)
{
    write("a.txt", "a");
    EXPECT_TRUE(fs::set_permission(url("a.txt"), SystemPaths::ReadWrite));
    EXPECT_TRUE(writable("a.txt"));
    EXPECT_TRUE(fs::set_permission(url("a.txt"), SystemPaths::Read));
    EXPECT_FALSE(writable("a.txt"));
    EXPECT_TRUE(fs::set_permission(url("a.txt"), SystemPaths::Read));
    EXPECT_FALSE(writable("a.txt"));
    EXPECT_TRUE(fs::set_permission(url("a.txt"), SystemPaths::ReadWrite));
    EXPECT_TRUE(writable("a.txt"));

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(fs::set_permission(url("a.txt"), static_cast<SystemPaths::Permission>(7)));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), " permission unkown 7\n");
}

TEST_F(FileSystemTest, PermissionOfAMissingFileIsAFailure)
{
    for (const auto permission : {SystemPaths::Read, SystemPaths::ReadWrite}) {
        const auto e
            = raised<fs::FilePermissionException>([&] { fs::set_permission(url("none.txt"), permission); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->number(), 8012u);
        const std::string which = permission == SystemPaths::Read ? "read_only" : "read_write";
        EXPECT_EQ(e->message(),
            "Failed to set permission. Details : " + url("none.txt") + "\n* Set " + which
                + " permission failed\n* Error( code = 2)No such file or directory");
    }
}

TEST_F(FileSystemTest, TemporaryDirectoryLivesAsLongAsItsObject)
{
    QString folder;
    {
        fs::TemporaryDirectory work("vedra");
        folder = work.path();
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(info.absolutePath(), QDir(path("tmp")).absolutePath());
        EXPECT_TRUE(info.fileName().startsWith("vedra"));
        EXPECT_EQ(info.fileName().size(), 11);
        EXPECT_EQ(work.url(), fs::filesystem_to_url(folder) + "/");
        EXPECT_EQ(fs::url_to_filesystem(work.url()), folder + "/");
        write(QDir(m_root.path()).relativeFilePath(folder + "/sub/file.txt"), "x");
    }
    EXPECT_FALSE(QFileInfo::exists(folder));

    // A prefix that reaches into a missing folder leaves nowhere to make it.
    const auto e = raised<fs::TemporaryDirectoryException>([] { fs::TemporaryDirectory work("none/vedra"); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number(), 8011u);
    EXPECT_EQ(e->message(), "Failed to create temporary directory. Details : ");
}

TEST_F(FileSystemTest, SweepTakesOnlyOldWorkFoldersOfThePrefix)
{
    write("tmp/vedraOLD123/doc.txt", "x");
    write("tmp/vedraOLD123/.hidden", "h");
    write("tmp/vedraNEW456/doc.txt", "y");
    write("tmp/vedraFILE78", "file");
    write("tmp/otherOLD999/doc.txt", "z");
    write("outside/keep.txt", "k");
    ASSERT_TRUE(QFile::link(path("outside"), path("tmp/vedraLINK00")));
    age("tmp/vedraOLD123", 3);
    age("tmp/vedraNEW456", 1);
    age("tmp/vedraFILE78", 3);
    age("tmp/otherOLD999", 3);
    age("outside", 3);

    EXPECT_TRUE(fs::temporary_directories_exist("vedra"));
    fs::clear_existing_temp_directories("vedra");
    EXPECT_FALSE(QFileInfo::exists(path("tmp/vedraOLD123")));
    EXPECT_TRUE(QFileInfo::exists(path("tmp/vedraNEW456/doc.txt")));
    EXPECT_TRUE(QFileInfo::exists(path("tmp/vedraFILE78")));
    EXPECT_TRUE(QFileInfo::exists(path("tmp/otherOLD999/doc.txt")));
    EXPECT_TRUE(QFileInfo(path("tmp/vedraLINK00")).isSymLink());
    EXPECT_EQ(read("outside/keep.txt"), "k");
    EXPECT_FALSE(fs::temporary_directories_exist("vedra"));
}

TEST_F(FileSystemTest, EmptyPrefixNamesNoWorkFolders)
{
    write("tmp/anything/doc.txt", "x");
    age("tmp/anything", 5);
    age("tmp", 5);
    EXPECT_FALSE(fs::temporary_directories_exist(""));
    fs::clear_existing_temp_directories("");
    EXPECT_TRUE(QFileInfo::exists(path("tmp/anything/doc.txt")));
}
