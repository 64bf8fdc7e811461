#pragma once

#include <string>

namespace xferlib {

// A small 8-bit text value. The callers hand texts across the stream library's
// interfaces in it (progress names, import warnings, version texts); it is
// copied by value and holds its own characters.
class BString
{
public:
    BString() = default;
    // Takes the first `length` characters of `text`; a length of 0 (or less)
    // takes the whole zero-terminated text. A null text gives an empty string.
    BString(const char* text, int length = 0);
    BString(const std::string& text);

    BString& operator=(const char* text);
    BString& operator=(const std::string& text);

    operator const char*() const { return m_text.c_str(); }

    bool IsEmpty() const { return m_text.empty(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }

    // The `count` characters from `start`; cut at the end of the text, empty
    // when `start` lies beyond it.
    BString Sub(unsigned int start, unsigned int count) const;

    // The leading decimal whole number of the text (blanks and a sign
    // accepted), 0 when there is none.
    int Atoi() const;

    // Removes leading and trailing blanks, tabs and line ends in place.
    void SelfTrim();
    // Lower-cases the ASCII letters in place.
    void SelfLCase();

    const std::string& stdString() const { return m_text; }

private:
    std::string m_text;
};

// Non-zero when the two texts are equal; a null text equals only the empty string.
int operator==(const BString& left, const char* right);
int operator!=(const BString& left, const char* right);

} // namespace xferlib
