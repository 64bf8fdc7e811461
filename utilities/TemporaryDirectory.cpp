#include "utilities/TemporaryDirectory.h"

#include "utilities/FileExceptions.h"
#include "utilities/FileNaming.h"

#include <QDir>
#include <QObject>
#include <QStandardPaths>

namespace nquarex::utilities {

TemporaryDirectory::TemporaryDirectory(const std::string& prefix)
    : m_directory(QStandardPaths::writableLocation(QStandardPaths::TempLocation)
        + QStringLiteral("/%1XXXXXX").arg(QString::fromStdString(prefix)))
{
    if (!m_directory.isValid() || !QDir(m_directory.path()).exists()) {
        const QString folder = m_directory.isValid() ? m_directory.path() : QString();
        throw TemporaryDirectoryException(8011,
            QObject::tr("Failed to create temporary directory. Details : ") + folder, __FILE__, __LINE__);
    }
}

TemporaryDirectory::~TemporaryDirectory() = default;

QString TemporaryDirectory::path() const
{
    return m_directory.path();
}

std::string TemporaryDirectory::url() const
{
    return filesystem_to_url(path()) + "/";
}

} // namespace nquarex::utilities
