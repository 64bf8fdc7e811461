#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class QFile;

namespace rkBase {

// The lines of a table text file, read as UTF-8 with every carriage return
// dropped and split at line feeds: a file ending in a line feed has an empty
// last line, an empty file one empty line, and a UTF-8 byte-order mark is
// skipped (a UTF-16 or UTF-32 mark makes the file be read in that encoding).
//
// Only the place of each line is held, not its text: lines are read back from
// the file through a window of about a megabyte, so reading the lines in order
// costs one pass over the file and memory for a few bytes a line, whatever
// the file's size. The file is kept open (a duplicate of the handle given)
// until the lines are destroyed, so the caller may close its own file.
// Reading moves the window, so the lines are used from one thread at a time.
class MatrixDataTextLines
{
public:
    // Indexes the open file from its start.
    explicit MatrixDataTextLines(QFile& file);
    ~MatrixDataTextLines();
    MatrixDataTextLines(const MatrixDataTextLines&) = delete;
    MatrixDataTextLines& operator=(const MatrixDataTextLines&) = delete;

    int size() const { return static_cast<int>(m_starts.size()) - 1; }
    // Line i as text; i must lie in [0, size()).
    QString at(int i) const;
    // Line i as text, or an empty text outside [0, size()).
    QString value(int i) const;
    // Whether line i holds nothing (carriage returns apart).
    bool isEmpty(int i) const;
    // The UTF-8 bytes of line i without carriage returns; valid until the
    // next read of a line.
    const char* bytes(int i, int& length) const;

private:
    int length(int i) const;
    void indexMemory();
    const char* window(std::int64_t offset, std::int64_t length) const;

    // Offsets of the first byte of every line, and one past the last line's
    // line feed (the file's end plus one) at the back.
    std::vector<std::int64_t> m_starts;
    // Whether some line holds a carriage return to drop.
    bool m_carriageReturns = false;
    int m_handle = -1;
    // The whole text when it is not read from the file through the window.
    QByteArray m_memory;
    mutable QByteArray m_window;
    mutable std::int64_t m_windowStart = 0;
    mutable QByteArray m_line;
    mutable QString m_text;
};

} // namespace rkBase
