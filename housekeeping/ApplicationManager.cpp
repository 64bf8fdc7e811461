#include "housekeeping/ApplicationManager.h"

#include "base/qt/images/Environment.h"
#include "base/qt/images/GDALErrorHandler.h"
#include "base/qt/widgets/QLogFileViewer.h"
#include "base/qt/widgets/QRKProxyStyle.h"
#include "housekeeping/CGALLogHandler.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"
#include "housekeeping/OSGLogFileHandler.h"
#include "housekeeping/QNQuarexApplication.h"
#include "housekeeping/QuickHelpInputModel.h"
#include "housekeeping/WorkFolderOwner.h"
#include "utilities/Exception.h"
#include "utilities/FileNaming.h"
#include "utilities/FileSystem.h"
#include "utilities/SystemPaths.h"

#include <QAbstractListModel>
#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QThread>
#include <QThreadPool>
#include <QTranslator>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <QtQml/qqml.h>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <ogr_srs_api.h>
#include <osg/Notify>
#include <osgDB/Registry>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace nquarex::housekeeping {

const char* const ApplicationManager::QML_NAMESPACE = "Quarex.Housekeeping";

std::unique_ptr<ApplicationManager> ApplicationManager::s_holder;

// The advisory lock file of the logon session: held while this object
// lives, released by the system when the process ends, never deleted.
struct ApplicationManager::SessionLock
{
    explicit SessionLock(const QString& path)
    {
        descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    ~SessionLock()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    // Takes the write lock without waiting; false when another process has it.
    bool try_lock()
    {
        if (descriptor < 0)
            return false;
        if (!locked)
            locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        return locked;
    }

    int descriptor = -1;
    bool locked = false;
};

namespace {

// The handler that the log handler replaced, given back after the main loop.
CPLErrorHandler s_previous_gdal_handler = nullptr;

void qt_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString text = context.file
        ? QStringLiteral("%1 (in %2:%3)")
              .arg(message, QString::fromUtf8(context.file), QString::number(context.line))
        : message;
    switch (type) {
    case QtCriticalMsg:
        ErrorProtocol::const_instance().log_message("QtCriticalMsg: " + text.toStdString());
        break;
    case QtFatalMsg:
        ErrorHandler::instance().fatal_error("QtFatalMsg: " + text.toStdString());
        break;
    default:
        break;
    }
}

void CPL_STDCALL gdal_log_handler(CPLErr type, CPLErrorNum, const char* message)
{
    const char* prefix = nullptr;
    switch (type) {
    case CE_None:
        prefix = "CE_None: ";
        break;
    case CE_Debug:
        prefix = "CE_Debug: ";
        break;
    case CE_Warning:
        prefix = "CE_Warning: ";
        break;
    case CE_Failure:
        prefix = "CE_Failure: ";
        break;
    case CE_Fatal:
        prefix = "CE_Fatal: ";
        break;
    }
    if (prefix)
        ErrorProtocol::const_instance().log_message(std::string(prefix) + (message ? message : ""));
}

QString installation_root()
{
    try {
        QString root
            = utilities::url_to_filesystem(utilities::SystemPaths::const_instance().installation_root_path());
        if (!root.isEmpty() && !root.endsWith('/'))
            root += '/';
        return root;
    } catch (nquarex::Exception& error) {
        error.caught_here(__FILE__, __LINE__);
        ErrorProtocol::const_instance().log_exception(error);
    }
    return QString();
}

// Whether GDAL finds data of its own (the system's package ships it).
bool system_gdal_data_exists()
{
    return CPLFindFile("gdal", "header.dxf") != nullptr;
}

// Whether PROJ finds its database in one of its own folders.
bool system_proj_data_exists()
{
    char** paths = OSRGetPROJSearchPaths();
    bool found = false;
    for (char** path = paths; path && *path && !found; ++path)
        found = QFileInfo::exists(QDir(QString::fromLocal8Bit(*path)).filePath(QStringLiteral("proj.db")));
    CSLDestroy(paths);
    return found;
}

} // namespace

ApplicationManager::ApplicationManager()
    : m_view_background_colour((std::uint64_t(1) << 32) | QColor(Qt::white).rgba())
    , m_view_highlight_colour((std::uint64_t(1) << 32) | QColor(Qt::yellow).rgba())
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (thread() != application->thread())
            moveToThread(application->thread());
    }
    qRegisterMetaType<MouseMode>("housekeeping::MouseMode");
    // Made here, so that it belongs to the thread that first asks for the
    // manager: the GUI thread.
    ErrorHandler::instance();
}

ApplicationManager::~ApplicationManager()
{
    if (m_p_qapplication)
        qInstallMessageHandler(nullptr);
    delete m_p_qtranslator;
    m_p_qtranslator = nullptr;
    delete m_p_qapplication;
    m_p_qapplication = nullptr;
}

std::unique_ptr<ApplicationManager>& ApplicationManager::get_instance()
{
    static bool destructorMade = false;
    if (!s_holder)
        s_holder.reset(new ApplicationManager());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<ApplicationManager>(s_holder.get(), rkBase::rkDestructionPhase(5));
    }
    return s_holder;
}

