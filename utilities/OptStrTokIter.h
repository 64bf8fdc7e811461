#pragma once

#include "utilities/OptIterRwd.h"

#include <memory>

namespace nquarex::utilities {

// The tokens of one text: the longest runs of characters outside the
// delimiter set. The source splits a copy of its own; the caller's text must
// stay alive and unchanged for rewind(). Every source keeps its own place.
class OptStrTokIter : public OptIterRwd
{
public:
    // Blank, tab, line feed, carriage return, vertical tab and form feed.
    static const char* const default_delims;

    // A null delimiter set chooses default_delims.
    explicit OptStrTokIter(const char* text, const char* delimiters = nullptr);
    OptStrTokIter(const OptStrTokIter&) = delete;
    OptStrTokIter& operator=(const OptStrTokIter&) = delete;
    ~OptStrTokIter() override;

    const char* curr() override;
    void next() override;
    const char* operator()() override;
    // Copies the caller's text again and goes to its first token.
    void rewind() override;

    const char* delimiters() const { return m_delimiters; }
    // Governs the splits that follow; the current token stays.
    void delimiters(const char* delimiters);

private:
    // Finds the token that starts at or after the split position.
    void split();

    unsigned m_length = 0;
    const char* m_text;
    const char* m_delimiters;
    const char* m_token = nullptr;
    std::unique_ptr<char[]> m_copy;
    char* m_position = nullptr;
};

} // namespace nquarex::utilities
