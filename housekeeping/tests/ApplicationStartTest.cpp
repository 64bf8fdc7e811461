#include "housekeeping/ApplicationManager.h"
#include "housekeeping/WorkFolderOwner.h"
#include "housekeeping/tests/HkTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>

using nquarex::housekeeping::ApplicationManager;
using nquarex::housekeeping::WorkFolderOwner;

namespace {

// One start of the probe program in a home and temporary folder of its own.
class ProbeRun
{
public:
    ProbeRun()
    {
        EXPECT_TRUE(m_home.isValid());
        EXPECT_TRUE(m_temp.isValid());
    }

    QString temp() const { return m_temp.path(); }

    // Runs a scenario; extra holds further environment settings ("NAME=value"),
    // arguments further arguments of the scenario.
    bool run(const QString& scenario, const QStringList& extra = {}, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = m_home.path();
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/config");
        environment.insert("XDG_DATA_HOME", home + "/data");
        environment.insert("XDG_CACHE_HOME", home + "/cache");
        environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
        environment.insert("XDG_DATA_DIRS", home + "/machine-data:/usr/share");
        environment.insert("TMPDIR", m_temp.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("QT_DEVICE_PIXEL_RATIO");
        environment.remove("QUAREX_NO_BACKGROUND_RENDERING");
        for (const QString& setting : extra) {
            const int equals = setting.indexOf('=');
            environment.insert(setting.left(equals), setting.mid(equals + 1));
        }
        QDir(home).mkpath("runtime");
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(APPLICATION_PROBE), QStringList {scenario} + arguments);
        if (!probe.waitForFinished(60000)) {
            probe.kill();
            probe.waitForFinished();
            return false;
        }
        m_values.clear();
        for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
            const int equals = line.indexOf('=');
            if (equals > 0)
                m_values.insert(
                    QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        m_errors = QString::fromUtf8(probe.readAllStandardError());
        return probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }

    QString value(const QString& name) const { return m_values.value(name); }
    QString errors() const { return m_errors; }
    std::string log() const { return hk_test::readFile(value("log").toStdString()); }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_temp;
    QMap<QString, QString> m_values;
    QString m_errors;
};

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

void makeOldFolder(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path));
    const qint64 seconds = QDateTime::currentDateTime().addDays(-5).toSecsSinceEpoch();
    const timeval times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
}

TEST(ApplicationStart, PreparesTheProcessAndSweepsLeftOverWorkFolders)
{
    ProbeRun probe;
    const QDir temp(probe.temp());
    makeOldFolder(temp.filePath("vedraLEFTOVER"));
    makeOldFolder(temp.filePath("vedraBUSY"));
    // Another running program still works in this one.
    WorkFolderOwner busy(temp.filePath("vedraBUSY"));
    makeOldFolder(temp.filePath("vedraBUSY"));

    ASSERT_TRUE(probe.run("start")) << probe.errors().toStdString();
    EXPECT_EQ(probe.value("exit"), "clean");
    EXPECT_EQ(probe.value("pixel_ratio"), "auto");
    EXPECT_EQ(probe.value("fix_esri_wkt"), "TOWGS84");
    // This machine has its own GDAL and PROJ data: nothing is pointed elsewhere.
    EXPECT_EQ(probe.value("gdal_data"), qEnvironmentVariable("GDAL_DATA"));
    EXPECT_EQ(probe.value("proj_lib"), qEnvironmentVariable("PROJ_LIB"));
    const int ideal = probe.value("ideal_threads").toInt();
    EXPECT_EQ(
        probe.value("pool_threads").toInt(), ApplicationManager::reduced_max_thread_count(ideal, ideal));

    EXPECT_FALSE(temp.exists("vedraLEFTOVER"));
    EXPECT_TRUE(temp.exists("vedraBUSY"));
    EXPECT_TRUE(QFileInfo::exists(temp.filePath("Quarex-" + QString::number(qChecksum("Quarex", 6), 16) + "-"
        + QString::number(::getsid(0), 16) + "-lockfile")));

    const std::string log = probe.log();
    EXPECT_TRUE(contains(log, "post-Qt init Path: ")) << log;
    EXPECT_TRUE(contains(log, "Background rendering is ON\n"));
    EXPECT_TRUE(contains(log, "************** END OF ERROR LOG ***************\n"));
}

TEST(ApplicationStart, KeepsASetPixelRatioAndReadsAnEmptyRenderingSwitch)
{
    ProbeRun probe;
    ASSERT_TRUE(probe.run("start", {"QT_DEVICE_PIXEL_RATIO=2", "QUAREX_NO_BACKGROUND_RENDERING="}));
    EXPECT_EQ(probe.value("pixel_ratio"), "2");
    EXPECT_TRUE(contains(probe.log(), "Background rendering is OFF\n"));
}

