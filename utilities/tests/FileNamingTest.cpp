#include "utilities/FileNaming.h"

#include <gtest/gtest.h>

#include <string>

using namespace nquarex::utilities;

namespace {

struct UrlCase
{
    const char* name;
    const char* path;
    const char* url;
    const char* back; // the path that url_to_filesystem returns
};

void PrintTo(const UrlCase& c, std::ostream* out)
{
    *out << c.name;
}

class UrlRoundTrip : public ::testing::TestWithParam<UrlCase>
{
};

} // namespace

TEST_P(UrlRoundTrip, EncodesAndDecodes)
{
    const UrlCase& c = GetParam();
    const std::string url = filesystem_to_url(QString::fromUtf8(c.path));
    EXPECT_EQ(url, c.url);
    EXPECT_EQ(url_to_filesystem(url).toStdString(), c.back);
    EXPECT_EQ(filesystem_to_url(std::string(c.path)), c.url);
}

INSTANTIATE_TEST_SUITE_P(FileNaming, UrlRoundTrip,
    ::testing::Values(
        UrlCase {"DrivePath", R"(E:\Data\a b.txt)", "file:///E:%2FData%2Fa%20b.txt", R"(E:\Data\a b.txt)"},
        UrlCase {
            "DrivePathWithSlashes", "E:/Data/a b.txt", "file:///E:%2FData%2Fa%20b.txt", R"(E:\Data\a b.txt)"},
        UrlCase {"DriveRoot", R"(E:\)", "file:///E:%2F", R"(E:\)"},
        UrlCase {"UncPath", R"(\\srv\share\d\f 1.txt)", "file://srv/share/d/f%201.txt",
            R"(\\srv\share\d\f 1.txt)"},
        UrlCase {"UncPathWithSlashes", "//srv/share/d/f 1.txt", "file://srv/share/d/f%201.txt",
            R"(\\srv\share\d\f 1.txt)"},
        UrlCase {"NonAsciiDrivePath", "D:\\\xC3\x9C\\\xC3\x9F.txt", "file:///D:%2F%C3%9C%2F%C3%9F.txt",
            "D:\\\xC3\x9C\\\xC3\x9F.txt"},
        // A drive found after the start of the path takes the drive shape from there.
        UrlCase {"DriveInsideRelativePath", R"(x\E:\a.txt)", "file:///E:%2Fa.txt", R"(E:\a.txt)"},
        // Relative paths take the server shape and come back from the root.
        UrlCase {"RelativeWithBackslash", R"(dir\file.txt)", "file:///dir/file.txt", "/dir/file.txt"},
        UrlCase {"RelativeWithSlash", "dir/file.txt", "file:///dir%2Ffile.txt", "/dir/file.txt"},
        UrlCase {"BareDrive", "E:", "file:///E%3A", "/E:"}, UrlCase {"EmptyPath", "", "file:///", "/"},
        // Absolute paths of this platform come back unchanged.
        UrlCase {"NativeFile", "/home/u/a b.txt", "file:///home/u/a%20b.txt", "/home/u/a b.txt"},
        UrlCase {"NativeFolder", "/tmp/work/", "file:///tmp/work/", "/tmp/work/"},
        UrlCase {"NativeRoot", "/", "file:///", "/"},
        UrlCase {"NativeWithColonAndBackslash", "/data/proj:2/a\\b#%.txt",
            "file:///data/proj%3A2/a%5Cb%23%25.txt", "/data/proj:2/a\\b#%.txt"},
        UrlCase {"NativeNonAscii", "/home/\xC3\xBC/\xE2\x88\x86 x", "file:///home/%C3%BC/%E2%88%86%20x",
            "/home/\xC3\xBC/\xE2\x88\x86 x"}),
    [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

TEST(FileNaming, ReadsUrlsFromElsewhereAsFarAsTheRulesGo)
{
    EXPECT_EQ(url_to_filesystem("http://srv/a.txt"), "");
    EXPECT_EQ(url_to_filesystem("C:\\a.txt"), "");
    EXPECT_EQ(url_to_filesystem("file://server/E:/x/y.txt"), R"(E:\x\y.txt)");
    EXPECT_EQ(url_to_filesystem("file:///E:/x%20y/z.txt"), R"(E:\x y\z.txt)");
    EXPECT_EQ(url_to_filesystem("file://srv/share/a%2Fb.txt"), R"(\\srv\share\a\b.txt)");
    EXPECT_EQ(url_to_filesystem("file://%2Fhome%2Fu%2Fa%20b.txt"), "/home/u/a b.txt");
}

TEST(FileNaming, UnixShapeEncodesTheWholePath)
{
    EXPECT_EQ(unix_to_url("/home/u/a b.txt"), "file://%2Fhome%2Fu%2Fa%20b.txt");
    EXPECT_EQ(unix_to_url("home/u"), "");
}

TEST(FileNaming, ShapesCanBeAskedForDirectly)
{
    EXPECT_EQ(windows_to_url("C:/a b"), "file:///C:%2Fa%20b");
    EXPECT_EQ(unc_to_url(R"(\\srv)"), "file://srv/");
    EXPECT_TRUE(windows_regexp().exactMatch("c:x"));
    EXPECT_FALSE(windows_regexp().exactMatch("c:"));

    const QStringList paths {R"(E:\a)", "/b"};
    EXPECT_EQ(filesystem_to_url(paths), (std::vector<std::string> {"file:///E:%2Fa", "file:///b"}));
}

TEST(FileNaming, TakesUrlsApart)
{
    EXPECT_EQ(file_from_url("file://srv/share/d/f%201.txt"), "f 1.txt");
    EXPECT_EQ(file_from_url("file:///E:%2FData%2Fa.txt"), "E:/Data/a.txt");
    EXPECT_EQ(file_from_url("file:///tmp/"), "");
    EXPECT_EQ(file_from_url("no-slash"), "");

    EXPECT_EQ(directory_path_from_url("file://srv/share/d/f.txt"), "file://srv/share/d/");
    EXPECT_EQ(directory_path_from_url("file:///E:%2FData%2Fa.txt"), "file:///");
    EXPECT_EQ(directory_path_from_url("abc"), "abc/");

    EXPECT_EQ(url_protocol("file:///E:%2Fa"), "file");
    EXPECT_EQ(url_protocol("abc"), "");
}

TEST(FileNaming, SplitsWindowsPathsAtTheLastBackslashOnly)
{
    QString folder = "unchanged";
    QString file = "unchanged";
    EXPECT_TRUE(split_windows_path_and_file(R"(E:\a\b.txt)", folder, file));
    EXPECT_EQ(folder, R"(E:\a\)");
    EXPECT_EQ(file, "b.txt");

    folder = file = "unchanged";
    EXPECT_FALSE(split_windows_path_and_file("b.txt", folder, file));
    EXPECT_FALSE(split_windows_path_and_file("E:/a/b.txt", folder, file));
    EXPECT_EQ(folder, "unchanged");
    EXPECT_EQ(file, "unchanged");
}
