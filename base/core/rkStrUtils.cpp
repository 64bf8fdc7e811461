#include "base/core/rkStrUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QString>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <locale.h>

namespace rkStrUtils {

namespace {

// The single-precision range limit: fields at or beyond it are treated as
// unreadable rather than passed on as huge coordinates.
constexpr double kFloatLimit = 3.4028234663852886e38;

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isTrimmed(char c)
{
    return isWhiteSpace(c) || c == '"';
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

int lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// The process locale may use a decimal comma (Qt applications adopt the
// user's locale at start-up); data files always use the point.
double toDouble(const char* text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return cLocale ? strtod_l(text, nullptr, cLocale) : std::strtod(text, nullptr);
}

// Text to int with the saturation of the standard conversion.
int toInt(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Locates columns first..last (from 1, inclusive) in a text of length
// length; false when the columns lie outside it. An inverted range is empty.
bool fieldRange(std::size_t length, int first, int last, std::size_t& begin, std::size_t& count)
{
    if (first < 1 || last < 1 || std::size_t(first) > length)
        return false;
    begin = std::size_t(first) - 1;
    count = last < first ? 0 : std::min(std::size_t(last - first) + 1, length - begin);
    return true;
}

double fieldToDouble(const char* line, std::size_t length, int first, int last)
{
    std::size_t begin = 0;
    std::size_t count = 0;
    if (!fieldRange(length, first, last, begin, count))
        return 0.0;
    const std::string field(line + begin, count);
    const double value = toDouble(field.c_str());
    return (value >= kFloatLimit || value <= -kFloatLimit) ? 0.0 : value;
}

int fieldToInt(const char* line, std::size_t length, int first, int last)
{
    std::size_t begin = 0;
    std::size_t count = 0;
    if (!fieldRange(length, first, last, begin, count))
        return 0;
    const std::string field(line + begin, count);
    const int value = toInt(field.c_str());
    return (value == INT_MAX || value == INT_MIN) ? 0 : value;
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

std::string toUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

std::string formattedIndex(int index)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", index);
    return buffer;
}

const char kInvalidFilenameChars[] = " :%/\\*<>?|\"";

} // namespace

// ---- Trimming and lines ---------------------------------------------------

void trimLeft(std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isTrimmed);
    text.erase(text.begin(), first);
}

void trimRight(std::string& text)
{
    while (!text.empty() && isTrimmed(text.back()))
        text.pop_back();
}

void stripWhiteSpace(std::string& text)
{
    trimLeft(text);
    trimRight(text);
}

void getLine(std::istream& in, std::string& line)
{
    line.clear();
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    trimRight(line);
}

void getLine(std::istream& in, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    buffer[0] = '\0';
    in.getline(buffer, size);
    std::size_t length = std::strlen(buffer);
    if (length > 0 && buffer[length - 1] == '\r')
        buffer[--length] = '\0';
    while (length > 0 && buffer[length - 1] == ' ')
        buffer[--length] = '\0';
}

// ---- Fixed-column fields --------------------------------------------------

void getString(const std::string& line, int first, int last, std::string& out)
{
    if (first < 1 || last < 1)
        return;
    std::size_t begin = 0;
    std::size_t count = 0;
    if (!fieldRange(line.size(), first, last, begin, count)) {
        out.clear();
        return;
    }
    out.assign(line, begin, count);
}

void getStringFromChar(const char* line, int first, int last, std::string& out)
{
    if (first == 0)
        first = 1;
    if (first < 0 || last < 1 || last < first)
        return;
    const std::size_t length = line ? std::strlen(line) : 0;
    std::size_t begin = 0;
    std::size_t count = 0;
    if (!fieldRange(length, first, last, begin, count)) {
        out.clear();
        return;
    }
    out.assign(line + begin, count);
}

double getDouble(const std::string& line, int first, int last)
{
    return fieldToDouble(line.c_str(), line.size(), first, last);
}

double getFloat(const std::string& line, int first, int last)
{
    return getDouble(line, first, last);
}

double getDoubleFromChar(const char* line, int first, int last)
{
    return line ? fieldToDouble(line, std::strlen(line), first, last) : 0.0;
}

double getFloatFromChar(const char* line, int first, int last)
{
    return getDoubleFromChar(line, first, last);
}

int getInt(const std::string& line, int first, int last)
{
    return fieldToInt(line.c_str(), line.size(), first, last);
}

int getIntFromChar(const char* line, int first, int last)
{
    return line ? fieldToInt(line, std::strlen(line), first, last) : 0;
}

// ---- Numbers and null values ----------------------------------------------

bool isNumericChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ' ' || c == '\t';
}

bool isNumericString(const std::string& text)
{
    if (text.empty())
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    });
}

