#pragma once

#include <QString>

#include <string>

namespace hk_test {

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// Runs ControllerManager::init() once per process, as the program does at
// start after its libraries have registered their controllers.
void ensureControllers();

// The text that the error protocol's file received since mark() was called:
// a test that expects a particular log line reads only what it caused.
class LogWatch
{
public:
    LogWatch();
    void mark();
    std::string added() const;
    bool contains(const std::string& text) const;
    // How often text occurs in what was added.
    int count(const std::string& text) const;

private:
    std::size_t m_start = 0;
};

} // namespace hk_test
