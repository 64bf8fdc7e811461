#include "readers/text/impDelimitedLine.h"

#include "readers/text/impLineOptions.h"

#include <charconv>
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

} // namespace

double impDelimitedLine::toDouble(std::string_view text, std::size_t at, std::size_t length)
{
    // from_chars reads in the C locale whatever the process locale is, but
    // takes no plus sign. A number beyond the range of a double reads as 0,
    // as no value.
    const char* first = text.data() + at;
    const char* last = first + length;
    if (first < last && *first == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

impDelimitedLine::impDelimitedLine(std::string_view line, const impLineOptions& options)
    : impDelimitedLine(options)
{
    m_line = line;
}

void impDelimitedLine::reset(std::string_view line)
{
    m_line = line;
    m_pos = 0;
    m_numberFailed = false;
}

impDelimitedLine::impDelimitedLine(const impLineOptions& options)
    : m_merge(options.multiple_delimiters)
{
    for (const char c : options.delimiters) {
        m_space = m_space || c == ' ';
        m_tab = m_tab || c == '\t';
        m_comma = m_comma || c == ',';
        m_semicolon = m_semicolon || c == ';';
    }
    m_separator.fill(false);
    m_separator[' '] = m_space;
    m_separator['\t'] = m_tab;
    m_separator[','] = m_comma;
    m_separator[';'] = m_semicolon;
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

void impDelimitedLine::readText(std::string& text)
{
    // With the space as a separator, double quotes protect the spaces
    // between them and are not kept; the other separators still end a field.
    // A field without quotes is taken in one piece.
    std::size_t end = m_pos;
    while (end < m_line.size() && !isSeparator(m_line[end]) && m_line[end] != '"')
        ++end;
    if (end == m_line.size() || m_line[end] != '"' || !m_space) {
        if (!m_space) {
            while (end < m_line.size() && !isSeparator(m_line[end]))
                ++end;
        }
        text.assign(m_line.data() + m_pos, end - m_pos);
        m_pos = end;
        return;
    }
    text.assign(m_line.data() + m_pos, end - m_pos);
    m_pos = end;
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
}

bool impDelimitedLine::readNumber(double& value)
{
    // The number that numberLength measures, parsed in one go: from_chars
    // takes the same decimal form once a sign is passed over and the text
    // starts with a digit or a point (so no "inf" or "nan").
    const std::size_t end = m_line.size();
    std::size_t at = m_pos;
    if (at < end && (m_line[at] == '+' || m_line[at] == '-'))
        ++at;
    if (at < end && (isDigit(m_line[at]) || m_line[at] == '.')) {
        const char* first = m_line.data() + (m_line[m_pos] == '+' ? m_pos + 1 : m_pos);
        const auto result = std::from_chars(first, m_line.data() + end, value);
        if (result.ec == std::errc() || result.ec == std::errc::result_out_of_range) {
            if (result.ec != std::errc() || !std::isfinite(value))
                value = 0.0;
            m_pos = std::size_t(result.ptr - m_line.data());
            return true;
        }
    }
    value = 0.0;
    return false;
}

std::vector<impDelimitedLine::Field> impDelimitedLine::cut(int fieldCount, const std::set<int>& numberFields)
{
    std::vector<char> numberField;
    if (!numberFields.empty() && *numberFields.rbegin() >= 1)
        numberField.assign(std::size_t(*numberFields.rbegin()) + 1, 0);
    for (const int number : numberFields)
        if (number >= 1)
            numberField[std::size_t(number)] = 1;
    std::vector<Field> fields;
    fields.resize(cutInto(fieldCount, numberField, fields));
    return fields;
}

std::size_t impDelimitedLine::cutInto(int fieldCount, const std::vector<char>& numberField, std::vector<Field>& fields)
{
    std::size_t count = 0;
    m_numberFailed = false;
    for (int number = 1; fieldCount < 0 || number <= fieldCount; ++number) {
        const Start start = next(number);
        if (start == LineEnds)
            break;
        if (fields.size() <= count)
            fields.emplace_back();
        Field& field = fields[count];
        field.number = 0.0;
        field.text.clear();
        if (start == FieldEmpty) {
            field.kind = Empty;
            ++count;
            continue;
        }
        if (std::size_t(number) < numberField.size() && numberField[std::size_t(number)] != 0) {
            if (!readNumber(field.number)) {
                m_numberFailed = true;
                break;
            }
            field.kind = Number;
        } else {
            field.kind = Text;
            readText(field.text);
        }
        ++count;
    }
    return count;
}

std::size_t impDelimitedLine::numberLength(std::string_view text, std::size_t at)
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

double impDelimitedLine::leadingDouble(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isWhite(text[at]))
        ++at;
    // The number numberLength measures, parsed in one go (see readNumber).
    std::size_t digit = at;
    if (digit < text.size() && (text[digit] == '+' || text[digit] == '-'))
        ++digit;
    if (digit >= text.size() || !(isDigit(text[digit]) || text[digit] == '.'))
        return 0.0;
    const char* first = text.data() + (text[at] == '+' ? at + 1 : at);
    double value = 0.0;
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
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