void ApplicationManager::destroy_instance()
{
    s_holder.reset();
}

ApplicationManager& ApplicationManager::instance()
{
    return *get_instance();
}

const ApplicationManager& ApplicationManager::const_instance()
{
    return *get_instance();
}

QString ApplicationManager::session_lock_file_path()
{
    const QString identifier = QStringLiteral("Quarex");
    QString prefix;
    for (const QChar c : identifier) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            prefix += c;
    }
    prefix.truncate(6);
    const QByteArray bytes = identifier.toUtf8();
    QString name
        = prefix + '-' + QString::number(qChecksum(bytes.constData(), static_cast<uint>(bytes.size())), 16);
    // The logon session of this platform: the process's session id.
    const pid_t session = ::getsid(0);
    if (session >= 0)
        name += '-' + QString::number(static_cast<qulonglong>(session), 16);
    return QDir(QDir::tempPath()).absolutePath() + '/' + name + QStringLiteral("-lockfile");
}

int ApplicationManager::reduced_max_thread_count(int idealThreads, int maxThreads)
{
    if (idealThreads < 4)
        return maxThreads;
    return maxThreads == 3 || maxThreads == 4 ? maxThreads - 1 : maxThreads - 2;
}

void ApplicationManager::init(int& argc, char**& argv, const char*, bool gui)
{
    NQUAREX_CHECK(0 == m_p_top_widget);
    NQUAREX_CHECK(false == m_in_main_loop);
    const ErrorProtocol& log = ErrorProtocol::const_instance();

    if (!qEnvironmentVariableIsSet("QT_DEVICE_PIXEL_RATIO"))
        rkBase::Environment::putQEnv(QStringLiteral("QT_DEVICE_PIXEL_RATIO=auto"));

    if (!m_lock_file)
        m_lock_file = std::make_unique<SessionLock>(session_lock_file_path());

    setupQtPaths(argc, argv);
    registerQmlTypes();

    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    m_gui_application = gui;
    m_p_qapplication = new QNQuarexApplication(argc, argv, gui);
    m_p_qtranslator = new QTranslator();

    for (const QString& path : QCoreApplication::libraryPaths())
        log.log_message(QStringLiteral("post-Qt init Path: %1").arg(path).toStdString());

    qInstallMessageHandler(qt_message_handler);

    rkBase::QLogFileViewer::instance().setPath(QString::fromStdString(log.log_file_name()));
    QApplication::setStyle(new rkBase::QRKProxyStyle(nullptr));

    MessageHandler::instance();

    QThreadPool* pool = QThreadPool::globalInstance();
    if (QThread::idealThreadCount() >= 4)
        pool->setMaxThreadCount(
            reduced_max_thread_count(QThread::idealThreadCount(), pool->maxThreadCount()));

    log.log_message(qEnvironmentVariableIsSet("QUAREX_NO_BACKGROUND_RENDERING")
            ? "Background rendering is OFF"
            : "Background rendering is ON");

    loadSettings();

    // Only the first process of the session sweeps, and only folders whose
    // owning process is gone.
    if (m_lock_file->try_lock()) {
        try {
            if (utilities::temporary_directories_exist("vedra"))
                WorkFolderOwner::sweep("vedra");
        } catch (nquarex::Exception& error) {
            error.caught_here(__FILE__, __LINE__);
            log.log_exception(error);
        }
    }

    initialiseGDALPaths();
    CGALLogHandler::install();
    GDALErrorHandler::instance();
    s_previous_gdal_handler = CPLSetErrorHandler(gdal_log_handler);
    CPLSetConfigOption("GDAL_FIX_ESRI_WKT", "TOWGS84");
    osg::setNotifyHandler(new OSGLogFileHandler);
}

void ApplicationManager::registerQmlTypes()
{
    qmlRegisterUncreatableType<QuickHelpInputModel>(QML_NAMESPACE, 1, 0, "QuickHelpInputModel",
        QStringLiteral("QuickHelpModels should be obtained from the QuickHelpManager"));
    qRegisterMetaType<QAbstractListModel*>("QAbstractListModel*");
}

void ApplicationManager::setupQtPaths(int&, char**)
{
    const QString root = installation_root();
    if (root.isEmpty())
        return;
    for (const char* folder : {"bin/plugins", "Release/plugins", "RelWithDebInfo/plugins", "Debug/plugins",
             "bin/qml", "Release/qml", "RelWithDebInfo/qml", "Debug/qml"})
        QCoreApplication::addLibraryPath(root + QString::fromLatin1(folder));
}

