#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nquarex::viewer {

// The line that "--version" prints: program name, release and build number.
QString versionLine();

// Whether the first argument, and only the first, asks for the version.
bool versionRequested(int argc, char** argv);

// The point size that QUAREX_FONT_SIZE asks for, when it is a whole number
// from 6 to 19; nothing for any other value or an unset variable.
std::optional<int> requestedFontSize(const QByteArray& value);

// The absolute paths of the arguments after the program name that name an
// existing file or folder whose suffix, in lower case, is "rkx", "quarex"
// or "quarexz", in command-line order. Arguments are UTF-8.
QStringList documentsToOpen(int argc, char** argv);

// GDAL's error handler for the viewer: one line on standard error with the
// error class and the message.
void gdalErrorHandler(int errorClass, int errorNumber, const char* message);

} // namespace nquarex::viewer
