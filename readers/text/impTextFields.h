#pragma once

#include <string>
#include <vector>

// Small text helpers that the fixed-column and word-based readers of this
// library share: telling whether a field holds a number before trusting the
// 0 that rkStrUtils gives for an empty one, splitting a line into words, and
// matching keywords at the start of a line. Columns are counted from 1 with
// both ends included, as in rkStrUtils; nothing here reads outside a line.
namespace impTextFields {

// Space, tab, line feed, vertical tab, form feed and carriage return.
bool isBlank(char c);

// Whether columns first to last of the line begin, after blanks, with a
// number as rkStrUtils::getFloat reads it (a sign, digits, a point).
bool fieldHoldsNumber(const std::string& line, int first, int last);
// Whether the text begins, after blanks, with such a number.
bool startsWithNumber(const std::string& text);

// The words of a line: runs of characters that are not blanks.
std::vector<std::string> words(const std::string& line);

// The message for the user about the record that a file stops in: the
// record was not read, and the file was most likely cut.
extern const char* const fileEndsInRecordText;

// Whether the line begins with the keyword, byte for byte.
bool startsWith(const std::string& line, const char* keyword);

// The reader's summary of lines it passed over for one reason: their count
// and the first of them, so that the user gets one message per reason.
struct SkippedLines
{
    int count = 0;
    int first = 0;

    void add(int line)
    {
        if (count++ == 0)
            first = line;
    }
};

} // namespace impTextFields
