#include "platform/xferlib/BString.h"

#include <cstdlib>
#include <cstring>

namespace xferlib {

BString::BString(const char* text, int length)
{
    if (!text)
        return;
    if (length > 0)
        m_text.assign(text, strnlen(text, static_cast<size_t>(length)));
    else
        m_text.assign(text);
}

BString::BString(const std::string& text)
    : m_text(text)
{
}

BString& BString::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

BString& BString::operator=(const std::string& text)
{
    m_text = text;
    return *this;
}

BString BString::Sub(unsigned int start, unsigned int count) const
{
    if (start >= m_text.size())
        return BString();
    return BString(m_text.substr(start, count));
}

int BString::Atoi() const
{
    return std::atoi(m_text.c_str());
}

void BString::SelfTrim()
{
    const char* blanks = " \t\r\n";
    const size_t first = m_text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        m_text.clear();
        return;
    }
    const size_t last = m_text.find_last_not_of(blanks);
    m_text = m_text.substr(first, last - first + 1);
}

void BString::SelfLCase()
{
    for (char& c : m_text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
}

int operator==(const BString& left, const char* right)
{
    if (!right)
        return left.IsEmpty() ? 1 : 0;
    return left.stdString() == right ? 1 : 0;
}

int operator!=(const BString& left, const char* right)
{
    return (left == right) ? 0 : 1;
}

} // namespace xferlib
