#include "utilities/OptStrTokIter.h"

#include <cstring>

namespace nquarex::utilities {

const char* const OptStrTokIter::default_delims = " \t\n\r\v\f";

OptStrTokIter::OptStrTokIter(const char* text, const char* delimiters)
    : m_text(text)
    , m_delimiters(delimiters ? delimiters : default_delims)
{
    rewind();
}

OptStrTokIter::~OptStrTokIter() = default;

void OptStrTokIter::rewind()
{
    const char* text = m_text ? m_text : "";
    m_length = static_cast<unsigned>(std::strlen(text));
    m_copy.reset(new char[m_length + 1]);
    std::memcpy(m_copy.get(), text, m_length + 1);
    m_position = m_copy.get();
    split();
}

void OptStrTokIter::split()
{
    char* p = m_position + std::strspn(m_position, m_delimiters);
    if (*p == '\0') {
        m_token = nullptr;
        m_position = p;
        return;
    }
    m_token = p;
    p += std::strcspn(p, m_delimiters);
    if (*p != '\0')
        *p++ = '\0';
    m_position = p;
}

const char* OptStrTokIter::curr()
{
    return m_token;
}

void OptStrTokIter::next()
{
    if (m_token)
        split();
}

const char* OptStrTokIter::operator()()
{
    const char* token = m_token;
    next();
    return token;
}

void OptStrTokIter::delimiters(const char* delimiters)
{
    m_delimiters = delimiters ? delimiters : default_delims;
}

} // namespace nquarex::utilities