TEST(ApplicationStart, LeavesWorkFoldersAloneWhileAnotherProcessOfTheSessionHoldsTheLock)
{
    ProbeRun probe;
    const QDir temp(probe.temp());
    makeOldFolder(temp.filePath("vedraLEFTOVER"));
    const QString lockName = temp.filePath("Quarex-" + QString::number(qChecksum("Quarex", 6), 16) + "-"
        + QString::number(::getsid(0), 16) + "-lockfile");
    const int lock = ::open(QFile::encodeName(lockName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const bool ran = probe.run("start");
    ::close(lock);
    ASSERT_TRUE(ran) << probe.errors().toStdString();
    EXPECT_TRUE(temp.exists("vedraLEFTOVER"));
}

TEST(ApplicationStart, RoutesQtGdalSceneGraphAndCgalMessagesToTheLog)
{
    ProbeRun probe;
    ASSERT_TRUE(probe.run("hooks")) << probe.errors().toStdString();
    const std::string log = probe.log();
    EXPECT_TRUE(contains(log, "QtCriticalMsg: a critical Qt message")) << log;
    EXPECT_FALSE(contains(log, "a Qt warning"));
    EXPECT_TRUE(contains(log, "CE_Warning: a GDAL warning\n"));
    EXPECT_TRUE(contains(log, "a fatal scene-graph notice"));
    EXPECT_FALSE(contains(log, "a scene-graph warning"));
    EXPECT_TRUE(contains(log,
        "A CGAL runtime warning has been trapped\nCGAL warning: warning\nExpr: x > 0\n"
        "File: probe.cpp\nLine: 7\n"));
}

TEST(ApplicationStart, RunsTheMainLoopUntilAFatalErrorEndsIt)
{
    ProbeRun probe;
    ASSERT_TRUE(probe.run("loop")) << probe.errors().toStdString();
    EXPECT_EQ(probe.value("window_visible"), "true");
    EXPECT_EQ(probe.value("other_visible"), "true");
    EXPECT_EQ(probe.value("main_window_active"), "true") << "show activates the main window, not the widget";
    EXPECT_EQ(probe.value("loop"), "ended");
    EXPECT_EQ(probe.value("in_loop"), "false");
    EXPECT_EQ(probe.value("exit"), "clean");
    const std::string log = probe.log();
    // The throwing event handler was logged and the application went on.
    EXPECT_TRUE(contains(log, "STD EXCEPTION THROWN:handler failed\n\n")) << log;
    EXPECT_TRUE(contains(log, "FATAL ERROR!\nFurther Information: probe ends the loop\n\n"));
    EXPECT_TRUE(probe.errors().contains("Detail: probe ends the loop"));
}

TEST(ApplicationStart, LoadsTheStoredOptionsButNotTheSessionOnes)
{
    ProbeRun probe;
    ASSERT_TRUE(probe.run("options")) << probe.errors().toStdString();
    EXPECT_EQ(probe.value("unique_names"), "true");
    EXPECT_EQ(probe.value("stored_unique_names"), "false");
    EXPECT_EQ(probe.value("industry_sector"), "1");
    EXPECT_EQ(probe.value("mouse_mode"), "0");
    EXPECT_EQ(probe.value("system_proxy"), "false");
    EXPECT_EQ(probe.value("seismic_quality"), "0") << "shader rendering is off";
    EXPECT_EQ(probe.value("background"), "#102030");
    EXPECT_EQ(probe.value("highlight"), "#ffff00");
    EXPECT_EQ(probe.value("ffmpeg"), "/usr/bin/ffmpeg");
    EXPECT_EQ(probe.value("optimized_flowpaths"), "false");
    EXPECT_EQ(probe.value("toolbox_auto_select"), "false");
}

TEST(ApplicationStart, StartsWithTheDocumentedOptionsOnAnEmptyStore)
{
    ProbeRun probe;
    ASSERT_TRUE(probe.run("defaults")) << probe.errors().toStdString();
    // Multithreaded rendering is on only on machines of more than two threads.
    const QString rendering = QThread::idealThreadCount() > 2 ? "true" : "false";
    const std::vector<std::pair<QString, QString>> expected {{"animateCameraJumps", "true"},
        {"createUniqueObjectNames", "true"}, {"hqDownsample", "true"}, {"industrySector", "0"},
        {"linkToFFMPEG", ""}, {"mouseMode", "0"}, {"showEntityIds", "true"},
        {"transparencyAffectsHighlight", "true"}, {"use3DViewByDefault", "true"},
        {"useExternalHelpViewer", "false"}, {"useEyeVisibilityIndicator", "false"},
        {"useHighlightColourForSelection", "true"}, {"useMetricLabelSize", "true"},
        {"useMetricSymbolSize", "false"}, {"useMetricSymbolSize3d", "true"},
        {"useMultiThreadedRendering", rendering}, {"useOptimizedFlowpaths", "false"},
        {"useToolboxAutoSelect", "false"}, {"useTriPanelViewFrame", "true"},
        {"viewHighlightColour", "#ffff00"}, {"useShaderRendering", "true"}};
    for (const auto& [option, value] : expected)
        EXPECT_EQ(probe.value(option), value) << option.toStdString();
}

TEST(ApplicationStart, TearsTheUserInterfaceShareDownInOrder)
{
    for (const QString& window : {QStringLiteral("delete-window"), QStringLiteral("keep-window")}) {
        ProbeRun probe;
        ASSERT_TRUE(probe.run("frame", {}, {window})) << window.toStdString() << probe.errors().toStdString();
        EXPECT_EQ(probe.value("menus"), "1") << "the Help menu";
        EXPECT_EQ(probe.value("undo"), "&Undo");
        EXPECT_EQ(probe.value("exit"), "clean");
    }
}

} // namespace
