#include "utilities/systempaths/WindowsSystemPathsImpl.h"

#include "base/qt/product/rkProductInfo.h"
#include "utilities/AbstractSystemPathsImplFactory.h"
#include "utilities/FileNaming.h"
#include "utilities/InvalidPath.h"
#include "utilities/TConcreteFactory.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>

#include <unistd.h>

namespace nquarex::utilities::systempaths {

// Registers the implementation while the library loads.
class WindowsSystemPathsImplFactory
    : public TConcreteFactory<AbstractSystemPathsImplFactory, WindowsSystemPathsImpl>
{
public:
    WindowsSystemPathsImplFactory()
        : TConcreteFactory("WindowsSystemPathsImpl")
    {
    }
};

namespace {

const WindowsSystemPathsImplFactory s_factory;

// The length of the buffer for the program's file name; a name that fills it
// counts as cut.
constexpr std::size_t programNameBuffer = 1024;

// "QuarexViewer" at version 1.2.3 gives "QuarexViewer1.2.3".
QString productVersionName()
{
    const auto& info = rkBase::rkProductInfo::const_instance();
    return QString::fromStdString(info.product_name() + info.version_number());
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

// The sub-folder of this product version in base; base itself while no
// product is named.
QString productFolder(const QString& base, const QString& name)
{
    return name.isEmpty() ? withSeparator(base) : withSeparator(base) + name + QDir::separator();
}

[[noreturn]] void raise(unsigned number, const QString& text, const QString& path, unsigned line)
{
    throw InvalidPath(number, text, __FILE__, line, path.toStdString());
}

} // namespace

WindowsSystemPathsImpl::WindowsSystemPathsImpl() = default;

WindowsSystemPathsImpl::~WindowsSystemPathsImpl() = default;

QString WindowsSystemPathsImpl::documents_folder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString WindowsSystemPathsImpl::user_data_folder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString WindowsSystemPathsImpl::temp_folder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString WindowsSystemPathsImpl::host_data_folder() const
{
    // The per-user folder comes first in the list; the machine-wide ones follow.
    const QString user = user_data_folder();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (folder != user)
            return folder;
    }
    return QString();
}

QString WindowsSystemPathsImpl::program_file() const
{
    char buffer[programNameBuffer];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return QString();
    return QString::fromLocal8Bit(buffer, static_cast<int>(length));
}

std::string WindowsSystemPathsImpl::user_documents_path() const
{
    const QString base = documents_folder();
    if (base.isEmpty())
        raise(1001, QObject::tr("The directory for user commands could not be located"), QString(), __LINE__);
    const QString path = withSeparator(base);
    const QFileInfo folder(base);
    if (!folder.exists())
        raise(1003, QObject::tr("The documents directory specified by your system does not exist"), path,
            __LINE__);
    if (!folder.isDir())
        raise(
            1004, QObject::tr("The home directory specified by your system does not exist"), path, __LINE__);
    if (!folder.isReadable() || !folder.isWritable()) {
        raise(1005,
            QObject::tr("Incorrect permissions on documents directory - read and write access is required"),
            path, __LINE__);
    }
    return filesystem_to_url(path);
}

std::string WindowsSystemPathsImpl::user_preferences_path(SystemPaths::Permission permission) const
{
    const QString base = user_data_folder();
    if (base.isEmpty()) {
        raise(1011,
            QObject::tr("The Application Data directory for user specific preferences could not be located"),
            QString(), __LINE__);
    }
    const QString name = productVersionName();
    const QString path = productFolder(base, name);
    if (!QFileInfo::exists(QDir::cleanPath(path))) {
        if (!QDir().mkpath(path)) {
            raise(1012,
                QObject::tr("The ") + name
                    + QObject::tr(
                        " directory is not available or could not be created in the user's Windows profile"),
                path, __LINE__);
        }
    }
    const QFileInfo folder(QDir::cleanPath(path));
    if (!folder.isDir())
        raise(1013, name + QObject::tr(" in the user's profile is not a directory, which it should be"), path,
            __LINE__);
    if (!folder.isReadable() || (permission == SystemPaths::ReadWrite && !folder.isWritable())) {
        raise(1014,
            QObject::tr("Incorrect permissions on ") + name
                + QObject::tr("directory in user's Windows profile - read and write access is required"),
            path, __LINE__);
    }
    return filesystem_to_url(path);
}

std::string WindowsSystemPathsImpl::temp_data_path() const
{
    const QString base = temp_folder();
    if (base.isEmpty()) {
        raise(1006, QObject::tr("Could not determine a valid directory path for temporary data"), QString(),
            __LINE__);
    }
    const QString path = withSeparator(base);
    const QFileInfo folder(base);
    if (!folder.exists())
        raise(1008, QObject::tr("The temporary directory specified by your system does not exist"), path,
            __LINE__);
    if (!folder.isDir())
        raise(1009, QObject::tr("The temporary directory specified by your system is not a directory"), path,
            __LINE__);
    if (!folder.isReadable() || !folder.isWritable()) {
        raise(1010,
            QObject::tr("Incorrect permissions on temporary directory - read and write access is required"),
            path, __LINE__);
    }
    return filesystem_to_url(path);
}

std::string WindowsSystemPathsImpl::host_specific_path(SystemPaths::Permission permission) const
{
    const QString base = host_data_folder();
    if (base.isEmpty())
        raise(1016, QObject::tr("The directory for host-specific data could not be located"), QString(),
            __LINE__);
    const QString name = productVersionName();
    const QString path = productFolder(base, name);
    if (permission == SystemPaths::ReadWrite && !QFileInfo::exists(QDir::cleanPath(path))) {
        if (!QDir().mkpath(path))
            raise(1017, QObject::tr("The directory for host-specific data storage could not be created."),
                path, __LINE__);
    }
    const QFileInfo folder(QDir::cleanPath(path));
    if (!folder.isDir())
        raise(1018, QObject::tr("Host specific data path is not a directory"), path, __LINE__);
    if (!folder.isReadable()) {
        raise(1019,
            QObject::tr("Incorrect permissions on host-specific data directory - read is required for this "
                        "operation"),
            path, __LINE__);
    }
    if (permission == SystemPaths::ReadWrite && !folder.isWritable()) {
        raise(1020,
            QObject::tr("Incorrect permissions on host-specific data directory - write access is required "
                        "for this operation"),
            path, __LINE__);
    }
    return filesystem_to_url(QDir::fromNativeSeparators(path));
}

std::string WindowsSystemPathsImpl::installation_root_path() const
{
    const QString program = program_file();
    if (program.isEmpty())
        raise(
            1016, QObject::tr("The directory for installed root could not be located"), QString(), __LINE__);
    // Worked out on the text: the folders need not exist.
    const QString root = QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/.."));
    return filesystem_to_url(withSeparator(root));
}

} // namespace nquarex::utilities::systempaths
