#include "utilities/SystemPaths.h"
#include "utilities/AbstractSystemPathsImplFactory.h"
#include "utilities/FileNaming.h"
#include "utilities/InvalidPath.h"
#include "utilities/systempaths/WindowsSystemPathsImpl.h"

#include "base/qt/product/rkProductInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <unistd.h>

using nquarex::utilities::InvalidPath;
using nquarex::utilities::SystemPaths;
using nquarex::utilities::systempaths::WindowsSystemPathsImpl;

namespace {

// System folders inside a test folder, under the product QuarexViewer 1.2.3.
class FakeFolders : public WindowsSystemPathsImpl
{
public:
    QString documents;
    QString userData;
    QString temp;
    QString hostData;
    QString program;

protected:
    QString documents_folder() const override { return documents; }
    QString user_data_folder() const override { return userData; }
    QString temp_folder() const override { return temp; }
    QString host_data_folder() const override { return hostData; }
    QString program_file() const override { return program; }
};

class TestSystemPaths : public SystemPaths
{
public:
    explicit TestSystemPaths(std::shared_ptr<FakeFolders> folders)
        : SystemPaths(std::move(folders))
    {
    }
};

class SystemPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_organisation = QCoreApplication::organizationName();
        m_application = QCoreApplication::applicationName();
        rkBase::rkProductInfo::instance().init("Kestrane", "QuarexViewer", 1, 2, 3, "2016-05-17");

        const QDir root(m_root.path());
        for (const char* name : {"Documents", "share", "tmp", "machine"})
            ASSERT_TRUE(root.mkdir(name));
        m_folders = std::make_shared<FakeFolders>();
        m_folders->documents = root.filePath("Documents");
        m_folders->userData = root.filePath("share");
        m_folders->temp = root.filePath("tmp");
        m_folders->hostData = root.filePath("machine");
        m_folders->program = root.filePath("Apps/Q/bin/app");
    }
    void TearDown() override
    {
        rkBase::rkProductInfo::instance().init("", "", 0, 0, 0, "");
        QCoreApplication::setOrganizationName(m_organisation);
        QCoreApplication::setApplicationName(m_application);
    }

    QString path(const QString& relative) const { return QDir(m_root.path()).filePath(relative); }
    std::string url(const QString& relative) const
    {
        return nquarex::utilities::filesystem_to_url(path(relative));
    }

    QTemporaryDir m_root;
    std::shared_ptr<FakeFolders> m_folders;
    QString m_organisation;
    QString m_application;
};

// The number and trail of the InvalidPath that call raises.
InvalidPath raised(const std::function<void()>& call)
{
    try {
        call();
    } catch (const InvalidPath& e) {
        return e;
    }
    ADD_FAILURE() << "no InvalidPath raised";
    return InvalidPath(0, std::string(), "", 0, "");
}

int trailLength(const InvalidPath& e)
{
    std::ostringstream out;
    e.log_information(out);
    int separators = 0;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        separators += line == std::string(40, '=');
    return separators;
}

} // namespace

TEST_F(SystemPathsTest, InstallationFoldersLieAroundTheProgramsFolder)
{
    const TestSystemPaths paths(m_folders);
    EXPECT_EQ(paths.installation_root_path(), url("Apps/Q/"));
    EXPECT_EQ(paths.bin_path(SystemPaths::Read), url("Apps/Q/bin/"));
    EXPECT_EQ(paths.help_path(), url("Apps/Q/doc/help/"));
    EXPECT_EQ(paths.image_icon_path(), url("Apps/Q/data/"));
    EXPECT_EQ(paths.third_party_lic_path(), url("Apps/Q/doc/licenses/"));

    // A folder that is not there is not writable.
    const InvalidPath e = raised([&] { paths.bin_path(SystemPaths::ReadWrite); });
    EXPECT_EQ(e.number(), 1014u);
    EXPECT_EQ(e.message(), "Incorrect permissions on Executable Path - read and write access is required");
    EXPECT_EQ(e.path(), path("Apps/Q/bin/").toStdString());
}

