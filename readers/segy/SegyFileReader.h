#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Reads byte ranges of one SEG-Y file for one operation. The file size is
// asked once, when the file opens. Two ways of reading: `Copy` reads each
// range with one positioned read into a buffer (memory stays at one trace,
// suits reading every trace once); `Map` maps the file and hands out
// pointers into it (no copy and no call per range, suits reading a few bytes
// of many traces, such as headers or one sample per trace). A mapping that
// the system refuses falls back to copying.
class SegyFileReader
{
public:
    enum class Access
    {
        Copy,
        Map
    };

    SegyFileReader(const QString& path, Access access);
    ~SegyFileReader();
    SegyFileReader(const SegyFileReader&) = delete;
    SegyFileReader& operator=(const SegyFileReader&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // True when bytes() hands out pointers into a mapping: then it changes
    // nothing and may be called from several threads at once.
    bool isMapped() const { return m_map != nullptr; }
    std::int64_t size() const { return m_size; }
    // True while the file still has the size it had when it was opened (a
    // mapping of a file that shrank would fault beyond its end).
    bool sizeUnchanged() const;

    // The `length` bytes from `offset`, valid until the next call; null when
    // they do not lie wholly inside the file or cannot be read.
    const unsigned char* bytes(std::int64_t offset, std::int64_t length);

    // Tells the system that the mapped pages read so far are not needed
    // again, so that a long pass does not hold the whole file in memory.
    void dropMappedPages();

private:
    int m_fd = -1;
    std::int64_t m_size = 0;
    unsigned char* m_map = nullptr;
    std::vector<unsigned char> m_buffer;
};
