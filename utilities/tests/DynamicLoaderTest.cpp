#include "utilities/DynamicLoader.h"

#include "base/qt/product/rkProductInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using nquarex::utilities::DynamicLoader;

namespace {

// A loader of its own for each test, with the steps of the load open.
class TestLoader : public DynamicLoader
{
public:
    using DynamicLoader::add_file_to_lib_list;
    using DynamicLoader::build_lib_list;
    using DynamicLoader::load_libraries;

    std::vector<std::string> fileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : libraries())
            names.push_back(QFileInfo(entry.path).fileName().toStdString());
        return names;
    }
};

// Sets or clears an environment variable for the life of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, bool set)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        if (set)
            qputenv(name, "1");
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

// Names the product for the life of the object; the test application's own
// names come back afterwards.
class ScopedProduct
{
public:
    explicit ScopedProduct(const std::string& product)
        : m_organisation(QCoreApplication::organizationName())
        , m_application(QCoreApplication::applicationName())
        , m_product(rkBase::rkProductInfo::const_instance().product_name())
    {
        rkBase::rkProductInfo::instance().init("Kestrane", product, 1, 2, 3, "2016-05-17");
    }
    ~ScopedProduct()
    {
        rkBase::rkProductInfo::instance().init("Kestrane", m_product, 1, 2, 3, "2016-05-17");
        QCoreApplication::setOrganizationName(m_organisation);
        QCoreApplication::setApplicationName(m_application);
    }

private:
    QString m_organisation;
    QString m_application;
    std::string m_product;
};

std::vector<std::string> libs(std::initializer_list<const char*> names)
{
    std::vector<std::string> files;
    for (const char* name : names)
        files.push_back(std::string("lib") + name + ".so");
    return files;
}

bool probeLoaded(const char* name)
{
    return qEnvironmentVariableIsSet((std::string("NQ_LOADER_PROBE_") + name).c_str());
}

std::vector<std::string> logLines(const DynamicLoader& loader)
{
    std::ostringstream out;
    loader.write_to_log(out);
    std::vector<std::string> result;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

const QString probeDir = QStringLiteral(LOADER_PROBE_DIR);

struct ListCase
{
    const char* name;
    bool vedra;
    bool field;
    const char* product;
    std::vector<std::string> expected;
};

void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.name;
}

class LibraryList : public ::testing::TestWithParam<ListCase>
{
};

} // namespace

TEST_P(LibraryList, FollowsTheProductAndTheEnvironment)
{
    const ListCase& c = GetParam();
    const ScopedEnv vedra("RKX_4DVEDRA", c.vedra);
    const ScopedEnv field("RKX_FIELDQUAREX", c.field);
    const ScopedProduct product(c.product);

    TestLoader loader;
    loader.build_lib_list();
    EXPECT_EQ(loader.fileNames(), c.expected);

    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const auto& entry : loader.libraries()) {
        EXPECT_EQ(QFileInfo(entry.path).absolutePath(), programFolder);
        EXPECT_EQ(entry.required, !entry.path.endsWith(QLatin1String("/libnq_exports.so")))
            << entry.path.toStdString();
        EXPECT_FALSE(entry.loaded);
    }
}

