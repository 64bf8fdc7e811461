#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Points every per-user folder the tests could reach (settings, data, cache)
// into one temporary folder, so that a test run never reads or writes the
// user's own settings and files.
void redirectUserFolders(const QString& root)
{
    const QByteArray base = root.toLocal8Bit();
    ::setenv("HOME", base.constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
    ::setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
    ::setenv("XDG_CACHE_HOME", (base + "/cache").constData(), 1);
    ::setenv("XDG_RUNTIME_DIR", (base + "/runtime").constData(), 1);
    // Machine-wide data folders: one of the test's own goes first, so that
    // nothing is created in the machine's folders; the system's ones stay
    // behind it for the data they hold (MIME types, fonts).
    QByteArray systemData = qgetenv("XDG_DATA_DIRS");
    if (systemData.isEmpty())
        systemData = "/usr/local/share:/usr/share";
    ::setenv("XDG_DATA_DIRS", (base + "/machine-data:" + systemData).constData(), 1);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + "/settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + "/settings");
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir userRoot;
    if (!userRoot.isValid())
        return 2;
    redirectUserFolders(userRoot.path());

    // OpenGL tests set QT_QPA_PLATFORM themselves; everything else draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QCoreApplication::setOrganizationName(QStringLiteral("QuarexTests"));
    QCoreApplication::setApplicationName(QStringLiteral("QuarexTests"));
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
