#pragma once

#include <cstdint>
#include <cstdio>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

class CancelHook;

// The line source of the grid readers (ZMap, CPS-3, Surfer, EarthVision,
// Petrel). It reads the file in large blocks and hands out each line in
// place, as a view into its buffer, so that a reader can parse the numbers
// of a line without copying it (see impGridNumbers).
//
// Lines end at a line feed, a carriage return and line feed, or a lone
// carriage return (files written with the old Macintosh line ends). Trailing
// blanks, tabs and carriage returns are cut off; leading blanks stay. A line
// may be of any length up to maxLineLength. A file's last line is handed out
// whether or not it ends with a line end, and lineEnded() tells which: a
// reader uses it to tell a record that the file cut short from a complete
// one.
//
// A line that holds a NUL byte, a line longer than the line limit and a read
// error answer Failed, with failureText() naming the file and the line: such
// a file is not a text file of these formats, and reading on would only
// produce noise.
//
// Progress and cancellation (next() only): before every hundredth line, when
// a hook is present, isCancelled() is asked (Cancelled when true) and
// otherwise progress(position × 100 / file length) is reported. readLine()
// reads without the check. A view returned by line() stays valid until the
// next call of next(), readLine() or rewind().
//
// Used by one reader on one thread.
class impGridTextSource
{
public:
    enum Step
    {
        // line() holds the next line (it may be empty).
        Line,
        // No character is left.
        End,
        // The hook asked to stop; no line was read.
        Cancelled,
        // The file cannot be read on; see failureText().
        Failed
    };

    static constexpr int checkInterval = 100;
    static constexpr int maxEmptyLines = 10;
    static constexpr std::size_t maxLineLength = std::size_t(1) << 24;

    explicit impGridTextSource(CancelHook* hook = nullptr);
    ~impGridTextSource();
    impGridTextSource(const impGridTextSource&) = delete;
    impGridTextSource& operator=(const impGridTextSource&) = delete;

    // Opens the file (closing one opened before) and starts all counts
    // afresh. False when it cannot be opened or is a folder.
    bool open(const std::string& fileName, std::int64_t fileLength);
    // Back to the first line, all counts afresh. False when the file cannot
    // be read again.
    bool rewind();
    void close();

    // Lines longer than this many characters answer Failed (maxLineLength
    // unless set): readers whose format fixes a line buffer set theirs.
    void setLineLimit(std::size_t characters) { m_lineLimit = characters; }

    Step next();
    Step readLine();

    std::string_view line() const { return m_line; }
    // The line read last as a text of its own, for readers that keep or
    // split whole lines rather than parse them in place.
    const std::string& lineText()
    {
        m_text.assign(m_line.data(), m_line.size());
        return m_text;
    }
    // The line read last ended with a line end; false when the file ended
    // inside it.
    bool lineEnded() const { return m_lineEnded; }
    int lineNumber() const { return m_lineNumber; }
    int emptyLines() const { return m_emptyLines; }
    bool emptyLineLimitReached() const { return m_emptyLines >= maxEmptyLines; }
    // Bytes of the file consumed so far (the lines handed out and their ends).
    std::int64_t position() const { return m_consumed; }
    // Bytes of the file not yet handed out.
    std::int64_t bytesLeft() const;
    // position() as a whole percentage of the file length (0 for length 0).
    int percentRead() const;
    const std::string& failureText() const { return m_failure; }
    const std::string& fileName() const { return m_fileName; }
    std::int64_t fileLength() const { return m_fileLength; }

    // For readers that read from a stream of their own: the next line
    // without its line end (a line feed, CR LF or a lone carriage return),
    // nothing trimmed. False when no character was left; `ended` tells
    // whether the line had a line end or the stream ended inside it.
    static bool readRawLine(std::istream& in, std::string& line, bool& ended);
    // The same with trailing white space cut off, as rkStrUtils::getLine
    // gives it; false when no character was left.
    static bool getLine(std::istream& in, std::string& line);
    // The file opens and holds no byte.
    static bool isEmptyFile(const std::string& fileName);

private:
    bool fill();
    Step fail(const std::string& text);

    CancelHook* m_hook;
    std::FILE* m_file = nullptr;
    std::string m_fileName;
    std::int64_t m_fileLength = 0;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    std::string_view m_line;
    std::string m_text;
    std::string m_failure;
    bool m_failed = false;
    bool m_lineEnded = false;
    std::size_t m_lineLimit = maxLineLength;
    int m_counter = 0;
    int m_lineNumber = 0;
    int m_emptyLines = 0;
    std::int64_t m_consumed = 0;
};
