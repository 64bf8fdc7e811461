#include "housekeeping/ApplicationManager.h"
#include "housekeeping/CGALLogHandler.h"
#include "housekeeping/WorkFolderOwner.h"
#include "housekeeping/tests/HkTestSupport.h"

#include "base/qt/units/UnitRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

using nquarex::housekeeping::ApplicationManager;
using nquarex::housekeeping::CGALLogHandler;
using nquarex::housekeeping::MouseMode;
using nquarex::housekeeping::SeismicRenderQuality;
using nquarex::housekeeping::WorkFolderOwner;

namespace {

ApplicationManager& manager()
{
    return ApplicationManager::instance();
}

QVariant stored(const char* key)
{
    return QSettings().value(QString::fromLatin1(key));
}

// Points QDir::tempPath() at a folder of the test while it lives.
class TemporaryTempPath
{
public:
    TemporaryTempPath()
        : m_saved(qgetenv("TMPDIR"))
        , m_hadValue(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    }
    ~TemporaryTempPath()
    {
        if (m_hadValue)
            qputenv("TMPDIR", m_saved);
        else
            qunsetenv("TMPDIR");
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_saved;
    bool m_hadValue;
};

void ageFolder(const QString& folder, int days)
{
    const qint64 seconds = QDateTime::currentDateTime().addDays(-days).toSecsSinceEpoch();
    const timeval times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(folder).constData(), times), 0);
}

TEST(ApplicationManager, NamesTheSessionLockFileFromTheProductWordAndSession)
{
    TemporaryTempPath temp;
    const QByteArray word("Quarex");
    const QString expected = QDir(temp.path()).absolutePath() + "/Quarex-"
        + QString::number(qChecksum(word.constData(), 6), 16) + "-" + QString::number(::getsid(0), 16)
        + "-lockfile";
    EXPECT_EQ(ApplicationManager::session_lock_file_path(), expected);
}

TEST(ApplicationManager, LowersTheThreadPoolOnlyOnLargerMachines)
{
    EXPECT_EQ(ApplicationManager::reduced_max_thread_count(2, 2), 2);
    EXPECT_EQ(ApplicationManager::reduced_max_thread_count(3, 3), 3);
    EXPECT_EQ(ApplicationManager::reduced_max_thread_count(4, 4), 3);
    EXPECT_EQ(ApplicationManager::reduced_max_thread_count(4, 3), 2);
    EXPECT_EQ(ApplicationManager::reduced_max_thread_count(8, 8), 6);
    EXPECT_EQ(ApplicationManager::reduced_max_thread_count(16, 16), 14);
}

TEST(ApplicationManager, DescribesTheSystemProxy)
{
    EXPECT_EQ(ApplicationManager::describe_proxies({}), "No system proxy configuration found.");
    EXPECT_EQ(ApplicationManager::describe_proxies({QNetworkProxy(QNetworkProxy::NoProxy)}),
        "No system proxy configuration found.");
    EXPECT_EQ(ApplicationManager::describe_proxies(
                  {QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128)}),
        "System proxy: proxy.example:3128 (HTTP)");
    EXPECT_EQ(ApplicationManager::describe_proxies({QNetworkProxy(QNetworkProxy::Socks5Proxy, "s", 1080)}),
        "System proxy: s:1080 (SOCKS5)");
    EXPECT_EQ(
        ApplicationManager::describe_proxies({QNetworkProxy(QNetworkProxy::HttpCachingProxy, "c", 8080)}),
        "System proxy: c:8080 (HTTP caching)");
    EXPECT_EQ(ApplicationManager::describe_proxies({QNetworkProxy(QNetworkProxy::FtpCachingProxy, "f", 21)}),
        "System proxy: f:21 (FTP caching)");
    EXPECT_EQ(ApplicationManager::describe_proxies({QNetworkProxy(QNetworkProxy::DefaultProxy, "d", 1)}),
        "System proxy: d:1 (default)");
}

TEST(ApplicationManager, ReportsTheSystemProxyInTheBackground)
{
    const QByteArray saved = qgetenv("http_proxy");
    qputenv("http_proxy", "http://proxy.example:3128");
    manager().setUseSystemProxySettings(true);
    hk_test::LogWatch log;
    manager().updateProxySettings();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(log.added(), "System proxy: proxy.example:3128 (HTTP)\n");

    manager().setUseSystemProxySettings(false);
    log.mark();
    manager().updateProxySettings();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(log.added(), "") << "no test without the system's proxy";
    if (saved.isEmpty())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", saved);
    manager().setUseSystemProxySettings(true);
    QNetworkProxyFactory::setUseSystemConfiguration(false);
}

TEST(ApplicationManager, SignalsSuspensionOnlyOnAChange)
{
    QSignalSpy suspended(&manager(), &ApplicationManager::suspendApplication);
    QSignalSpy resumed(&manager(), &ApplicationManager::resumeApplication);
    manager().setSuspended(false);
    manager().setSuspended(true);
    manager().setSuspended(true);
    EXPECT_TRUE(manager().isSuspended());
    manager().setSuspended(false);
    EXPECT_EQ(suspended.count(), 1);
    EXPECT_EQ(resumed.count(), 1);
    EXPECT_FALSE(manager().isSuspended());
}

