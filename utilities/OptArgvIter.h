#pragma once

#include "utilities/OptIterRwd.h"

namespace nquarex::utilities {

// The arguments of an argument vector, which the caller keeps alive. They
// end at the first null entry, or after count entries when a count is given.
class OptArgvIter : public OptIterRwd
{
public:
    explicit OptArgvIter(const char* const argv[]);
    OptArgvIter(int count, const char* const argv[]);

    const char* curr() override;
    // Does nothing at the end.
    void next() override;
    const char* operator()() override;
    void rewind() override;
    int index() const { return m_index; }

private:
    int m_index = 0;
    int m_count = -1; // -1: up to the first null entry
    const char* const* m_argv;
};

} // namespace nquarex::utilities
