#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Reads byte ranges of one SEG-Y file for one operation: each range with one
// positioned read into a buffer of the reader, so memory stays at the
// largest range read, whatever the size of the file. The file size is asked
// once, when the file opens. Positioned reads leave no shared file position,
// so several readers of one file may work on several threads at once (one
// reader per thread).
class SegyFileReader
{
public:
    // An empty path gives a reader that is not open.
    explicit SegyFileReader(const QString& path);
    ~SegyFileReader();
    SegyFileReader(const SegyFileReader&) = delete;
    SegyFileReader& operator=(const SegyFileReader&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    std::int64_t size() const { return m_size; }

    // The `length` bytes from `offset`, valid until the next call; null when
    // they do not lie wholly inside the file or cannot be read.
    const unsigned char* bytes(std::int64_t offset, std::int64_t length);

private:
    int m_fd = -1;
    std::int64_t m_size = 0;
    std::vector<unsigned char> m_buffer;
};
