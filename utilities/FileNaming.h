#pragma once

#include <QRegExp>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// File and folder locations travel between the libraries as file URLs in a
// std::string (UTF-8): filesystem_to_url makes them where a path enters the
// system and url_to_filesystem turns them back where a file is opened. None
// of these functions touches the disk or keeps state; all may run on any
// thread.
//
// The URL form is the system's own, built and read with a few patterns:
// - drive shape, from a path holding a drive ("E:\Data\a b.txt"):
//   "file:///E:%2FData%2Fa%20b.txt", the separators percent-encoded;
// - server shape, from a UNC path ("\\srv\share\f 1.txt"):
//   "file://srv/share/f%201.txt"; relative paths take it with an empty server;
// - native shape, from an absolute path of this platform ("/home/u/a b.txt"):
//   "file:///home/u/a%20b.txt", each folder name percent-encoded;
// - the Unix shape of unix_to_url ("file://%2Fhome%2Fu%2Fa%20b.txt").
// url_to_filesystem gives drive and UNC locations back with backslashes, and
// every URL with an empty server and no drive (the native and Unix shapes,
// and the server shape of relative paths) as an absolute path of this
// platform, so that every path the encoder takes from this platform comes
// back unchanged.
namespace nquarex::utilities {

std::string filesystem_to_url(const std::string& path);
std::string filesystem_to_url(const QString& path);
std::vector<std::string> filesystem_to_url(const QStringList& paths);
// Empty for a text that is not a file URL.
QString url_to_filesystem(const std::string& url);

// The pattern of a drive path: a letter, a colon and at least one further
// character, found anywhere in the text.
QRegExp windows_regexp();
std::string windows_to_url(const QString& path);
std::string unc_to_url(const QString& path);
// Empty unless the path begins with "/".
std::string unix_to_url(const QString& path);

// The percent-decoded text after the last "/" of the URL.
QString file_from_url(const std::string& url);
// The URL up to its last "/", with a "/".
std::string directory_path_from_url(const std::string& url);
// The text before the first ":"; empty without one.
std::string url_protocol(const std::string& url);
// Splits at the last backslash (only backslashes count): folder gets the
// text up to and including it, file the rest. False, with both outputs
// unchanged, for a path without a backslash.
bool split_windows_path_and_file(const QString& path, QString& folder, QString& file);

// The file-dialog filter of the common image formats: "PNG (*.png);;JPEG
// (*.jpg *.jpeg);;TIFF (*.tif *.tiff);;BMP (*.bmp)".
QString getCommonImageFileFormatsFilter();
// Appends an extension to a file name whose own is none of png, jpg, jpeg,
// tif, tiff and bmp (in any case): the first three-letter wildcard of the
// selected filter, else png. An extension is appended, never replaced.
void makeValidImageFileName(QString& fileName, const QString& selectedFilter);
// The folder in which a file dialog starts: that of the file opened or saved
// last (settings group "file_paths", key "last_open"), else the user's
// documents folder, else the root folder. For the GUI thread.
void getFilePath(QString& path);

} // namespace nquarex::utilities