TEST_F(SystemPathsTest, UnknownProgramFileLeavesEveryInstallationFolderUnlocated)
{
    m_folders->program.clear();
    const TestSystemPaths paths(m_folders);

    const InvalidPath root = raised([&] { paths.installation_root_path(); });
    EXPECT_EQ(root.number(), 1016u);
    EXPECT_EQ(root.message(), "The directory for installed root could not be located");
    EXPECT_EQ(root.path(), "");
    EXPECT_EQ(trailLength(root), 2); // the throw and the forwarding call

    EXPECT_EQ(trailLength(raised([&] { paths.help_path(); })), 2);
    EXPECT_EQ(trailLength(raised([&] { paths.image_icon_path(); })), 2);
    EXPECT_EQ(trailLength(raised([&] { paths.third_party_lic_path(); })), 2);
    EXPECT_EQ(raised([&] { paths.bin_path(SystemPaths::Read); }).number(), 1016u);
}

TEST_F(SystemPathsTest, FirstUseCreatesThePreferencesButNotAReadOnlyMachineFolder)
{
    const TestSystemPaths paths(m_folders);
    // Made by the construction, with ReadWrite.
    EXPECT_TRUE(QFileInfo(path("share/QuarexViewer1.2.3")).isDir());
    EXPECT_TRUE(QFileInfo(path("machine/QuarexViewer1.2.3")).isDir());

    ASSERT_TRUE(QDir(path("share/QuarexViewer1.2.3")).removeRecursively());
    EXPECT_EQ(paths.user_preferences_path(SystemPaths::Read), url("share/QuarexViewer1.2.3/"));
    EXPECT_TRUE(QFileInfo(path("share/QuarexViewer1.2.3")).isDir());

    ASSERT_TRUE(QDir(path("machine/QuarexViewer1.2.3")).removeRecursively());
    const InvalidPath e = raised([&] { paths.host_specific_path(SystemPaths::Read); });
    EXPECT_EQ(e.number(), 1018u);
    EXPECT_EQ(e.message(), "Host specific data path is not a directory");
    EXPECT_FALSE(QFileInfo::exists(path("machine/QuarexViewer1.2.3")));
    EXPECT_EQ(paths.host_specific_path(SystemPaths::ReadWrite), url("machine/QuarexViewer1.2.3/"));
    EXPECT_TRUE(QFileInfo(path("machine/QuarexViewer1.2.3")).isDir());
}