void ApplicationManager::initialiseGDALPaths()
{
    const QString root = installation_root();
    if (root.isEmpty())
        return;
    // The system's own data wins: an installation folder set over it would
    // hide data that matches the system's GDAL and PROJ.
    if (!system_gdal_data_exists()) {
        const QString gdal = root + QStringLiteral("data/GDAL_data/");
        CPLSetConfigOption("GDAL_DATA", gdal.toLatin1().constData());
        CPLSetConfigOption("GEOTIFF_CSV", gdal.toLatin1().constData());
        rkBase::Environment::putQEnv(QStringLiteral("GDAL_DATA=") + gdal);
        rkBase::Environment::putQEnv(QStringLiteral("GEOTIFF_CSV=") + gdal);
    }
    if (!system_proj_data_exists()) {
        const QString proj = root + QStringLiteral("data/PROJ_data/");
        CPLSetConfigOption("PROJ_LIB", proj.toLatin1().constData());
        rkBase::Environment::putQEnv(QStringLiteral("PROJ_LIB=") + proj);
    }
}

void ApplicationManager::show(QWidget* widget) const
{
    NQUAREX_CHECK(m_p_top_widget);
    NQUAREX_CHECK(m_gui_application);
    NQUAREX_CHECK(m_p_qapplication);
    QWidget* shown = widget ? widget : m_p_top_widget;
    if (shown)
        shown->show();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (m_p_top_widget)
        m_p_top_widget->activateWindow();
}

void ApplicationManager::top_level_widget(QWidget* p_widget)
{
    NQUAREX_CHECK(p_widget);
    NQUAREX_CHECK(0 == m_p_top_widget);
    NQUAREX_CHECK(false == m_in_main_loop);
    NQUAREX_CHECK(m_p_qapplication);
    QApplication::setActiveWindow(p_widget);
    m_p_top_widget = QApplication::activeWindow();
}

QWidget* ApplicationManager::top_level_widget() const
{
    NQUAREX_CHECK(m_p_top_widget);
    return m_p_top_widget;
}

QApplication* ApplicationManager::qapplication() const
{
    NQUAREX_CHECK(m_p_qapplication);
    return m_p_qapplication;
}

QTranslator* ApplicationManager::qtranslator() const
{
    NQUAREX_CHECK(m_p_qtranslator);
    return m_p_qtranslator;
}

void ApplicationManager::main_loop() const
{
    NQUAREX_CHECK(m_p_top_widget);
    NQUAREX_CHECK(m_gui_application);
    NQUAREX_CHECK(false == m_in_main_loop);
    // A second call from inside the loop would only nest an event loop.
    if (m_in_main_loop.exchange(true))
        return;
    QApplication::exec();
    m_in_main_loop = false;
    osgDB::Registry::instance()->clearObjectCache();
    osgDB::Registry::instance()->closeAllLibraries();
    if (s_previous_gdal_handler) {
        CPLSetErrorHandler(s_previous_gdal_handler);
        s_previous_gdal_handler = nullptr;
    }
}

void ApplicationManager::exit_main_loop() const
{
    NQUAREX_CHECK(m_p_top_widget);
    NQUAREX_CHECK(m_gui_application);
    if (!m_in_main_loop.exchange(false))
        return;
    // A fatal error may meet a worker thread: the request to leave then
    // travels to the GUI thread's event loop.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        QMetaObject::invokeMethod(
            application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    else
        QCoreApplication::exit(0);
}

void ApplicationManager::quit()
{
    QCoreApplication::quit();
}

void ApplicationManager::relaunch()
{
    QCoreApplication::quit();
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        QProcess::startDetached(arguments.first(), arguments);
}

void ApplicationManager::setSuspended(bool suspended)
{
    if (suspended) {
        if (!m_suspended.exchange(true))
            emit suspendApplication();
    } else if (m_suspended.exchange(false)) {
        emit resumeApplication();
    }
}

void ApplicationManager::updateProxySettings()
{
    QNetworkProxyFactory::setUseSystemConfiguration(useSystemProxySettings());
    if (useSystemProxySettings())
        QtConcurrent::run(&ApplicationManager::testProxySettings);
}

std::string ApplicationManager::describe_proxies(const QList<QNetworkProxy>& proxies)
{
    if (proxies.isEmpty() || proxies.first().type() == QNetworkProxy::NoProxy)
        return "No system proxy configuration found.";
    const QNetworkProxy& proxy = proxies.first();
    QString type;
    switch (proxy.type()) {
    case QNetworkProxy::DefaultProxy:
        type = QStringLiteral("default");
        break;
    case QNetworkProxy::Socks5Proxy:
        type = QStringLiteral("SOCKS5");
        break;
    case QNetworkProxy::HttpProxy:
        type = QStringLiteral("HTTP");
        break;
    case QNetworkProxy::HttpCachingProxy:
        type = QStringLiteral("HTTP caching");
        break;
    case QNetworkProxy::FtpCachingProxy:
        type = QStringLiteral("FTP caching");
        break;
    default:
        type = QStringLiteral("none");
        break;
    }
    return QStringLiteral("System proxy: %1:%2 (%3)")
        .arg(proxy.hostName(), QString::number(proxy.port()), type)
        .toStdString();
}

void ApplicationManager::testProxySettings()
{
    // Asks the factory only; nothing is sent over the network.
    const QNetworkProxyQuery query(QUrl(QStringLiteral("http://www.example.com")));
    ErrorProtocol::const_instance().log_message(describe_proxies(QNetworkProxyFactory::proxyForQuery(query)));
}

} // namespace nquarex::housekeeping
