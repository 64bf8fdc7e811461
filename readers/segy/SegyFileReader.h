#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Reads byte ranges of one SEG-Y file for one operation, by default each
// range with one positioned read into a buffer of the reader, so memory
// stays at the largest range read, whatever the size of the file. The file size is asked
// once, when the file opens. Positioned reads leave no shared file position,
// so several readers of one file may work on several threads at once (one
// reader per thread).
class SegyFileReader
{
public:
    enum class Access
    {
        // Each range is read into the reader's buffer.
        Copy,
        // The file is mapped and ranges are pointers into the mapping:
        // nothing is copied and bytes() changes nothing, so threads may share
        // the reader. Pages read stay in the process until dropPages; a
        // mapping that the system refuses falls back to copying.
        Map
    };

    // An empty path gives a reader that is not open.
    explicit SegyFileReader(const QString& path, Access access = Access::Copy);
    ~SegyFileReader();
    SegyFileReader(const SegyFileReader&) = delete;
    SegyFileReader& operator=(const SegyFileReader&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool isMapped() const { return m_map != nullptr; }
    std::int64_t size() const { return m_size; }

    // The `length` bytes from `offset`, valid until the next call; null when
    // they do not lie wholly inside the file or cannot be read.
    const unsigned char* bytes(std::int64_t offset, std::int64_t length);

    // Gives back the mapped pages of a byte range once it has been read (the
    // file is unchanged; reading it again maps the pages anew). Nothing for
    // a reader that copies.
    void dropPages(std::int64_t offset, std::int64_t length) const;

private:
    int m_fd = -1;
    unsigned char* m_map = nullptr;
    std::int64_t m_size = 0;
    std::vector<unsigned char> m_buffer;
};
