#pragma once

#include "utilities/OptIter.h"
#include "utilities/OptStrTokIter.h"

#include <istream>
#include <memory>
#include <string>

namespace nquarex::utilities {

// The tokens of the lines of a stream, such as an options file. Empty lines
// and lines whose first non-blank character is "#" are skipped; a "#"
// elsewhere is an ordinary character. A line longer than MAX_LINE_LEN - 1
// characters puts the stream into its failed state and ends the arguments.
class OptIstreamIter : public OptIter
{
public:
    // The line buffer's size, its terminating NUL included.
    static const unsigned MAX_LINE_LEN = 1024;

    explicit OptIstreamIter(std::istream& in);
    OptIstreamIter(const OptIstreamIter&) = delete;
    OptIstreamIter& operator=(const OptIstreamIter&) = delete;
    ~OptIstreamIter() override;

    const char* curr() override;
    // Steps past the current token, or makes the first token of the next
    // usable line current.
    void next() override;
    const char* operator()() override;

private:
    // Reads the next usable line into a new token source; false when the
    // stream failed first (the old source then stays).
    bool fill();

    std::istream& m_in;
    std::string m_line;
    std::unique_ptr<OptStrTokIter> m_tokens;
};

} // namespace nquarex::utilities