bool nullValue(const std::string& text, const std::string& nullText)
{
    return nullValue(text, nullText, toDouble(nullText.c_str()));
}

bool nullValue(const std::string& text, const std::string& nullText, double nullNumber)
{
    std::string trimmed(text);
    trimLeft(trimmed);
    trimRight(trimmed);
    if (trimmed == nullText)
        return true;

    const double x = toDouble(trimmed.c_str());
    const double v = nullNumber;
    const bool huge = std::fabs(x) >= 1e12;
    if (x == 0.0 || v == 0.0)
        return !isNumericString(trimmed) || huge;
    // Large markers also catch values within 100 of them on their far side.
    return x == v || huge || (v > 11000.0 && x > v - 100.0) || (v < -11000.0 && x < v + 100.0);
}

int hexStringToInt(const char* text)
{
    if (!text)
        return 0;
    // Unsigned 32-bit arithmetic: beyond eight digits the place value wraps
    // to zero instead of overflowing.
    std::uint32_t value = 0;
    std::uint32_t place = 1;
    for (std::size_t i = std::strlen(text); i-- > 0;) {
        const char c = text[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = std::uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = std::uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = std::uint32_t(c - 'A' + 10);
        else if (c == 'x' || c == 'X')
            break;
        else
            return 0;
        value += digit * place;
        place *= 16;
    }
    return int(value);
}

void intToHexString(std::string& out, int value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::uint32_t rest = std::uint32_t(value);
    out.clear();
    do {
        out.insert(out.begin(), digits[rest % 16]);
        rest /= 16;
    } while (rest != 0);
}

int calculateDefaultPrecision(double a, double b)
{
    double d = std::fabs(b - a);
    if (d == 0.0) {
        if (b == 0.0)
            return 2;
        d = b;
    }
    if (d > 99998.0)
        return 0;
    if (d > 89.9)
        return 1;
    if (d > 48.9)
        return 2;
    if (d > 8.9)
        return 3;
    if (d > 0.8)
        return 4;
    if (d > 0.08)
        return 5;
    if (d > 0.008)
        return 6;
    return 8;
}

// ---- File names -----------------------------------------------------------

std::string getFilenameExtension(const QString& path)
{
    // Only a dot of the file name counts: "/data/v1.2/top" has no extension.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < lastSeparator(path))
        return std::string();
    return toUtf8(path.mid(dot + 1));
}

std::string getFilenameExtension(const std::string& path)
{
    return getFilenameExtension(fromUtf8(path));
}

bool addDefaultFilenameExtension(QString& name, const char* extension)
{
    if (!getFilenameExtension(name).empty())
        return false;
    name += QLatin1Char('.') + QString::fromUtf8(extension ? extension : "");
    return true;
}

bool addFilenameExtension(QString& name, const char* extension, bool replace)
{
    const std::string wanted = extension ? extension : "";
    if (getFilenameExtension(name) == wanted)
        return false;
    if (replace)
        removeFilenameExtension(name, nullptr);
    name += QLatin1Char('.') + QString::fromUtf8(wanted.c_str());
    return true;
}

bool addFilenameExtension(std::string& name, const char* extension, bool replace)
{
    QString wide = fromUtf8(name);
    const bool changed = addFilenameExtension(wide, extension, replace);
    name = toUtf8(wide);
    return changed;
}

void removeFilenameExtension(QString& path, const char* extension)
{
    path = QDir::toNativeSeparators(path);
    for (int i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (isSeparator(c))
            return;
        if (c == QLatin1Char('.')) {
            if (!extension || path.mid(i + 1) == QString::fromUtf8(extension))
                path.truncate(i);
            return;
        }
    }
}

void removeFilenameExtension(std::string& path, const char* extension)
{
    QString wide = fromUtf8(path);
    removeFilenameExtension(wide, extension);
    path = toUtf8(wide);
}

void getDirectory(QString& path)
{
    // Work on forward slashes, which the file information of this platform
    // understands, and give a backslash path back in its own form.
    const bool backslashed = path.contains(QLatin1Char('\\'));
    QString unified(path);
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString folder = QFileInfo(unified).path();
    // A drive letter keeps its root: "D:\top.dat" lies in "D:\".
    if (folder.size() == 2 && folder.at(1) == QLatin1Char(':') && folder.at(0).isLetter()
        && unified.size() > 2 && unified.at(2) == QLatin1Char('/'))
        folder += QLatin1Char('/');
    if (backslashed)
        folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    path = QDir::toNativeSeparators(folder);
}

void getDirectory(std::string& path)
{
    QString wide = fromUtf8(path);
    getDirectory(wide);
    path = toUtf8(wide);
}

void getDirectoryFromChar(char* path)
{
    if (!path)
        return;
    char* last = std::strrchr(path, '/');
    char* const backslash = std::strrchr(path, '\\');
    if (!last || (backslash && backslash > last))
        last = backslash;
    if (last)
        last[1] = '\0';
}

void stripFilename(QString& path)
{
    QString name = path.mid(lastSeparator(path) + 1);
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    path = name;
}

void stripFilename(std::string& path)
{
    QString wide = fromUtf8(path);
    stripFilename(wide);
    path = toUtf8(wide);
}

void stripFilenameFromChar(char* path)
{
    if (!path)
        return;
    const std::size_t length = std::strlen(path);
    if (length < 5)
        return;

    std::size_t start = 0;
    bool hasSeparator = false;
    for (std::size_t i = 0; i < length; ++i) {
        if (path[i] == '/' || path[i] == '\\') {
            start = i + 1;
            hasSeparator = true;
        }
    }
    // An extension of two, three or four characters; a dot in a folder name
    // is not one.
    std::size_t end = length;
    bool hasExtension = false;
    for (std::size_t back : {3, 4, 5}) {
        const std::size_t dot = length - back;
        if (path[dot] == '.' && dot >= start) {
            end = dot;
            hasExtension = true;
            break;
        }
    }
    if (start >= end || (!hasSeparator && !hasExtension))
        return;
    std::memmove(path, path + start, end - start);
    path[end - start] = '\0';
}

void makeValidFilename(std::string& name)
{
    for (char& c : name)
        if (c != '\0' && std::strchr(kInvalidFilenameChars, c))
            c = '_';
}

void makeValidFilename(QString& name)
{
    for (QChar& c : name)
        if (c.unicode() < 0x80 && c != QChar(0) && std::strchr(kInvalidFilenameChars, char(c.unicode())))
            c = QLatin1Char('_');
}

// ---- Unique names and selection -------------------------------------------

int getUniqueNameIndex(const std::string& name)
{
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string::npos || underscore + 1 == name.size())
        return 0;
    return toInt(name.c_str() + underscore + 1);
}

