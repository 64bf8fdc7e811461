#include "readers/text/impTextFields.h"

#include "base/core/rkStrUtils.h"

#include <cctype>
#include <cstring>

namespace impTextFields {

const char* const fileEndsInRecordText
    = "the file ends inside this record, which was not read; the file may have been cut.";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool startsWithNumber(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    if (at < text.size() && text[at] == '.')
        ++at;
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

bool fieldHoldsNumber(const std::string& line, int first, int last)
{
    std::string field;
    rkStrUtils::getString(line, first, last, field);
    return startsWithNumber(field);
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> result;
    std::string word;
    for (const char c : line) {
        if (isBlank(c)) {
            if (!word.empty())
                result.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        result.push_back(word);
    return result;
}

bool startsWith(const std::string& line, const char* keyword)
{
    return keyword != nullptr && line.compare(0, std::strlen(keyword), keyword) == 0;
}

} // namespace impTextFields
