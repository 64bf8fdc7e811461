#pragma once

#include <string>

namespace mdl_test {

// The text that the error protocol's file received since mark() was called,
// so that a test that expects a consistency-check line reads only what it
// caused.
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

} // namespace mdl_test