int getUniqueNameIndex(const QString& name)
{
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore < 0 || underscore + 1 == name.size())
        return 0;
    bool ok = false;
    const int index = name.mid(underscore + 1).toInt(&ok, 10);
    return ok ? index : 0;
}

void addUniqueNameIndex(std::string& name, int index)
{
    const std::string suffix = formattedIndex(index);
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string::npos)
        name += "_" + suffix;
    else if (underscore + 1 == name.size())
        name += suffix;
    else if (getUniqueNameIndex(name) > 0)
        name.replace(underscore + 1, std::string::npos, suffix);
    else
        name += "_" + suffix;
}

void addUniqueNameIndex(QString& name, int index)
{
    const QString suffix = QString::fromStdString(formattedIndex(index));
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore < 0)
        name += QLatin1Char('_') + suffix;
    else if (underscore + 1 == name.size())
        name += suffix;
    else if (getUniqueNameIndex(name) > 0)
        name = name.left(underscore + 1) + suffix;
    else
        name += QLatin1Char('_') + suffix;
}

int filterSelect(const char* pattern, const std::vector<std::string>& names, std::vector<int>& selected)
{
    selected.clear();
    if (!pattern || pattern[0] == '\0')
        return 0;
    const std::string p(pattern);
    const bool leading = p.front() == '*';
    const bool trailing = p.size() > 1 && p.back() == '*';
    const std::string core = p.substr(leading ? 1 : 0, p.size() - (leading ? 1 : 0) - (trailing ? 1 : 0));

    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name.size() < core.size())
            continue;
        bool match = false;
        if (leading && trailing)
            match = name.find(core) != std::string::npos;
        else if (leading)
            match = name.compare(name.size() - core.size(), core.size(), core) == 0;
        else if (trailing)
            match = name.compare(0, core.size(), core) == 0;
        else
            match = name == core;
        if (match)
            selected.push_back(int(i));
    }
    return int(selected.size());
}

void printQtParents(const QObject* widget)
{
    std::cerr << '\n';
    if (!widget) {
        std::cerr << "printQtParents null" << std::endl;
        return;
    }
    const auto nameOf = [](const QObject* object) {
        const QString name = object->objectName();
        return name.isEmpty() ? std::string("no name") : toUtf8(name);
    };
    std::cerr << nameOf(widget) << '\n';
    for (const QObject* parent = widget->parent(); parent; parent = parent->parent())
        std::cerr << "    " << nameOf(parent) << '\n';
    std::cerr.flush();
}

} // namespace rkStrUtils
