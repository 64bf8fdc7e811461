#include "housekeeping/tests/HkTestSupport.h"

#include "housekeeping/ControllerManager.h"
#include "housekeeping/ErrorProtocol.h"

#include <fstream>
#include <sstream>

namespace hk_test {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void ensureControllers()
{
    static bool done = false;
    if (!done) {
        done = true;
        nquarex::housekeeping::ControllerManager::instance().init();
    }
}

LogWatch::LogWatch()
{
    mark();
}

void LogWatch::mark()
{
    m_start = readFile(nquarex::housekeeping::ErrorProtocol::const_instance().log_file_name()).size();
}

std::string LogWatch::added() const
{
    const std::string all = readFile(nquarex::housekeeping::ErrorProtocol::const_instance().log_file_name());
    return all.size() > m_start ? all.substr(m_start) : std::string();
}

bool LogWatch::contains(const std::string& text) const
{
    return added().find(text) != std::string::npos;
}

int LogWatch::count(const std::string& text) const
{
    const std::string all = added();
    int n = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size()))
        ++n;
    return n;
}

} // namespace hk_test
