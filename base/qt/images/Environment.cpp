#include "base/qt/images/Environment.h"

#include <QString>

#include <cstdlib>
#include <string>

namespace rkBase {

bool Environment::putQEnv(const QString& assignment)
{
    const std::string text = assignment.toStdString();
    // setenv copies name and value: a buffer handed to putenv could never be
    // freed, and each call leaked one.
    const std::size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    if (name.empty())
        return false;
    // A name alone takes the variable away, as putenv does.
    if (equals == std::string::npos)
        return ::unsetenv(name.c_str()) == 0;
    return ::setenv(name.c_str(), text.c_str() + equals + 1, 1) == 0;
}

} // namespace rkBase
