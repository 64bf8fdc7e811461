#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Words and numbers of the grid readers' lines, read in place from a line's
// characters: locale-free (always the C locale's form: a point for the
// decimal mark), without allocation. A number is a whole word: "12.5x" is
// no number, and neither are "nan", "inf" and values beyond the range of a
// double, so a reader never takes a non-finite value from a file.
struct impGridNumbers
{
    // Takes the next word (characters between blanks and tabs) off the front
    // of `rest`; false when none is left.
    static bool nextWord(std::string_view& rest, std::string_view& word)
    {
        const char* p = rest.data();
        const char* end = p + rest.size();
        while (p != end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p == end) {
            rest = std::string_view();
            return false;
        }
        const char* start = p;
        while (p != end && *p != ' ' && *p != '\t')
            ++p;
        word = std::string_view(start, std::size_t(p - start));
        rest = std::string_view(p, std::size_t(end - p));
        return true;
    }

    // The finite number the whole word spells (a leading "+" allowed).
    static bool toDouble(std::string_view word, double& value);
    // The integer the whole word spells (a whole-numbered decimal such as
    // "3.0" allowed, as some writers give counts so); within int's range.
    static bool toInt(std::string_view word, int& value);

    // The nodes of a grid of columns × rows, or an empty text when the grid
    // can be made: a message for the user when it cannot. The grid needs two
    // nodes along each axis, finite origin and spacings, and no more nodes
    // than `maxNodes` (what the rest of the file can hold, as the reader
    // reckons it).
    static std::string checkGrid(int columns, int rows, double originX, double originY, double dx,
        double dy, std::int64_t maxNodes);

    // The node counts that a sample ratio leaves of a grid (each count times
    // the ratio's square root, truncated), or an empty text when both are at
    // least 2: a message for the user when they are not.
    static std::string sampledSize(double ratio, int columns, int rows, int& sampledColumns, int& sampledRows);

    // The most nodes a reader accepts from a header when `bytes` characters
    // of values follow it. A file that ends before its grid is complete is
    // read as far as it goes (with a message), so a grid the file cannot fill
    // is still accepted while it is small enough that making it costs little
    // (a million nodes); beyond that, a header declaring more nodes than the
    // file can hold values (each at least one character and a separator) is
    // not valid, and making its grid would only exhaust the memory.
    static std::int64_t maxNodesFor(std::int64_t bytes)
    {
        constexpr std::int64_t alwaysAccepted = std::int64_t(1) << 20;
        const std::int64_t fit = bytes > 0 ? (bytes + 1) / 2 : 0;
        return fit > alwaysAccepted ? fit : alwaysAccepted;
    }
};
