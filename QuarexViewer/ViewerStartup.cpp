#include "QuarexViewer/ViewerStartup.h"

#include "base/qt/rkBuildInfo.h"

#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace nquarex::viewer {

QString versionLine()
{
    return QStringLiteral("QuarexViewer %1.%2.%3 build %4")
        .arg(rkBase::buildinfo::majorVersion)
        .arg(rkBase::buildinfo::minorVersion)
        .arg(int(rkBase::buildinfo::microVersion))
        .arg(QString::fromLatin1(rkBase::buildinfo::buildNumber));
}

bool versionRequested(int argc, char** argv)
{
    return argc > 1 && argv[1] && std::strcmp(argv[1], "--version") == 0;
}

std::optional<int> requestedFontSize(const QByteArray& value)
{
    if (value.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int size = value.toInt(&ok, 10);
    if (!ok || size < 6 || size > 19)
        return std::nullopt;
    return size;
}

QStringList documentsToOpen(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i])
            continue;
        const QFileInfo info(QString::fromUtf8(argv[i]));
        if (!info.exists())
            continue;
        const QString suffix = info.suffix().toLower();
        if (suffix == QLatin1String("rkx") || suffix == QLatin1String("quarex") || suffix == QLatin1String("quarexz"))
            files.append(info.absoluteFilePath());
    }
    return files;
}

void gdalErrorHandler(int errorClass, int, const char* message)
{
    std::fprintf(stderr, "MyErrorHandler( %d -- %s\n", errorClass, message ? message : "");
    std::fflush(stderr);
}

} // namespace nquarex::viewer
