#include "utilities/FileNaming.h"

#include "utilities/InvalidPath.h"
#include "utilities/SystemPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace nquarex::utilities {

namespace {

const QString uncPattern = QStringLiteral(R"(^\\\\([^\\]+)(\\?.*))");
const QString splitPattern = QStringLiteral(R"(^(\\?.*\\)([^\\]*)$)");
const QString urlPattern = QStringLiteral(R"(^file://([^/]*)(/?.*))");
const QString urlDrivePattern = QStringLiteral(R"(^/([A-Za-z]:)(/?.+))");

const QChar backslash('\\');
const QChar slash('/');

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decoded(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toLatin1());
}

// Splits a path that begins with a backslash at its last one.
void splitAtLastBackslash(const QString& path, QString& folder, QString& file)
{
    QRegExp split(splitPattern);
    if (split.lastIndexIn(path) >= 0) {
        folder = split.cap(1);
        file = split.cap(2);
    }
}

// An absolute path of this platform, not a UNC path in its slash form.
bool isNativeAbsolute(const QString& path)
{
    return path.startsWith(slash) && !(path.size() > 2 && path[1] == slash && path[2] != slash);
}

// Each folder name percent-encoded, the separators kept.
std::string nativeToUrl(const QString& path)
{
    const QStringList names = path.split(slash);
    QStringList parts;
    parts.reserve(names.size());
    for (const QString& name : names)
        parts.push_back(encoded(name));
    return ("file://" + parts.join(slash)).toStdString();
}

} // namespace

QRegExp windows_regexp()
{
    return QRegExp(QStringLiteral(R"(([A-Za-z]:)(\\?.+))"));
}

std::string filesystem_to_url(const QString& path)
{
    if (isNativeAbsolute(path))
        return nativeToUrl(path);
    if (windows_regexp().indexIn(path) >= 0)
        return windows_to_url(path);
    return unc_to_url(path);
}

std::string filesystem_to_url(const std::string& path)
{
    return filesystem_to_url(QString::fromStdString(path));
}

std::vector<std::string> filesystem_to_url(const QStringList& paths)
{
    std::vector<std::string> urls;
    urls.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths)
        urls.push_back(filesystem_to_url(path));
    return urls;
}

std::string windows_to_url(const QString& path)
{
    QString copy = path;
    copy.replace(slash, backslash);

    QString drive;
    QString rest;
    QRegExp drivePattern = windows_regexp();
    if (drivePattern.indexIn(copy) >= 0) {
        drive = drivePattern.cap(1);
        rest = drivePattern.cap(2);
    }
    if (!rest.startsWith(backslash))
        rest.prepend(backslash);

    QString folder;
    QString file;
    splitAtLastBackslash(rest, folder, file);
    folder.replace(backslash, slash);
    return ("file:///" + drive + encoded(folder) + encoded(file)).toStdString();
}

std::string unc_to_url(const QString& path)
{
    QString copy = path;
    copy.replace(slash, backslash);

    QString server;
    QString rest = path;
    QRegExp unc(uncPattern);
    if (unc.indexIn(copy) >= 0) {
        server = unc.cap(1);
        rest = unc.cap(2);
    }
    if (!rest.startsWith(backslash))
        rest.prepend(backslash);

    QString folder;
    QString file;
    splitAtLastBackslash(rest, folder, file);
    folder.replace(backslash, slash);
    const QString encodedFolder = encoded(folder).replace(QLatin1String("%2F"), QLatin1String("/"));
    return ("file://" + encoded(server) + encodedFolder + encoded(file)).toStdString();
}

std::string unix_to_url(const QString& path)
{
    if (!path.startsWith(slash))
        return std::string();
    return ("file://" + encoded(path)).toStdString();
}

QString url_to_filesystem(const std::string& url)
{
    QString text = QString::fromStdString(url);
    text.replace(QLatin1String("%2F"), QLatin1String("/"));

    QString host;
    QString path;
    QRegExp urlRegExp(urlPattern);
    if (urlRegExp.indexIn(text) >= 0) {
        host = urlRegExp.cap(1);
        path = urlRegExp.cap(2);
    }

    QRegExp drive(urlDrivePattern);
    if (drive.indexIn(path) >= 0)
        return drive.cap(1) + decoded(drive.cap(2)).replace(slash, backslash);

    path = decoded(path);
    host = decoded(host);
    if (host.isEmpty())
        return path; // a path of this platform
    return QStringLiteral("\\\\") + host + path.replace(slash, backslash);
}

QString file_from_url(const std::string& url)
{
    const auto last = url.rfind('/');
    if (last == std::string::npos)
        return QString();
    return decoded(QString::fromStdString(url.substr(last + 1)));
}

std::string directory_path_from_url(const std::string& url)
{
    const auto last = url.rfind('/');
    return (last == std::string::npos ? url : url.substr(0, last)) + "/";
}

std::string url_protocol(const std::string& url)
{
    const auto colon = url.find(':');
    return colon == std::string::npos ? std::string() : url.substr(0, colon);
}

bool split_windows_path_and_file(const QString& path, QString& folder, QString& file)
{
    QRegExp split(splitPattern);
    if (split.lastIndexIn(path) < 0)
        return false;
    folder = split.cap(1);
    file = split.cap(2);
    return true;
}

QString getCommonImageFileFormatsFilter()
{
    return QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;TIFF (*.tif *.tiff);;BMP (*.bmp)");
}

void makeValidImageFileName(QString& fileName, const QString& selectedFilter)
{
    static const QString commonFilter = getCommonImageFileFormatsFilter();

    // Accepted when the common filter holds "*." and the suffix as a whole word.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (!suffix.isEmpty()
        && QRegExp(QRegExp::escape(QStringLiteral("*.") + suffix) + QStringLiteral("[^a-z]"))
                .indexIn(commonFilter)
            >= 0) {
        return;
    }

    QRegExp wildcard(QStringLiteral(R"(\*\.([a-z]{3})[^a-z])"));
    if (!selectedFilter.isEmpty() && wildcard.indexIn(selectedFilter) >= 0)
        fileName += QStringLiteral(".") + wildcard.cap(1);
    else
        fileName += QStringLiteral(".png");
}

void getFilePath(QString& path)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("file_paths"));
    if (settings.contains(QStringLiteral("last_open"))) {
        path = QFileInfo(settings.value(QStringLiteral("last_open")).toString()).absolutePath();
    } else {
        try {
            path = url_to_filesystem(SystemPaths::instance().user_documents_path());
        } catch (InvalidPath& e) {
            e.caught_here(__FILE__, __LINE__);
            path = QDir::root().absolutePath();
        }
    }
    settings.endGroup();
}

} // namespace nquarex::utilities
