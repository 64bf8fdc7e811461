#include "utilities/OptArgvIter.h"

namespace nquarex::utilities {

OptArgvIter::OptArgvIter(const char* const argv[])
    : m_argv(argv)
{
}

OptArgvIter::OptArgvIter(int count, const char* const argv[])
    : m_count(count)
    , m_argv(argv)
{
}

const char* OptArgvIter::curr()
{
    if (!m_argv || m_index == m_count)
        return nullptr;
    return m_argv[m_index];
}

void OptArgvIter::next()
{
    if (curr())
        ++m_index;
}

const char* OptArgvIter::operator()()
{
    const char* argument = curr();
    if (argument)
        ++m_index;
    return argument;
}

void OptArgvIter::rewind()
{
    m_index = 0;
}

} // namespace nquarex::utilities
