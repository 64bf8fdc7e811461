#include "readers/text/impDelimitedLine.h"

#include "readers/text/impLineOptions.h"

#include <QByteArray>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

double toDouble(const std::string& text, std::size_t at, std::size_t length)
{
    // QByteArray reads numbers in the C locale whatever the process locale
    // is. A number beyond the range of a double reads as 0, as no value.
    bool ok = false;
    const double value = QByteArray(text.data() + at, int(length)).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

impDelimitedLine::impDelimitedLine(const std::string& line, const impLineOptions& options)
    : m_line(line)
    , m_merge(options.multiple_delimiters)
{
    for (const char c : options.delimiters) {
        m_space = m_space || c == ' ';
        m_tab = m_tab || c == '\t';
        m_comma = m_comma || c == ',';
        m_semicolon = m_semicolon || c == ';';
    }
}

bool impDelimitedLine::isSeparator(char c) const
{
    return (c == ' ' && m_space) || (c == '\t' && m_tab) || (c == ',' && m_comma)
        || (c == ';' && m_semicolon);
}

void impDelimitedLine::skipSpaces()
{
    while (m_pos < m_line.size() && m_line[m_pos] == ' ')
        ++m_pos;
}

impDelimitedLine::Start impDelimitedLine::next(int field)
{
    const std::size_t end = m_line.size();
    // Spaces that do not separate are padding. They are skipped also when
    // runs of separators are merged, so that "1, 2, 3" read with the comma
    // gives numbers and not fields that begin with a blank.
    if (!m_space)
        skipSpaces();
    if (m_pos >= end)
        return LineEnds;
    if (m_merge) {
        while (m_pos < end && isSeparator(m_line[m_pos]))
            ++m_pos;
        if (!m_space)
            skipSpaces();
    } else if (field == 1) {
        // A leading separator other than a space leaves field 1 empty and
        // belongs to field 2.
        if (m_line[m_pos] != ' ' && isSeparator(m_line[m_pos]))
            return FieldEmpty;
    } else if (isSeparator(m_line[m_pos])) {
        ++m_pos;
        if (m_pos >= end)
            return LineEnds;
        if (isSeparator(m_line[m_pos]))
            return FieldEmpty;
        skipSpaces();
    }
    return m_pos >= end ? LineEnds : FieldStarts;
}

std::string impDelimitedLine::readText()
{
    // With the space as a separator, double quotes protect the spaces
    // between them and are not kept; the other separators still end a field.
    std::string text;
    bool quoted = false;
    while (m_pos < m_line.size()) {
        const char c = m_line[m_pos];
        if (m_space && c == '"') {
            quoted = !quoted;
            ++m_pos;
            continue;
        }
        if (isSeparator(c) && !(quoted && c == ' '))
            break;
        text += c;
        ++m_pos;
    }
    return text;
}

bool impDelimitedLine::readNumber(double& value)
{
    const std::size_t length = numberLength(m_line, m_pos);
    if (length == 0) {
        value = 0.0;
        return false;
    }
    value = toDouble(m_line, m_pos, length);
    m_pos += length;
    return true;
}

std::vector<impDelimitedLine::Field> impDelimitedLine::cut(int fieldCount, const std::set<int>& numberFields)
{
    std::vector<Field> fields;
    m_numberFailed = false;
    for (int number = 1; fieldCount < 0 || number <= fieldCount; ++number) {
        const Start start = next(number);
        if (start == LineEnds)
            break;
        Field field;
        if (start == FieldEmpty) {
            fields.push_back(field);
            continue;
        }
        if (numberFields.count(number) != 0) {
            if (!readNumber(field.number)) {
                m_numberFailed = true;
                break;
            }
            field.kind = Number;
        } else {
            field.kind = Text;
            field.text = readText();
        }
        fields.push_back(field);
    }
    return fields;
}

std::size_t impDelimitedLine::numberLength(const std::string& text, std::size_t at)
{
    const std::size_t end = text.size();
    std::size_t pos = at;
    if (pos < end && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::size_t digits = 0;
    while (pos < end && isDigit(text[pos])) {
        ++pos;
        ++digits;
    }
    if (pos < end && text[pos] == '.') {
        ++pos;
        while (pos < end && isDigit(text[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only with its digits; "1e" is the number 1.
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < end && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < end && isDigit(text[exponent])) {
            while (exponent < end && isDigit(text[exponent]))
                ++exponent;
            pos = exponent;
        }
    }
    return pos - at;
}

double impDelimitedLine::leadingDouble(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && isWhite(text[at]))
        ++at;
    const std::size_t length = numberLength(text, at);
    return length == 0 ? 0.0 : toDouble(text, at, length);
}

int impDelimitedLine::leadingInt(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}