TEST(ApplicationManager, LeavesNoLoopThatDoesNotRunAndRefusesASecondLoop)
{
    manager().exit_main_loop();
    EXPECT_FALSE(manager().in_main_loop());

    hk_test::LogWatch log;
    bool nested = false;
    const bool ended = hk_test::runMainLoop([&nested] {
        manager().main_loop();
        nested = manager().in_main_loop();
        manager().exit_main_loop();
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(nested) << "the outer loop still runs after the refused second call";
    EXPECT_TRUE(log.contains(": false == m_in_main_loop\n"));
    EXPECT_FALSE(manager().in_main_loop());
}

TEST(ApplicationOptions, WriteEachKeyWhenSet)
{
    manager().setUseMetricSymbolSize(true);
    EXPECT_TRUE(manager().useMetricSymbolSize());
    EXPECT_EQ(stored("viewer_options/use_metric_symbol_size"), true);
    manager().setIndustrySector(1);
    EXPECT_EQ(stored("application/industry_sector"), 1);
    manager().setLinkToFFMPEG("/opt/ffmpeg/bin/ffmpeg");
    EXPECT_EQ(manager().linkToFFMPEG(), "/opt/ffmpeg/bin/ffmpeg");
    EXPECT_EQ(stored("animation_tool/pathToFFmpegExecutable"), "/opt/ffmpeg/bin/ffmpeg");
    manager().setCreateUniqueObjectNames(false);
    EXPECT_EQ(stored("application/create_unique_object_names"), false);
    manager().setCreateUniqueObjectNames(true);

    QSignalSpy mouse(&manager(), &ApplicationManager::mouseButtonsPreferencesChanged);
    manager().setMouseMode(nquarex::housekeeping::MouseModeAlternative);
    EXPECT_EQ(mouse.count(), 1);
    EXPECT_EQ(stored("application/mouse_mode"), 1);

    manager().setShowHiddenAttributes(true);
    EXPECT_TRUE(rkBase::UnitRegistry::m_s_showHiddenAttributes);
    EXPECT_EQ(stored("application/showHiddenAttributes"), true);
    manager().setShowHiddenAttributes(false);
}

TEST(ApplicationOptions, KeepColoursAgainstInvalidOnes)
{
    manager().setViewBackgroundColour(QColor(10, 20, 30));
    EXPECT_EQ(stored("viewer_options/background_color"), "#0a141e");
    manager().setViewBackgroundColour(QColor());
    EXPECT_EQ(manager().viewBackgroundColour(), QColor(10, 20, 30));
    EXPECT_EQ(stored("viewer_options/background_color"), "#0a141e");
    manager().setViewHighlightColour(QColor("yellow"));
    EXPECT_EQ(manager().viewHighlightColour(), QColor("yellow"));
}

TEST(ApplicationOptions, AdjustColoursThatVanishAgainstTheBackground)
{
    struct Case
    {
        QColor background, colour, expected;
    };
    const QColor grey128 = QColor::fromHsv(0, 0, 128), grey100 = QColor::fromHsv(0, 0, 100);
    const Case cases[] = {
        {Qt::black, Qt::black, Qt::white},
        {Qt::white, Qt::white, Qt::black},
        {grey128, grey128, grey128.darker(200)},
        {grey100, grey100, grey100.lighter(150)},
        {Qt::white, Qt::red, Qt::red},
    };
    for (const Case& c : cases) {
        manager().setViewBackgroundColour(c.background);
        QColor colour = c.colour;
        manager().checkColourAgaistBackground(colour);
        EXPECT_EQ(colour.rgba(), c.expected.rgba()) << c.background.name().toStdString();
    }
    manager().setViewBackgroundColour(Qt::white);
}

TEST(ApplicationOptions, DeriveTheSeismicQualityFromTheRenderer)
{
    manager().setUseShaderRendering(true);
    manager().setSeismicRenderQuality(nquarex::housekeeping::SeismicRenderHigh);
    manager().setGlRenderer("NVIDIA GeForce");
    EXPECT_FALSE(manager().likelyUsingSoftwareMesa());
    EXPECT_EQ(manager().seismicRenderQuality(), nquarex::housekeeping::SeismicRenderHigh);

    manager().setGlRenderer("Gallium 0.4 on llvmpipe");
    EXPECT_TRUE(manager().likelyUsingSoftwareMesa());
    EXPECT_EQ(manager().seismicRenderQuality(), nquarex::housekeeping::SeismicRenderMedium);
    EXPECT_EQ(stored("performance_options/seismicRenderQuality"), 2) << "the stored level stays";

    manager().setUseShaderRendering(false);
    for (auto level : {nquarex::housekeeping::SeismicRenderLow, nquarex::housekeeping::SeismicRenderMedium,
             nquarex::housekeeping::SeismicRenderHigh}) {
        manager().setSeismicRenderQuality(level);
        EXPECT_EQ(manager().seismicRenderQuality(), nquarex::housekeeping::SeismicRenderLow);
    }
    manager().setUseShaderRendering(true);

    // GLSL without instancing and floating-point textures also means software.
    manager().setGlRenderer("Real card");
    manager().setGlslAvail(true);
    manager().setShaderInstancingAvail(false);
    manager().setFpTexturesAvail(false);
    EXPECT_TRUE(manager().likelyUsingSoftwareMesa());
    manager().setShaderInstancingAvail(true);
    manager().setFpTexturesAvail(true);
    EXPECT_FALSE(manager().likelyUsingSoftwareMesa());
    EXPECT_TRUE(manager().instancedDipRenderingAvail());
    manager().setUseShaderRendering(false);
    EXPECT_FALSE(manager().instancedDipRenderingAvail());
    manager().setUseShaderRendering(true);
}

TEST(ApplicationOptions, UseThreadsOnlyWhileTwoPoolThreadsAreIdle)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int savedMax = pool->maxThreadCount();
    pool->setMaxThreadCount(6);
    manager().setUseMultiThreading(true);
    QSemaphore release;
    QSemaphore started;
    const auto occupy = [&release, &started] {
        started.release();
        release.acquire();
    };
    for (int i = 0; i < 4; ++i)
        QtConcurrent::run(occupy);
    started.acquire(4);
    EXPECT_TRUE(manager().useMultiThreading());
    QtConcurrent::run(occupy);
    started.acquire(1);
    EXPECT_FALSE(manager().useMultiThreading());
    release.release(5);
    pool->waitForDone();
    pool->setMaxThreadCount(savedMax);

    manager().setUseMultiThreading(false);
    EXPECT_FALSE(manager().useMultiThreading());
    manager().setUseMultiThreading(true);
}

TEST(ApplicationOptions, NameAltAsTheToolModifier)
{
    EXPECT_EQ(manager().keyboardModifier(), Qt::AltModifier);
    EXPECT_EQ(manager().modifierKeyName(), "Alt");
}

TEST(CGALLogHandler, WritesTheTrappedReport)
{
    EXPECT_EQ(CGALLogHandler::report(false, "precondition", "n > 0", "/src/t.cpp", 12),
        "A CGAL runtime error has been trapped\nCGAL error: precondition\nExpr: n > 0\nFile: "
        "/src/t.cpp\nLine: 12");
    EXPECT_EQ(CGALLogHandler::report(true, "warning", "", nullptr, 3),
        "A CGAL runtime warning has been trapped\nCGAL warning: warning\nLine: 3");
    EXPECT_EQ(CGALLogHandler::report(true, nullptr, "x", nullptr, 0),
        "A CGAL runtime warning has been trapped\nCGAL warning: Expr: x\nLine: 0");
}

TEST(WorkFolderOwner, MarksAFolderForTheLifeOfTheMark)
{
    QTemporaryDir folder;
    {
        WorkFolderOwner owner(folder.path());
        EXPECT_TRUE(owner.marked());
        EXPECT_TRUE(WorkFolderOwner::owner_alive(folder.path()));
        EXPECT_EQ(hk_test::readFile(QDir(folder.path()).filePath(WorkFolderOwner::MARK_NAME).toStdString()),
            std::to_string(::getpid()) + "\n");
    }
    EXPECT_FALSE(WorkFolderOwner::owner_alive(folder.path()));
    QTemporaryDir unmarked;
    EXPECT_FALSE(WorkFolderOwner::owner_alive(unmarked.path()));
}

TEST(WorkFolderOwner, SweepsOnlyOldFoldersWhoseOwnerIsGone)
{
    TemporaryTempPath temp;
    const QDir dir(temp.path());
    for (const char* name : {"vedraOLDFREE", "vedraOLDHELD", "vedraOLDGONE", "vedraNEW", "othersOLD"})
        ASSERT_TRUE(dir.mkdir(name));
    QFile file(dir.filePath("vedraFILE"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(dir.filePath("othersOLD"), dir.filePath("vedraLINK")));

    WorkFolderOwner held(dir.filePath("vedraOLDHELD"));
    {
        WorkFolderOwner gone(dir.filePath("vedraOLDGONE"));
    }
    for (const char* name : {"vedraOLDFREE", "vedraOLDHELD", "vedraOLDGONE", "othersOLD"})
        ageFolder(dir.filePath(name), 3);

    EXPECT_EQ(WorkFolderOwner::sweep("vedra"), 2);
    EXPECT_FALSE(dir.exists("vedraOLDFREE"));
    EXPECT_FALSE(dir.exists("vedraOLDGONE"));
    EXPECT_TRUE(dir.exists("vedraOLDHELD")) << "a live process still works in it";
    EXPECT_TRUE(dir.exists("vedraNEW"));
    EXPECT_TRUE(dir.exists("vedraFILE"));
    EXPECT_TRUE(dir.exists("othersOLD"));
    EXPECT_TRUE(QFileInfo(dir.filePath("vedraLINK")).isSymLink());
    EXPECT_EQ(WorkFolderOwner::sweep(""), 0);
}

} // namespace