INSTANTIATE_TEST_SUITE_P(DynamicLoader, LibraryList,
    ::testing::Values(ListCase {"Viewer", true, false, "QuarexViewer",
                          libs({"nq_dv", "nq_exports", "nq_hk", "nq_imp", "nq_imp_rkx", "nq_mdl", "nq_utl",
                              "nq_vis", "nq_vis_ren_geo", "nq_vis_vis3d", "nq_tls"})},
        ListCase {"NoVariable", false, false, "QuarexViewer",
            libs({"nq_dv", "nq_exports", "nq_hk", "nq_imp", "nq_imp_rkx", "nq_mdl", "nq_utl",
                "nq_imp_3rdparty", "nq_vis", "nq_vis_ren_geo", "nq_vis_vis3d", "nq_tls", "nq_imp_eclipse"})},
        ListCase {"FieldProduct", false, true, "QuarexViewer",
            libs({"nq_dv", "nq_exports", "nq_hk", "nq_imp", "nq_imp_rkx", "nq_mdl", "nq_utl",
                "nq_imp_3rdparty", "nq_vis", "nq_vis_ren_geo", "nq_vis_vis3d", "nq_tls"})},
        ListCase {"UnitTests", false, false, "QuarexUnitTests",
            libs({"nq_dv", "nq_exports", "nq_hk", "nq_imp", "nq_imp_rkx", "nq_mdl", "nq_utl",
                "nq_imp_3rdparty"})},
        ListCase {"UnitTestsInTheViewerSet", true, true, "QuarexUnitTests",
            libs({"nq_dv", "nq_exports", "nq_hk", "nq_imp", "nq_imp_rkx", "nq_mdl", "nq_utl"})}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(DynamicLoader, MissingRequiredLibraryStopsTheLoadAfterLoadingTheOnesBefore)
{
    TestLoader loader;
    const QDir folder(probeDir);
    loader.add_file_to_lib_list("nq_probe_a", folder, true);
    loader.add_file_to_lib_list("nq_probe_missing", folder, true);
    loader.add_file_to_lib_list("nq_probe_c", folder, true);

    EXPECT_FALSE(loader.load_libraries());
    EXPECT_EQ(loader.failed_library(), folder.absoluteFilePath("libnq_probe_missing.so"));
    EXPECT_TRUE(probeLoaded("a"));
    EXPECT_FALSE(probeLoaded("c"));
    ASSERT_EQ(loader.libraries().size(), 3u);
    EXPECT_TRUE(loader.libraries()[0].loaded);
    EXPECT_FALSE(loader.libraries()[1].loaded);
    EXPECT_FALSE(loader.libraries()[2].loaded);
}

TEST(DynamicLoader, MissingOptionalLibraryIsSkippedAndLeftOutOfTheReport)
{
    TestLoader loader;
    const QDir folder(probeDir);
    loader.add_file_to_lib_list("nq_probe_missing", folder, false);
    loader.add_file_to_lib_list("nq_probe_b", folder, true);

    EXPECT_TRUE(loader.load_libraries());
    EXPECT_TRUE(loader.failed_library().isEmpty());
    EXPECT_TRUE(probeLoaded("b"));

    const auto log = logLines(loader);
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "");
    EXPECT_EQ(log[1], "******************************************");
    EXPECT_EQ(log[2], "**                                      **");
    EXPECT_EQ(log[3], "**             Dynamic Loader           **");
    EXPECT_EQ(log[4], "**  Lists the DLL's loaded on startup   **");
    EXPECT_EQ(log[5], "******************************************");
    EXPECT_EQ(log[6], "Loaded Lib ... " + folder.absoluteFilePath("libnq_probe_b.so").toStdString());
}

TEST(DynamicLoader, ReportBlanksCharactersBeyondLatin1WhileLoadingTheFullPath)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folderName = QString::fromUtf8("m\xC3\xB6"
                                                 "d \xCE\xA9");
    ASSERT_TRUE(QDir(root.path()).mkdir(folderName));
    const QDir folder(QDir(root.path()).filePath(folderName));
    ASSERT_TRUE(
        QFile::copy(QDir(probeDir).filePath("libnq_probe_c.so"), folder.filePath("libnq_probe_c.so")));

    TestLoader loader;
    loader.add_file_to_lib_list("nq_probe_c", folder, true);
    ASSERT_TRUE(loader.load_libraries());
    EXPECT_TRUE(probeLoaded("c"));

    const std::string expected = "Loaded Lib ... " + QDir(root.path()).absolutePath().toStdString()
        + "/m\xF6"
          "d  /libnq_probe_c.so";
    EXPECT_EQ(logLines(loader).back(), expected);
}

