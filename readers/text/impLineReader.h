#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class CancelHook;

// The line source of the readers of this library: opens a reader's file and
// hands it out line by line, with the progress and cancellation check that
// every reader makes, the count of consecutive empty lines that ends a
// reading loop, and a clear account of a line or a stream that cannot be
// read. It never reads beyond its buffer, and a broken stream is reported
// instead of being read as endless empty lines.
//
// A reader's loop:
//
//     impLineReader lines(hook);
//     if (!lines.open(m_fileName, m_fileLength))
//         return false;
//     for (;;) {
//         const impLineReader::Step step = lines.next();
//         if (step == impLineReader::End)
//             break;
//         if (step == impLineReader::Cancelled)
//             return false;
//         if (step == impLineReader::Failed) {
//             builder->addToErrorString(lines.failureText());
//             return false;
//         }
//         if (lines.emptyLineLimitReached())
//             ...; // the tenth empty line in a row ends the loop
//         ... lines.line() ...
//     }
//
// Lines. A line ends at a line feed, at a carriage return and line feed, or
// at a carriage return alone (old Macintosh files). In the FixedBuffer form
// a line is read as through a buffer of 1024 bytes: at most 1023 characters,
// cut at a NUL, trailing blanks removed (as rkStrUtils::getLine into a
// buffer). In the AnyLength form a line may be of any length; trailing white
// space and double quotes are trimmed (as rkStrUtils::getLine into a
// string). Leading blanks stay in both.
//
// A line longer than the fixed buffer is handed out cut to its first 1023
// characters with truncated() true; the stream has then failed, and the next
// call answers Failed. A read error answers Failed as well. failureText()
// says what happened, naming the file and the line.
//
// End of the file. next() answers End once no character is left, so a final
// line end does not give an extra empty line, and a file of n lines gives n
// lines whether or not its last line ends with a line end.
//
// Progress and cancellation (next() only). Before each line the reader
// counts it; at every hundredth line, when a hook is present, it asks
// isCancelled() (Cancelled when true) and otherwise reports
// progress(position × 100 / file length), a percentage as a double. The
// first check comes before the hundredth line: a file of 99 lines gets none,
// one of 250 lines two. A reader that passes over its file twice calls
// setPass(0, 2) and setPass(1, 2) so that the passes report 0 to 50 and 50
// to 100. Nothing is reported when the file length is 0.
//
// A line source is used by one reader on one thread.
class impLineReader
{
public:
    enum LineForm
    {
        // At most 1023 characters a line (the readers' 1024-byte buffer).
        FixedBuffer,
        // Lines of any length.
        AnyLength
    };

    enum Step
    {
        // A line was read into line() (it may be empty).
        Line,
        // No character is left.
        End,
        // The hook asked to stop; no line was read.
        Cancelled,
        // The stream has failed (an over-long line before, or a read
        // error); nothing more can be read. See failureText().
        Failed
    };

    static constexpr int bufferSize = 1024;
    // Lines between two checks of the hook.
    static constexpr int checkInterval = 100;
    // Consecutive empty lines that end a reading loop.
    static constexpr int maxEmptyLines = 10;

    // hook may be null: no cancellation and no progress then.
    explicit impLineReader(CancelHook* hook = nullptr, LineForm form = FixedBuffer);
    impLineReader(const impLineReader&) = delete;
    impLineReader& operator=(const impLineReader&) = delete;

    // Opens the file for reading as text (closing a file opened before) and
    // starts all counts afresh. fileLength is the reader's stored file length
    // (getFileLength); it scales the progress. False when the file cannot be
    // opened or is a folder.
    bool open(const std::string& fileName, std::int64_t fileLength);
    void close();
    bool isOpen() const { return m_in.is_open(); }

    // Reports progress of this pass as its share of passCount passes.
    void setPass(int pass, int passCount);

    // The frame's check, then the next line.
    Step next();
    // The next line without the check: for header lines that a reader reads
    // before its loop. Answers Line, End or Failed.
    Step readLine();

    // The line read last; empty after End, Failed and Cancelled.
    const std::string& line() const { return m_line; }
    // The line read last was longer than the fixed buffer and was cut.
    bool truncated() const { return m_truncated; }
    // The line read last ended with a line end (or was cut by the buffer,
    // which truncated() reports). False only for the last line of a file
    // that stops without one: when that line holds fewer fields
    // than its record needs, the file was most likely cut there.
    bool lineEnded() const { return m_lineEnded; }
    // For records in fixed columns: the line read last is the end of a file
    // without a line end, and that end falls inside the columns first..last
    // (1-based, both included) of a field, after its first column and before
    // its last. The field was cut, not written short: a field of a record is
    // written to its last column (numbers are right-aligned) or not at all.
    // The count is of the characters read before trailing blanks were trimmed.
    bool cutInside(int first, int last) const
    {
        return !m_lineEnded && first >= 1 && m_rawLength >= std::size_t(first) && m_rawLength < std::size_t(last);
    }
    // The same for the blanks that pad a record: the line read last ends a
    // file without a line end in blanks, short of the record's length. A
    // writer that pads writes the whole record; the rest was cut.
    bool cutInPadding(int recordLength) const
    {
        return !m_lineEnded && m_rawLength > m_line.size() && m_rawLength < std::size_t(recordLength);
    }
    // Number of the line read last, counted from 1 over every line read.
    int lineNumber() const { return m_lineNumber; }
    // Empty lines in a row, up to and including the line read last.
    int emptyLines() const { return m_emptyLines; }
    bool emptyLineLimitReached() const { return m_emptyLines >= maxEmptyLines; }
    // Characters of every line read, as handed out (without line ends).
    std::int64_t charactersRead() const { return m_charactersRead; }
    // Read position in bytes from the start of the file; the file length once
    // the end is reached.
    std::int64_t position();
    // position() as a whole percentage of the file length (0 when the length
    // is 0), for the import core's importCancelled.
    int percentRead();
    // What made the stream fail, naming the file and the line; empty while
    // it has not failed.
    const std::string& failureText() const { return m_failure; }
    const std::string& fileName() const { return m_fileName; }

private:
    void fail(const std::string& text);

    CancelHook* m_hook;
    LineForm m_form;
    std::ifstream m_in;
    std::string m_fileName;
    std::int64_t m_fileLength = 0;
    int m_pass = 0;
    int m_passCount = 1;

    std::string m_line;
    std::string m_failure;
    bool m_truncated = false;
    bool m_lineEnded = true;
    std::size_t m_rawLength = 0;
    bool m_failed = false;
    int m_counter = 0;
    int m_lineNumber = 0;
    int m_emptyLines = 0;
    std::int64_t m_charactersRead = 0;
    std::int64_t m_position = 0;
};
