#include "readers/text/rkParseRecord.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstring>

rkParseRecord::rkParseRecord()
{
    for (int i = 0; i < kMaxLines; ++i) {
        m_lines[i][0] = '\0';
        m_lineLengths[i] = 0;
    }
}

rkParseRecord::~rkParseRecord()
{
    m_nLines = 0;
    m_items.clear();
}

void rkParseRecord::clear()
{
    m_nLines = 0;
    for (int i = 0; i < kMaxLines; ++i) {
        m_lines[i][0] = '\0';
        m_lineLengths[i] = 0;
    }
}

int rkParseRecord::setLine(const char* text)
{
    if (text == nullptr)
        text = "";
    const std::size_t length = std::min<std::size_t>(std::strlen(text), kLineSize - 1);
    std::memcpy(m_lines[0], text, length);
    m_lines[0][length] = '\0';
    m_lineLengths[0] = int(length);
    m_nLines = length > 0 ? 1 : 0;
    return static_cast<unsigned char>(text[0]);
}

void rkParseRecord::addItem(int line, int first, int last)
{
    m_items.push_back(Item {line, first, last});
}

void rkParseRecord::split(char delimiter)
{
    m_items.clear();
    for (int l = 0; l < m_nLines; ++l) {
        const char* text = m_lines[l];
        const int length = m_lineLengths[l];
        int column = 0;
        while (column < length) {
            const int first = column;
            int end = column;
            if (text[end] == '"') {
                // Quoted: up to and including the closing quote.
                ++end;
                while (end < length && text[end] != '"')
                    ++end;
                if (end < length)
                    ++end;
            }
            while (end < length && text[end] != delimiter)
                ++end;
            if (end > first)
                addItem(l, first, end - 1);
            column = end < length ? end + 1 : length;
        }
    }
}

bool rkParseRecord::field(int line, int first, int last, char* buffer) const
{
    if (line < 0 || line >= kMaxLines || last < first || first < 0 || first > m_lineLengths[line])
        return false;
    int count = last - first + 1;
    if (first + count > m_lineLengths[line])
        count = m_lineLengths[line] - first;
    std::memcpy(buffer, m_lines[line] + first, std::size_t(count));
    buffer[count] = '\0';
    return true;
}

bool rkParseRecord::getInt(int line, int first, int last, int* value) const
{
    char buffer[kLineSize];
    if (value == nullptr || !field(line, first, last, buffer))
        return false;
    const char* p = buffer;
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    int base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2]))) {
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
    }
    long long magnitude = 0;
    const char* end = buffer + std::strlen(buffer);
    const auto result = std::from_chars(p, end, magnitude, base);
    if (result.ptr == p || result.ec != std::errc())
        return false;
    const long long v = negative ? -magnitude : magnitude;
    if (v < INT_MIN || v > INT_MAX)
        return false;
    *value = int(v);
    return true;
}

bool rkParseRecord::getDouble(int line, int first, int last, double* value) const
{
    char buffer[kLineSize];
    if (value == nullptr || !field(line, first, last, buffer))
        return false;
    const char* p = buffer;
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const bool plus = *p == '+';
    if (plus)
        ++p;
    double v = 0.0;
    const char* end = buffer + std::strlen(buffer);
    const auto result = std::from_chars(p, end, v);
    if (result.ptr == p || (plus && *p == '-'))
        return false;
    if (result.ec == std::errc::result_out_of_range)
        return false;
    *value = v;
    return true;
}

bool rkParseRecord::getString(int line, int first, int last, std::string& value) const
{
    char buffer[kLineSize];
    if (last < first || !field(line, first, last, buffer)) {
        value.clear();
        return false;
    }
    value = buffer;
    return true;
}