TEST(DynamicLoader, ProgramFolderWithoutTheModulesFailsAtTheFirstLibrary)
{
    // The test program's folder holds the modules built so far; the loader
    // stops at the first required one that is missing and loads none after
    // it. The program copied beside probe modules below checks the same
    // against a folder that certainly lacks one.
    const ScopedEnv vedra("RKX_4DVEDRA", true);
    TestLoader loader;
    loader.build_lib_list();
    std::size_t firstMissing = loader.libraries().size();
    for (std::size_t i = 0; i < loader.libraries().size(); ++i) {
        const auto& entry = loader.libraries()[i];
        if (entry.required && !QFileInfo::exists(entry.path)) {
            firstMissing = i;
            break;
        }
    }
    if (firstMissing == loader.libraries().size()) {
        // Every module of the program is built: all of them load.
        EXPECT_TRUE(loader.load_libraries());
        for (const auto& entry : loader.libraries())
            EXPECT_EQ(entry.loaded, QFileInfo::exists(entry.path)) << entry.path.toStdString();
        return;
    }

    EXPECT_FALSE(loader.load_libraries());
    EXPECT_EQ(loader.failed_library(), loader.libraries()[firstMissing].path);
    std::size_t loaded = 0;
    for (std::size_t i = 0; i < loader.libraries().size(); ++i) {
        const auto& entry = loader.libraries()[i];
        if (i < firstMissing)
            EXPECT_EQ(entry.loaded, QFileInfo::exists(entry.path)) << entry.path.toStdString();
        else
            EXPECT_FALSE(entry.loaded) << entry.path.toStdString();
        loaded += entry.loaded ? 1 : 0;
    }
    // The six lines of the banner, then one line per loaded library.
    EXPECT_EQ(logLines(loader).size(), 6u + loaded);
}

// The loader program copied into a folder of its own, beside probe modules
// that stand for the system's modules (name of the module, probe a, b or c).
struct ProgramRun
{
    int exitCode = -1;
    bool crashed = true;
    QString output;
};

ProgramRun runLoaderProgram(const std::vector<std::pair<QString, QString>>& modules)
{
    ProgramRun run;
    QTemporaryDir folder;
    if (!folder.isValid())
        return run;
    const QString program = QDir(folder.path()).filePath(QStringLiteral("loader"));
    if (!QFile::copy(QStringLiteral(LOADER_PROGRAM), program))
        return run;
    for (const auto& [module, probe] : modules) {
        const QString from = QDir(probeDir).filePath(QStringLiteral("libnq_probe_%1.so").arg(probe));
        if (!QFile::copy(from, QDir(folder.path()).filePath(QStringLiteral("lib%1.so").arg(module))))
            return run;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The viewer's own setting: the list is that of the unit-test product
    // with neither of the other products' importers.
    environment.insert(QStringLiteral("RKX_4DVEDRA"), QStringLiteral("1"));
    for (const char* probe : {"a", "b", "c"})
        environment.remove(QStringLiteral("NQ_LOADER_PROBE_") + QLatin1String(probe));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, QStringList());
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

TEST(DynamicLoaderProgram, AMissingRequiredModuleEndsTheProgramWithExitCode1)
{
    // nq_mdl is missing halfway: the modules before it are loaded, nq_utl
    // after it is not tried, and the program goes no further.
    const ProgramRun run = runLoaderProgram({{"nq_dv", "a"}, {"nq_hk", "a"}, {"nq_imp", "a"},
        {"nq_imp_rkx", "a"}, {"nq_utl", "c"}});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, DynamicLoader::missing_library_exit_code);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("probe a loaded")) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("probe c loaded")) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("started")) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("Loaded Lib")) << run.output.toStdString();

    // A folder without any module ends at the first one.
    const ProgramRun empty = runLoaderProgram({});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.output, QString());
}

TEST(DynamicLoaderProgram, EveryRequiredModulePresentStartsWithoutTheOptionalOne)
{
    const ProgramRun run = runLoaderProgram({{"nq_dv", "a"}, {"nq_hk", "a"}, {"nq_imp", "a"},
        {"nq_imp_rkx", "a"}, {"nq_mdl", "b"}, {"nq_utl", "c"}});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("started")) << run.output.toStdString();
    EXPECT_EQ(run.output.count("Loaded Lib ... "), 6) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("libnq_exports.so"));
    for (const char* probe : {"probe a loaded", "probe b loaded", "probe c loaded"})
        EXPECT_TRUE(run.output.contains(probe)) << probe;
}

TEST(DynamicLoader, IsOneObjectForTheWholeProcess)
{
    EXPECT_EQ(&DynamicLoader::instance(), &DynamicLoader::const_instance());
    EXPECT_TRUE(DynamicLoader::const_instance().libraries().empty());
}
