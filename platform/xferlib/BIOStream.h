#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class QFile;

namespace xferlib {

// A byte stream on one file. The mode given at construction says what the
// stream may do once opened; the values combine as bits:
//   Create (1)  create the file, or truncate it when it exists;
//   Read (2)    read from the file, which must exist;
//   Write (4)   write to the file.
// The writers pass 5 (create or truncate, then write), the readers 2.
// A stream is used by one thread at a time; the caller closes it and
// releases it through the virtual destructor.
class BIOStream
{
public:
    enum Mode : int
    {
        Create = 1,
        Read = 2,
        Write = 4
    };

    explicit BIOStream(int mode);
    virtual ~BIOStream();

    BIOStream(const BIOStream&) = delete;
    BIOStream& operator=(const BIOStream&) = delete;

    // Opens the file at the local path; false when it cannot be opened in the
    // stream's mode (a missing file for reading, a folder without write
    // permission for writing). An open stream is closed first.
    virtual bool open(const QString& path);
    virtual bool open(const char* path);
    virtual bool isOpen() const;
    // Closes the file; false when the last buffered bytes could not be written.
    virtual bool close();

    // Reads at most `count` bytes; the number read, 0 at the end of the file,
    // -1 on an error or when the stream is not open for reading.
    virtual int read(unsigned char* data, int count);
    // Writes `count` bytes; the number written, which is less than `count`
    // (or -1) when the write failed.
    virtual int write(const unsigned char* data, int count);

    // Size of the file in bytes, -1 when not open.
    virtual int64_t size() const;
    // Read or write position from the start, -1 when not open.
    virtual int64_t position() const;
    virtual bool seek(int64_t offset);

    // Remembers the present position, and goes back to it.
    void bookmark();
    bool toBookmark();

    int mode() const { return m_mode; }
    const QString& path() const { return m_path; }

private:
    int m_mode;
    QString m_path;
    std::unique_ptr<QFile> m_file;
    int64_t m_bookmark = 0;
};

} // namespace xferlib
