#include "utilities/OptIstreamIter.h"

#include <cctype>

namespace nquarex::utilities {

OptIstreamIter::OptIstreamIter(std::istream& in)
    : m_in(in)
{
}

OptIstreamIter::~OptIstreamIter() = default;

bool OptIstreamIter::fill()
{
    char buffer[MAX_LINE_LEN];
    for (;;) {
        buffer[0] = '\0';
        if (!m_in.getline(buffer, MAX_LINE_LEN))
            return false;
        const char* text = buffer;
        while (*text && std::isspace(static_cast<unsigned char>(*text)))
            ++text;
        if (*text == '\0' || *text == '#')
            continue;
        m_tokens.reset();
        m_line = text;
        m_tokens = std::make_unique<OptStrTokIter>(m_line.c_str());
        return true;
    }
}

const char* OptIstreamIter::curr()
{
    if (m_tokens && m_tokens->curr())
        return m_tokens->curr();
    return fill() ? m_tokens->curr() : nullptr;
}

void OptIstreamIter::next()
{
    if (m_tokens && m_tokens->curr())
        m_tokens->next();
    else
        fill();
}

const char* OptIstreamIter::operator()()
{
    if (m_tokens && m_tokens->curr())
        return (*m_tokens)();
    return fill() ? (*m_tokens)() : nullptr;
}

} // namespace nquarex::utilities
