#include "base/qt/images/Environment.h"

#include <QString>

#include <cstdlib>
#include <cstring>
#include <string>

namespace rkBase {

bool Environment::putQEnv(const QString& assignment)
{
    const std::string text = assignment.toStdString();
    // putenv keeps the pointer itself, so the buffer is never freed.
    char* buffer = new char[text.size() + 1];
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return ::putenv(buffer) == 0;
}

} // namespace rkBase
