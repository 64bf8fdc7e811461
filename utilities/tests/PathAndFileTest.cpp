#include "utilities/PathAndFile.h"
#include "utilities/ReadAndWriteFile.h"
#include "utilities/ReadFile.h"
#include "utilities/WriteFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace nquarex::utilities;

TEST(PathAndFile, FolderAndFileAreJoinedByTheChosenSeparator)
{
    const PathAndFile windows(R"(E:\a)", "b.txt", true);
    EXPECT_EQ(windows.PathAndFileName(), R"(E:\a\b.txt)");
    const PathAndFile unix("E:\\a", "b.txt", false);
    EXPECT_EQ(unix.PathAndFileName(), "E:\\a/b.txt");
    // The queries split the paths of this platform, whatever was asked.
    EXPECT_FALSE(windows.isWindowsOS());
    EXPECT_FALSE(unix.isWindowsOS());
    EXPECT_EQ(windows.separator(), "/");
}

TEST(PathAndFile, TakesANameApart)
{
    struct Case
    {
        const char* name;
        char drive;
        const char* path;
        const char* fileName;
        const char* extension;
        const char* nameOnly;
    };
    const Case cases[] = {
        {"E:/data/grid.part.txt", 'E', "E:/data", "grid.part.txt", "txt", "grid.part"},
        {"/data/grid.part.txt", '\0', "/data", "grid.part.txt", "txt", "grid.part"},
        {"readme", '\0', "", "readme", "readme", "readme"},
        {"/data.d/file", '\0', "/data.d", "file", "d/file", "file"},
        {"/data/", '\0', "/data", "", "/data/", ""},
        {".profile", '\0', "", ".profile", "profile", ""},
        {"relative/x:y", 'r', "relative", "x:y", "relative/x:y", "x:y"},
        {"/data/name.", '\0', "/data", "name.", "", "name."},
        {"", '\0', "", "", "", ""},
    };
    for (const Case& c : cases) {
        const PathAndFile record(std::string(c.name), true);
        EXPECT_EQ(record.Drive(), c.drive) << c.name;
        EXPECT_EQ(record.Path(), c.path) << c.name;
        EXPECT_EQ(record.FileName(), c.fileName) << c.name;
        EXPECT_EQ(record.FileExtension(), c.extension) << c.name;
        EXPECT_EQ(record.FileNameOnly(), c.nameOnly) << c.name;
    }

    PathAndFile record;
    EXPECT_EQ(record.PathAndFileName(), "");
    record.SetPathAndFileName("/x/y.z");
    EXPECT_EQ(record.FileNameOnly(), "y");
    const PathAndFile copy(record);
    EXPECT_EQ(copy.PathAndFileName(), "/x/y.z");
}

class FileStreams : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }
    std::string path(const char* name) const { return QDir(m_root.path()).filePath(name).toStdString(); }

    QTemporaryDir m_root;
};

TEST_F(FileStreams, MissingFileLeavesTheStreamFailedWithItsName)
{
    ReadFile in(path("grid.txt"));
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(in.PathAndFileName(), path("grid.txt"));
    EXPECT_EQ(in.FileName(), "grid.txt");

    {
        WriteFile out(path("grid.txt"));
        ASSERT_TRUE(out.good());
        out << "12 34\n";
    }
    // The held name is tried again.
    EXPECT_EQ(in.Open(std::ios_base::in), 1);
    ASSERT_TRUE(in.good());
    int a = 0, b = 0;
    in >> a >> b;
    EXPECT_EQ(a + b, 46);
}

TEST_F(FileStreams, OpenNeverReplacesAnOpenFile)
{
    {
        WriteFile out(path("a.txt"));
        out << "a";
    }
    ReadFile in(path("a.txt"), std::ios_base::in);
    ASSERT_TRUE(in.is_open());
    EXPECT_EQ(in.Open(path("b.txt"), std::ios_base::in), -1);
    EXPECT_EQ(in.PathAndFileName(), path("a.txt"));
    EXPECT_EQ(in.Open(std::ios_base::in), -1);

    in.Close();
    EXPECT_FALSE(in.is_open());
    EXPECT_EQ(in.Open(path("b.txt"), std::ios_base::in), 1);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(in.PathAndFileName(), path("b.txt"));

    ReadFile unnamed;
    EXPECT_EQ(unnamed.Open(std::ios_base::in), 0);
}

TEST_F(FileStreams, FileBeingWrittenCanBeReadAtTheSameTime)
{
    WriteFile out(path("log.txt"), std::ios_base::out | std::ios_base::trunc);
    out << "first line" << std::endl;

    ReadFile in(path("log.txt"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "first line");

    ReadAndWriteFile both(path("log.txt"), std::ios_base::in | std::ios_base::out);
    ASSERT_TRUE(both.is_open());
    both.seekp(0);
    both << "F";
    both.flush();
    both.seekg(0);
    ASSERT_TRUE(std::getline(both, line));
    EXPECT_EQ(line, "First line");
    EXPECT_EQ(both.FileExtension(), "txt");
}