TEST_F(SystemPathsTest, FileInPlaceOfThePreferencesFolderIsNotReplaced)
{
    QFile file(path("share/QuarexViewer1.2.3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const TestSystemPaths paths(m_folders);
    const InvalidPath e = raised([&] { paths.user_preferences_path(SystemPaths::ReadWrite); });
    EXPECT_EQ(e.number(), 1013u);
    EXPECT_EQ(e.message(), "QuarexViewer1.2.3 in the user's profile is not a directory, which it should be");
    EXPECT_EQ(e.path(), path("share/QuarexViewer1.2.3/").toStdString());
    EXPECT_TRUE(QFileInfo(path("share/QuarexViewer1.2.3")).isFile());
}

TEST_F(SystemPathsTest, MissingPreferencesBaseIsMadeWithItsSubFolder)
{
    m_folders->userData = path("fresh/share");
    const TestSystemPaths paths(m_folders);
    EXPECT_EQ(paths.user_preferences_path(SystemPaths::ReadWrite), url("fresh/share/QuarexViewer1.2.3/"));
}

TEST_F(SystemPathsTest, UnusableDocumentsAndTemporaryFoldersAreReportedByNumber)
{
    const TestSystemPaths paths(m_folders);
    EXPECT_EQ(paths.user_documents_path(), url("Documents/"));
    EXPECT_EQ(paths.temp_data_path(), url("tmp/"));

    QFile file(path("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case
    {
        QString* folder;
        QString value;
        std::function<void()> call;
        unsigned number;
        const char* text;
    };
    const Case cases[] = {
        {&m_folders->documents, "", [&] { paths.user_documents_path(); }, 1001,
            "The directory for user commands could not be located"},
        {&m_folders->documents, path("none"), [&] { paths.user_documents_path(); }, 1003,
            "The documents directory specified by your system does not exist"},
        {&m_folders->documents, path("a-file"), [&] { paths.user_documents_path(); }, 1004,
            "The home directory specified by your system does not exist"},
        {&m_folders->temp, "", [&] { paths.temp_data_path(); }, 1006,
            "Could not determine a valid directory path for temporary data"},
        {&m_folders->temp, path("none"), [&] { paths.temp_data_path(); }, 1008,
            "The temporary directory specified by your system does not exist"},
        {&m_folders->temp, path("a-file"), [&] { paths.temp_data_path(); }, 1009,
            "The temporary directory specified by your system is not a directory"},
        {&m_folders->userData, "", [&] { paths.user_preferences_path(SystemPaths::Read); }, 1011,
            "The Application Data directory for user specific preferences could not be located"},
        {&m_folders->userData, path("a-file"), [&] { paths.user_preferences_path(SystemPaths::Read); }, 1012,
            "The QuarexViewer1.2.3 directory is not available or could not be created in the user's Windows "
            "profile"},
        {&m_folders->hostData, "", [&] { paths.host_specific_path(SystemPaths::Read); }, 1016,
            "The directory for host-specific data could not be located"},
        {&m_folders->hostData, path("a-file"), [&] { paths.host_specific_path(SystemPaths::ReadWrite); },
            1017, "The directory for host-specific data storage could not be created."},
    };
    for (const Case& c : cases) {
        const QString saved = *c.folder;
        *c.folder = c.value;
        const InvalidPath e = raised(c.call);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.message(), c.text);
        EXPECT_EQ(e.path().empty(), c.value.isEmpty()) << c.number;
        *c.folder = saved;
    }
}

TEST_F(SystemPathsTest, ReadOnlyDocumentsFolderIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "every folder is writable for the superuser";
    ASSERT_TRUE(QFile::setPermissions(m_folders->documents, QFile::ReadOwner | QFile::ExeOwner));
    const TestSystemPaths paths(m_folders);
    EXPECT_EQ(raised([&] { paths.user_documents_path(); }).number(), 1005u);
    QFile::setPermissions(m_folders->documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SystemPathsTest, ReportNamesEveryFolderAndCarriesOnPastAnUnusableOne)
{
    m_folders->temp = path("none");
    const TestSystemPaths paths(m_folders);
    std::ostringstream out;
    paths.write_to_log(out);

    const std::string root = m_root.path().toStdString();
    const std::string expected = "\n"
                                 "******************************************\n"
                                 "**                                      **\n"
                                 "**             System Paths             **\n"
                                 "**                                      **\n"
                                 "******************************************\n"
                                 "User Documents Path = "
        + root + "/Documents/\nUser Preferences Path = " + root
        + "/share/QuarexViewer1.2.3/\nTemp Data Path = ";
    const std::string text = out.str();
    ASSERT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_EQ(text.substr(expected.size(), 24), "Unavailable. Number : 10");

    const std::string tail = "========================================\nFaulty path = \"" + root
        + "/none/\"\n\ninstallation Root Path = " + root + "/Apps/Q/\nhelp Path = " + root
        + "/Apps/Q/doc/help/\n\n\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(SystemPaths, TheDesktopsFoldersServeTheProcess)
{
    const auto products = nquarex::utilities::AbstractSystemPathsImplFactory::products();
    EXPECT_NE(std::find(products.begin(), products.end(), "WindowsSystemPathsImpl"), products.end());

    const SystemPaths& paths = SystemPaths::const_instance();
    EXPECT_EQ(&paths, &SystemPaths::instance());
    EXPECT_EQ(paths.temp_data_path(), nquarex::utilities::filesystem_to_url(QDir::tempPath() + "/"));
    // The test's own machine-wide folder comes first: nothing is made in the machine's.
    const QString home = QDir::homePath();
    EXPECT_EQ(
        paths.host_specific_path(SystemPaths::Read).rfind(nquarex::utilities::filesystem_to_url(home), 0),
        0u);
    const auto& product = rkBase::rkProductInfo::const_instance();
    const QString name = QString::fromStdString(product.product_name() + product.version_number());
    EXPECT_EQ(paths.user_preferences_path(SystemPaths::Read),
        nquarex::utilities::filesystem_to_url(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/"
            + (name.isEmpty() ? QString() : name + "/")));

    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_EQ(nquarex::utilities::url_to_filesystem(paths.bin_path(SystemPaths::ReadWrite)),
        QFileInfo(program).absolutePath() + "/");
}
