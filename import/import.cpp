#include "import/import.h"

#include "utilities/FileNaming.h"

#include <QDir>

#include <algorithm>

namespace nquarex::import {

namespace {

const char* const whiteSpace = " \t\n\v\f\r";

} // namespace

std::string all_files_extension()
{
    return "*.*";
}

void strip_all_quotes(std::string& text)
{
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
}

void strip_all_white_space(std::string& text)
{
    if (text.size() < 2)
        return;
    text.erase(std::remove(text.begin() + 1, text.end(), ' '), text.end());
}

void strip_file_name(std::string& text)
{
    const char separator = QDir::separator().toLatin1();
    const auto slash = text.rfind(separator);
    if (slash == std::string::npos)
        return;
    const std::string name = text.substr(slash + 1);
    text = name.substr(0, name.rfind('.'));
}

void trim_left(std::string& text)
{
    text.erase(0, text.find_first_not_of(whiteSpace));
}

void trim_right(std::string& text)
{
    const auto last = text.find_last_not_of(whiteSpace);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

QString local_path(const std::string& url_or_path)
{
    if (url_or_path.compare(0, 5, "file:") == 0)
        return utilities::url_to_filesystem(url_or_path);
    return QString::fromStdString(url_or_path);
}

} // namespace nquarex::import
